/*
 * Converts text to and from a one-byte Cyrillic code page, or UTF-8 with a signature. encodeText()
 * may write UTF-8 even where Ansi is asked for, and decodeText() trusts the signature over the
 * encoding it is given, so either form reads back.
 */
#include "platform/files/code_page.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char utf8Signature[] = "\xEF\xBB\xBF";

bool ansiWritesUnicode = false;

/// The characters 0x80 to 0xBF; from 0xC0 on the letters А to я follow in Unicode order.
constexpr std::u16string_view irregular = u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ"
                                          u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
// ansiCharacter() indexes the table without a check, so each byte from 0x80 to 0xBF needs its
// entry.
static_assert(irregular.size() == 0x40);

char ansiByte(QChar character)
{
    const char16_t code = character.unicode();
    if (code < 0x80)
        return char(code);
    if (code >= u'А' && code <= u'я')
        return char(0xC0 + code - u'А');
    // The Ukrainian apostrophe has two spellings, and the code page has only one of them.
    const auto position = irregular.find(code == u'\u02BC' ? u'’' : code);
    // Ґ is at 0x25 in the table and becomes 0xA5; a character that is not there becomes a question
    // mark.
    return position == irregular.npos ? '?' : char(0x80 + position);
}

QChar ansiCharacter(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80)
        return QChar(code);
    return code < 0xC0 ? QChar(irregular[code - 0x80]) : QChar(u'А' + code - 0xC0);
}

} // namespace

QByteArray toAnsi(QStringView text)
{
    // One byte for each UTF-16 unit, so a surrogate pair gives two question marks.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), ansiByte);
    return bytes;
}

QString fromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(), ansiCharacter);
    return text;
}

void setAnsiWritesUnicode(bool on)
{
    ansiWritesUnicode = on;
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    return encoding == TextEncoding::Ansi && !ansiWritesUnicode ? toAnsi(text) : utf8Signature + text.toUtf8();
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    // The size counts the closing zero, hence 4 - 1 = 3 bytes skipped.
    if (bytes.startsWith(utf8Signature))
        return QString::fromUtf8(bytes.sliced(sizeof utf8Signature - 1));
    return encoding == TextEncoding::Ansi ? fromAnsi(bytes) : QString::fromUtf8(bytes);
}
