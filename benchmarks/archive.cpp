/*
 * Measures packing a closed database file into a 7z archive and restoring it from there, against
 * libarchive doing the same with plain calls. The setup needs an open connection to note a row
 * count and the file path, then closes it, because both measured routines work on the file itself.
 * They share one archive path, so each run starts by removing what the last one left. The final
 * check connects again and compares the row count.
 */
#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "harness/bench_case.h"
#include "platform/files/file_io.h"
#include "shell/database_storage.h"

#include <QFile>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>

namespace {

constexpr qint64 blockSize = 1 << 20;

/// The database file packed into a stored archive and unpacked over itself, as a switch between stored databases
/// does it.
class ArchiveCase : public BenchCase
{
public:
    double budget() const override { return 1.2; }

    void prepare() override
    {
        // The connection may be open or closed here, as only the check opens it again after a run.
        // The count and the name are read before the disconnect, since the query needs the
        // connection.
        if (!GetDatabase().isOpen())
            TDBProperties::GetInstance().DbCurrentUserConnect();
        m_rows = GetReadTransaction().texts("select count(*) from stables").value(0);
        m_database = TDBProperties::GetInstance().DBName();
        QFile::remove(m_archive);
        disconnectDatabase();
    }

    /// libarchive alone, writing and reading the same entry with the same filter and level.
    void floor() override
    {
        const QByteArray name = QFileInfo(m_database).fileName().toUtf8();
        QFile input(m_database);
        input.open(QIODevice::ReadOnly);
        struct archive* writer = archive_write_new();
        archive_write_set_format_7zip(writer);
        archive_write_set_format_option(writer, "7zip", "compression", "lzma1");
        archive_write_set_format_option(writer, "7zip", "compression-level", "3");
        archive_write_open_filename(writer, QFile::encodeName(m_archive).constData());
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The header carries the entry's size, so it is set before archive_write_header, from a
        // file that nothing else is changing.
        archive_entry_set_size(entry, input.size());
        archive_write_header(writer, entry);
        QByteArray block(blockSize, Qt::Uninitialized);
        for (qint64 read; (read = input.read(block.data(), block.size())) > 0;)
            archive_write_data(writer, block.constData(), size_t(read));
        archive_entry_free(entry);
        // Closing writes out the end of the archive, which has to be complete before the reader
        // opens the same path.
        archive_write_close(writer);
        archive_write_free(writer);

        struct archive* reader = archive_read_new();
        archive_read_support_format_7zip(reader);
        archive_read_open_filename(reader, QFile::encodeName(m_archive).constData(), size_t(blockSize));
        QFile output(GetTmpFilePath("floor.gdb"));
        output.open(QIODevice::WriteOnly | QIODevice::Truncate);
        archive_entry* read = nullptr;
        // The entry belongs to the reader, so it is not freed here. The inner loop ends on 0 at
        // the end of the entry and on a negative error code alike.
        while (archive_read_next_header(reader, &read) == ARCHIVE_OK) {
            for (la_ssize_t size; (size = archive_read_data(reader, block.data(), size_t(block.size()))) > 0;)
                output.write(block.constData(), size);
        }
        archive_read_free(reader);
        output.close();
        QFile::remove(output.fileName());
    }

    void work() override
    {
        shell::CareTimer timer;
        shell::TDatabaseStorage storage(timer);
        storage.setDatabasePath(m_database);
        // The entry gets the bare file name, as in the floor, and the restore then writes to the
        // path set on the storage above.
        shell::ArchiveExecute(timer, m_archive, {{m_database, QFileInfo(m_database).fileName()}}, false);
        storage.RestoreDatabase(m_archive);
    }

    void check() override
    {
        TDBProperties::GetInstance().DbCurrentUserConnect();
        require(GetReadTransaction().texts("select count(*) from stables").value(0) == m_rows,
                "every table description after the restore");
    }

private:
    QString m_database;
    QString m_archive = GetArcDir() + "bench.7z";
    QString m_rows;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<ArchiveCase>();
}
