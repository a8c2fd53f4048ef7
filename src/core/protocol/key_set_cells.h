#pragma once

#include "core/report/shared_keys.h"

#include <QStringList>

/// The eight protocol columns that name a key set: table, year, section and the five levels of the network.
QStringList keySetCaptions();
/// The same between a first and a last column.
QStringList keySetCaptions(const QString& first, const QString& last);

/// The cells of the eight columns. Section and places read "(code)", the gap, and the name.
QStringList keySetCells(const QString& table, const TTablInfo& set, const QString& gap = " ");
QStringList keySetCells(const ReportKeys& keys, const QString& gap = " ");
