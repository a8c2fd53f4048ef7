#pragma once

#include <QRect>
#include <QStringList>

#include <functional>

class QWidget;

/// Drops a list of texts down from a rectangle of the screen and returns at once. `chosen` gets the index of the text
/// that the user picks, if any; the list deletes itself.
void showValueList(QWidget* parent, const QRect& under, const QStringList& texts, int current,
                   std::function<void(int)> chosen);
