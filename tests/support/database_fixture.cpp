/*
 * Gives each test a private copy of a database, connects to it and offers short SQL helpers. The
 * helpers go through the global GetDatabase() connection, so connectAs() changes the user for them
 * as well. SampleFixture puts the sample's map and print templates beside its database.
 */
#include "support/database_fixture.h"

#include "core/database/current_user.h"
#include "core/database/db_properties.h"
#include "support/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DatabaseFixture::DatabaseFixture()
    : DatabaseFixture(paths::deliveredDatabase())
{
}

DatabaseFixture::DatabaseFixture(const QString& original)
{
    // QFile::copy() never overwrites, so a database already in place also ends the test here.
    if (!QFile::copy(original, databaseFile()))
        throw std::runtime_error("cannot copy " + original.toStdString());
    currentUser() = {};
    connectDatabase(databaseFile(), administratorCredentials());
}

DatabaseFixture::~DatabaseFixture()
{
    // Also runs when the SampleFixture constructor throws, as this base is complete by then. The
    // user is reset because it is global and would reach the next test.
    disconnectDatabase();
    currentUser() = {};
}

QString DatabaseFixture::databaseFile() const
{
    return t_program_settings::programDatabasePath();
}

void DatabaseFixture::connectAs(const QString& userName, const QString& role)
{
    // Back to the administrator first, since the present user may lack the right to grant. The
    // grant is committed by sql() before the user connects with the role.
    connectDatabase(databaseFile(), administratorCredentials());
    if (!role.isEmpty())
        sql("execute procedure pr_user_privilege(:name, :role, 1)", {{"name", userName}, {"role", role}});
    connectDatabase(databaseFile(), {userName, {}, role});
}

int DatabaseFixture::sql(const QString& statement, const Parameters& parameters)
{
    Transaction transaction(GetDatabase());
    const int changed = transaction.execute(statement, parameters);
    // Without the commit other transactions, such as those of the tested window, would not see the
    // change.
    transaction.commit();
    return changed;
}

QVariant DatabaseFixture::sqlValue(const QString& select, const Parameters& parameters)
{
    return Transaction(GetDatabase(), Transaction::Read).value(select, parameters);
}

int DatabaseFixture::sqlInt(const QString& select, const Parameters& parameters)
{
    // No row and NULL both give 0, so a test cannot tell them from a real zero.
    return sqlValue(select, parameters).toInt();
}

QString DatabaseFixture::sqlText(const QString& select, const Parameters& parameters)
{
    return Transaction(GetDatabase(), Transaction::Read).texts(select, parameters).value(0);
}

QStringList DatabaseFixture::sqlRows(const QString& select, const Parameters& parameters)
{
    QStringList rows;
    // Named so that it outlives the loop, which is still fetching rows from it.
    Transaction transaction(GetDatabase(), Transaction::Read);
    for (const Statement& row : transaction.query(select, parameters)) {
        QStringList fields;
        for (int i = 0; i < row.columnCount(); ++i)
            fields << (row[i].isNull() ? "null" : row[i].toString());
        rows << fields.join(u'|');
    }
    return rows;
}

SampleFixture::SampleFixture()
    : DatabaseFixture(paths::sampleDatabase())
{
    // And its map, as ./run copies it.
    const QString map = path("Map/Map.txt");
    QDir().mkpath(path("Map"));
    // Needed because QFile::copy() refuses an existing target.
    QFile::remove(map);
    if (!QFile::copy(paths::sampleMap(), map))
        throw std::runtime_error("cannot copy the sample map");
    // The sample's print templates come with it, as ./run copies them.
    const QDir templates(QFileInfo(paths::sampleDatabase()).path() + "/Templates");
    QDir().mkpath(path("Templates"));
    for (const QString& name : templates.entryList(QDir::Files))
        QFile::copy(templates.filePath(name), path("Templates/" + name));
}
