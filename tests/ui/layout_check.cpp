/*
 * Looks through a window for texts and controls that do not fit, page by page, and saves a picture
 * of each page it shows. inspect() turns the pages of tab and stacked widgets; inspectPage() hands
 * each widget in sight to the check for its kind, which compares the room that the style leaves
 * with the room that the text needs. The checks pass their findings to a callback that puts the
 * window's name in front, and report() drops repeats and sorts the rest into allowed ones and
 * faults. Sizes count only after layout, so settle() runs before each measuring.
 */
#include "ui/layout_check.h"

#include "core/ui/protocol_view.h"
#include "platform/widgets/grid/grid_header.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace {

// A list with room for fewer whole rows than this is reported.
constexpr int fewestRows = 3;

/// The text as it shows, without the marks of its shortcut letter.
QString shownText(QString text)
{
    // A doubled "&" is parked as character 1 while the single ones are removed, then comes back as
    // one: "&Save && close" becomes "Save & close".
    return text.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
}

int widthOf(const QFontMetrics& metrics, const QString& text)
{
    // A text of several lines is as wide as its widest line.
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The object name, or the class name for a control without one, so that a finding always has
// something to go by.
QString nameOf(const QObject& object)
{
    return object.objectName().isEmpty() ? QString(object.metaObject()->className()) : object.objectName();
}

// The measurements stand after the last ": ", where report() cuts the text to recognise a repeat.
// Keep that order, or the same control with other numbers would count as a new fault.
QString tooWide(const QString& kind, const QObject& control, const QString& text, int needed, int room)
{
    return QString("%1 %2 \"%3\": needs %4 px, has %5").arg(kind, nameOf(control), text).arg(needed).arg(room);
}

/// In sight at all: hidden pages and controls scrolled away or squeezed to nothing have no room to judge.
bool inSight(const QWidget& widget)
{
    if (!widget.isVisible() || widget.size().isEmpty())
        return false;
    // Each ancestor clips its children, so the widget must overlap all of them up to the window.
    // One that is partly in view still counts as in sight.
    for (const QWidget* above = widget.parentWidget(); above; above = above->parentWidget()) {
        if (!QRect(widget.mapTo(above, QPoint()), widget.size()).intersects(above->rect()))
            return false;
        if (above->isWindow())
            break;
    }
    return true;
}

template <class Report>
void checkLabel(const QLabel& label, const Report& report)
{
    const QString text = label.text();
    // A label with a picture has no text to measure.
    if (text.trimmed().isEmpty() || !label.pixmap().isNull())
        return;
    // A wrapped text adapts to the width, so what it can run out of is height. An unwrapped one is
    // judged by its width.
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            report(tooWide("label", label, text, needed, label.height()).replace("px", "px in height"));
    } else if (const int needed = label.sizeHint().width(); needed > label.width()) {
        report(tooWide("label", label, text, needed, label.width()));
    }
}

template <class Report>
void checkButton(const QAbstractButton& button, const Report& report)
{
    const QString text = shownText(button.text());
    // Tool buttons are not measured here; checkToolBar looks at those of a tool bar.
    if (text.isEmpty() || qobject_cast<const QToolButton*>(&button))
        return;
    // The style works out its rectangles from this option, so it is filled with what the button
    // itself shows.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QString kind = "button";
    // The indicator of a check box or radio button takes part of the width, so each kind asks the
    // style for its own contents rectangle.
    if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
        kind = "check box";
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
        kind = "radio button";
    }
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    // An icon takes its width and a gap of 4 px: a caption of 80 px beside an icon of 16 px needs
    // 100 px.
    const int needed = widthOf(button.fontMetrics(), text) + (button.icon().isNull() ? 0 : option.iconSize.width() + 4);
    if (needed > room)
        report(tooWide(kind, button, text, needed, room));
}

/// The caption that a closed combo box shows; an editable one is a line edit, whose text may scroll.
template <class Report>
void checkComboBox(const QComboBox& box, const Report& report)
{
    const QString text = box.currentText();
    if (text.isEmpty() || box.isEditable())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.currentText = text;
    option.currentIcon = box.itemIcon(box.currentIndex());
    option.iconSize = box.iconSize();
    // The edit field leaves out the frame and the arrow, so this is the room for the caption
    // alone.
    const int room =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
    const int needed =
        widthOf(box.fontMetrics(), text) + (option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4);
    if (needed > room)
        report(tooWide("combo box", box, text, needed, room));
}

