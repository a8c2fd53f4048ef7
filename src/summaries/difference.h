#pragma once

#include "core/database/current_user.h"
#include "core/protocol/protocol_model.h"
#include "core/report/shared_keys.h"
#include "core/report/table_facts.h"
#include "core/run_control.h"
#include "maintenance/replace_question.h"
#include "platform/data/mem_table.h"
#include "summaries/figure_rows.h"

#include <optional>

namespace summaries {

/// A table, the key set whose figures lose those of the second, and the key set that gets the difference.
struct DifferenceRequest
{
    QString form;
    QString table;
    TTablInfo T1;
    TTablInfo T2;
    TTablInfo Res;

    /// By the codes; the names do not count.
    bool operator==(const DifferenceRequest& other) const;
};

/// The difference of two key sets of a table on the main connection. It is calculated into memory, and exactly those
/// figures are saved, so the result may take the place of an operand. Failures are shown and noted in the protocol.
class Difference
{
public:
    explicit Difference(ProtocolModel& protocol);

    /// Notes which of the key sets have rows and fills rows(). False when there is no result.
    bool calculate(const DifferenceRequest& request);
    /// Replaces the rows of the result key set by the calculated rows that are not all zero, where the rights open its
    /// node.
    RunResult save(maintenance::ReplaceQuestion& question, const EditRights& rights);

    /// Calculates and saves each table in turn, with the key sets of the request. `reached` is told of each.
    RunResult saveAll(DifferenceRequest request, const QStringList& tables, maintenance::ReplaceQuestion question,
                      const EditRights& rights, RunControl& control,
                      const std::function<void(const QString& table)>& reached = {});

    const TableFacts& table() const { return m_table; }
    /// Every row of the table's layout, with the fields of a report query.
    MemTable& rows() { return m_rows; }

private:
    bool noteKeySets(const DifferenceRequest& request);
    FigureRows differingRows() const;
    bool store();
    void startBlock();
    void addTableLine(const DifferenceRequest& request, const QString& status);
    QString lastStatus() const;
    void appendStatus(const QString& text);
    void noteSaveFailure(const QString& reason = {});

    ProtocolModel& m_protocol;
    std::optional<DifferenceRequest> m_calculated;
    TableFacts m_table;
    MemTable m_rows;
};

} // namespace summaries
