/*
 * Hashes and checks local passwords with libsodium, and still recognises the older scrambled form
 * by its lack of the hash prefix.
 */
#include "core/database/password.h"

#include <sodium.h>
#include <stdexcept>

namespace {

void initialiseSodium()
{
    // A repeated call returns 1, not an error, so each user of the library can call this first.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

} // namespace

QString hashPassword(const QString& password)
{
    initialiseSodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return QString::fromLatin1(hash);
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith("$argon2");
}

bool matchesPassword(const QString& stored, const QString& password)
{
    if (!isPasswordHash(stored))
        return stored == CryptString(password);
    initialiseSodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

QString CryptString(const QString& text)
{
    QString result = text;
    // Each character is XORed with the count of characters from it to the end: "AB" gives 0x41^2
    // and 0x42^1, that is "CC".
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = QChar(char16_t(text[i].unicode() ^ (text.size() - i)));
    return result;
}
