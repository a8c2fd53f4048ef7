#pragma once

#include <QString>

/// The value of the arithmetic in a column caption's braces, such as "2024-1": unsigned numbers
/// joined by + - * /, without brackets. Throws std::invalid_argument for anything else and for a
/// division by zero.
QString CalcOgodExpr(const QString& text);
