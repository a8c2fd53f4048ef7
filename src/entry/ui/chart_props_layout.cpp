/*
 * Builds the four tabs of the dialog and connects their controls to the tuner. Small helpers put
 * widgets into grids, titled groups and two-column pages; spin() and fontButton() make a control
 * together with its connection, and pointers to members tell them which setting to read or write.
 * Controls that write settings through a signal which also fires when code sets the value check
 * isLoaded() first, so that filling the dialog does not write back to the chart. Radio and push
 * buttons use clicked, which setChecked() does not fire, and need no such check.
 */
#include "entry/ui/chart_props.h"

#include "office/ui/protocol_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace entry {
namespace {

// setLayout() makes the box the parent of the widgets in the layout, which are created without
// one, so they are deleted with the dialog.
QGroupBox* group(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

QGridLayout* grid()
{
    auto* layout = new QGridLayout;
    // Column 1 holds the controls and takes the spare width; captions and the extra buttons keep
    // theirs.
    layout->setColumnStretch(1, 1);
    return layout;
}

void addRow(QGridLayout* layout, const QString& caption, QWidget* control, QWidget* more = nullptr)
{
    // A new grid already counts one row, so the first call fills row 1. Row 0 stays free for
    // widgets placed by hand, such as the series list or the legend check box.
    const int row = layout->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    layout->addWidget(label, row, 0);
    layout->addWidget(control, row, 1);
    if (more)
        layout->addWidget(more, row, 2);
}

// Two columns of equal width. The stretch at the bottom keeps the groups at the top, and an empty
// list still takes its half, so a page with one group does not spread over the full width.
QWidget* page(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right)
{
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    for (const auto& side : {left, right}) {
        auto* column = new QVBoxLayout;
        for (QWidget* widget : side)
            column->addWidget(widget);
        column->addStretch();
        columns->addLayout(column, 1);
    }
    return page;
}

} // namespace

TChartProps::TChartProps(TDBChartTuner& tuner, QWidget* parent)
    : LiveEditDialog(parent)
    , FEditDBChartTuner(tuner)
{
    setObjectName("TChartProps");
    setWindowTitle(tr("Параметри графіка"));
    // Only the widgets are made here; their values come with fill().
    layOut();
}

void TChartProps::layOut()
{
    auto* pages = new QTabWidget;
    pages->setObjectName("Pages");
    pages->addTab(makeViewPage(), tr("Вид"));
    pages->addTab(makeAxesPage(), tr("Вісі"));
    pages->addTab(makeLegendPage(), tr("Легенда"));
    pages->addTab(makeMarksPage(), tr("Підписи даних"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons());
    // seRotation exists only once makeViewPage() has run.
    seRotation->setFocus();
}

// A typed value passes the loading check, then clampShown() unless the caller turned it off, and
// is rounded last, since the setters take int. lround() takes halves away from zero: 2.5 gives 3
// and -2.5 gives -3. The widest limit the callers pass, 999999999, fits a 32-bit int.
LimitedSpinBox* TChartProps::spin(const char* name, double lower, double upper, void (TDBChartTuner::*set)(int),
                                  bool clamps)
{
    auto* box = new LimitedSpinBox(name, lower, upper);
    box->setMinimumWidth(90);
    box->setMaximumWidth(140);
    connect(box, &LimitedSpinBox::typed, this, [this, box, set, clamps](double value) {
        if (!isLoaded())
            return;
        if (clamps)
            value = box->clampShown(value);
        (FEditDBChartTuner.*set)(int(std::lround(value)));
    });
    return box;
}

QPushButton* TChartProps::fontButton(const char* name, ChartFont ChartSettings::*font,
                                     void (TDBChartTuner::*set)(const ChartFont&))
{
    auto* button = new QPushButton(tr("Вибрати..."));
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, font, set] {
        // The current font is read at the click, so the dialog starts from what the chart has now.
        // QFont carries no colour, so the old colour is joined to the new font.
        const ChartFont& current = FEditDBChartTuner.look().*font;
        if (const std::optional<QFont> chosen = office::askForFont(this, current.font()))
            (FEditDBChartTuner.*set)(ChartFont::of(*chosen, current.color));
    });
    return button;
}

