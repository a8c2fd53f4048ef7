#pragma once

#include <QStringList>
#include <vector>

/// A statement's text with its named parameters turned into the engine's "?" marks. Texts, quoted names, comments,
/// definitions and the body of an EXECUTE BLOCK keep their colons.
struct SqlText
{
    explicit SqlText(const QString& sql);

    QString positional;
    /// In upper case, each once; a "?" has an empty name.
    QStringList names;
    /// For each mark, the index of its name.
    std::vector<int> marks;
};
