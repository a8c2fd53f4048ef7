#pragma once

#include <QStringList>
#include <exception>

QString exceptionClassName(const std::exception& error);

/// The calls that were under way when the exception was thrown, innermost first, one a line. Empty when many
/// others have been thrown since.
QStringList stackListOf(const std::exception& error);
