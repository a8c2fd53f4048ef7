#pragma once

#include <QString>

class Workbook;

/// Writes the workbook as an .xlsx file. Throws WorkbookError and leaves no file behind when that fails.
void writeXlsx(const Workbook& book, const QString& path);
