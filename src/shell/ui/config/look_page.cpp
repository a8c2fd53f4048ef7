/*
 * Sets the look of the tables and trees: stripe colour, fonts, row height and font scaling. The
 * grid fonts live in two FontSample labels, which both show and hold a setting until store()
 * copies it. The stripe colour goes another way: chooseColor() writes it straight into the live
 * settings as a preview, and finish() puts the first colour back if the user did not save. A new
 * tree font size is passed on at once through showTreeFont.
 */
#include "core/ui/grid/grid_settings.h"
#include "shell/ui/config/config_page.h"
#include "shell/ui/config/config_pages.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace shell {
namespace {

constexpr int usualRowHeight = 7;

/// A line of text in a stored font, which keeps the font's name even where this machine shows another.
class FontSample : public QLabel
{
public:
    FontSample(const QString& text, const FontSetting& font)
        : QLabel(text)
    {
        // The width of the text is ignored, so a long sample or a large font does not widen the
        // page.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        display(font);
    }

    const FontSetting& setting() const { return m_font; }

    void choose()
    {
        // The dialog lists installed fonts only, and would start on any other than the one that stands in for ours.
        QFont shown = m_font.font();
        // Swaps the stored family for the one Qt really uses here, which the dialog can list.
        shown.setFamily(QFontInfo(shown).family());
        bool chosen = false;
        QFont picked = QFontDialog::getFont(&chosen, shown, this);
        if (!chosen)
            return;
        // An unchanged family means the user changed something else, so the stored name returns.
        // If a missing font is shown as Arial and just the size is altered, the setting keeps the
        // missing font's name with the new size.
        if (picked.family() == shown.family())
            picked.setFamily(m_font.name);
        m_font.setFont(picked);
        display(m_font);
    }

    // Keeps the charset; fields not named here fall back to their defaults.
    void reset(int size) { display({.name = "Arial", .charset = m_font.charset, .size = size}); }

private:
    void display(const FontSetting& font)
    {
        m_font = font;
        setFont(m_font.font());
    }

    FontSetting m_font;
};

class LookPage : public ConfigPage
{
public:
    explicit LookPage(std::function<void(int)> showTreeFont)
        : ConfigPage(QObject::tr("Розмір шрифтів та зовнішній вигляд"))
        , m_firstColor(get_program_settings().EvenStrColor)
        , m_color(button("EvenStrColor", QObject::tr("Колір"), [this] { chooseColor(); }))
        , m_header(
              new FontSample(QObject::tr("Тест шрифта заголовків стовпців"), get_program_settings().GridHeaderFont))
        , m_data(new FontSample(QObject::tr("Тест шрифта області даних"), get_program_settings().GridDataFont))
        , m_rowHeight(numberCombo(SETTING(GridRowHeight), 3, 20, usualRowHeight))
    {
        QCheckBox* stripes = check(SETTING(EnableEvenStrColor), QObject::tr("Черезрядкове розфарбування:"));
        connect(stripes, &QCheckBox::toggled, m_color, &QWidget::setEnabled);
        // The connection reports later changes only, so the first state is set here.
        m_color->setEnabled(stripes->isChecked());
        showColor();

        // Serves as the fallback, so a size outside the list selects the nearest end: 20 becomes
        // 14 and 6 becomes 8.
        const int nearestSize = std::clamp(get_program_settings().TreeViewFontSize, 8, 14);
        QComboBox* treeFont = numberCombo(SETTING(TreeViewFontSize), 8, 14, nearestSize);
        // Connected after the stored size is selected, so building the page does not call
        // showTreeFont.
        connect(treeFont, &QComboBox::currentTextChanged, this,
                [showTreeFont = std::move(showTreeFont)](const QString& size) { showTreeFont(size.toInt()); });

        setLayout(column({group(QObject::tr("Рядки таблиць"), row({stripes, m_color})),
                          group(QObject::tr("Шрифт дерев"), row({new QLabel(QObject::tr("Розмір шрифта:")), treeFont})),
                          group(QObject::tr("Шрифти таблиць"), gridFonts()),
                          check(SETTING(AutoScaleFont), QObject::tr("Автоматичне збільшення шрифта"))}));
    }

    void store(t_program_settings& settings) const override
    {
        ConfigPage::store(settings);
        settings.GridHeaderFont = m_header->setting();
        settings.GridDataFont = m_data->setting();
    }

    void finish(bool saved) override
    {
        // The colour must be back before applyGridSettings() runs, or the open grids would keep
        // the preview. After saving, the same call brings them the new settings.
        if (!saved)
            get_program_settings().EvenStrColor = m_firstColor;
        applyGridSettings();
    }

private:
    QLayout* gridFonts()
    {
        auto* grid = new QGridLayout;
        grid->addWidget(button("HeaderFontBtn", QObject::tr("Заголовки стовпців..."), [this] { m_header->choose(); }),
                        0, 0);
        grid->addWidget(m_header, 0, 1);
        grid->addWidget(button("DataFontBtn", QObject::tr("Область даних..."), [this] { m_data->choose(); }), 1, 0);
        grid->addWidget(m_data, 1, 1);
        grid->addWidget(new QLabel(QObject::tr("Висота рядка:")), 2, 0);
        grid->addWidget(m_rowHeight, 2, 1, Qt::AlignLeft);
        grid->addWidget(button("DefaultFontsBtn", QObject::tr("По замовчуванню"), [this] { resetFonts(); }), 3, 0);
        grid->setColumnStretch(1, 1);
        return grid;
    }

    void resetFonts()
    {
        // Changes the samples and the combo box but not the settings, so these defaults still wait
        // for saving.
        m_header->reset(7);
        m_data->reset(8);
        // Selects the item with this text, so the usual height has to be among the numbers 3 to 20
        // offered.
        m_rowHeight->setCurrentText(QString::number(usualRowHeight));
    }

    /// The open grids take the colour at once, so that the user sees it before saving.
    void chooseColor()
    {
        // A reference into the live settings: the assignment below is what the swatch and the
        // grids then read, so it must come before both. A cancelled dialog returns an invalid
        // colour and changes nothing.
        QColor& color = get_program_settings().EvenStrColor;
        if (const QColor chosen = QColorDialog::getColor(color, this); chosen.isValid()) {
            color = chosen;
            showColor();
            applyGridSettings();
        }
    }

    void showColor()
    {
        QPixmap swatch(48, 16);
        swatch.fill(get_program_settings().EvenStrColor);
        // Without this the button would shrink the swatch to its default icon size.
        m_color->setIconSize(swatch.size());
        m_color->setIcon(swatch);
    }

    QColor m_firstColor;
    QPushButton* m_color;
    FontSample* m_header;
    FontSample* m_data;
    QComboBox* m_rowHeight;
};

} // namespace

ConfigPage* makeLookPage(std::function<void(int)> showTreeFont)
{
    return new LookPage(std::move(showTreeFont));
}

} // namespace shell
