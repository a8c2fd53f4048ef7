#pragma once

#include "platform/firebird/service.h"

/// The services manager that serves the working database: that of its server under the logged-on user's name, or the
/// embedded engine's under the administrator's. Throws DatabaseError.
Service CreateServiceWitAuth();