QWidget* TChartProps::makeViewPage()
{
    QGridLayout* angles = grid();
    // Elevation tilts the chart about the X axis and rotation turns it about the Y axis, so each
    // caption names the axis of the turn.
    seElevation = spin("seElevation", -90, 90, &TDBChartTuner::setElevation);
    seRotation = spin("seRotation", -90, 90, &TDBChartTuner::setRotation);
    addRow(angles, tr("Вісь X"), seElevation);
    addRow(angles, tr("Вісь Y"), seRotation);

    QGridLayout* zoom = grid();
    seZoom = spin("seZoom", 0, 9999999, &TDBChartTuner::setZoom);
    addRow(zoom, tr("Масштаб"), seZoom);
    seSpacing = spin("seSpacing", 1, 9999999, &TDBChartTuner::setSpacing);
    addRow(zoom, tr("Об'єм"), seSpacing);

    auto* orientation = new QHBoxLayout;
    rbPortrait = new QRadioButton(tr("Книжна"));
    rbPortrait->setObjectName("rbPortrait");
    rbLandscape = new QRadioButton(tr("Альбомна"));
    rbLandscape->setObjectName("rbLandscape");
    orientation->addWidget(rbPortrait);
    orientation->addWidget(rbLandscape);
    // The captured button tells the two handlers apart. The buttons exclude each other because
    // they share a parent; group() gives them a box of their own, without which the background's
    // radio buttons would join them.
    for (QRadioButton* button : {rbPortrait, rbLandscape}) {
        connect(button, &QRadioButton::clicked, this, [this, button] {
            FEditDBChartTuner.setOrientation(button == rbPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
        });
    }

    // The boxes stand as the margins do around a page: top and bottom in the middle column, left
    // and right at the sides of the middle row.
    auto* margins = new QGridLayout;
    seTMargin = spin("seTMargin", 0, 9999, &TDBChartTuner::setTMargin);
    seLMargin = spin("seLMargin", 0, 9999, &TDBChartTuner::setLMargin);
    seRMargin = spin("seRMargin", 0, 9999, &TDBChartTuner::setRMargin);
    seBMargin = spin("seBMargin", 0, 9999, &TDBChartTuner::setBMargin);
    margins->addWidget(seTMargin, 0, 1);
    margins->addWidget(seLMargin, 1, 0);
    margins->addWidget(seRMargin, 1, 2);
    margins->addWidget(seBMargin, 2, 1);

    auto* caption = new QVBoxLayout;
    memChartCaption = new QPlainTextEdit;
    memChartCaption->setObjectName("memChartCaption");
    // Otherwise Tab would go into the caption as a character instead of moving to the next
    // control.
    memChartCaption->setTabChangesFocus(true);
    memChartCaption->setMaximumHeight(60);
    connect(memChartCaption, &QPlainTextEdit::textChanged, this, [this] {
        if (isLoaded())
            FEditDBChartTuner.setChartCaption(memChartCaption->toPlainText());
    });
    caption->addWidget(memChartCaption);
    QGridLayout* captionFont = grid();
    addRow(captionFont, tr("Шрифт"),
           fontButton("btnChartCaptionFont", &ChartSettings::ChartCaptionFont, &TDBChartTuner::setChartCaptionFont));
    caption->addLayout(captionFont);

    QGridLayout* series = grid();
    cbSeriesColor = new QComboBox;
    cbSeriesColor->setObjectName("cbSeriesColor");
    // No loading check here: the slot shows the selected series and sends nothing to the tuner
    // itself, so it may run while fill() rebuilds the list.
    connect(cbSeriesColor, &QComboBox::currentIndexChanged, this, [this] { showSeriesColor(); });
    pnlSeriesColor = new ColorSwatch("pnlSeriesColor");
    connect(pnlSeriesColor, &QPushButton::clicked, this, [this] { chooseSeriesColor(); });
    // Not made with spin(), whose setters take just the value: this one also needs the series that
    // is selected in the list.
    seLineWidth = new LimitedSpinBox("seLineWidth", 1, 10);
    seLineWidth->setMaximumWidth(140);
    connect(seLineWidth, &LimitedSpinBox::typed, this, [this](double value) {
        // The index is -1 while the list is empty, and m_series has no such place.
        if (isLoaded() && cbSeriesColor->currentIndex() >= 0)
            FEditDBChartTuner.UpdateSeriesLineWidth(m_series[size_t(cbSeriesColor->currentIndex())],
                                                    int(std::lround(seLineWidth->clampShown(value))));
    });
    series->addWidget(cbSeriesColor, 0, 0, 1, 2);
    series->addWidget(pnlSeriesColor, 0, 2);
    addRow(series, tr("Товщина ліній"), seLineWidth);

    QGridLayout* background = grid();
    rbBgColor = new QRadioButton(tr("Колір"));
    rbBgColor->setObjectName("rbBgColor");
    rbBgImageFileName = new QRadioButton(tr("Зображення"));
    rbBgImageFileName->setObjectName("rbBgImageFileName");
    rbGradient = new QRadioButton(tr("Градієнт"));
    rbGradient->setObjectName("rbGradient");
    pnlBgColor = new ColorSwatch("pnlBgColor");
    cedBgImageFileName = new QLineEdit;
    cedBgImageFileName->setObjectName("cedBgImageFileName");
    // The text is changed through the file dialog, so no half-typed path reaches the tuner.
    cedBgImageFileName->setReadOnly(true);
    auto* browse = new QToolButton;
    browse->setObjectName("cedBgImageFileNameButton");
    browse->setText("...");
    browse->setToolTip(tr("Вибрати файл зображення"));
    pnlGradientStartColor = new ColorSwatch("pnlGradientStartColor");
    pnlGradientEndColor = new ColorSwatch("pnlGradientEndColor");
    background->addWidget(rbBgColor, 0, 0);
    background->addWidget(pnlBgColor, 0, 1, Qt::AlignLeft);
    background->addWidget(rbBgImageFileName, 1, 0);
    background->addWidget(cedBgImageFileName, 1, 1);
    background->addWidget(browse, 1, 2);
    background->addWidget(rbGradient, 2, 0);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(tr("Початок")));
    ends->addWidget(pnlGradientStartColor);
    ends->addWidget(new QLabel(tr("Кінець")));
    ends->addWidget(pnlGradientEndColor);
    ends->addStretch();
    background->addLayout(ends, 2, 1, 1, 2);

    // The order gives the BgType values, 0 colour, 1 picture, 2 gradient, and has to match the
    // array in showBackground().
    const std::array kinds{rbBgColor, rbBgImageFileName, rbGradient};
    for (int type = 0; type < int(kinds.size()); ++type) {
        connect(kinds[size_t(type)], &QRadioButton::clicked, this, [this, type] {
            FEditDBChartTuner.setBgType(type);
            // Reads the type back, since setBgType() falls back to 0 when the picture cannot be
            // loaded: choosing the picture then ends with the colour button checked.
            showBackground();
        });
    }
    connect(pnlBgColor, &QPushButton::clicked, this,
            [this] { chooseBackgroundColor(pnlBgColor, &ChartSettings::BgColor, &TDBChartTuner::setBgColor); });
    connect(pnlGradientStartColor, &QPushButton::clicked, this, [this] {
        chooseBackgroundColor(pnlGradientStartColor, &ChartSettings::BgGradientStartColor,
                              &TDBChartTuner::setBgGradientStartColor);
    });
    connect(pnlGradientEndColor, &QPushButton::clicked, this, [this] {
        chooseBackgroundColor(pnlGradientEndColor, &ChartSettings::BgGradientEndColor,
                              &TDBChartTuner::setBgGradientEndColor);
    });
    connect(browse, &QToolButton::clicked, this, [this] { chooseBackgroundPicture(); });

    return page({group(tr("Кути огляду"), angles), group(tr("Масштаб"), zoom), group(tr("Орієнтація"), orientation),
                 group(tr("Поля"), margins)},
                {group(tr("Назва графіка"), caption), group(tr("Графіки"), series), group(tr("Фон"), background)});
}

