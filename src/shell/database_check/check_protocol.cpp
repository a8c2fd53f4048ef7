/*
 * Turns the findings of the directory and table checks into one plain text. Each kind of finding
 * becomes a list of rows, which is added as a section only if it has any, so checks that found
 * nothing give an empty text. Directory findings come first, then table faults, then rows with
 * wrong keys.
 */
#include "shell/database_check/check_protocol.h"

#include "shell/database_check/directory_checks.h"
#include "shell/database_check/table_checks.h"

#include <QObject>

namespace shell {
namespace {

void addSection(QStringList& lines, const QString& header, const QStringList& rows)
{
    if (rows.isEmpty())
        return;
    // Two rows give seven lines: header, blank, the two rows, blank, the line of asterisks, blank.
    lines << header << QString() << rows << QString() << QString(50, u'*') << QString();
}

QString labelled(const QString& label, const QString& value)
{
    // The leading space lets labelled fields be strung together without a separator.
    return " \"" + label + "\" " + value;
}

} // namespace

QString checkProtocol(const DirectoryChecks& directories, TableChecks& tables)
{
    QStringList lines;
    for (int i = 0; i < DirectoryChecks::SubDivisions; ++i) {
        const auto finding = DirectoryChecks::Finding(i);
        const SqlTable& rows = directories.findings(finding);
        QStringList texts;
        // A table that is not open counts as one without rows, so its section is left out.
        for (int row = 0; rows.isOpen() && row < rows.rowCount(); ++row) {
            QString text;
            for (const DirectoryChecks::Labelled& field : directories.protocolFields(finding)) {
                const QString value = rows.text(row, field.field);
                text += field.label.isEmpty() ? value : labelled(field.label, value);
            }
            texts << text;
        }
        addSection(lines, directories.header(finding), texts);
    }

    const MemTable& faults = tables.faults();
    QStringList texts;
    for (int row = 0; row < faults.rowCount(); ++row)
        texts << "\"" + QObject::tr("Таблиця:") + "\" " + faults.text(row, "NAME")
                     + labelled(QObject::tr("Назва:"), faults.text(row, "TEXT"));
    addSection(lines, QObject::tr("Помилки у таблицях"), texts);

    const MemTable& keys = tables.keyFaults();
    // The list is used again, and the rows of the section before must not be repeated here.
    texts.clear();
    for (int row = 0; row < keys.rowCount(); ++row) {
        const auto value = [&](const char* field) { return keys.text(row, field); };
        texts << QObject::tr("Таблиця: ") + value("TABL") + ". " + value("NAZV") + QObject::tr(". Рік: ")
                     + value("OGOD") + QObject::tr("; Розріз: ") + value("ROZ") + QObject::tr("; Область: ")
                     + value("OBL") + QObject::tr("; Група: ") + value("NGR") + QObject::tr("; Територія: ")
                     + value("TER") + QObject::tr("; ЛПЗ: ") + value("NLPU") + QObject::tr("; Підрозділ: ")
                     + value("NPODRAZD") + ".";
    }
    addSection(lines, QObject::tr("Таблиці з невірними реквізитами"), texts);
    return lines.join(u'\n');
}

} // namespace shell
