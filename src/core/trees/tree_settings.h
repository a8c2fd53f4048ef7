#pragma once

#include "core/trees/network.h"

// What the settings say about the trees.

/// The installation's own place in the network. Throws std::invalid_argument when a code is not an integer.
NetworkKey ownNetworkKey();

/// The whole network, sorted and captioned by the settings.
NetworkOptions wholeNetworkOptions();
/// The same, cut to the installation's data level and, when the tree is filtered, to its own codes.
NetworkOptions limitedNetworkOptions();

TreeOrder formsTreeOrder();
TreeOrder sectionsTreeOrder();

QString formCaption(const QString& name, const QString& code);
QString tableCaption(const QString& name, const QString& code);
QString sectionsFormCaption(const QString& name, const QString& code);
QString sectionCaption(const QString& name, int number);
