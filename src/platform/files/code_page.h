#pragma once

#include <QByteArray>
#include <QString>

/// Windows-1251, the "ANSI" of the program's text files. A character that it lacks becomes "?".
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView bytes);

enum class TextEncoding {
    Ansi,
    /// Written with the signature EF BB BF.
    Utf8,
};

QByteArray encodeText(QStringView text, TextEncoding encoding);
/// Bytes that begin with the UTF-8 signature are read as UTF-8 whatever the encoding given.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);
