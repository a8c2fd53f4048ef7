/*
 * Renames a report form through the real dialog and compares what its rules and indicators give
 * before and after. The number of broken rules and the rows of the indicator table are taken under
 * the old code, the rename is run from the main window's command, and both are taken again under
 * the new code. The indicators are then deleted and calculated afresh, so that the carried-over
 * formulas are tested and not just the carried-over rows.
 */
#include "control/check/check_run.h"
#include "control/protocol/text_protocol.h"
#include "core/navigation.h"
#include "core/protocol/text_protocol_model.h"
#include "core/trees/master_trees.h"
#include "core/trees/tree_readers.h"
#include "core/ui/trees/forms_tree.h"
#include "exchange/directories/ui/rename_form.h"
#include "started_program.h"
#include "summaries/calculated/indicator_calculation.h"

#include <QCheckBox>

namespace {

class RecodedForm : public StartedProgram
{
protected:
    /// All tables of a form, as the master tree has them, for the whole network.
    static Selection choose(const QString& code)
    {
        Selection selection{.year = 2026};
        for (const ReportForm& form : masterTrees().forms(kindOfCode(code))) {
            if (form.shifr == code)
                selection.forms.push_back({form});
        }
        const Network network = readNetwork({});
        for (int node = 0; node < network.size(); ++node)
            selection.nodes.push_back(network.place(node));
        return selection;
    }

    static int brokenRules(const QString& form)
    {
        TextProtocolModel text;
        control::TMemProtocol protocol(text);
        const std::vector kinds(control::allRuleKinds.begin(), control::allRuleKinds.end());
        // Runs all kinds of rules at once; the protocol receives the texts, but only the count is
        // used.
        return control::runChecks(GetReadTransaction(), choose(form), kinds, {&protocol}).errorCount;
    }

    static QStringList calculateIndicators(const QString& form)
    {
        ProtocolModel protocol(summaries::IndicatorCalculation::protocolCaptions());
        RunControl control;
        EXPECT_EQ(summaries::IndicatorCalculation(protocol, control, EditRights::everyNode()).run(choose(form)),
                  RunResult::Done);
        return indicators(form);
    }

    static QStringList indicators(const QString& form)
    {
        // The table name is built from the code: P20 gives P203100 and P205 gives P2053100. The
        // fixed order makes two lists comparable row by row.
        return sqlRows("select * from " + form + "3100 order by 1, 2, 3, 4, 5, 6, 7, 8");
    }
};

} // namespace

TEST_F(RecodedForm, KeepsItsRulesAndIndicatorsWorking)
{
    const int errors = brokenRules("F20");
    const QStringList values = calculateIndicators("P20");
    // Without errors and values at the start, the later comparisons would hold for a form that
    // lost everything.
    ASSERT_GT(errors, 0);
    ASSERT_FALSE(values.isEmpty());

    // Must exist before the command below opens the dialog, since it plays the user in it.
    OnDialog<exchange::TRenameForm> recode([&](exchange::TRenameForm& window) {
        auto& tree = child<FormsTree>(window, "tvForms");
        tree.setCurrentNode(tree.find("F20"));
        child<QLineEdit>(window, "NewCodeEd").setText("F205");
        for (const char* box : {"withIndicators", "AdditionalFields1ChckBx", "AdditionalFields2ChckBx"})
            child<QCheckBox>(window, box).setChecked(true);
        user.willAnswer(Answer::Yes);
        user.willAnswer(Answer::Yes);
        trigger(window, "RenameAct");
    });
    navigation().run(Command::RenameFormAct);

    EXPECT_EQ(brokenRules("F205"), errors);
    EXPECT_EQ(indicators("P205"), values);
    // From here on equal values can only come from a new calculation.
    sql("delete from P2053100");
    EXPECT_EQ(calculateIndicators("P205"), values);
}
