#pragma once

#include <QHash>
#include <QString>

struct TableFacts;

/// The decimals with which a report table's value columns are printed: the column's own, else the table's.
class TPFldPrintFormat
{
public:
    explicit TPFldPrintFormat(const TableFacts& table);

    int precision(const QString& field) const;
    /// The spreadsheet number format of a value field; empty for any other field.
    QString GetXLFormat(const QString& field) const;
    /// The value with all the field's decimals.
    QString ToFormatedStr(const QString& field, double value) const;

    static QString ToXLNumberFormat(int precision);

private:
    int m_defaultPrecision;
    QHash<int, int> m_precisions;
};

/// Whether the text is a page margin: from 0 to 10 centimetres.
bool CheckMarginCorrect(const QString& text);
