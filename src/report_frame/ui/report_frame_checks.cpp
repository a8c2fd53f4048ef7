/*
 * Validates the user's choices before a run: levels, table, years, then facilities. checkChoices()
 * chains the checks and stops at the first that fails, so the user sees one message at a time and
 * the caller gets an empty optional. The checks read the frame's current levels, form, tables and
 * tree ticks, and report through tell(). The chosen consolidation level steers the later ones: it
 * decides which year control is read and whether the facility tree matters.
 */
#include "report_frame/ui/report_frame.h"

#include "core/messages.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_tree.h"
#include "report_frame/year_entry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace report_frame {
namespace {

using enum ReportLevel;

/// The message that names the default a level needs above it, in the nominative and the accusative.
std::pair<QString, QString> missingDefault(ReportLevel level)
{
    switch (level) {
    case rlGrp:
        // The first letter is a Latin o, as the users know the message.
        return {QObject::tr("oбласть"), QObject::tr("oбласть")};
    case rlTer:
        return {QObject::tr("група"), QObject::tr("групу")};
    case rlPodr:
        return {QObject::tr("ЛПЗ"), QObject::tr("ЛПЗ")};
    default:
        return {QObject::tr("територія"), QObject::tr("територію")};
    }
}

} // namespace

bool TReportFrame::CheckLevelSelection()
{
    if (m_consolidation == rlNone) {
        tell(QMessageBox::Information, tr("Оберіть необхідний рівень зводу!"));
        m_consolidationCombo->setFocus();
        return false;
    }
    // An empty data combo means there is no lower level to choose, so rlNone is accepted then.
    if (m_data == rlNone && m_dataCombo->count() > 0) {
        tell(QMessageBox::Information, tr("Оберіть необхідний рівень даних!"));
        m_dataCombo->setFocus();
        return false;
    }
    return true;
}

bool TReportFrame::CheckTableSelection(bool singleTable)
{
    if (!m_form) {
        tell(QMessageBox::Information, tr("Оберіть необхідну форму!"));
        m_formCombo->setFocus();
        return false;
    }
    if (m_tables.empty()) {
        tell(QMessageBox::Warning, tr("Не можливо виконати формування, оскільки відсутні таблиці!"));
        return false;
    }
    // The caller's argument decides between selection and ticks; the window's current mode is not
    // consulted here.
    if (singleTable && !currentTable()) {
        tell(QMessageBox::Information, tr("Виділіть необхідну таблицю!"));
        m_tablesTree->setFocus();
        return false;
    }
    if (!singleTable && checkedTables().empty()) {
        tell(QMessageBox::Information, tr("Оберіть необхідні таблиці!"));
        m_tablesTree->setFocus();
        return false;
    }
    return true;
}

std::optional<std::vector<int>> TReportFrame::CheckYears()
{
    // Runs before the level is looked at, so the year field is followed even when the list
    // supplies the years.
    followYearField();
    if (m_consolidation != rlGod)
        return std::vector<int>{year()};
    const YearList list = ParseYearList(m_yearList->text());
    if (!list.ok()) {
        tell(QMessageBox::Warning, list.error);
        m_yearList->setFocus();
        return std::nullopt;
    }
    return list.years;
}

std::optional<std::vector<int>> TReportFrame::checkChoices(bool singleTable)
{
    // A run under way gives the same empty result as a failed check, but without a message.
    if (isRunning())
        return std::nullopt;
    finishTableScan();
    // Levels must pass before CheckYears(), which would treat rlNone like any level other than
    // rlGod and take the single year.
    if (!CheckLevelSelection() || !CheckTableSelection(singleTable))
        return std::nullopt;
    std::optional<std::vector<int>> years = CheckYears();
    if (!years || !CheckLpzSelection())
        return std::nullopt;
    return years;
}

void TReportFrame::focusNetwork()
{
    // The page comes forward first, since a tree on a hidden tab cannot take the keyboard focus.
    m_leftPages->setCurrentWidget(m_networkPage);
    m_network->setFocus();
}

bool TReportFrame::CheckLpzTree()
{
    // Levels numbered below rlObl take no elements from the tree, so an empty or unticked one
    // passes.
    if (levelNumber(m_consolidation) < levelNumber(rlObl))
        return true;
    // A single node counts as no facilities, the same as an empty tree.
    if (m_network->network().size() <= 1) {
        focusNetwork();
        tell(QMessageBox::Warning, tr("Не можливо виконати формування таблиць,") + "\n" + tr("оскільки відсутні ЛПЗ!"));
        return false;
    }
    if (!m_network->hasVisibleChecks()) {
        focusNetwork();
        if (levelNumber(m_consolidation) >= levelNumber(rlGrp)) {
            // The two forms fill %1 and %2: at rlTer the text reads "Не задана група", then
            // "Оберіть необхідну групу".
            const auto [nominative, accusative] = missingDefault(m_consolidation);
            tell(QMessageBox::Information, tr("Не задана %1 по замовченню. Оберіть необхідну %2 в режимі фільтрації.")
                                               .arg(nominative, accusative));
        } else {
            tell(QMessageBox::Information, tr("Оберіть необхідні ЛПЗ!"));
        }
        return false;
    }
    return true;
}

bool TReportFrame::CheckLpzSelection()
{
    if (!CheckLpzTree())
        return false;
    // Boxes being present is not enough: with none ticked at the consolidation level itself,
    // chosenElements() is empty and the run is refused.
    if (levelNumber(m_consolidation) >= levelNumber(rlObl) && chosenElements().empty()) {
        focusNetwork();
        tell(QMessageBox::Information, tr("Оберіть необхідні ЛПЗ!"));
        return false;
    }
    return true;
}

void TReportFrame::tell(QMessageBox::Icon icon, const QString& text) const
{
    // Icons other than Warning and Critical, such as Question, are shown as Information.
    const MessageKind kind = icon == QMessageBox::Warning    ? MessageKind::Warning
                             : icon == QMessageBox::Critical ? MessageKind::Error
                                                             : MessageKind::Information;
    Msg_Dlg(text, kind, {Answer::Ok}, Answer::Ok, m_options.boxCaption);
}

} // namespace report_frame
