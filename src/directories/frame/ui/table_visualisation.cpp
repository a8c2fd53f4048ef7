/*
 * Shows the columns and rows of a chosen table's layout without holding up the user who walks
 * through the tree. showLayoutOf() just notes the code and starts a short timer; catchUp() does
 * the reading when the timer ends and the grid is visible. A table that is empty or cannot be read
 * leaves the grid cleared.
 */
#include "directories/frame/ui/table_visualisation.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/report/table_facts.h"
#include "core/settings.h"

namespace directories {
namespace {

/// Nothing, after telling the user, when the description cannot be read.
std::optional<TableFacts> readDescription(const QString& table)
{
    try {
        return TableFacts::read(GetReadTransaction(), table);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        ShowErr(QObject::tr("Помилка при запиті!\nКод помилки: %1\n%2").arg(error.code()).arg(error.message()));
        return std::nullopt;
    }
}

} // namespace

TableVisualisation::TableVisualisation(QWidget* parent)
    : ReportGrid(parent)
{
    setObjectName("VisGrid");
    m_pause.setSingleShot(true);
    m_pause.setInterval(80);
    // Starting the timer again restarts it, so of several tables chosen less than 80 ms apart just
    // the last is read.
    connect(&m_pause, &QTimer::timeout, this, [this] { runGuarded([this] { catchUp(); }); });
}

void TableVisualisation::showLayoutOf(const QString& tableCode)
{
    m_tableCode = tableCode;
    m_outdated = true;
    m_pause.start();
}

void TableVisualisation::locateRow(const QVariant& rowCode)
{
    // Kept for later too: while the layout is outdated the rows belong to the former table, and
    // catchUp() locates the row after loading.
    m_rowCode = rowCode;
    if (!m_outdated && table() && table()->hasField("SHSTR"))
        table()->locate("SHSTR", rowCode);
}

void TableVisualisation::catchUp()
{
    // The order matters: a hidden grid returns before the flag is cleared, so the work remains due
    // until showEvent() starts the timer again.
    if (!isVisible() || !std::exchange(m_outdated, false))
        return;
    const auto facts = m_tableCode.isEmpty() ? std::nullopt : readDescription(m_tableCode);
    if (!facts)
        return clearLayout();
    try {
        showQuery(GetReadTransaction(), *facts, Generate_Empty_Select_SQL(*facts), get_program_settings().DefYear);
        locateRow(m_rowCode);
    } catch (const DatabaseError& error) {
        // Cleared before the message, so that no half-loaded layout stands behind it.
        clearLayout();
        logDatabaseError(error);
        ShowErr(tr("Помилка при виконанні запиту!\rКод помилки: ") + QString::number(error.code()) + u'\r'
                + error.message());
    }
}

void TableVisualisation::clearLayout()
{
    if (table())
        table()->clear();
    setColumns({});
}

void TableVisualisation::showEvent(QShowEvent* event)
{
    ReportGrid::showEvent(event);
    m_pause.start();
}

} // namespace directories
