#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

/// The document as RTF: its default font, its paragraphs and tables, bold and italic type, colours and centring.
QByteArray toRtf(const QTextDocument& document);

/// Throws FileError.
void saveRtf(const QTextDocument& document, const QString& path);
