#pragma once

#include <QCollator>
#include <QString>

/// The order of a tree's nodes; the values are those of the settings.
enum class TreeOrder { ByCode = 0, ByName = 1, ByNumber = 2 };

/// Where a caption shows the node's code.
enum class CodePlace { Hidden, After, Before };

/// "name", "name (code)" or "code name".
QString GetNodeCaption(const QString& name, const QString& code, CodePlace place);

/// Compares texts by the Ukrainian alphabet.
const QCollator& captionCollator();
