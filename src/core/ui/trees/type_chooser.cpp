/*
 * Shows a modal list of types read from the database, each with a tick box, and turns the ticks
 * into ids. The constructor loads the rows unticked and wires the grid; choose() and edit() then
 * run the dialog and collect the result through tickedIds(). The table holds the only record of
 * the ticks, while the box for ticking all is a command whose own state merely follows.
 */
#include "core/ui/trees/type_chooser.h"

#include "core/database/connection.h"
#include "core/ui/actions.h"
#include "platform/widgets/grid/grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>

namespace {

// These index the fields of a record, so their order must match both the MemTable definition and
// the values appended in the constructor.
enum Column { Ticked, Id, Name };

} // namespace

TypeChooser::TypeChooser(const QString& caption, const QString& query, const QString& checkAllName, QWidget* parent)
    : TfrmModal(parent)
    , m_types(new MemTable({{"TICKED", FieldType::Boolean}, {"ID", FieldType::Integer}, {"NAME"}}, this))
    , m_grid(new Grid(this))
    , m_checkAll(new QCheckBox(tr("Вибрати всі"), this))
{
    for (const Statement& row : GetReadTransaction().query(query))
        m_types->append({false, row[0].toInt64(), row[1].toString()});

    setWindowTitle(caption);
    m_checkAll->setObjectName(checkAllName);
    m_grid->setTable(m_types);
    m_grid->setColumns({
        {.field = "TICKED", .width = 30, .checkBox = true, .sortable = false},
        {.field = "ID", .title = tr("Код"), .width = 60, .readOnly = true, .sortable = false},
        {.field = "NAME", .title = tr("Назва"), .width = 430, .readOnly = true, .sortable = false},
    });
    m_grid->setEditable(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_checkAll);
    bottom->addWidget(makeOkCancel(this, tr("Прийняти"), tr("Скасувати")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(bottom);
    resize(570, 440);

    // Enter accepts the dialog from inside the grid and Space flips the current row. An empty
    // table is left out because it has no row to flip.
    m_grid->hooks.key = [this](const QKeyEvent& event) {
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            accept();
        else if (event.key() == Qt::Key_Space && !m_types->isEmpty())
            toggleRow(m_types->currentRow());
        else
            return false;
        return true;
    };
    // A changed row clears the box, since it may no longer be true that all are ticked.
    // setChecked() does not emit clicked, so this does not run tickAll() and untick the rows.
    connect(m_types, &MemTable::rowChanged, this, [this] { m_checkAll->setChecked(false); });
    connect(m_checkAll, &QCheckBox::clicked, this, &TypeChooser::tickAll);
}

QList<int> TypeChooser::choose()
{
    return exec() == Accepted ? tickedIds() : QList<int>();
}

QString TypeChooser::edit(const QString& list)
{
    // For "#3, 5" the mark is remembered and cut off, and the parts "3" and " 5" are trimmed
    // before they are compared with the ids. Ids that are not in the table tick nothing, so they
    // are gone from the list once the user accepts.
    const bool negated = list.startsWith(u'#');
    for (const QString& id : list.mid(negated ? 1 : 0).split(u',')) {
        for (int row = 0; row < m_types->rowCount(); ++row) {
            if (m_types->text(row, Id) == id.trimmed())
                m_types->setValue(row, Ticked, true);
        }
    }
    if (exec() != Accepted)
        return list;

    QStringList ids;
    for (const int id : tickedIds())
        ids << QString::number(id);
    return (negated ? QStringLiteral("#") : QString()) + ids.join(u',');
}

QList<int> TypeChooser::tickedIds() const
{
    QList<int> ids;
    for (const MemTable::Record& type : m_types->allRecords()) {
        if (type[Ticked].toBool())
            ids << type[Id].toInt();
    }
    return ids;
}

void TypeChooser::toggleRow(int row)
{
    m_types->setValue(row, Ticked, !m_types->value(row, Ticked).toBool());
}

void TypeChooser::tickAll(bool ticked)
{
    for (int row = 0; row < m_types->rowCount(); ++row)
        m_types->setValue(row, Ticked, ticked);
    // Comes after the loop because the row changes made there clear the box through rowChanged.
    m_checkAll->setChecked(ticked);
}

TSelectLPUType::TSelectLPUType(QWidget* parent)
    : TypeChooser(tr("Вибір типів ЛПЗ"), "select typlpu, nametyp from styplpu order by 1", "CheckAllLPUTypeChB", parent)
{
}

TSelectPodrType::TSelectPodrType(QWidget* parent)
    : TypeChooser(tr("Вибір типів Підрозділів"), "select podrtype, name from spodrtype order by 1",
                  "CheckAllPodrTypeChB", parent)
{
}
