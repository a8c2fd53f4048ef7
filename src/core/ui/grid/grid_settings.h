#pragma once

#include <QString>

class Grid;

/// Gives every grid the fonts, row height and stripes of the settings. Each window does so as it is made; call it
/// when the settings have changed.
void applyGridSettings();

enum class StoredLayout { Widths, Everything };

/// Keeps a grid's column widths, order and visibility in Ini/Grid.ini, in the section <window>\<the grid's object
/// name>. A failure is logged.
void SaveGridColumns(const Grid& grid, const QString& windowName);
/// Call it once the grid has its columns. Those that the file does not know stay as they are.
void RestoreGridColumns(Grid& grid, const QString& windowName, StoredLayout what = StoredLayout::Widths);
