/*
 * Converts text to and from the DOS code page through one table for the upper 128 bytes; ASCII
 * passes unchanged.
 */
#include "dbf/dos_text.h"

#include "platform/files/code_page.h"

namespace dbf {

namespace {

constexpr int asciiSize = 0x80;
// The character at index i stands for byte 0x80 + i, so the table must keep exactly 128 entries in
// this order.
constexpr QStringView upperHalf = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                  u"абвгдежзийклмноп░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                  u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                  u"рстуфхцчшщъыьэюяЁёҐґЄєІіЇї·√№¤■\u00A0";

} // namespace

QByteArray toDos(QStringView text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        // A character not in the table has index -1, which gives 127. That is below asciiSize, so
        // "?" is written.
        const auto position = c.unicode() < asciiSize ? c.unicode() : upperHalf.indexOf(c) + asciiSize;
        bytes.append(c.unicode() < asciiSize || position >= asciiSize ? char(position) : '?');
    }
    return bytes;
}

QString fromDos(QByteArrayView bytes)
{
    QString text;
    for (const uchar byte : bytes)
        text.append(byte < asciiSize ? QChar(byte) : upperHalf[byte - asciiSize]);
    return text;
}

QString DbfDosToWin(const QString& text)
{
    return fromDos(toAnsi(text));
}

} // namespace dbf
