#pragma once

#include "core/run_control.h"
#include "exchange/directories/directory_export.h"
#include "exchange/directories/directory_import.h"
#include "support/database_fixture.h"

/// The sample, a folder for exchange files, and a user who answers key conflicts from a queue.
class DirectoryFixture : public SampleFixture
{
protected:
    DirectoryFixture();

    void exportTable(const QString& table, exchange::DirectoryExportOptions options = {});
    void importTable(const QString& table, const exchange::DirectoryImportOptions& options = {},
                     RunControl* control = nullptr);
    exchange::TImportFileList files(exchange::TExportFileType type) const;
    QString file(const QString& name) const { return folder + u'/' + name; }
    /// Writes a data packet. `fields` are "NAME:type" or "NAME:type:width"; `rows` are the ROW elements.
    void writePacket(const QString& table, const QStringList& fields, const QString& rows) const;

    /// The texts of the protocol's lines of one kind.
    static QStringList lines(const ProtocolModel& protocol, LineKind kind);
    QStringList errors() const { return lines(protocol, LineKind::Error); }

    /// A table's rows as sorted texts.
    static QStringList dump(const QString& table);
    /// Those of all directories, each line led by its table.
    static QStringList dumpDirectories();

    const QString folder = path("exchange");
    ProtocolModel protocol;
    QList<exchange::ConflictAnswer> answers;
    int questions = 0;
    /// The row shown by each question.
    QStringList askedLines;
    TUpdateMessages refreshes;

private:
    exchange::AskConflict asker();
};
