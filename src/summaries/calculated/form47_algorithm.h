#pragma once

#include <QString>

#include <optional>
#include <vector>

class Transaction;

namespace summaries {

/// What an algorithm of form 47 does; the value is PRZN.
enum class AlgorithmKind {
    CountNonZero = 1,
    SumOfFacilities = 2,
    /// Adds rows of the table that is being formed.
    SumOfRows = 3,
    SumWhereCellIsNotZero = 4,
    CountZero = 5,
    /// Sums the figures of regions, groups and territories themselves.
    SumOfAreas = 6,
    SumWhereCellIsZero = 7,
};

/// One row of SUM47, with its texts in upper case.
struct Form47Algorithm
{
    QString TABL;
    QString STR47;
    std::optional<int> GR47;
    AlgorithmKind PRZN = {};
    /// With ".OR." and ".AND." written as " OR " and " AND ".
    QString USLTYP;
    QString ALG47;
};

/// The algorithms of these tables in the order of computation. Throws DatabaseError.
std::vector<Form47Algorithm> readForm47Algorithms(Transaction& transaction, const QStringList& tables);

struct RowRange
{
    int first = 0;
    int last = 0;
};

/// Reads "1:3,5". Throws std::invalid_argument for an item that is not made of whole numbers.
std::vector<RowRange> parseRowList(const QString& list);
/// Throws std::invalid_argument.
int wholeNumber(const QString& text);

} // namespace summaries
