/*
 * Builds the widgets of the map settings dialog and spreads them over four tabs. layOut calls the
 * four page builders; each creates its controls, keeps them in the dialog's fields and hands back
 * a page without a parent, which the tab widget then takes over. The fields stay null until layOut
 * has run, so whatever fills or connects the controls has to come after it. Here the controls get
 * only names, labels and limits, not the map's values.
 */
#include "core/ui/actions.h"
#include "entry/ui/map_props.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace entry {
namespace {

// setLayout also moves the widgets already in the layout under the box, so callers can fill a
// layout with parentless widgets first and pass it here last.
QGroupBox* group(const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

QCheckBox* checkBox(const char* name, const QString& text)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

// The font buttons share one caption, so only the form row and the object name tell them apart.
QPushButton* fontButton(const char* name)
{
    auto* button = new QPushButton(QObject::tr("Вибрати..."));
    button->setObjectName(name);
    return button;
}

} // namespace

void TfrmMapProps::layOut()
{
    setObjectName("TfrmMapProps");
    setWindowTitle(tr("Параметри картограми"));
    auto* pages = new QTabWidget;
    // This name sits on the whole tab widget, not on the settlements page.
    pages->setObjectName("tsSettlement");
    pages->addTab(makeViewPage(), tr("Вид"));
    pages->addTab(makeDataPage(), tr("Візуалізація даних"));
    pages->addTab(makeSettlementPage(), tr("Населені пункти"));
    pages->addTab(makeMorePage(), tr("Додатково"));
    // button() gives null for a button the box does not hold, so the dialog's box must have both
    // OK and Cancel before this runs.
    buttons()->button(QDialogButtonBox::Ok)->setObjectName("btnOk");
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName("btnCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons());
}

// The view angle starts at 1, unlike the X angle, so a zero opening cannot be entered.
QWidget* TfrmMapProps::makeViewPage()
{
    seXAngle = new LimitedSpinBox("seXAngle", 0, 80, 1);
    seYAngle = new LimitedSpinBox("seYAngle", -180, 180, 1);
    seViewAngle = new LimitedSpinBox("seViewAngle", 1, 80, 1);
    auto* angles = new QFormLayout;
    angles->addRow(tr("Вісь &X"), seXAngle);
    angles->addRow(tr("Вісь &Y"), seYAngle);
    angles->addRow(tr("&Масштаб"), seViewAngle);
    cbInteractive = checkBox("cbInteractive", tr("&Інтерактивна зміна кутів огляду та масштабу"));
    rbPortrait = new QRadioButton(tr("&Книжна"));
    rbPortrait->setObjectName("rbPortrait");
    rbLandscape = new QRadioButton(tr("&Альбомна"));
    rbLandscape->setObjectName("rbLandscape");
    // Radio buttons exclude each other among children of one parent: both must end up in the same
    // group box.
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(rbPortrait);
    orientation->addWidget(rbLandscape);
    orientation->addStretch();
    memName = new QPlainTextEdit;
    memName->setObjectName("memName");
    // Otherwise Tab would type a tab into the title instead of moving to the next control.
    memName->setTabChangesFocus(true);
    auto* name = new QVBoxLayout;
    name->addWidget(memName);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(group(tr("Кути огляду"), angles));
    column->addWidget(cbInteractive);
    column->addWidget(group(tr("Орієнтація"), orientation));
    column->addWidget(group(tr("Назва"), name), 1);
    return page;
}

// Height and colour are check boxes, not radio buttons, since a map may show its data both ways at
// once.
QWidget* TfrmMapProps::makeDataPage()
{
    cbDrawAsHeight = checkBox("cbDrawAsHeight", tr("&Висоти"));
    cbDrawAsColor = checkBox("cbDrawAsColor", tr("&Кольору"));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(cbDrawAsHeight);
    kinds->addWidget(cbDrawAsColor);
    kinds->addStretch();

    seGradationCount = new LimitedSpinBox("seGradationCount", 2, 10);
    cbAutoGradation = checkBox("cbAutoGradation", tr("&Автоградація"));
    pnlMinColor = new ColorSwatch("pnlMinColor");
    // The two swatches stand in one row under one label, so the tooltips say which end of the
    // scale each colours.
    pnlMinColor->setToolTip(tr("Колір найменших значень"));
    pnlMaxColor = new ColorSwatch("pnlMaxColor");
    pnlMaxColor->setToolTip(tr("Колір найбільших значень"));
    cbAutoMinMax = checkBox("cbAutoMinMax", tr("Авто &мін. макс."));
    seAbsMin = new LimitedSpinBox("seAbsMin", -1e12, 1e12);
    seAbsMax = new LimitedSpinBox("seAbsMax", -1e12, 1e12);
    auto* classes = new QFormLayout;
    classes->addRow(tr("Кількість &градацій"), seGradationCount);
    classes->addRow(cbAutoGradation);
    auto* colors = new QHBoxLayout;
    colors->addWidget(pnlMinColor);
    colors->addWidget(pnlMaxColor);
    classes->addRow(tr("Кольори"), colors);
    classes->addRow(cbAutoMinMax);
    classes->addRow(tr("Мі&німум"), seAbsMin);
    classes->addRow(tr("Ма&ксимум"), seAbsMax);

    lvGradation = new QTreeWidget;
    lvGradation->setObjectName("lvGradation");
    // Without the expanders the tree looks like a plain two-column table.
    lvGradation->setRootIsDecorated(false);
    lvGradation->setHeaderLabels({tr("Діапазон"), tr("Колір")});
    lvGradation->setColumnWidth(0, 80);
    // Keeps a double click from opening an in-place editor on the cell.
    lvGradation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvGradation->setToolTip(tr("Подвійне клацання відкриває градацію для редагування"));
    // Created before the popup menu that takes it, with a handler that does nothing, and kept in a
    // field.
    EditGradationAct = makeAction(this, {"EditGradationAct", tr("Редагувати градацію"), "document-edit"}, [] {});
    setPopupMenu(lvGradation, {EditGradationAct});

    auto* page = new QWidget;
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(classes);
    left->addStretch();
    row->addLayout(left);
    // The list takes the spare width, while the stretch under the form keeps its rows at the top.
    row->addWidget(lvGradation, 1);
    auto* column = new QVBoxLayout(page);
    column->addWidget(group(tr("Показувати дані у виді"), kinds));
    column->addLayout(row, 1);
    return page;
}

QWidget* TfrmMapProps::makeSettlementPage()
{
    pnlMarkerColor = new ColorSwatch("pnlMarkerColor");
    pnlContourColor = new ColorSwatch("pnlContourColor");
    // A marker size of 0 is allowed: renderMapScene scales the ring by it, down to nothing. The
    // contour starts at 1 because glLineWidth refuses zero.
    seMarkerSize = new LimitedSpinBox("seMarkerSize", 0, 30);
    seContourWidth = new LimitedSpinBox("seContourWidth", 1, 4);
    btnSelectSettlementFont = fontButton("btnSelectSettlementFont");
    cbShowData = checkBox("cbShowData", tr("&Показувати дані"));
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(tr("Колір &маркера"), pnlMarkerColor);
    form->addRow(tr("Колір &контуру"), pnlContourColor);
    form->addRow(tr("&Розмір маркера"), seMarkerSize);
    form->addRow(tr("&Товщина лінії контуру"), seContourWidth);
    form->addRow(tr("&Шрифт підписів"), btnSelectSettlementFont);
    form->addRow(cbShowData);
    return page;
}

QWidget* TfrmMapProps::makeMorePage()
{
    // This colour shows in the window only; mapPicture draws on white whatever is chosen.
    pnlBgColor = new ColorSwatch("pnlBgColor");
    btnSelectLegendFont = fontButton("btnSelectLegendFont");
    btnSelecMapCaptionFont = fontButton("btnSelecMapCaptionFont");
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(tr("Колір &фону"), pnlBgColor);
    form->addRow(tr("Шрифт &легенди"), btnSelectLegendFont);
    form->addRow(tr("Шрифт &назви картограми"), btnSelecMapCaptionFont);
    return page;
}

} // namespace entry
