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

QHash<QString, DeliveredDefinition> readDefinitions()
{
    loadDeliveredSql();
    static const QRegularExpression comment("--[^\n]*");
    static const QRegularExpression table(R"(^CREATE\s+TABLE\s+(\w+)\s*\()", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression index(
        R"(^CREATE\s+(?:UNIQUE\s+)?(?:ASC\w*\s+|DESC\w*\s+)?INDEX\s+\w+\s+ON\s+(\w+))",
        QRegularExpression::CaseInsensitiveOption);
    QHash<QString, DeliveredDefinition> definitions;
    const QDir folder(":/delivered");
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // No directory's statement holds a semicolon; those of the procedures, which do, are passed over.
        for (QString statement : QString::fromUtf8(file.readAll()).remove(comment).split(u';')) {
            statement = statement.trimmed();
            if (const auto match = table.match(statement); match.hasMatch())
                definitions[match.captured(1).toUpper()].table = statement;
            else if (const auto match = index.match(statement); match.hasMatch())
                definitions[match.captured(1).toUpper()].indexes << statement;
        }
    }
    return definitions;
}

} // namespace

DeliveredDefinition deliveredDefinition(const QString& table)
{
    static const QHash<QString, DeliveredDefinition> definitions = readDefinitions();
    const DeliveredDefinition found = definitions.value(table.toUpper());
    return found.table.isEmpty() ? DeliveredDefinition() : found;
}

} // namespace exchange
