#pragma once

#include <QString>

/// The file of the random key under which this user's secrets are kept. It lies in the user's configuration
/// folder, so that a copy of the program folder gives no password away.
QString userKeyFile();

/// The secret encrypted under the user's key, as Base64; empty for an empty secret. Makes the key on first use,
/// and throws FileError when it cannot be stored.
QString protectSecret(const QString& secret);

/// Empty when the text is damaged or was protected under another key.
QString unprotectSecret(const QString& stored);