template <class Report>
void checkTabs(const QTabBar& bar, const Report& report)
{
    // The space that the style adds around a tab's caption is part of what the tab needs.
    const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int index = 0; index < bar.count(); ++index) {
        const QString text = shownText(bar.tabText(index));
        const QRect rect = bar.tabRect(index);
        if (!bar.isTabVisible(index) || text.isEmpty() || rect.isEmpty())
            continue;
        const int needed =
            widthOf(bar.fontMetrics(), text) + padding + (bar.tabIcon(index).isNull() ? 0 : bar.iconSize().width() + 4);
        // On a bar at the left or right side the caption runs along the height of the tab, so the
        // height is its room.
        const bool across = bar.shape() == QTabBar::RoundedWest || bar.shape() == QTabBar::RoundedEast
                            || bar.shape() == QTabBar::TriangularWest || bar.shape() == QTabBar::TriangularEast;
        const int room = across ? rect.height() : rect.width();
        // A tab wide enough for its caption may still lie partly outside the bar; that is looked
        // at only when the caption fits, so a tab gives one finding at most.
        if (needed > room)
            report(tooWide("tab", bar, text, needed, room));
        else if (!bar.rect().contains(rect))
            report(QString("tab %1 \"%2\": out of sight").arg(nameOf(bar), text));
    }
}

template <class Report>
void checkGroupBox(const QGroupBox& box, const Report& report)
{
    if (box.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    // The label's place depends on the parts that are present: a check box pushes the title aside,
    // so it is added for a checkable box.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // right() is the last pixel inside the rectangle. In a box 200 px wide a title ending at pixel
    // 199 fits, and one ending at 200 needs 201.
    if (label.left() < 0 || label.right() >= box.width())
        report(tooWide("group box", box, shownText(box.title()), label.right() + 1, box.width()));
}

template <class Report>
void checkHeader(const QHeaderView& header, const Report& report)
{
    if (header.orientation() != Qt::Horizontal || !header.model())
        return;
    // This header tells by itself which titles are cut, so the estimate below serves the other
    // headers only.
    if (const auto* titles = dynamic_cast<const GridHeader*>(&header)) {
        for (const QString& title : titles->cutTitles())
            report(QString("column title %1 \"%2\": cut").arg(nameOf(*header.parentWidget()), title));
        return;
    }
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int mark = header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        const int room = header.sectionSize(section);
        if (header.isSectionHidden(section) || text.isEmpty() || room == 0)
            continue;
        const bool marked = header.isSortIndicatorShown() && header.sortIndicatorSection() == section;
        // A margin stands on both sides, and the sorted column also holds the sort mark with a
        // margin of its own. A title of 50 px with margins of 4 and a mark of 12 needs 58 px, or
        // 74 when sorted.
        const int needed = widthOf(header.fontMetrics(), text) + 2 * margin + (marked ? mark + margin : 0);
        if (needed > room)
            report(tooWide("column title", *header.parentWidget(), text, needed, room));
    }
}

/// A protocol shows its lines whole, and its columns take the room it has.
template <class Report>
void checkProtocol(const ProtocolView& view, const Report& report)
{
    const QHeaderView& header = *view.horizontalHeader();
    int columns = 0;
    for (int column = 0; column < header.count(); ++column) {
        columns += view.columnWidth(column);
        // The call goes through the base class because QTableView makes this method protected;
        // being virtual, it still runs the table's own version.
        if (const int needed = static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column);
            needed > view.columnWidth(column))
            report(QString("protocol %1, column %2: lines need %3 px, have %4")
                       .arg(nameOf(view))
                       .arg(column + 1)
                       .arg(needed)
                       .arg(view.columnWidth(column)));
    }
    // The width of the vertical scroll bar is taken off whether or not it shows, so the result
    // does not depend on the number of lines. With 600 px and a bar of 15 the columns must fill
    // 585; if they take 500, 85 are reported as empty.
    const int room = view.maximumViewportSize().width() - view.verticalScrollBar()->sizeHint().width();
    if (columns < room)
        report(QString("protocol %1: columns leave %2 px of %3 empty").arg(nameOf(view)).arg(room - columns).arg(room));
}

// Gives a height for an empty view too: a table has its default row height, another view asks its
// first row, and without rows the font height with 4 px stands in.
int rowHeight(const QAbstractItemView& view)
{
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->verticalHeader()->defaultSectionSize();
    if (view.model() && view.model()->rowCount(view.rootIndex()) > 0)
        if (const int height = view.sizeHintForRow(0); height > 0)
            return height;
    return view.fontMetrics().height() + 4;
}

