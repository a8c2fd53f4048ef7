#pragma once

#include "core/report/key_rows_writer.h"
#include "summaries/calculated/calculated_run.h"
#include "summaries/calculated/form47_cell.h"
#include "summaries/protocol_lines.h"

#include <functional>
#include <map>

namespace summaries {

/// Forms the chosen tables of form 47 for every chosen node and section; a facility stands for its territory. A table's
/// rows are computed in memory and replace the stored ones, in one transaction, after its last algorithm.
class Form47Forming : public CalculatedRun
{
public:
    /// Is shown the facilities whose codes tell no type, if there are any, and answers whether to go on.
    using ConfirmUntyped = std::function<bool(const std::vector<FacilityRow>&)>;

    /// The protocol must have the columns of protocolCaptions().
    Form47Forming(ProtocolModel& protocol, RunControl& control, ConfirmUntyped confirmUntyped, EditRights rights);

    static QStringList protocolCaptions();

    RunResult run(const Selection& selection) override;

private:
    /// A table that is formed.
    struct Target
    {
        const ReportTable* table = nullptr;
        TCachedTable* cached = nullptr;
        std::unique_ptr<KeyRowsWriter> writer = {};
        int columnCount = 0;
        int rowCount = 0;
        const Form47Algorithm* lastAlgorithm = nullptr;
        /// The rows of the key in hand, as the formulas see them; null once they are stored.
        DataRows* rows = nullptr;
    };

    /// What is worked out once for each row of an algorithm.
    struct Step
    {
        QString progressText;
        /// Nothing when the condition of column 1 is wanted and there is none.
        std::optional<Form47Cell> cell;
    };

    void formAll(const Selection& selection);
    bool CheckOrgType();
    void prepareTargets(const SelectedForm& form);
    bool formKey(const SelectedForm& form, int year, const Section& section, const NetworkPlace& area);
    bool applyAlgorithm(const Form47Algorithm& algorithm, Target& target);
    bool applyToRows(const Form47Algorithm& algorithm, Target& target);
    void addSourceRow(const Form47Algorithm& algorithm, Target& target, int sourceRow);
    void computeCell(const Form47Algorithm& algorithm, Target& target, int row);
    const Step& stepOf(const Form47Algorithm& algorithm, const Target& target, int row);
    std::optional<QString> conditionOf(const Form47Algorithm& algorithm, int row) const;
    void CopyDataToDB(Target& target);
    void reportUnfinished();

    void writeLine(LineKind kind, const Form47Line& line);
    void writeOutcome(LineKind kind, const QString& table, const QString& note);

    ConfirmUntyped m_confirmUntyped;
    FacilityList m_facilities;
    std::vector<Form47Algorithm> m_algorithms;
    std::map<QString, Target> m_targets;
    std::map<std::pair<const Form47Algorithm*, int>, Step> m_steps;
    /// The key in hand and the part of the network that it sums.
    ReportKey m_key;
    QString m_keyText;
    std::span<const FacilityRow> m_area;
};

} // namespace summaries
