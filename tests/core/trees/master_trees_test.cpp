/*
 * Tests the trees that the program offers for choosing a facility, a form or a section. The
 * settings and the current user decide what is read, the database supplies the nodes, and
 * masterTrees() keeps the result until an Update call reads it again. Tests therefore change
 * settings or data first, update next, and compare a short text of codes or level sizes. Failure
 * paths are covered too: a configured node that does not exist and a query that cannot run.
 */
#include "core/trees/master_trees.h"

#include "core/database/current_user.h"
#include "core/database/queries.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "support/database_fixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Trees : public SampleFixture
{
protected:
    /// The tables of the sample's first two forms, each with the number of its state.
    static QString tableStates(const ReportForms& forms = masterTrees().forms(FormKind::Report))
    {
        QStringList tables;
        for (const ReportForm& form : forms) {
            for (const ReportTable& table : form.tables) {
                // Forms a test adds under other codes are skipped, so the expected text stays
                // short.
                if (form.shifr == u"F12" || form.shifr == u"F20")
                    tables << table.tabl + u':' + QString::number(int(table.status));
            }
        }
        return tables.join(u' ');
    }

    static QString levelSizes(const Network& network)
    {
        QStringList sizes;
        // Counting starts at 1 to leave out the root. The numbers are regions, groups,
        // territories, facilities and subdivisions.
        for (int depth = 1; depth < NetworkLevelCount; ++depth)
            sizes << QString::number(network.nodesAt(NetworkLevel(depth)).size());
        return sizes.join(u' ');
    }
};

TEST_F(Trees, TheSettingsLimitTheNetwork)
{
    using Settings = t_program_settings;
    // dlObl cuts the tree below the territories and dlUkr below the regions. OblID and GrpID
    // narrow it to one branch, unless FilterLPUTree is off, as in the last case.
    const std::pair<std::function<void(Settings&)>, const char*> cases[] = {
        {[](Settings&) {}, "3 6 9 20 5"},
        {[](Settings& s) { s.ShowPodrazd = false; }, "3 6 9 20 0"},
        {[](Settings& s) { s.CurSysDataLevel = dlObl; }, "3 6 9 0 0"},
        {[](Settings& s) { s.CurSysDataLevel = dlUkr; }, "3 0 0 0 0"},
        {[](Settings& s) { s.GrpID = "2"; }, "3 3 5 9 2"},
        {[](Settings& s) { s.OblID = "2", s.GrpID = "1"; }, "1 1 1 3 0"},
        {[](Settings& s) { s.OblID = "2", s.FilterLPUTree = false; }, "3 6 9 20 5"},
    };
    for (const auto& [change, sizes] : cases) {
        // Drops the changes of the previous case, which would otherwise add up.
        reloadSettings();
        change(settings());
        EXPECT_EQ(levelSizes(readNetwork(limitedNetworkOptions())), sizes);
        // The whole network must ignore the limits that are still set at this point.
        EXPECT_EQ(levelSizes(readNetwork(wholeNetworkOptions())), "3 6 9 20 5");
    }
}

TEST_F(Trees, TheNetworkIsSortedCaptionedAndSearchable)
{
    // The last value is the number used by ByNumber: 0 puts region 10 first and 9 puts region 4
    // last.
    sql("insert into sobl values (10, 'Івано-Січова', 0)");
    sql("insert into sobl values (4, 'Азовська', 9)");
    // Region 77 does not exist, so this group has no parent and must not get a node.
    sql("insert into sgrup values (77, 1, 'Без області', 1)");
    sql("insert into slpu (obl, ngr, ter, nlpu, nazv) values (1, 1, 1, 10, 'Короткий код')");
    const auto regions = [&](TreeOrder order) {
        settings().SortOblLPUTree = order;
        const Network network = readNetwork(wholeNetworkOptions());
        QList<int> codes;
        for (const int node : network.nodesAt(NetworkLevel::Region))
            codes << network[node].key.obl;
        return codes;
    };
    // "Азовська" comes before "Івано-Січова" as in the Ukrainian alphabet. By code point, І would
    // precede А.
    EXPECT_EQ(regions(TreeOrder::ByName), QList({4, 10, 1, 2, 3}));
    EXPECT_EQ(regions(TreeOrder::ByNumber), QList({10, 1, 2, 3, 4}));
    // Codes are compared as numbers; as text, 10 would come before 2.
    EXPECT_EQ(regions(TreeOrder::ByCode), QList({1, 2, 3, 4, 10}));

    settings().ShowLPUNodeCodeLPUTree = true;
    const Network network = readNetwork(wholeNetworkOptions());
    const NetworkPlace place = network.place(network.GetLPZ_Node({1, 2, 1, 20502}));
    EXPECT_EQ(place.caption(), "Калиновецький ЦПМСД (20502)");
    EXPECT_EQ(place.captionAt(NetworkLevel::Group), "Райони");
    EXPECT_TRUE(place.lpu_type == 205 && place.primary_level && !place.secondary_level);

    // The zero group ends the path, so the territory 7 after it is ignored and the region's own
    // node is found.
    const int region = network.GetLPZ_Node({1, 0, 7});
    EXPECT_EQ(network[region].key, NetworkKey{1});
    EXPECT_EQ(network.GetLPZ_Node({77, 1}), Outline::None);
    EXPECT_EQ(network.facilitiesOfTypes(region, {101, 205}).size(), 3u);
    EXPECT_EQ(network.subdivisionsOfTypes(Outline::Root, {2, 3}).size(), 3u);
}

