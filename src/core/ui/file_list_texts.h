#pragma once

#include <QVariant>

class QFileSystemModel;
class QModelIndex;

/// What a list of files shows of a file's size and date in the program's own forms, whatever the desktop's language
/// is: "12 КБ" and "29.12.2026 09:05". Nothing for any other column or role; the columns are those of
/// QFileSystemModel.
QVariant fileListText(const QFileSystemModel& files, const QModelIndex& index, int role);