QWidget* TChartProps::makeAxesPage()
{
    QGridLayout* captions = grid();
    edXCaption = new QLineEdit;
    edXCaption->setObjectName("edXCaption");
    edYCaption = new QLineEdit;
    edYCaption->setObjectName("edYCaption");
    connect(edXCaption, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (isLoaded())
            FEditDBChartTuner.setXCaption(text);
    });
    connect(edYCaption, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (isLoaded())
            FEditDBChartTuner.setYCaption(text);
    });
    addRow(captions, tr("Вісь X"), edXCaption,
           fontButton("btnXCaptionFont", &ChartSettings::XCaptionFont, &TDBChartTuner::setXCaptionFont));
    addRow(captions, tr("Вісь Y"), edYCaption,
           fontButton("btnYCaptionFont", &ChartSettings::YCaptionFont, &TDBChartTuner::setYCaptionFont));

    QGridLayout* bottom = grid();
    seBottomAxisLabelsAngle = spin("seBottomAxisLabelsAngle", 0, 360, &TDBChartTuner::setBottomAxisLabelsAngle);
    // The arrows go by right angles, 0, 90, 180, 270, 360; other whole angles can still be typed.
    seBottomAxisLabelsAngle->setSingleStep(90);
    addRow(bottom, tr("Кут"), seBottomAxisLabelsAngle);
    addRow(bottom, tr("Шрифт"),
           fontButton("btnBottomAxisLabelsFont", &ChartSettings::BottomAxisLabelsFont,
                      &TDBChartTuner::setBottomAxisLabelsFont));

    QGridLayout* left = grid();
    seLeftAxisLabelsAngle = spin("seLeftAxisLabelsAngle", 0, 360, &TDBChartTuner::setLeftAxisLabelsAngle);
    seLeftAxisLabelsAngle->setSingleStep(90);
    addRow(left, tr("Кут"), seLeftAxisLabelsAngle);
    addRow(
        left, tr("Шрифт"),
        fontButton("btnLeftAxisLabelsFont", &ChartSettings::LeftAxisLabelsFont, &TDBChartTuner::setLeftAxisLabelsFont));

    QGridLayout* limits = grid();
    // Made apart from spin(): 9999999999 is beyond a 32-bit int, and a change of one limit also
    // moves the bound of the other. The ranges here are the widest; fill() narrows them to the
    // axis.
    seMax = new LimitedSpinBox("seMax", 0, 9999999999);
    seMin = new LimitedSpinBox("seMin", -9999999999, 9999999999);
    for (LimitedSpinBox* box : {seMax, seMin}) {
        box->setMinimumWidth(120);
        box->setMaximumWidth(160);
    }
    connect(seMax, &LimitedSpinBox::typed, this, [this](double value) { takeMax(value); });
    connect(seMin, &LimitedSpinBox::typed, this, [this](double value) { takeMin(value); });
    auto* detectMax = new QPushButton(tr("Визначити"));
    detectMax->setObjectName("btnDetectMax");
    auto* detectMin = new QPushButton(tr("Визначити"));
    detectMin->setObjectName("btnDetectMin");
    connect(detectMax, &QPushButton::clicked, this, [this] {
        FEditDBChartTuner.DetectMax();
        // Shown from the look and not from the data: if the axis refuses the detected value, the
        // box shows the maximum still in force.
        seMax->show(FEditDBChartTuner.look().Max);
    });
    connect(detectMin, &QPushButton::clicked, this, [this] {
        FEditDBChartTuner.DetectMin();
        seMin->show(FEditDBChartTuner.look().Min);
    });
    addRow(limits, tr("Максимум"), seMax, detectMax);
    addRow(limits, tr("Мінімум"), seMin, detectMin);
    seYDetalization = spin("seYDetalization", 0, 999999999, &TDBChartTuner::setYDetalization, false);
    addRow(limits, tr("Деталізація"), seYDetalization);

    QGridLayout* gridLines = grid();
    seGridWidth = spin("seGridWidth", 1, 10, &TDBChartTuner::setGridWidth, false);
    addRow(gridLines, tr("Товщина"), seGridWidth);

    return page({group(tr("Підписи"), captions), group(tr("Значення по вісі X"), bottom),
                 group(tr("Значення по вісі Y"), left)},
                {group(tr("Вісь Y"), limits), group(tr("Сітка"), gridLines)});
}

