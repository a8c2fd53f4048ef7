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

/// In an interface language that Windows-1251 cannot spell, text files of the ANSI kind are written as UTF-8 with
/// the signature, which decodeText reads back as such. Off by default.
void setAnsiWritesUnicode(bool on);

QByteArray encodeText(QStringView text, TextEncoding encoding);
/// Bytes that begin with the UTF-8 signature are read as UTF-8 whatever the encoding given.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);
