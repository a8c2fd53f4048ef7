/*
 * Holds one attachment to a Firebird database and ties its life to the transactions registered
 * with it. open() and create() both go through attach(), which closes what was open, builds the
 * parameter block and keeps the new attachment. close() abandons the transactions before it
 * detaches. Requests to the engine take the attachment from attachment(), which throws when there
 * is none.
 */
#include "platform/firebird/database.h"

#include "platform/firebird/database_error.h"
#include "platform/firebird/database_path.h"
#include "platform/firebird/engine.h"
#include "platform/firebird/transaction.h"

#include <QDir>
#include <QtEndian>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// The engine leaves its files open to the programs that ours starts. A spreadsheet left on the screen would then hold
/// the database's lock, and nobody could log on until it was closed.
void keepFilesFromChildProcesses()
{
    // Each entry is named by its descriptor number. System brings in links whose target is no
    // ordinary file, such as sockets. The standard streams are left alone for the child; all other
    // descriptors open at this moment are marked, not only the engine's.
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System, QDir::NoSort)) {
        if (const int descriptor = name.toInt(); descriptor > STDERR_FILENO)
            fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    }
}

} // namespace

Database::Database(const QString& name, const Credentials& credentials)
{
    open(name, credentials);
}

Database::~Database()
{
    close();
    // A transaction may outlive this object and must not follow a dangling pointer.
    for (Transaction* transaction : m_transactions)
        transaction->m_database = nullptr;
}

void Database::open(const QString& name, const Credentials& credentials)
{
    attach(name, credentials, 0);
}

void Database::create(const QString& name, const Credentials& credentials, int pageSize)
{
    attach(name, credentials, pageSize);
}

void Database::attach(const QString& name, const Credentials& credentials, int newPageSize)
{
    close();
    // Kept before the attempt, so that name() and credentials() tell of a failed one too. The
    // attachment is null by then and stays so if the engine throws.
    m_name = name;
    m_credentials = credentials;

    const DatabasePath path = DatabasePath::parse(name);
    engine::Options options(Firebird::IXpbBuilder::DPB);
    options.add(isc_dpb_utf8_filename)
        .add(isc_dpb_user_name, credentials.user)
        .add(isc_dpb_password, credentials.password)
        .add(isc_dpb_sql_role_name, credentials.role)
        .add(isc_dpb_sql_dialect, SQL_DIALECT_V6)
        .add(isc_dpb_lc_ctype, "UTF8");
    if (path.isEmbedded())
        options.add(isc_dpb_config, engine::embeddedOnly);

    const QByteArray target = path.nameOf(path.file).toUtf8();
    // Zero means an existing database; any other value is the page size of a new one.
    if (newPageSize == 0) {
        m_attachment = engine::provider().attachDatabase(engine::status(), target, options.size(), options.data());
    } else {
        options.add(isc_dpb_page_size, newPageSize).add(isc_dpb_set_db_charset, "UTF8");
        m_attachment = engine::provider().createDatabase(engine::status(), target, options.size(), options.data());
    }
    // Both steps have to follow the attach: the first saves the signal handlers it finds and hands
    // signals on to them, and the second can mark only files that are already open.
    engine::followLibrarySignals();
    keepFilesFromChildProcesses();
}

void Database::close() noexcept
{
    if (!m_attachment)
        return;
    for (Transaction* transaction : m_transactions)
        transaction->abandon();
    // A successful detach() also releases the interface, so release() is called only after a
    // failure. The error is logged because nothing may leave a noexcept method.
    try {
        m_attachment->detach(engine::status());
    } catch (const DatabaseError& error) {
        qWarning("Closing the database: %s", error.what());
        m_attachment->release();
    }
    m_attachment = nullptr;
}

int Database::structureVersion() const
{
    const QByteArray version = information(isc_info_ods_version).value(0);
    return isc_vax_integer(version.constData(), short(version.size()));
}

QStringList Database::attachedUsers() const
{
    QStringList users;
    // A length byte stands before each name, and mid(1) drops it.
    for (const QByteArray& countedName : information(isc_info_user_names))
        users << QString::fromUtf8(countedName.mid(1));
    return users;
}

Firebird::IAttachment& Database::attachment() const
{
    if (!m_attachment)
        throw DatabaseError(QObject::tr("Немає з'єднання з базою даних."));
    return *m_attachment;
}

QList<QByteArray> Database::information(unsigned char item) const
{
    std::vector<unsigned char> answer(32000);
    attachment().getInfo(engine::status(), 1, &item, unsigned(answer.size()), answer.data());

    QList<QByteArray> values;
    // The answer is a run of items: a tag byte, a length of two bytes and the value. A value of 7
    // bytes moves on by 10. Items with the tag asked for may repeat, once per user for the names;
    // any other tag, such as the end mark, stops the loop.
    for (const unsigned char* at = answer.data(); *at == item;) {
        const quint16 size = qFromLittleEndian<quint16>(at + 1);
        values << QByteArray(reinterpret_cast<const char*>(at + 3), size);
        at += 3 + size;
    }
    return values;
}

void Database::releaseTables()
{
    for (Transaction* transaction : m_transactions)
        transaction->releaseTables();
}
