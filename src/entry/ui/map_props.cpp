/*
 * Edits a map chart in place while the map stays in sight. fill copies the chart into the
 * controls, and connectControls sends their changes back to the same chart and repaints the view;
 * changes to the classes also load the region values again. Cancel assigns the saved copy back,
 * and OK has just the writing left to do. The gradation editor likewise works directly on the
 * chart, while the font dialog hands back its choice after it is accepted.
 */
#include "entry/ui/map_props.h"

#include "core/database/connection.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/stored_color.h"
#include "core/ui/actions.h"
#include "entry/map/map_chart.h"
#include "entry/ui/map_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace entry {
namespace {

using namespace map;

// Goes from GL components to the stored colour and from there to QColor; stored() takes the same
// way back.
QColor shown(const TVec4f& color)
{
    return colorFromStored(ColorToTColor(color));
}

TVec4f stored(const QColor& color)
{
    return ColorToGL(storedColor(color));
}

} // namespace

TfrmMapProps::TfrmMapProps(TMapChart& chart, MapView& view, std::function<void()> refit, QWidget* parent)
    : LiveEditDialog(parent)
    , FEditMapChart(chart)
    , m_view(view)
    , m_refit(std::move(refit))
{
    // connectControls uses the control pointers, so the controls have to exist by then.
    layOut();
    connectControls();
}

// Defined here, where TMapChart is a complete type, as deleting FSavedMapChart requires.
TfrmMapProps::~TfrmMapProps() = default;

void TfrmMapProps::takeSnapshot()
{
    FSavedMapChart = std::make_unique<TMapChart>(FEditMapChart);
    // Kept apart from the copy because restore puts it back through its setter.
    m_savedShowData = FEditMapChart.FRegions.ShowData();
}

void TfrmMapProps::fill()
{
    const TMapChart& chart = FEditMapChart;
    const TGradations& classes = chart.FGradations;
    // show() keeps the spin boxes silent. The check boxes and radio buttons do emit their signals
    // here, and those are ignored because isLoaded() is still false.
    seXAngle->show(chart.FXAngle);
    seYAngle->show(chart.FYAngle);
    seViewAngle->show(chart.ViewAngle());
    cbInteractive->setChecked(chart.FInteractive);
    (chart.FOrientation == QPageLayout::Portrait ? rbPortrait : rbLandscape)->setChecked(true);
    cbDrawAsHeight->setChecked(chart.FRegions.DrawAsHeight());
    cbDrawAsColor->setChecked(chart.FRegions.DrawAsColor());
    FillGradationList();
    lvGradation->setEnabled(!classes.AutoGradation());
    cbAutoGradation->setChecked(classes.AutoGradation());
    // Count() is the number of bounds, with the upper end of the last class among them, so 6
    // entries are shown as 5 classes.
    seGradationCount->show(classes.Count() - 1);
    cbAutoMinMax->setChecked(classes.AutoMinMax());
    pnlMinColor->setColor(shown(classes.MinColor()));
    pnlMaxColor->setColor(shown(classes.MaxColor()));
    seAbsMin->show(classes.Min());
    seAbsMax->show(classes.Max());
    seAbsMin->setEnabled(!classes.AutoMinMax());
    seAbsMax->setEnabled(!classes.AutoMinMax());
    memName->setPlainText(chart.FMapCaption.join('\n'));
    seMarkerSize->show(chart.FRegions.FMarkerSize);
    seContourWidth->show(chart.FRegions.FContourWidth);
    cbShowData->setChecked(chart.FRegions.ShowData());
    pnlMarkerColor->setColor(shown(chart.FRegions.FMarkerColor));
    pnlContourColor->setColor(shown(chart.FRegions.FContourColor));
    pnlBgColor->setColor(shown(chart.FBgColor));
}

void TfrmMapProps::keep()
{
    // The chart has held the changes since they were made, so accepting needs no more than storing
    // them.
    runGuarded([this] { FEditMapChart.writeAllProperties(); });
}

