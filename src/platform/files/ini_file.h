#pragma once

#include "platform/files/code_page.h"

#include <QStringList>
#include <optional>
#include <vector>

/// A sectioned profile file, held in memory until save(). Sections and keys are matched without regard to case;
/// comments, order and the keys that nobody asks for are kept. A value that is absent or does not parse reads as
/// the default given.
class IniFile
{
public:
    /// Never throws: a missing or unreadable file is an empty one.
    explicit IniFile(const QString& path, TextEncoding encoding = TextEncoding::Ansi);

    const QString& path() const { return m_path; }
    /// Why an existing file could not be read; empty when all is well.
    const QString& readError() const { return m_readError; }

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool contains(const QString& section, const QString& key) const;

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Decimal, or hexadecimal after "0x".
    int readInteger(const QString& section, const QString& key, int fallback = 0) const;
    /// Any integer but 0 is true.
    bool readBool(const QString& section, const QString& key, bool fallback = false) const;
    /// A number (0 is false) or the word True or False in any case; nothing for a missing key or any other text.
    std::optional<bool> readBooleanText(const QString& section, const QString& key) const;
    /// Takes "." and "," for the decimal separator.
    double readFloat(const QString& section, const QString& key, double fallback = 0) const;

    /// Line breaks in the value become blanks.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void writeFloat(const QString& section, const QString& key, double value);

    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);

    /// Writes aside and renames. Throws FileError, also rather than replace a file that could not be read.
    void save() const;

private:
    struct Line
    {
        /// Empty for comments and blank lines.
        QString key;
        QString text;
    };
    struct Section
    {
        QString name;
        std::vector<Line> lines;
    };

    void parse(const QStringList& lines);
    std::optional<QString> value(const QString& section, const QString& key) const;

    QString m_path;
    TextEncoding m_encoding;
    QString m_readError;
    /// The first has no name and holds what stands above the first header.
    std::vector<Section> m_sections{1};
};
