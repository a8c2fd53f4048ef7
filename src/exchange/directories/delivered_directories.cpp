#include "exchange/directories/delivered_directories.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

// The resources of a static library are linked in only when called for, and only from the global namespace.
static void loadDeliveredSql()
{
    Q_INIT_RESOURCE(delivered_directories);
}

namespace exchange {

namespace {

/// The files that make the directories; the others make the program's own tables.
bool isDirectoryFile(const QString& name)
{
    return name.startsWith(u"10_") || name.startsWith(u"20_") || name.startsWith(u"30_");
}

struct Schema
{
    QHash<QString, DeliveredDefinition> directories;
    QMap<QString, QStringList> tables;
};

/// The column names of a CREATE TABLE statement: the first word of each item between the outer parentheses, but for
/// the constraints.
QStringList columnsOf(const QString& statement)
{
    static const QStringList constraints{"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"};
    const qsizetype open = statement.indexOf(u'(');
    const qsizetype close = statement.lastIndexOf(u')');
    QStringList items;
    int depth = 0;
    QString item;
    for (const QChar c : QStringView(statement).sliced(open + 1, close - open - 1)) {
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        if (c == u',' && depth == 0) {
            items << item;
            item.clear();
        } else {
            item += c;
        }
    }
    items << item;
    static const QRegularExpression blank("\\s+");
    QStringList columns;
    for (const QString& text : std::as_const(items)) {
        const QString name = text.trimmed().section(blank, 0, 0).toUpper();
        if (!name.isEmpty() && !constraints.contains(name))
            columns << name;
    }
    return columns;
}

Schema readSchema()
{
    loadDeliveredSql();
    static const QRegularExpression comment("--[^\n]*");
    static const QRegularExpression table(R"(^CREATE\s+TABLE\s+(\w+)\s*\()", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression index(
        R"(^CREATE\s+(?:UNIQUE\s+)?(?:ASC\w*\s+|DESC\w*\s+)?INDEX\s+\w+\s+ON\s+(\w+))",
        QRegularExpression::CaseInsensitiveOption);
    Schema schema;
    const QDir folder(":/delivered");
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const bool directories = isDirectoryFile(name);
        // No table's statement holds a semicolon; those of the procedures, which do, are passed over.
        for (QString statement : QString::fromUtf8(file.readAll()).remove(comment).split(u';')) {
            statement = statement.trimmed();
            if (const auto match = table.match(statement); match.hasMatch()) {
                const QString code = match.captured(1).toUpper();
                schema.tables[code] = columnsOf(statement);
                if (directories)
                    schema.directories[code].table = statement;
            } else if (const auto match = index.match(statement); match.hasMatch() && directories) {
                schema.directories[match.captured(1).toUpper()].indexes << statement;
            }
        }
    }
    return schema;
}

const Schema& schema()
{
    static const Schema read = readSchema();
    return read;
}

} // namespace

DeliveredDefinition deliveredDefinition(const QString& table)
{
    const DeliveredDefinition found = schema().directories.value(table.toUpper());
    return found.table.isEmpty() ? DeliveredDefinition() : found;
}

QMap<QString, QStringList> deliveredTables()
{
    return schema().tables;
}

} // namespace exchange