void TfrmMapProps::restore()
{
    // Assigning into the same object keeps valid the references to the chart and its members that
    // the connected lambdas hold.
    FEditMapChart = *FSavedMapChart;
    FEditMapChart.FRegions.setShowData(m_savedShowData);
    // The orientation may have gone back too, which calls for a new fit before the repaint, as in
    // setOrientation.
    m_refit();
    m_view.update();
}

void TfrmMapProps::changed()
{
    m_view.update();
}

void TfrmMapProps::reloadValues()
{
    runGuarded([this] { FEditMapChart.FRegions.LoadRegionValues(GetTransaction()); });
    changed();
}

void TfrmMapProps::FillGradationList()
{
    const TGradations& classes = FEditMapChart.FGradations;
    lvGradation->clear();
    // Each row pairs an entry with the next one, whose low bound is its upper end. Bounds 0, 10
    // and 20 give two rows, "[0;10]" and "(10;20]"; the first alone includes its low end. Row i
    // stands for gradation i, which editGradation relies on.
    for (int i = 0; i + 1 < classes.Count(); ++i) {
        auto* item = new QTreeWidgetItem(lvGradation);
        item->setText(0, QString("%1%2;%3]")
                             .arg(i == 0 ? "[" : "(")
                             .arg(roundedBound(classes.GetGradation(i).FLowBound))
                             .arg(roundedBound(classes.GetGradation(i + 1).FLowBound)));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setBackground(1, shown(classes.GetGradation(i).FColor));
    }
    lvGradation->resizeColumnToContents(0);
    lvGradation->setColumnWidth(0, std::max(80, lvGradation->columnWidth(0)));
}

