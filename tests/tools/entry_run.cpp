// Types figures into the data-entry window, headless, as a user would, for trying its writer by hand with kills, two
// workstations on one server, a re-creation meanwhile and a restricted user.
//
//   entry_run PROGRAM_FOLDER DATABASE USER PASSWORD TABLE YEAR FIRST SAVES [FROM COUNT [NODE...]]
//
// Save number S, from FIRST on, goes to the facility FROM + S mod COUNT of the network in the order of its codes (the
// first is 0; every facility when left out): every figure of every row of the layout is typed as S, then the table is
// saved. With NODEs, each five codes joined by "|", the user may change those only. For each save it prints one line
// once the save is over:
//
//   saved S NLPU        no box was shown
//   troubled S NLPU N   N boxes were shown, which are on the standard error; the figures are saved up to the first
//   discarded S NLPU N  as troubled, and one of them said that the pending figures were discarded
//   refused S NLPU      the window did not let the facility be edited
//
// A USER of the form NAME:ROLE logs on in that role. Every question is answered Yes.

#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/folders.h"
#include "core/report/shared_keys.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/ui/application.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/ui/edit_form.h"
#include "platform/widgets/grid/grid.h"
#include "printing_channel.h"

#include <QAction>
#include <QTest>

#include <cstdio>

namespace {

/// Counts the boxes that it prints.
class CountingChannel : public PrintingChannel
{
public:
    using PrintingChannel::PrintingChannel;

    Answer showMessage(const MessageRequest& request) override
    {
        ++boxes;
        discarded = discarded || request.text.contains(QStringLiteral("зміни таблиці скасовано"));
        return PrintingChannel::showMessage(request);
    }

    int boxes = 0;
    bool discarded = false;
};

template <class Widget>
Widget& child(QWidget& parent, const char* name)
{
    auto* found = parent.findChild<Widget*>(name);
    if (!found)
        throw std::runtime_error(std::string("no ") + name);
    return *found;
}

std::vector<ReportKey> facilities(int year)
{
    std::vector<ReportKey> keys;
    Transaction reading(GetDatabase(), Transaction::Read);
    for (const Statement& row : reading.query("select obl, ngr, ter, nlpu from slpu order by nlpu"))
        keys.push_back({year, 0, row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt(), 0});
    return keys;
}

/// False when the window refused to edit the facility. A figure that is not taken ends the typing, as it would stop a
/// user.
bool enter(entry::TEditForm& window, const QString& table, const ReportKey& key, int figure)
{
    ReportKeys keys;
    keys.KeyForm = keys.KeyRozForm = table.left(3);
    keys.KeyTabl = table;
    keys.setKey(key);
    child<SelectionPanel>(window, "AttributPanel").PosTrees(keys);
    auto& edit = child<QAction>(window, "EditAct");
    if (!edit.isChecked())
        edit.trigger();
    Grid& grid = child<Grid>(window, "Grid");
    if (!edit.isChecked() || !grid.isEditable())
        return false;
    MemTable& rows = *grid.table();
    QStringList values;
    for (const Field& field : rows.fields()) {
        if (field.name.size() > 1 && field.name.startsWith(u'P') && field.name.mid(1).toInt() > 0)
            values << field.name;
    }
    const auto type = [&] {
        for (int row = 0; row < rows.rowCount(); ++row) {
            for (const QString& field : values) {
                rows.setCurrentRow(row);
                grid.setCurrentField(field);
                if (!grid.editCurrentCell(figure))
                    return;
            }
        }
    };
    type();
    child<QAction>(window, "SaveChangesAct").trigger();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    setUpApplication();
    const QStringList arguments = application.arguments();
    if (arguments.size() < 9) {
        std::fprintf(stderr, "usage: entry_run PROGRAM_FOLDER DATABASE USER PASSWORD TABLE YEAR FIRST SAVES "
                             "[FROM COUNT [NODE...]]\n");
        return 64;
    }
    setAppDir(arguments[1]);
    CountingChannel channel(Answer::Yes);
    try {
        connectDatabase(arguments[2], {arguments[3].section(u':', 0, 0), arguments[4], arguments[3].section(u':', 1)});
        const QString table = arguments[5];
        const int year = arguments[6].toInt();
        const int first = arguments[7].toInt();
        const int saves = arguments[8].toInt();
        if (arguments.size() > 11) {
            currentUser().is_UserEditLPZList = true;
            currentUser().UserEditLPZList = arguments.mid(11);
        }
        t_program_settings& settings = get_program_settings();
        settings.CurSysDataLevel = dlGrp;
        settings.DefYear = year;
        settings.SameKeys = true;
        masterTrees().UpdateMainTrees();
        const std::vector<ReportKey> keys = facilities(year);
        const int from = arguments.value(9).toInt();
        const int count = arguments.size() > 10 ? arguments[10].toInt() : int(keys.size());

        entry::TEditForm window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("the window was not shown");
        for (int save = first; save < first + saves; ++save) {
            const ReportKey& key = keys[size_t(from + save % count) % keys.size()];
            channel.boxes = 0;
            channel.discarded = false;
            const bool entered = enter(window, table, key, save);
            if (!entered)
                std::printf("refused %d %d\n", save, key.nlpu);
            else if (channel.boxes == 0)
                std::printf("saved %d %d\n", save, key.nlpu);
            else
                std::printf("%s %d %d %d\n", channel.discarded ? "discarded" : "troubled", save, key.nlpu,
                            channel.boxes);
            std::fflush(stdout);
        }
        window.close();
        disconnectDatabase();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
