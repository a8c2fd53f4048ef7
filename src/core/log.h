#pragma once

#include <QString>

/// Zentrav.log in the program folder.
QString logFileName();

/// Appends the time and the text to the program's log. Never fails.
void LogStr(const QString& text);

/// Appends a line to a UTF-8 log, first cutting a file of a mebibyte or more to its second half. Never fails.
void AddLog(const QString& text, const QString& fileName);