void TfrmMapProps::connectControls()
{
    // The lambdas below capture these by reference. They refer to the caller's chart and not to
    // this function's locals, so they outlive the call.
    TMapChart& chart = FEditMapChart;
    TGradations& classes = chart.FGradations;
    TRegions& regions = chart.FRegions;
    // Connects a signal to work that runs under runGuarded and only while isLoaded() holds. The
    // test is made at each emission, so the same connection is silent during fill and after
    // FormClose. The signal's arguments, if it has any, are passed on to the work.
    const auto act = [this](auto* sender, auto signal, auto work) {
        connect(sender, signal, this, [this, work](auto... values) {
            if (isLoaded())
                runGuarded([&] { work(values...); });
        });
    };
    act(seXAngle, &LimitedSpinBox::typed, [this, &chart](double v) {
        chart.FXAngle = float(seXAngle->clampShown(v));
        changed();
    });
    act(seYAngle, &LimitedSpinBox::typed, [this, &chart](double v) {
        chart.FYAngle = float(seYAngle->clampShown(v));
        changed();
    });
    act(seViewAngle, &LimitedSpinBox::typed, [this, &chart](double v) {
        chart.setViewAngle(float(seViewAngle->clampShown(v)));
        changed();
    });
    act(cbInteractive, &QCheckBox::toggled, [&chart](bool on) { chart.FInteractive = on; });
    // One button serves both directions: its toggle to off means portrait.
    act(rbLandscape, &QRadioButton::toggled, [this](bool on) { setOrientation(on); });
    act(memName, &QPlainTextEdit::textChanged, [this, &chart] {
        // An empty text gives a caption of one empty line, not an empty list.
        chart.FMapCaption = memName->toPlainText().split('\n');
        changed();
    });
    act(cbDrawAsHeight, &QCheckBox::toggled, [this, &regions](bool on) {
        regions.setDrawAsHeight(on, GetTransaction());
        changed();
    });
    act(cbDrawAsColor, &QCheckBox::toggled, [this, &regions](bool on) {
        regions.setDrawAsColor(on, GetTransaction());
        changed();
    });
    act(cbAutoGradation, &QCheckBox::toggled, [this, &classes](bool on) {
        classes.setAutoGradation(on);
        // Turning it off leaves the present classes in place as the start for editing by hand, for
        // which the list is then enabled.
        if (on) {
            FillGradationList();
            reloadValues();
        }
        lvGradation->setEnabled(!on);
    });
    act(seGradationCount, &LimitedSpinBox::typed, [this, &classes](double v) {
        // The box counts classes and the chart counts bounds: 5 classes need 6 entries.
        classes.setCount(int(seGradationCount->clampShown(v)) + 1);
        // The classes are automatic again, and the box says so.
        {
            // Without the blocker, checking the box would run its own handler and load the values
            // a second time.
            const QSignalBlocker quiet(cbAutoGradation);
            cbAutoGradation->setChecked(true);
        }
        lvGradation->setEnabled(false);
        reloadValues();
        FillGradationList();
    });
    act(cbAutoMinMax, &QCheckBox::toggled, [this, &classes](bool on) {
        classes.setAutoMinMax(on);
        reloadValues();
        seAbsMin->setEnabled(!on);
        seAbsMax->setEnabled(!on);
        // Shown after the reload, so that the boxes carry the limits as they stand once the values
        // are loaded.
        seAbsMin->show(classes.Min());
        seAbsMax->show(classes.Max());
    });
    // Connected without the isLoaded() test, because setting a swatch's colour in fill emits no
    // click. A cancelled colour dialog leaves both the swatch and the chart alone.
    const auto pickColor = [this](ColorSwatch* swatch, const std::function<void(const TVec4f&)>& take) {
        connect(swatch, &QPushButton::clicked, this, [this, swatch, take] {
            if (const auto color = askForColor(this, swatch->color())) {
                swatch->setColor(*color);
                runGuarded([&] { take(stored(*color)); });
                changed();
            }
        });
    };
    const auto classColor = [this, &classes](bool maximum) {
        return [this, &classes, maximum](const TVec4f& color) {
            maximum ? classes.setMaxColor(color) : classes.setMinColor(color);
            // An end colour affects the classes between the ends as well, so they are worked out
            // again before the list and the region values are renewed.
            classes.DoAutoGradation();
            FillGradationList();
            reloadValues();
        };
    };
    pickColor(pnlMinColor, classColor(false));
    pickColor(pnlMaxColor, classColor(true));
    pickColor(pnlMarkerColor, [&regions](const TVec4f& c) { regions.FMarkerColor = c; });
    pickColor(pnlContourColor, [&regions](const TVec4f& c) { regions.FContourColor = c; });
    pickColor(pnlBgColor, [&chart](const TVec4f& c) { chart.FBgColor = c; });

    // Sets one end of the whole range without letting it cross the neighbouring bound. With bounds
    // 0, 10, 20 and 30, a minimum typed as 12 becomes 10, the upper end of the first class, and a
    // maximum typed as 15 becomes 20, the lower end of the last.
    const auto bound = [this, &classes, &regions](bool maximum, double v) {
        const int n = classes.Count();
        LimitedSpinBox* spin = maximum ? seAbsMax : seAbsMin;
        const double limit = classes.GetGradation(maximum ? n - 2 : 1).FLowBound;
        if (maximum ? v < limit : v > limit) {
            v = limit;
            spin->show(v);
        }
        maximum ? classes.setMax(v) : classes.setMin(v);
        // Automatic classes are formed anew for the changed range. Classes set by hand keep their
        // inner bounds, and just the outermost entry moves.
        if (cbAutoGradation->isChecked()) {
            classes.setAutoGradation(true);
            FillGradationList();
            reloadValues();
            regions.GetCenter();
        } else {
            classes.GetGradation(maximum ? n - 1 : 0).FLowBound = v;
            FillGradationList();
        }
        changed();
    };
    act(seAbsMin, &LimitedSpinBox::typed, [bound](double v) { bound(false, v); });
    act(seAbsMax, &LimitedSpinBox::typed, [bound](double v) { bound(true, v); });
    act(seMarkerSize, &LimitedSpinBox::typed, [this, &regions](double v) {
        regions.FMarkerSize = float(seMarkerSize->clampShown(v));
        changed();
    });
    act(seContourWidth, &LimitedSpinBox::typed, [this, &regions](double v) {
        // The width is a whole number in the chart, so the box's double is rounded to the nearest
        // one and not cut off.
        regions.FContourWidth = int(std::lrint(seContourWidth->clampShown(v)));
        changed();
    });
    act(cbShowData, &QCheckBox::toggled, [this, &regions](bool on) {
        regions.setShowData(on);
        changed();
    });
    connect(btnSelectSettlementFont, &QPushButton::clicked, this, [this] { chooseFont(0); });
    connect(btnSelectLegendFont, &QPushButton::clicked, this, [this] { chooseFont(1); });
    connect(btnSelecMapCaptionFont, &QPushButton::clicked, this, [this] { chooseFont(2); });
    connect(lvGradation, &QTreeWidget::itemDoubleClicked, this, [this] { editGradation(); });
    connect(EditGradationAct, &QAction::triggered, this, [this] { editGradation(); });
}

