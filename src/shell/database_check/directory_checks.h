#pragma once

#include "platform/data/sql_table.h"

#include <functional>
#include <memory>
#include <vector>

class RunControl;

namespace shell {

struct CheckChoices;

/// The check of the directories for rows that point to forms, tables or network levels that do not exist, and the
/// clean-up of those rows. Each finding is the rows of one directory, each led by the text of its fault.
class DirectoryChecks
{
public:
    enum Finding {
        Tables,
        ColumnNames,
        RowNames,
        IndicatorLayout,
        Indicators,
        Sections,
        Form47,
        HorizontalRules,
        VerticalRules,
        TableRules,
        FormRules,
        YearRules,
        Groups,
        Territories,
        Facilities,
        /// Sub-divisions whose facility is missing: always checked, never deleted.
        SubDivisions,
    };
    static constexpr int FindingCount = SubDivisions + 1;

    /// A field that a protocol line of the finding shows after its label.
    struct Labelled
    {
        QString label;
        QString field;
    };

    /// The queries read through the transaction, which must outlive this.
    explicit DirectoryChecks(Transaction& transaction);
    ~DirectoryChecks();

    SqlTable& findings(Finding finding) const;
    /// The directory, or for a network finding the missing level, in the words of the protocol's section header.
    QString header(Finding finding) const;
    /// The fields of a protocol line; the first is written without a label.
    const QList<Labelled>& protocolFields(Finding finding) const;

    /// Reads the findings of the ticked boxes in the order of the boxes and then those of the sub-divisions; the
    /// others are left empty. A failing query throws DatabaseError, and those read before it stay read.
    void check(const CheckChoices& choices, RunControl& control);

    /// Deletes what the ticked boxes find, one directory at a time and each in a committed transaction of its own,
    /// parents of the network last. A statement that fails is rolled back and handed to `failed`; the rest go on.
    /// Then checks again.
    void cleanUp(const CheckChoices& choices, RunControl& control, const std::function<void(const QString&)>& failed);

private:
    struct Query;
    std::vector<std::unique_ptr<Query>> m_queries;
    Transaction& m_transaction;
};

} // namespace shell
