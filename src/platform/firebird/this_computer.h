#pragma once

#include <QString>

// The names under which a database path may point to this computer. Both are empty when they cannot be told.

QString get_local_comp_name();
/// The first IPv4 address that is not the loopback's.
QString get_local_ip();
