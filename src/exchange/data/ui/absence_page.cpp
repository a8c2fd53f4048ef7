/*
 * Offers seven key parts, each with a tick for whether it counts and a tick that enables a
 * constant for it, beside a read-only grid of results. parts() turns the widgets into
 * AbsenceParts, and show() takes finished rows back; no comparing is done here. A part number from
 * 0 to 6 indexes the check boxes, the captions and the first seven grid columns alike, so their
 * orders must agree. A click on a counting tick empties the results and then shows or hides the
 * matching columns.
 */
#include "exchange/data/ui/absence_page.h"

#include "core/messages.h"
#include "platform/data/mem_table.h"
#include "platform/widgets/grid/grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace exchange {

namespace {

// The first seven entries stand at their part numbers, which countedClicked() relies on. STATTEXT
// comes after them and so is never hidden there. The numeric STAT is kept in the table but gets no
// column.
const QStringList listFields{"FILENAME", "OGOD", "NOMRAZ", "OBL", "NGR", "TER", "NLPU", "STATTEXT"};

} // namespace

// The field order of m_list is also the order in which show() lists the values of a record, so the
// two must change together.
AbsencePage::AbsencePage(QWidget* parent)
    : QWidget(parent)
    , m_listFile(new QLineEdit)
    , m_fileConstant(new QLineEdit)
    , m_list(new MemTable({{"FILENAME", FieldType::Text, 255},
                           {"OGOD", FieldType::Text, 10},
                           {"NOMRAZ", FieldType::Integer},
                           {"OBL", FieldType::Integer},
                           {"NGR", FieldType::Integer},
                           {"TER", FieldType::Integer},
                           {"NLPU", FieldType::Integer},
                           {"STAT", FieldType::Integer},
                           {"STATTEXT", FieldType::Text, 40}},
                          this))
    , m_grid(new Grid)
{
    m_listFile->setObjectName("JvComboEdit1");
    // The name can only be chosen.
    m_listFile->setReadOnly(true);
    auto* browse = new QToolButton;
    browse->setObjectName("JvComboEdit1Button");
    browse->setIcon(QIcon::fromTheme("document-open"));
    browse->setToolTip(tr("Вибір файлу"));
    connect(browse, &QToolButton::clicked, this, [this] { chooseListFile(); });
    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(tr("Файл для порівняння:"));
    fileLabel->setBuddy(browse);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_listFile, 1);
    fileRow->addWidget(browse);

    auto* parts = new QGridLayout;
    // The text is translated with its carriage return still in place and loses it only afterwards,
    // so the lookup key stays whole and the label gets a plain line break.
    parts->addWidget(new QLabel(tr("Врахо-\r\nвувати").remove(u'\r')), 0, 1, Qt::AlignCenter);
    parts->addWidget(new QLabel(tr("Конс-\r\nтанта").remove(u'\r')), 0, 2, Qt::AlignCenter);
    const std::array<QString, 7> captions{tr("Файл:"),  tr("Рік:"),       tr("Розріз:"), tr("Область:"),
                                          tr("Група:"), tr("Територія:"), tr("ЛПЗ:")};
    // Part 0 is the file name and takes a text field; parts 1 to 6 take spin boxes, so
    // m_numbers[0] stays null. The object names count on from fixed numbers: part 2 gets
    // CheckBox16, CheckBox23 and RxSpinEdit3.
    for (int part = 0; part < 7; ++part) {
        m_counted[part] = new QCheckBox;
        m_counted[part]->setObjectName(QString("CheckBox%1").arg(14 + part));
        m_counted[part]->setChecked(true);
        m_counted[part]->setToolTip(tr("Враховувати"));
        // clicked, unlike toggled, is not emitted by setChecked(), so countedClicked() can put a
        // tick back without calling itself again.
        connect(m_counted[part], &QCheckBox::clicked, this, [this, part] { countedClicked(part); });
        m_constant[part] = new QCheckBox;
        m_constant[part]->setObjectName(QString("CheckBox%1").arg(21 + part));
        m_constant[part]->setToolTip(tr("Константа"));
        QWidget* value = nullptr;
        if (part == 0) {
            m_fileConstant->setObjectName("Edit5");
            value = m_fileConstant;
        } else {
            m_numbers[part] = new QSpinBox;
            m_numbers[part]->setObjectName(QString("RxSpinEdit%1").arg(part + 1));
            m_numbers[part]->setRange(0, part == 1 ? 9999 : 99999999);
            value = m_numbers[part];
        }
        // Matches the constant box, which starts unticked; toggled keeps the two in step from then
        // on, also when the box is set by code.
        value->setEnabled(false);
        connect(m_constant[part], &QCheckBox::toggled, value, &QWidget::setEnabled);
        auto* label = new QLabel(captions[part]);
        label->setBuddy(m_counted[part]);
        parts->addWidget(label, part + 1, 0);
        parts->addWidget(m_counted[part], part + 1, 1, Qt::AlignCenter);
        parts->addWidget(m_constant[part], part + 1, 2, Qt::AlignCenter);
        parts->addWidget(value, part + 1, 3);
    }
    // Row 0 holds the headings and rows 1 to 7 the parts; the empty row 8 takes the spare height
    // and keeps them together at the top.
    parts->setRowStretch(8, 1);

    m_grid->setObjectName("DBGridEh3");
    m_grid->setTable(m_list);
    const QStringList titles{tr("Файл"),  tr("Рік"),       tr("Розріз"), tr("Область"),
                             tr("Група"), tr("Територія"), tr("ЛПЗ"),    tr("Статус")};
    QList<GridColumn> columns;
    for (int column = 0; column < listFields.size(); ++column)
        columns.push_back(
            {.field = listFields[column], .title = titles[column], .width = column == 0 ? 110 : 0, .readOnly = true});
    m_grid->setColumns(columns);

    auto* body = new QHBoxLayout;
    body->addLayout(parts);
    body->addWidget(m_grid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(body, 1);
}