TEST_F(Trees, AnOwnNodeThatIsMissingOffersTheDefaults)
{
    settings().CurSysDataLevel = dlObl;
    settings().OblID = "2";
    masterTrees().UpdateMainLPZTree();
    EXPECT_EQ(levelSizes(*masterTrees().network()), "1 2 3 0 0");

    // No such region exists. Without a handler to ask, the network is empty and the setting is
    // kept.
    settings().OblID = "99";
    masterTrees().UpdateMainLPZTree();
    EXPECT_TRUE(levelSizes(*masterTrees().network()) == "0 0 0 0 0" && settings().OblID == u"99")
        << "with no one to ask, the settings stay";
    QStringList questions;
    // Returning true accepts the offer to load the defaults.
    masterTrees().setOfferDefaults([&](const QString& question) {
        questions << question;
        return true;
    });
    masterTrees().UpdateMainLPZTree();
    // The handler refers to a local list, and masterTrees() outlives this test, so it must be
    // removed before the list goes away.
    masterTrees().setOfferDefaults({});
    EXPECT_THAT(questions, ElementsAre(HasText("Завантажити настройки по замовчанню?")));
    EXPECT_EQ(levelSizes(*masterTrees().network()), "3 6 9 0 0");
    // Reading the settings again proves that the defaults were saved and not merely set in memory.
    reloadSettings();
    EXPECT_TRUE(settings().OblID == u"0" && settings().CurSysDataLevel == dlGrp);
}

TEST_F(Trees, TablesCarryTheirStatesAndMissingReportTablesAreCreated)
{
    sql("insert into sforms values ('P99', 'Показники')");
    sql("insert into stables (shifr, tabl, nazv, kgraf, len) values ('P99', 'P991000', 'Показник', 2, 9)");
    sql("insert into stables (shifr, tabl, nazv, kgraf, len) values ('F12', 'F123000', 'Нова', 2, 9)");
    // A code with a space cannot name a data table, so this one stays in the tree with state 1.
    sql("insert into stables (shifr, tabl, nazv, kgraf, len) values ('F12', 'F12 X', 'Хибний код', 2, 9)");
    masterTrees().UpdateMainFormsTree();

    // State 0 marks tables with rows and 2 those without. F123000 had a description only, and the
    // update created its empty data table.
    EXPECT_EQ(tableStates(), "F12 X:1 F121000:0 F122000:0 F123000:2 F201100:0 F202100:2 F203100:0");
    EXPECT_TRUE(TableExists("F123000"));
    // An indicator table is not created by the update, unlike a report table.
    EXPECT_EQ(masterTrees().forms(FormKind::Indicator).back().tables[0].status, TableStatus::NotCreated);

    sql("delete from f122000");
    // Rereads the state of a single table, and F122000 goes from 0 to 2 without a full update.
    masterTrees().UpdateMainNodeStatus("F122000");
    const ReportForms& forms = masterTrees().forms(FormKind::Report);
    // With both flags false, just tables in state 0 are copied. The second copy filters by name,
    // ignores the spaces around the text, and keeps the empty F122000.
    EXPECT_EQ(tableStates(copyForms(forms, {"F12", false, false}, TreeOrder::ByCode)), "F121000:0");
    EXPECT_EQ(tableStates(copyForms(forms, {.FFilter = " Захвор "}, TreeOrder::ByName)), "F121000:0 F122000:2");
}

TEST_F(Trees, BothFiltersMustAllowATable)
{
    // The current user is shared by the tests, so it is reset even when an assertion ends this one
    // early.
    const auto restore = qScopeGuard([] { currentUser() = {}; });
    settings().EnableFormFilter = true;
    // The third entry is not a table code, and it must not let further tables through.
    settings().FormList = {"'F121000'", "'F202100'", quotedTableCode("') or 1=1 --")};
    masterTrees().UpdateMainFormsTree();
    EXPECT_EQ(tableStates(), "F121000:0 F202100:2");

    currentUser().is_UserFormFilter = true;
    // F202100 is the only code in both lists. With the lists disjoint, as further down, the form
    // itself disappears too.
    currentUser().UserFormFilterList = {"'F202100'", "'F203100'"};
    masterTrees().UpdateMainFormsTree();
    EXPECT_EQ(tableStates(), "F202100:2");

    currentUser().UserFormFilterList = {"'F203100'"};
    masterTrees().UpdateMainFormsTree();
    EXPECT_TRUE(masterTrees().forms(FormKind::Report).empty());
}

TEST_F(Trees, AFailingQueryIsShownAndLeavesTheTree)
{
    // The first update fills the tree, so there is something to keep when the second one fails.
    masterTrees().UpdateMainRozTree();
    sql("alter table spraz alter nazraz to other");
    masterTrees().UpdateMainRozTree();

    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Помилка при виконанні запиту: select"));
    // The sections read by the first update are still there after the failure.
    EXPECT_TRUE(masterTrees().FormHasRoz("F12"));
}

} // namespace
