#pragma once

#include "support/database_fixture.h"
#include "support/private_server.h"

/// The sample on a private server: the settings name it, and the connection is open on it as SYSDBA.
class ServerFixture : public SampleFixture
{
protected:
    ServerFixture();
    ~ServerFixture() override;

    PrivateServer server;
};
