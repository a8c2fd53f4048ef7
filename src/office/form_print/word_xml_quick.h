#pragma once

// What the tree of an XML part shares with its quick reader (word_xml_quick.cpp); nothing else includes it.

#include "office/form_print/word_xml.h"

#include <QString>

// Every walk of the tree recurses, so a part nested deeper than any real document is refused.
constexpr int MaxDepth = 512;

/// Reads the part into `root` with the quick reader; false where it leaves the part to the stream reader.
bool readQuickly(const QString& text, XmlNode& root);
