/*
 * Runs the export and import of single directories for the tests and turns tables into text that
 * can be compared. Each run shares the fixture's protocol and folder, and its key conflicts are
 * answered from the queue that the test fills beforehand. The dumps are sorted, so the order in
 * which the engine returns rows does not matter.
 */
#include "directory_fixture.h"

#include "platform/files/file_io.h"

#include <QDir>

using namespace exchange;

DirectoryFixture::DirectoryFixture()
{
    QDir().mkdir(folder);
}

AskConflict DirectoryFixture::asker()
{
    // An empty queue fails the test and answers Cancel, because takeFirst() needs a list with
    // something in it. The question is counted and its row kept in either case.
    return [this](const ConflictQuestion& question) {
        ++questions;
        askedLines << question.line;
        EXPECT_FALSE(answers.isEmpty()) << "an unexpected key conflict";
        return answers.isEmpty() ? ConflictAnswer::Cancel : answers.takeFirst();
    };
}

void DirectoryFixture::exportTable(const QString& table, DirectoryExportOptions options)
{
    RunControl control;
    // Overrides whatever folder the caller has put into the options.
    options.folder = folder;
    TExportSysTable(protocol, control, asker()).ExportSysTable(TSysTableItem(table), options);
}

void DirectoryFixture::importTable(const QString& table, const DirectoryImportOptions& options, RunControl* control)
{
    // A caller that wants to cancel passes its own control; otherwise this local one serves for
    // the run.
    RunControl own;
    TImportSysTable(protocol, control ? *control : own, asker(), refreshes)
        .ImportSysTable(TSysTableItem(table), files(options.fileType), options);
}

TImportFileList DirectoryFixture::files(TExportFileType type) const
{
    return {{folder}, fileExtension(type)};
}

void DirectoryFixture::writePacket(const QString& table, const QStringList& fields, const QString& rows) const
{
    QString text = "<DATAPACKET Version='2.0'><METADATA><FIELDS>";
    for (const QString& field : fields) {
        // Name and type are required, the width is optional: "NAME:type" gives an empty WIDTH. The
        // rows go in as they are, so the caller must escape them for XML.
        const QStringList parts = field.split(u':');
        text += QString("<FIELD attrname='%1' fieldtype='%2' WIDTH='%3'/>").arg(parts[0], parts[1], parts.value(2));
    }
    text += "</FIELDS><PARAMS/></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
    writeFile(file(table + "_S.XML"), text.toUtf8());
}

QStringList DirectoryFixture::lines(const ProtocolModel& protocol, LineKind kind)
{
    QStringList texts;
    for (const ProtocolLine& line : protocol.lines()) {
        if (line.kind == kind)
            texts << line.cells.value(0);
    }
    return texts;
}

QStringList DirectoryFixture::dump(const QString& table)
{
    const RowSet set = readRows(GetReadTransaction().query("select * from " + table));
    QStringList rows;
    for (const Row& row : set.rows) {
        QStringList texts = rowTexts(row);
        for (int column = 0; column < row.size(); ++column) {
            // Spelled out, since a null would otherwise look like an empty text.
            if (row[column].isNull())
                texts[column] = "null";
        }
        rows << texts.join(u'|');
    }
    rows.sort();
    return rows;
}

QStringList DirectoryFixture::dumpDirectories()
{
    QStringList rows;
    for (const TSysTableItem& item : exchangedDirectories()) {
        // The table name in front keeps equal rows of different directories apart.
        for (const QString& row : dump(item.SysTableName))
            rows << item.SysTableName + ": " + row;
    }
    rows.sort();
    return rows;
}
