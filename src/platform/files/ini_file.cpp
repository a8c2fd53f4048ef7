/*
 * Keeps a profile file in memory as sections of lines with their full text, so that saving gives
 * back the lines that nobody changed. The constructor parses the file once. The typed readers go
 * through value, which finds the line and strips its quotes, and then convert the text; the typed
 * writers end in writeString, which changes or adds a single line. Changes reach the disk only
 * through save, which refuses when the constructor has noted a read error.
 */
#include "platform/files/ini_file.h"

#include "platform/files/file_io.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Gives the first match, so of two sections with the same name, reading and writing a key reach
// the first.
auto findSection(auto& sections, const QString& name)
{
    return std::ranges::find_if(sections, [&](const auto& section) { return sameName(section.name, name); });
}

auto findKey(auto& lines, const QString& key)
{
    return std::ranges::find_if(lines, [&](const auto& line) { return sameName(line.key, key); });
}

bool isQuoted(const QString& value)
{
    // The size test keeps a lone quote from counting as both ends.
    return value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
}

} // namespace

IniFile::IniFile(const QString& path, TextEncoding encoding)
    : m_path(resolvePath(path))
    , m_encoding(encoding)
{
    try {
        if (QFileInfo::exists(m_path))
            parse(readLines(m_path, encoding));
    } catch (const FileError& error) {
        m_readError = QString::fromUtf8(error.what());
    }
}

void IniFile::parse(const QStringList& lines)
{
    // Lines above the first header go to the unnamed section that m_sections starts with, so
    // back() has a section to give from the outset.
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        // With -1 the key stays empty: a line such as ;a=1 is kept for saving but is not found
        // under a.
        const qsizetype equals = text.startsWith(u';') ? -1 : text.indexOf(u'=');
        // An opening bracket without a closing one makes no header, and the line is kept as an
        // ordinary one.
        if (text.startsWith(u'[') && text.contains(u']'))
            m_sections.push_back({text.mid(1, text.lastIndexOf(u']') - 1).trimmed()});
        else
            m_sections.back().lines.push_back({equals < 0 ? QString() : text.left(equals).trimmed(), line});
    }
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section& section : m_sections) {
        if (!section.name.isEmpty())
            names << section.name;
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    if (const auto found = findSection(m_sections, section); found != m_sections.end()) {
        for (const Line& line : found->lines) {
            if (!line.key.isEmpty())
                names << line.key;
        }
    }
    return names;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const auto found = findSection(m_sections, section);
    // Comments and blank lines carry an empty key, so a search for one would stop at the first of
    // them.
    if (found == m_sections.end() || key.isEmpty())
        return std::nullopt;
    const auto line = findKey(found->lines, key);
    if (line == found->lines.end())
        return std::nullopt;
    // Everything after the first equals sign belongs to the value: a=b=c gives b=c. Blanks are
    // trimmed before the quotes come off, so those inside the quotes survive.
    const QString text = line->text.section(u'=', 1).trimmed();
    return isQuoted(text) ? text.mid(1, text.size() - 2) : text;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return value(section, key).has_value();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    return value(section, key).value_or(fallback);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    const QString text = readString(section, key);
    bool ok = false;
    // Hexadecimal is read as an unsigned number, so 0xFFFFFFFF is accepted and becomes -1.
    const int number = text.startsWith("0x", Qt::CaseInsensitive) ? int(text.toUInt(&ok, 16)) : text.toInt(&ok);
    return ok ? number : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // The fallback travels as 0 or 1. The words True and False are no integers and give the
    // fallback; readBooleanText takes them.
    return readInteger(section, key, fallback) != 0;
}

std::optional<bool> IniFile::readBooleanText(const QString& section, const QString& key) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    const int number = text->trimmed().toInt(&isNumber);
    if (isNumber)
        return number != 0;
    if (text->trimmed().compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text->trimmed().compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

double IniFile::readFloat(const QString& section, const QString& key, double fallback) const
{
    bool ok = false;
    const double number = readString(section, key).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(number) ? number : fallback;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A break left in the value would split the line in two when the file is next read.
    QString text = QString(value).replace(u'\r', u' ').replace(u'\n', u' ');
    // Quotes guard blanks at the ends, which value would trim, and quotes that belong to the text,
    // of which value takes off one pair: "x" is stored as ""x"" and reads back as "x".
    if (isQuoted(text) || text != text.trimmed())
        text = u'"' + text + u'"';

    auto found = findSection(m_sections, section);
    if (found == m_sections.end())
        found = m_sections.insert(found, {section});
    auto& lines = found->lines;
    auto line = findKey(lines, key);
    if (line == lines.end()) {
        // A new key goes in before the blank lines that end the section, so that they still part
        // it from the next header.
        while (line != lines.begin() && std::prev(line)->text.trimmed().isEmpty())
            --line;
        line = lines.insert(line, {key});
    }
    // An existing key keeps the spelling it has in the file, not the one passed in.
    line->text = line->key + u'=' + text;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeInteger(section, key, value);
}

void IniFile::writeFloat(const QString& section, const QString& key, double value)
{
    // The shortest digits that read back as the same number, without an exponent and with a point
    // in any locale.
    writeString(section, key, QString::number(value, 'f', QLocale::FloatingPointShortest));
}

void IniFile::removeKey(const QString& section, const QString& key)
{
    // Takes out repeated lines of the key as well; otherwise the next one would come to light as
    // its value.
    if (const auto found = findSection(m_sections, section); found != m_sections.end())
        std::erase_if(found->lines, [&](const Line& line) { return sameName(line.key, key); });
}

void IniFile::removeSection(const QString& section)
{
    std::erase_if(m_sections, [&](const Section& candidate) { return sameName(candidate.name, section); });
}

void IniFile::save() const
{
    if (!m_readError.isEmpty())
        throw FileError(m_readError);

    QStringList lines;
    for (const Section& section : m_sections) {
        // The unnamed section has no header to write.
        if (!section.name.isEmpty())
            lines << u'[' + section.name + u']';
        for (const Line& line : section.lines)
            lines << line.text;
    }
    writeLines(m_path, lines, m_encoding);
}