QString AbsencePage::listFile() const
{
    return m_listFile->text();
}

void AbsencePage::setListFile(const QString& path)
{
    m_listFile->setText(path);
}

AbsenceParts AbsencePage::parts() const
{
    AbsenceParts parts;
    for (int part = 0; part < 7; ++part) {
        parts.counted[part] = m_counted[part]->isChecked();
        // A ticked constant is handed over even if its part is not counted or the file field is
        // empty. A year of 2024 becomes the text "2024"; without the tick the entry keeps its
        // initial value.
        if (m_constant[part]->isChecked())
            parts.constants[part] = part == 0 ? m_fileConstant->text() : QString::number(m_numbers[part]->value());
    }
    return parts;
}

void AbsencePage::show(const std::vector<AbsenceRow>& rows)
{
    // The copy serves rows(), while the table serves the grid; clear() empties both so that they
    // agree.
    m_rows = rows;
    std::vector<MemTable::Record> records;
    for (const AbsenceRow& row : rows)
        records.push_back(
            {row.fileName, row.year, row.roz, row.obl, row.ngr, row.ter, row.nlpu, int(row.status), row.statusText()});
    m_list->reset(m_list->fields(), std::move(records));
    m_grid->fitColumns();
}

void AbsencePage::clear()
{
    m_rows.clear();
    m_list->clear();
}

// The flags follow the column order of the grid. With only file and year ticked the result is
// true, true, five times false, and true for the status.
std::array<bool, 8> AbsencePage::visibleColumns() const
{
    std::array<bool, 8> visible{};
    for (int part = 0; part < 7; ++part)
        visible[part] = m_counted[part]->isChecked();
    visible[7] = true;
    return visible;
}

void AbsencePage::chooseListFile()
{
    const QString folder = QFileInfo(listFile()).absolutePath();
    // The dialog starts in the folder of the present file if that still exists, and otherwise gets
    // an empty start path. Without a choice the field keeps its text.
    const QString start = !listFile().isEmpty() && QDir(folder).exists() ? folder : QString();
    if (const auto file = chooseFileToOpen(tr("Вибір файлу"), start, "*.xls (*.xls)"))
        setListFile(*file);
}

void AbsencePage::countedClicked(int part)
{
    clear();
    if (std::ranges::none_of(m_counted, [](const QCheckBox* box) { return box->isChecked(); })) {
        // Something must be compared.
        m_counted[part]->setChecked(true);
        // Only the clicked box had changed and it is ticked again, so the columns need no update.
        // The results are gone all the same.
        return;
    }
    for (int column = 0; column < 7; ++column)
        m_grid->setColumnVisible(listFields[column], m_counted[column]->isChecked());
}

} // namespace exchange
