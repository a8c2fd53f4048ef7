#pragma once

#include "core/report/row_code.h"

#include <QList>
#include <QSet>
#include <QString>

class Transaction;

/// The valid row codes of a table, however many, so that imports and checks can reject rows that its layout does not
/// have. Database errors are thrown.
class TShStrChecker
{
public:
    explicit TShStrChecker(Transaction& transaction);

    /// Throws as well for a code that begins with neither "F" nor "P".
    void LoadShStrs(const QString& tableName);

    /// The codes loaded last, in ascending order.
    const QList<RowCode>& codes() const { return m_codes; }
    bool Invalid(RowCode code) const { return !m_valid.contains(code); }

    /// Loads a table's codes and joins them with commas.
    QString GetShStrsAsDelimitedText(const QString& tableName);

private:
    Transaction& m_transaction;
    QList<RowCode> m_codes;
    QSet<RowCode> m_valid;
};
