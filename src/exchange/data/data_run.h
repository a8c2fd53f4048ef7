#pragma once

#include "core/database/current_user.h"
#include "core/protocol/protocol_model.h"
#include "core/run_control.h"
#include "exchange/common/conflict.h"
#include "exchange/common/run_lines.h"
#include "exchange/data/key_groups.h"

#include <stdexcept>

class Database;

namespace exchange {

/// What an export, an import and a comparison work with.
struct DataRun
{
    Database& database;
    ProtocolModel& protocol;
    RunControl& control;
    /// Not used by a comparison.
    AskConflict askConflict = {};
    /// Whose figures an import may change.
    EditRights rights;

    void note(const QString& text, const QString& detail = {}) const;
    void warning(const QString& text, const QString& detail = {}) const;
    void error(const QString& text, const QString& detail = {}) const;

    /// Calls `step` for each chosen table until the run is cancelled. What it throws becomes an error line, and the
    /// next table is taken. False when the run was cancelled.
    bool forEachTable(const Selection& selection,
                      const std::function<void(const SelectedForm&, const QString& table)>& step,
                      const std::function<void()>& afterEach = {}) const;
    /// Calls `step` for each group until the run is cancelled.
    void forEachGroup(const KeyGroups& groups, const std::function<void(const KeyGroup&)>& step) const;
};

/// A step failed in a way that ends the work on a table. The message is the text of its protocol line.
class TableFailure : public std::runtime_error
{
public:
    /// Without a detail the line bears the table's code.
    explicit TableFailure(const QString& text, QString detail = {})
        : std::runtime_error(text.toStdString())
        , m_detail(std::move(detail))
    {
    }

    const QString& detail() const { return m_detail; }

private:
    QString m_detail;
};

/// Runs the step; its failure becomes a TableFailure with the text and the failure's details.
template <typename Step>
auto orFail(const QString& text, Step step, const QString& detail = {})
{
    try {
        return step();
    } catch (const std::exception& failure) {
        throw TableFailure(withDetails(text, failure), detail);
    }
}

} // namespace exchange