QWidget* TChartProps::makeLegendPage()
{
    QGridLayout* legend = grid();
    cbShowLegend = new QCheckBox(tr("Показувати легенду"));
    cbShowLegend->setObjectName("cbShowLegend");
    connect(cbShowLegend, &QCheckBox::toggled, this, [this](bool shown) {
        if (isLoaded())
            FEditDBChartTuner.setShowLegend(shown);
    });
    legend->addWidget(cbShowLegend, 0, 0, 1, 2);
    cbLegendAlignment = new QComboBox;
    cbLegendAlignment->setObjectName("cbLegendAlignment");
    cbLegendAlignment->addItems(legendAlignmentNames());
    // The index becomes the enum value, so legendAlignmentNames() has to list the names in the
    // order of LegendAlignment. The connection is made after addItems(), whose first item would
    // otherwise fire it; -1 means no selection.
    connect(cbLegendAlignment, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (isLoaded() && index >= 0)
            FEditDBChartTuner.setLegendAlignment(LegendAlignment(index));
    });
    addRow(legend, tr("Положення"), cbLegendAlignment);
    addRow(legend, tr("Шрифт"), fontButton("btnLegendFont", &ChartSettings::LegendFont, &TDBChartTuner::setLegendFont));
    seLegendOffset = spin("seLegendOffset", 0, 9999999, &TDBChartTuner::setLegendOffset, false);
    addRow(legend, tr("Відступ"), seLegendOffset);
    return page({group(tr("Легенда"), legend)}, {});
}

// Neither check box enables or disables the other, so the choice of background is kept while the
// marks are hidden.
QWidget* TChartProps::makeMarksPage()
{
    auto* marks = new QVBoxLayout;
    cbShowMarks = new QCheckBox(tr("Показувати підписи даних"));
    cbShowMarks->setObjectName("cbShowMarks");
    cbMarksBg = new QCheckBox(tr("Показувати фон підписів"));
    cbMarksBg->setObjectName("cbMarksBg");
    connect(cbShowMarks, &QCheckBox::toggled, this, [this](bool shown) {
        if (isLoaded())
            FEditDBChartTuner.setShowMarks(shown);
    });
    connect(cbMarksBg, &QCheckBox::toggled, this, [this](bool shown) {
        if (isLoaded())
            FEditDBChartTuner.setMarksBg(shown);
    });
    marks->addWidget(cbShowMarks);
    marks->addWidget(cbMarksBg);
    return page({group(tr("Підписи даних"), marks)}, {});
}

} // namespace entry
