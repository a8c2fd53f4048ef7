#pragma once

#include <QString>
#include <QVariant>

/// A cell's value as a spreadsheet program shows it, near enough to measure it and to search in it. Of a number
/// format it heeds the sections, the decimals and the digit grouping.
QString shownText(const QVariant& value, const QString& numberFormat);
