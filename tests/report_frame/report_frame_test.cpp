/*
 * Drives a small report frame through its level lists, year field and network tree, and reads the
 * results from its child widgets and from the messages shown to the user. Each test sets the data
 * level of the installation before it builds a frame, because the levels offered depend on it.
 */
#include "core/trees/master_trees.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/network_tree.h"
#include "report_frame/ui/report_frame.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

using namespace report_frame;

namespace {

// The smallest frame that can be shown: it passes fixed options to TReportFrame and completes
// itself in its constructor. The flag decides whether a sub-division level is offered.
class Frame : public TReportFrame
{
public:
    explicit Frame(bool subdivisions)
        : TReportFrame({.own = Command::RTablesAct,
                        .boxCaption = "Рамка",
                        .protocolFile = "FrameProtocol",
                        .subdivisionLevel = subdivisions,
                        .storageFile = "TFrameTest"})
    {
        finishFrame({}, {});
    }
};

class ReportFrameTest : public SampleFixture
{
protected:
    ReportFrameTest()
    {
        settings().DefYear = 2026;
        // The trees are filled here, before a test builds its first frame.
        masterTrees().UpdateMainTrees();
    }

    static QStringList items(const QComboBox& combo)
    {
        QStringList texts;
        for (int index = 0; index < combo.count(); ++index)
            texts << combo.itemText(index);
        return texts;
    }
};

} // namespace

TEST_F(ReportFrameTest, LevelsFollowTheDataLevelOfTheInstallation)
{
    settings().CurSysDataLevel = dlUkr;
    Frame country(true);
    country.show();
    EXPECT_EQ(items(child<QComboBox>(country, "CBSvodLevel")), QStringList({"Звітний рік", "Розріз", "Область"}));
    EXPECT_FALSE(child<QAction>(country, "ActionSvodLpu").isEnabled());

    settings().CurSysDataLevel = dlGrp;
    Frame facility(true);
    facility.show();
    facility.setConsolidationLevel(ReportLevel::rlObl);
    EXPECT_EQ(items(child<QComboBox>(facility, "CBDataLevel")),
              QStringList({"Група", "Територія", "ЛПЗ", "Підрозділ"}));
    facility.setDataLevel(ReportLevel::rlLpu);
    EXPECT_EQ(facility.dataLevel(), ReportLevel::rlLpu);
    // Totals are the levels strictly between the two chosen ones: from rlObl down to rlLpu that
    // leaves rlGrp and rlTer. Between rlTer and rlLpu, as in the summary below, nothing is left.
    EXPECT_EQ(facility.totalsLevels(), std::vector({ReportLevel::rlGrp, ReportLevel::rlTer}));

    // The summaries have no sub-division level; one data level below is chosen at once.
    Frame summary(false);
    summary.show();
    summary.setConsolidationLevel(ReportLevel::rlTer);
    EXPECT_EQ(summary.dataLevel(), ReportLevel::rlLpu);
    EXPECT_TRUE(summary.totalsLevels().empty());
}

TEST_F(ReportFrameTest, TheYearFieldSettlesAndTheTreeHasBoxesOnlyUnderANamedParent)
{
    settings().CurSysDataLevel = dlGrp;
    Frame frame(false);
    frame.show();
    frame.yearEdit().setText("15");
    // setText does not emit editingFinished, so the test emits it to make the field settle.
    emit frame.yearEdit().editingFinished();
    EXPECT_EQ(frame.year(), 2015);
    frame.yearEdit().setText("207");
    emit frame.yearEdit().editingFinished();
    // "207" is no year, and the field returns to the last settled one, 2015, not to the default
    // 2026.
    EXPECT_EQ(frame.year(), 2015);

    frame.setConsolidationLevel(ReportLevel::rlTer);
    EXPECT_FALSE(frame.CheckLpzSelection());
    EXPECT_EQ(user.takeMessages(),
              QStringList{"Не задана група по замовченню. Оберіть необхідну групу в режимі фільтрації."});

    // Once a group is named in the filter, the same check gets past the missing group and asks for
    // the facilities instead.
    frame.filters().UpdateLPZ_Filters({1, 1});
    child<QAction>(frame, "ActionLpuFilter").setChecked(true);
    EXPECT_FALSE(frame.CheckLpzSelection());
    EXPECT_EQ(user.takeMessages(), QStringList{"Оберіть необхідні ЛПЗ!"});
    // Only the one group is there, with its territories.
    EXPECT_EQ(frame.networkTree().network().nodesAt(NetworkLevel::Group).size(), 1u);
}
