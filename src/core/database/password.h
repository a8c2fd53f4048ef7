#pragma once

#include <QString>

// The passwords of local users, as REG_USERS keeps them.

/// A salted hash. Throws std::runtime_error when the memory for it is lacking.
QString hashPassword(const QString& password);
bool isPasswordHash(const QString& stored);
/// The stored value is a hash or, from an older version, the scrambled password.
bool matchesPassword(const QString& stored, const QString& password);

/// The scrambling of older versions, which is its own inverse.
QString CryptString(const QString& text);