template <class Report>
void checkRows(const QAbstractItemView& view, const Report& report)
{
    // A header is an item view as well, but has no rows to count.
    if (qobject_cast<const QHeaderView*>(&view))
        return;
    // The days of a calendar are shown in an item view, which is not a list either.
    for (const QWidget* above = view.parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(above))
            return;
    // Whole rows only: 50 px with rows of 18 gives 2, which is reported. The lower bound of 1
    // keeps a row height of 0 from dividing by zero.
    const int rows = view.viewport()->height() / std::max(rowHeight(view), 1);
    if (rows < fewestRows)
        report(QString("list %1: room for %2 rows").arg(nameOf(view)).arg(rows));
}

/// Menus size themselves, but one wider or taller than the screen is cut or scrolls, and its submenus with it.
template <class Report>
void checkMenu(QMenu& menu, const QRect& screen, const Report& report)
{
    // A menu not opened yet may lack its style and font, and its size hint would be taken without
    // them.
    menu.ensurePolished();
    const QSize size = menu.sizeHint();
    if (size.width() > screen.width() || size.height() > screen.height())
        report(QString("menu \"%1\": %2×%3 is larger than the screen")
                   .arg(shownText(menu.title()))
                   .arg(size.width())
                   .arg(size.height()));
    // Goes down into submenus of any depth, against the same screen.
    for (QAction* action : menu.actions())
        if (action->isVisible() && action->menu())
            checkMenu(*action->menu(), screen, report);
}

/// An entry of the bar that does not fit goes behind the bar's extension button, out of sight.
template <class Report>
void checkMenuBar(QMenuBar& bar, const Report& report)
{
    const QRect screen = bar.screen()->availableGeometry();
    for (QAction* action : bar.actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect rect = bar.actionGeometry(action);
        // An entry without a place in the bar has an empty rectangle, and one that is only partly
        // inside counts as out of sight too.
        if (rect.isEmpty() || !bar.rect().contains(rect))
            report(QString("menu \"%1\": out of sight").arg(shownText(action->text())));
        if (action->menu())
            checkMenu(*action->menu(), screen, report);
    }
}

/// A tool bar too short for its buttons hides the last ones behind its extension button, and two buttons that show
/// one caption cannot be told apart.
template <class Report>
void checkToolBar(const QToolBar& bar, const Report& report)
{
    // Qt gives its extension button this name. If no child has it, the pointer is null and this
    // part is passed over.
    const auto* extension = bar.findChild<QToolButton*>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly);
    if (extension && extension->isVisible())
        report(QString("tool bar %1: buttons out of sight").arg(nameOf(bar)));
    // Buttons with icons only show no captions that could be mistaken for each other.
    if (bar.toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    QSet<QString> captions;
    for (QAction* action : bar.actions()) {
        const QString caption = shownText(action->iconText());
        if (!action->isVisible() || action->isSeparator() || caption.isEmpty())
            continue;
        if (captions.contains(caption))
            report(QString("tool bar %1: two buttons \"%2\"").arg(nameOf(bar), caption));
        captions << caption;
    }
}

/// The tab widgets and the stacked widgets that are not the inside of a tab widget.
QList<QWidget*> pageHolders(QWidget& window)
{
    QList<QWidget*> holders;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Dialogs owned by the window are among its children too; their widgets belong to another
        // window and are left out.
        if (widget->window() != &window)
            continue;
        // A tab widget keeps its pages in a stacked widget of its own. Listing that one as well
        // would go through the same pages twice and get round turnTo's check for disabled tabs.
        if (qobject_cast<QTabWidget*>(widget)
            || (qobject_cast<QStackedWidget*>(widget) && !qobject_cast<QTabWidget*>(widget->parentWidget())))
            holders << widget;
    }
    return holders;
}

int pageCount(QWidget& holder)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(&holder))
        return tabs->count();
    // The cast holds because pageHolders() lists only tab widgets and stacked widgets. The same
    // goes for currentPage() and turnTo().
    return static_cast<QStackedWidget&>(holder).count();
}

int currentPage(QWidget& holder)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(&holder))
        return tabs->currentIndex();
    return static_cast<QStackedWidget&>(holder).currentIndex();
}

/// False for a tab that the user cannot choose.
bool turnTo(QWidget& holder, int page)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(&holder)) {
        if (!tabs->isTabEnabled(page) || !tabs->isTabVisible(page))
            return false;
        tabs->setCurrentIndex(page);
    } else {
        static_cast<QStackedWidget&>(holder).setCurrentIndex(page);
    }
    return true;
}

