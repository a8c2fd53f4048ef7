#include "platform/firebird/service.h"

#include "platform/firebird/database_error.h"
#include "platform/firebird/engine.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

using engine::Options;
using engine::status;

namespace {

/// The options of one piece of work.
struct Request : Options
{
    explicit Request(unsigned char action)
        : Options(Firebird::IXpbBuilder::SPB_START)
    {
        add(action);
    }
};

/// The bytes that follow a two-byte length.
QByteArray counted(const QByteArray& bytes, qsizetype at)
{
    return at + 2 > bytes.size() ? QByteArray() : bytes.mid(at + 2, qFromLittleEndian<quint16>(bytes.data() + at));
}

/// The server takes a missing password without complaint and without effect.
void requirePassword(const QString& password)
{
    if (password.isEmpty())
        throw DatabaseError("A user of a server must have a password.");
}

} // namespace

Service::Service(const DatabasePath& database, const Credentials& credentials)
{
    Options options(Firebird::IXpbBuilder::SPB_ATTACH);
    options.add(isc_spb_utf8_filename)
        .add(isc_spb_user_name, credentials.user)
        .add(isc_spb_password, credentials.password)
        .add(isc_spb_sql_role_name, credentials.role);
    if (database.isEmbedded())
        options.add(isc_spb_config, engine::embeddedOnly);
    m_service = engine::provider().attachServiceManager(status(), database.nameOf("service_mgr").toUtf8(),
                                                        options.size(), options.data());
    engine::followLibrarySignals();
}

Service::~Service()
{
    try {
        m_service->detach(status());
    } catch (const DatabaseError& error) {
        qWarning("Leaving the services manager: %s", error.what());
        m_service->release();
    }
}

void Service::backup(const QString& database, const QString& file, const BackupOptions& options, const Output& output)
{
    const int flags = (options.ignoreChecksums ? isc_spb_bkp_ignore_checksums : 0)
                      | (options.skipGarbageCollection ? isc_spb_bkp_no_garbage_collect : 0);
    Request request(isc_action_svc_backup);
    request.add(isc_spb_dbname, database).add(isc_spb_bkp_file, file).add(isc_spb_options, flags).add(isc_spb_verbose);
    if (!options.skipData.isEmpty()) {
        // A pattern of SIMILAR TO, in which "_" stands for any character unless it is in brackets.
        QStringList names;
        for (const QString& name : options.skipData)
            names << QString(name).replace(u'_', "[_]");
        request.add(isc_spb_bkp_skip_data, '(' + names.join(u'|') + ')');
    }
    run(request, output, "closing file, committing, and finishing");
}

void Service::restore(const QString& file, const QString& database, const RestoreOptions& options, const Output& output)
{
    const int flags = (options.replace ? isc_spb_res_replace : isc_spb_res_create)
                      | (options.useAllSpace ? isc_spb_res_use_all_space : 0);
    Request request(isc_action_svc_restore);
    request.add(isc_spb_bkp_file, file)
        .add(isc_spb_dbname, database)
        .add(isc_spb_options, flags)
        .add(isc_spb_res_page_size, options.pageSize)
        // A backup of a database made read-only for its backup would otherwise come back read-only.
        .addByte(isc_spb_res_access_mode, isc_spb_res_am_readwrite)
        .add(isc_spb_verbose);
    if (options.pageBuffers > 0)
        request.add(isc_spb_res_buffers, options.pageBuffers);
    run(request, output, "finishing, closing, and going home");
}

/// The validation ends with a summary, "Number of index page errors : 2" and the like. Warnings are orphan pages and
/// such, which the validation itself frees; errors are faults.
void Service::validate(const QString& database, Validation validation, const Output& output)
{
    static const QRegularExpression fault(R"(Number of .* errors\s*:\s*[1-9])");
    // The embedded engine refuses the request with the summary for its text, even when it has only warnings.
    constexpr int summarised = 335740952;
    const int flags =
        validation == Validation::Mend ? isc_spb_rpr_mend_db | isc_spb_rpr_ignore_checksum : isc_spb_rpr_validate_db;
    QStringList summary;
    try {
        run(Request(isc_action_svc_repair).add(isc_spb_dbname, database).add(isc_spb_options, flags | isc_spb_rpr_full),
            [&](const QString& line) {
                summary << line;
                if (output)
                    output(line);
            });
    } catch (const DatabaseError& error) {
        if (!error.has(summarised))
            throw;
        summary = error.message().split(u'\n');
        for (const QString& line : summary) {
            if (output)
                output(line.trimmed());
        }
    }
    if (summary.join(u'\n').contains(fault))
        throw DatabaseError(summary.join(u'\n'));
}

void Service::shutDown(const QString& database, int waitSeconds, Shutdown mode)
{
    run(Request(isc_action_svc_properties)
            .add(isc_spb_dbname, database)
            .addByte(isc_spb_prp_shutdown_mode, mode == Shutdown::Full ? isc_spb_prp_sm_full : isc_spb_prp_sm_single)
            .add(isc_spb_prp_attachments_shutdown, waitSeconds));
}

void Service::bringOnline(const QString& database)
{
    run(Request(isc_action_svc_properties).add(isc_spb_dbname, database).add(isc_spb_options, isc_spb_prp_db_online));
}

void Service::bringToSingleUser(const QString& database)
{
    run(Request(isc_action_svc_properties)
            .add(isc_spb_dbname, database)
            .addByte(isc_spb_prp_online_mode, isc_spb_prp_sm_single));
}

