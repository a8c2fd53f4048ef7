#include "core/database/firebird_server.h"

#include "core/database/db_properties.h"

Service CreateServiceWitAuth()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    return Service(properties.path(),
                   properties.IsLocalConnect() ? administratorCredentials() : properties.credentials());
}