void TfrmMapProps::chooseFont(int which)
{
    // A reference into the chart, so assigning the accepted font below changes the map's own font.
    // Any number other than 0 and 1 means the caption.
    TGLFont& font = which == 0   ? FEditMapChart.FSettlementFont
                    : which == 1 ? FEditMapChart.FLegendFont
                                 : FEditMapChart.FMapCaptionFont;
    MapFontDialog dialog(font, this);
    if (dialog.exec() == QDialog::Accepted) {
        font = dialog.chosen();
        changed();
    }
}

void TfrmMapProps::setOrientation(bool landscape)
{
    FEditMapChart.FOrientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_refit();
    changed();
}

void TfrmMapProps::editGradation()
{
    QTreeWidgetItem* item = lvGradation->currentItem();
    // A tree can have a current item that is not selected, so both are tested before the editor
    // opens.
    if (!item || !item->isSelected()) {
        ShowWarn(tr("Оберіть градацію із списку"));
        return;
    }
    TfrmGradationEditor editor(FEditMapChart, m_view, lvGradation->indexOfTopLevelItem(item), this);
    // The result is not looked at, because the editor has already written its changes to the
    // chart. They are undone by cancelling this dialog, whose snapshot is older.
    editor.exec();
    FillGradationList();
}

// The editor needs the next entry because its low bound is this class's upper end. With 4 entries,
// index 1 gets entry 2, while index 2 is the last class and gets null: its upper end is the
// chart's maximum. FNextGradation points into the chart's gradations, so these must not be rebuilt
// while the editor is open.
TfrmGradationEditor::TfrmGradationEditor(TMapChart& chart, MapView& view, int index, QWidget* parent)
    : TfrmModal(parent)
    , FMapChart(chart)
    , m_view(view)
    , FGradation(chart.FGradations.GetGradation(index))
    , FNextGradation(index + 2 < chart.FGradations.Count() ? &chart.FGradations.GetGradation(index + 1) : nullptr)
    , m_first(index == 0)
{
    setObjectName("TfrmGradationEditor");
    setWindowTitle(tr("Градація"));
    seLowBound = new LimitedSpinBox("seLowBound", -1e12, 1e12);
    seHighBound = new LimitedSpinBox("seHighBound", -1e12, 1e12);
    pnlColor = new ColorSwatch("pnlColor");
    auto* form = new QFormLayout;
    form->addRow(tr("&Нижня границя"), seLowBound);
    form->addRow(tr("&Верхня границя"), seHighBound);
    form->addRow(tr("&Колір градації"), pnlColor);
    auto* ok = new QPushButton(tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(seLowBound, &LimitedSpinBox::typed, this, [this] { boundsChanged(); });
    connect(seHighBound, &LimitedSpinBox::typed, this, [this] { boundsChanged(); });
    connect(pnlColor, &QPushButton::clicked, this, [this] {
        if (const auto color = askForColor(this, pnlColor->color())) {
            pnlColor->setColor(*color);
            FGradation.FColor = stored(*color);
            // The regions are loaded again so that they take the new colour before the repaint.
            runGuarded([this] { FMapChart.FRegions.LoadRegionValues(GetTransaction()); });
            m_view.update();
        }
    });
}

void TfrmGradationEditor::FormShow()
{
    // Opens one of the two bounds for editing. The last class, and likewise a sole one, may move
    // its low bound up to the maximum; the first may move its high bound between 0 and the present
    // value; one in between may move its low bound up to its high one. A class from 10 to 20 in
    // the middle thus accepts a low bound of 10 to 20.
    FEdit = false;
    const double low = FGradation.FLowBound;
    seLowBound->show(low);
    if (!FNextGradation) {
        seLowBound->setEnabled(true);
        seHighBound->setEnabled(false);
        seHighBound->show(FMapChart.FGradations.Max());
        seLowBound->setLowerLimit(low);
        seLowBound->setUpperLimit(FMapChart.FGradations.Max());
    } else {
        const double high = FNextGradation->FLowBound;
        seHighBound->show(high);
        seLowBound->setEnabled(!m_first);
        seHighBound->setEnabled(m_first);
        if (m_first) {
            seHighBound->setLowerLimit(0);
            seHighBound->setUpperLimit(high);
        } else {
            seLowBound->setLowerLimit(low);
            seLowBound->setUpperLimit(high);
        }
    }
    pnlColor->setColor(shown(FGradation.FColor));
    FEdit = true;
}

void TfrmGradationEditor::boundsChanged()
{
    if (!FEdit)
        return;
    // Both boxes are read whichever was typed in, so that the two ends can be compared.
    double low = seLowBound->clampShown(seLowBound->value());
    double high = seHighBound->clampShown(seHighBound->value());
    // The first class may have its high bound typed below its low one; with 5 and 3 the low bound
    // follows down to 3, so the class never runs backwards.
    if (low > high) {
        low = high;
        seLowBound->show(low);
    }
    FGradation.FLowBound = low;
    // For the last class the upper box merely displays the maximum, and there is no entry to write
    // it to.
    if (FNextGradation)
        FNextGradation->FLowBound = high;
    runGuarded([this] { FMapChart.FRegions.LoadRegionValues(GetTransaction()); });
    m_view.update();
}

MapFontDialog::MapFontDialog(const TGLFont& font, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("dlgFont");
    setWindowTitle(tr("Шрифт"));
    // For a family that is only substituted, the faces would start on an unrelated one, in its first style.
    QFont face = font.font;
    // QFontInfo tells the face that is really used, so the list opens on the family and style the
    // user sees.
    const QFontInfo shownFace(face);
    face.setFamily(shownFace.family());
    face.setStyleName(shownFace.styleName());
    m_faces = new QFontDialog(face, this);
    // The font dialog serves as a plain child widget here: its own buttons are hidden in favour of
    // those below, Qt's version is used because a native one could not be embedded, and the Widget
    // flag stops it from being a separate window.
    m_faces->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_faces->setWindowFlags(Qt::Widget);
    // Esc in the faces would close only them, leaving this dialog open and empty.
    connect(m_faces, &QDialog::finished, this, &QDialog::done);
    pnlFontColor = new ColorSwatch("pnlFontColor");
    // The font's colour is already in stored form, so the GL step of shown() is not needed.
    pnlFontColor->setColor(colorFromStored(font.color));
    connect(pnlFontColor, &QPushButton::clicked, this, [this] {
        if (const auto color = askForColor(this, pnlFontColor->color()))
            pnlFontColor->setColor(*color);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Скасувати"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* color = new QFormLayout;
    color->addRow(tr("&Колір"), pnlFontColor);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_faces);
    layout->addLayout(color);
    layout->addWidget(buttons);
}

TGLFont MapFontDialog::chosen() const
{
    // QFont carries no colour, so the result joins the face from the font list with the swatch's
    // colour, turned back to stored form.
    return {m_faces->currentFont(), storedColor(pnlFontColor->color())};
}

} // namespace entry