/// Turns the pages above the widget so that it can be seen.
void bringForward(QWidget& widget, QWidget& window)
{
    // Goes from the widget up to the window, so every stack on the way is turned and not just the
    // nearest one.
    for (QWidget* inner = &widget; inner != &window && inner->parentWidget(); inner = inner->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(inner->parentWidget());
        // A parent that is no stack, or a child of the stack that is not one of its pages, leaves
        // nothing to turn.
        if (!stack || stack->indexOf(inner) < 0)
            continue;
        // The pages of a tab widget are turned through the tab widget, which keeps its tab bar in
        // step with the page.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(inner);
        else
            stack->setCurrentWidget(inner);
    }
}

void settle()
{
    // Handling a layout request can post further events, so a single pass may leave sizes that are
    // not final.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

} // namespace

QString windowName(const QWidget& window)
{
    // The class name without its namespaces: "directories::TEditPok" gives "TEditPok".
    return QString(window.metaObject()->className()).section("::", -1);
}

LayoutCheck::LayoutCheck(QString pictureFolder, QStringList allowed)
    : m_folder(std::move(pictureFolder))
    , m_allowed(std::move(allowed))
{
    // Removes the folder with all it holds, so that no pictures of an earlier run stay among the
    // new ones. The path must therefore name a folder kept for the pictures alone.
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
}

void LayoutCheck::inspect(QWidget& window)
{
    m_inspected << windowName(window);
    settle();
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        report(QString("%1: window %2×%3 is larger than the screen")
                   .arg(windowName(window))
                   .arg(frame.width())
                   .arg(frame.height()));
    // The window is first judged as it stands, before any page is turned.
    inspectPage(window);
    takePicture(window);

    for (QWidget* holder : pageHolders(window)) {
        // A holder may lie on a hidden page of another one, where its own pages would be out of
        // sight and go unjudged.
        bringForward(*holder, window);
        const int kept = currentPage(*holder);
        for (int page = 0; page < pageCount(*holder); ++page) {
            // Of three pages with page 1 current, pages 0 and 2 are turned to and page 1 is set
            // again after the loop. Pages that the user cannot choose are passed over.
            if (page == kept || !turnTo(*holder, page))
                continue;
            settle();
            inspectPage(window);
            takePicture(window);
        }
        turnTo(*holder, kept);
    }
    settle();
}

void LayoutCheck::inspectPage(QWidget& window)
{
    const QString prefix = windowName(window) + ": ";
    // The window's name in front makes findings of different windows distinct, and the entries of
    // the allowed list have to begin with it.
    const auto report = [&](const QString& fault) { this->report(prefix + fault); };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !inSight(*widget))
            continue;
        // A widget gets the first check that matches its class. Check boxes and radio buttons are
        // buttons too, and checkButton tells them apart.
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(*label, report);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(*button, report);
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
            checkTabs(*bar, report);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            checkGroupBox(*box, report);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(*header, report);
        else if (auto* menuBar = qobject_cast<QMenuBar*>(widget))
            checkMenuBar(*menuBar, report);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            checkComboBox(*combo, report);
        else if (auto* toolBar = qobject_cast<QToolBar*>(widget))
            checkToolBar(*toolBar, report);
        // Stands outside the chain, since a protocol view goes through both checks: for its rows
        // and for its columns.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            checkRows(*view, report);
        if (auto* protocol = qobject_cast<ProtocolView*>(widget))
            checkProtocol(*protocol, report);
    }
}

void LayoutCheck::report(const QString& fault)
{
    // The same control seen on several pages is one fault.
    const QString key = fault.left(fault.lastIndexOf(": "));
    // Of "TForm1: label Label1 "Name": needs 90 px, has 80" the part before "needs" is the key, so
    // other measurements on a later page add nothing.
    if (m_seen.contains(key))
        return;
    m_seen.insert(key);
    // An allowed entry matches by its beginning and can leave out the numbers, which change with
    // fonts and styles. What it matches is kept in a list of its own and not dropped.
    if (std::ranges::any_of(m_allowed, [&](const QString& allowed) { return fault.startsWith(allowed); }))
        m_allowedFound << fault;
    else
        m_faults << fault;
}

void LayoutCheck::takePicture(QWidget& window)
{
    // The counter runs on over all windows and is filled up to three digits, as in
    // "007-TForm1.png", so the names sort in the order in which the pictures were taken.
    const QString name = QString("%1-%2.png").arg(++m_pictures, 3, 10, QChar('0')).arg(windowName(window));
    window.grab().save(m_folder + "/" + name);
}
