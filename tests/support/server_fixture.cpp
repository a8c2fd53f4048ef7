/*
 * Points the settings at the sample through the private server, then connects; the destructor
 * disconnects while that server still runs.
 */
#include "support/server_fixture.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"

ServerFixture::ServerFixture()
    : server(settings().AdminPassword)
{
    settings().UseProgramDBPath = false;
    settings().DBPath = server.nameOf(databaseFile());
    connectDatabase(settings().DBPath, administratorCredentials());
}

ServerFixture::~ServerFixture()
{
    disconnectDatabase();
}