void Service::setReadOnly(const QString& database, bool readOnly)
{
    run(Request(isc_action_svc_properties)
            .add(isc_spb_dbname, database)
            .addByte(isc_spb_prp_access_mode, readOnly ? isc_spb_prp_am_readonly : isc_spb_prp_am_readwrite));
}

void Service::setForcedWrites(const QString& database, bool forced)
{
    run(Request(isc_action_svc_properties)
            .add(isc_spb_dbname, database)
            .addByte(isc_spb_prp_write_mode, forced ? isc_spb_prp_wm_sync : isc_spb_prp_wm_async));
}

DatabaseState Service::state(const QString& database)
{
    QStringList lines;
    run(Request(isc_action_svc_db_stats).add(isc_spb_dbname, database).add(isc_spb_options, isc_spb_sts_hdr_pages),
        [&](const QString& line) {
            if (!line.isNull())
                lines << line;
        });
    const QString text = lines.join(u'\n');
    if (!text.contains("Database header page information"))
        throw DatabaseError(text.isEmpty() ? QObject::tr("Не вдалося прочитати заголовок бази даних %1.").arg(database)
                                           : text);
    QString attributes;
    DatabaseState state;
    for (const QString& line : lines) {
        if (line.startsWith("Attributes"))
            attributes = line;
        else if (line.startsWith(QStringLiteral("Database \"")) && line.endsWith(u'"') && state.file.isEmpty())
            state.file = line.mid(10, line.size() - 11);
    }
    state.readOnly = attributes.contains("read only");
    state.backupLock = attributes.contains("backup lock") || attributes.contains("backup merge");
    if (attributes.contains("full shutdown"))
        state.shutdown = DatabaseState::Shutdown::Full;
    else if (attributes.contains("single-user"))
        state.shutdown = DatabaseState::Shutdown::Single;
    else if (attributes.contains("multi-user"))
        state.shutdown = DatabaseState::Shutdown::Multi;
    return state;
}

QString Service::serverVersion()
{
    static const QRegularExpression majorAndMinor(R"(\d+\.\d+)");
    return majorAndMinor.match(QString::fromUtf8(query(isc_info_svc_server_version))).captured();
}

QStringList Service::users()
{
    start(Request(isc_action_svc_display_user));
    QByteArray list;
    for (QByteArray part; !(part = query(isc_info_svc_get_users)).isEmpty();)
        list += part;

    QStringList names;
    for (qsizetype at = 0; at < list.size();) {
        const char tag = list[at++];
        if (tag == isc_spb_sec_userid || tag == isc_spb_sec_groupid || tag == isc_spb_sec_admin) {
            at += sizeof(qint32);
            continue;
        }
        const QByteArray text = counted(list, at);
        if (tag == isc_spb_sec_username)
            names << QString::fromUtf8(text).trimmed();
        at += 2 + text.size();
    }
    return names;
}

void Service::addUser(const QString& name, const QString& password)
{
    requirePassword(password);
    run(Request(isc_action_svc_add_user).add(isc_spb_sec_username, name).add(isc_spb_sec_password, password));
}

void Service::setPassword(const QString& name, const QString& password)
{
    requirePassword(password);
    run(Request(isc_action_svc_modify_user).add(isc_spb_sec_username, name).add(isc_spb_sec_password, password));
}

void Service::deleteUser(const QString& name)
{
    run(Request(isc_action_svc_delete_user).add(isc_spb_sec_username, name));
}

/// A request that failed is still wound up by the service manager for a moment after its error came back, and a new
/// one is refused meanwhile; it is tried again until the manager is free.
void Service::start(const Options& request)
{
    QDeadlineTimer deadline(std::chrono::seconds(30));
    for (;;) {
        try {
            m_service->start(status(), request.size(), request.data());
            return;
        } catch (const DatabaseError& error) {
            if (!error.has(DatabaseError::ServiceBusy) || deadline.hasExpired())
                throw;
        }
        QThread::msleep(50);
    }
}

/// A backup that runs out of disk and a restore from a cut file stop without any error, so only their closing words
/// prove that they came to the end.
void Service::run(const Options& request, const Output& output, const QString& closingWords)
{
    start(request);
    QStringList errors;
    bool isComplete = closingWords.isEmpty();
    for (;;) {
        bool timedOut = false;
        const QByteArray bytes = query(isc_info_svc_line, &timedOut);
        if (bytes.isEmpty() && !timedOut)
            break;
        const QString line = bytes.isEmpty() ? QString() : QString::fromUtf8(bytes).trimmed();
        if (line.contains("gbak: error", Qt::CaseInsensitive))
            errors << line;
        isComplete = isComplete || line.contains(closingWords);
        if (output)
            output(line);
    }
    if (!errors.isEmpty())
        throw DatabaseError(errors.join(u'\n'));
    if (!isComplete)
        throw DatabaseError(QObject::tr("Операцію перервано: резервний файл неповний."));
}

QByteArray Service::query(unsigned char item, bool* timedOut)
{
    const unsigned char oneSecond[] = {isc_info_svc_timeout, 4, 0, 1, 0, 0, 0, isc_info_end};
    QByteArray answer(16000, isc_info_end);
    m_service->query(status(), timedOut ? sizeof oneSecond : 0, oneSecond, 1, &item, unsigned(answer.size()),
                     reinterpret_cast<unsigned char*>(answer.data()));

    const bool hasValue = quint8(answer[0]) == item;
    const QByteArray value = hasValue ? counted(answer, 1) : QByteArray();
    if (timedOut) {
        const char after = answer[hasValue ? 3 + value.size() : 0];
        *timedOut = after == isc_info_svc_timeout || after == isc_info_data_not_ready;
    }
    return value;
}
