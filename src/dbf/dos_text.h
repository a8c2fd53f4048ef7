#pragma once

#include <QByteArray>
#include <QString>

namespace dbf {

/// The DOS Cyrillic code page: 866 with the Ukrainian letters of 1125. A character that it lacks becomes "?".
QByteArray toDos(QStringView text);
QString fromDos(QByteArrayView bytes);

/// Repairs a text in the DOS code page that was read as Windows-1251, as from a file that does not name its own.
QString DbfDosToWin(const QString& text);

} // namespace dbf
