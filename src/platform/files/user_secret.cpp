/*
 * Encrypts short texts with libsodium's secretbox under one random key per user, and turns them
 * back. The stored form is Base64 of the nonce followed by the sealed bytes, so only the key file
 * is needed to open it. Both directions fetch the key through storedKey(), which also initialises
 * libsodium; only protecting makes a key when none is usable.
 */
#include "platform/files/user_secret.h"

#include "platform/files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sodium.h>

namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype sealSize = crypto_secretbox_MACBYTES;

unsigned char* raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

/// Empty when there is no usable key.
QByteArray storedKey()
{
    // Has to come before the other libsodium calls, randomBytes() included. A repeated call
    // returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    QFile file(userKeyFile());
    // A file of any other length counts as no key, and protectSecret() then replaces it.
    return file.open(QIODevice::ReadOnly) && file.size() == keySize ? file.readAll() : QByteArray();
}

QByteArray makeKey()
{
    const QByteArray key = randomBytes(keySize);
    QFile file(userKeyFile());
    QDir().mkpath(QFileInfo(file).path());
    // NewOnly refuses a file that exists, so one of the wrong size has to go first.
    file.remove();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        || file.write(key) != keySize || !file.flush())
        throw FileError(QObject::tr("Не вдалося записати файл %1: %2").arg(file.fileName(), file.errorString()));
    return key;
}

} // namespace

QString userKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zentrav/user.key";
}

QString protectSecret(const QString& secret)
{
    if (secret.isEmpty())
        return {};
    QByteArray key = storedKey();
    if (key.isEmpty())
        key = makeKey();

    QByteArray plain = secret.toUtf8();
    // A fresh nonce each time: one repeated under the same key would give away how two secrets
    // relate.
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray sealed(sealSize + plain.size(), 0);
    crypto_secretbox_easy(raw(sealed), raw(plain), plain.size(), raw(nonce), raw(key));
    return QString::fromLatin1((nonce + sealed).toBase64());
}

QString unprotectSecret(const QString& stored)
{
    QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    // With a nonce of 24 bytes and a tag of 16, the shortest text that passes has 41 bytes, so the
    // sizes below stay positive.
    if (bytes.size() <= nonceSize + sealSize)
        return {};
    QByteArray key = storedKey();
    QByteArray plain(bytes.size() - nonceSize - sealSize, 0);
    // The call checks the tag and fails when a byte was changed or the key is another.
    const bool opened = !key.isEmpty()
                        && crypto_secretbox_open_easy(raw(plain), raw(bytes) + nonceSize, bytes.size() - nonceSize,
                                                      raw(bytes), raw(key))
                               == 0;
    return opened ? QString::fromUtf8(plain) : QString();
}
