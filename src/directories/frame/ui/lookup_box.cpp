/*
 * Keeps one key and shows it twice, as a code in the edit and as a name in the combo box. A row
 * picked in the list, a typed code and a code brought back by the picker all end in choose(),
 * which sets the key and then emits keyEdited(), while setKey() called from outside stays silent.
 * The combo box holds one item per row of m_rows in the same order, so an index means the same row
 * in both.
 */
#include "directories/frame/ui/lookup_box.h"

#include "core/database/connection.h"
#include "core/database/datasets.h"
#include "core/errors.h"
#include "directories/frame/ui/drop_down.h"
#include "platform/widgets/narrow_combo_box.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace directories {

namespace {

/// A combo box that leaves the showing of its list to its owner.
class NameBox : public NarrowComboBox
{
public:
    explicit NameBox(std::function<void()> showList)
        : m_showList(std::move(showList))
    {
    }

    void showPopup() override
    {
        // dropDown() builds a form whose constructor throws DatabaseError, and an exception must
        // not travel through Qt's event handling.
        runGuarded(m_showList);
        hidePopup();
    }

private:
    std::function<void()> m_showList;
};

} // namespace

LookupBox::LookupBox(Lookup lookup, const QString& name, CodePicker picker, QWidget* parent)
    : QWidget(parent)
    , m_picker(std::move(picker))
    , m_rows(GetReadTransaction())
    , m_code(new QLineEdit)
    , m_names(new NameBox([this] { dropDown(); }))
{
    setObjectName(name);
    m_code->setObjectName("dbe" + name);
    m_code->setReadOnly(true);
    m_code->setFocusPolicy(Qt::NoFocus);
    m_code->setFixedWidth(m_code->fontMetrics().horizontalAdvance(u'0') * 11);
    m_names->setObjectName("lcb" + name);
    setFocusProxy(m_names);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_code);
    layout->addWidget(m_names, 1);
    if (m_picker) {
        auto* button = new QToolButton;
        button->setObjectName("btn" + name);
        button->setText(QStringLiteral("…"));
        button->setToolTip(tr("Вибрати з довідника"));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this] { runGuarded([this] { pick(); }); });
    }

    // Serves changes made without the list, such as by the arrow keys. An index of -1 means that
    // no name is shown, and must not wipe the key.
    connect(m_names, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0)
            choose(m_rows.value(row, m_lookup.keyField));
    });
    // textEdited() is silent on setText(), so setKey() cannot come back here. Typing "ab1" chooses
    // "AB1", which setKey() then writes into the edit.
    connect(m_code, &QLineEdit::textEdited, this, [this](const QString& text) { choose(text.toUpper()); });
    setLookup(std::move(lookup));
}

void LookupBox::setKey(const QVariant& key)
{
    m_key = key;
    if (m_code->text() != cellText(key)) {
        // setText() moves the cursor to the end, which would disturb typing in the middle of a
        // code.
        const int cursor = m_code->cursorPosition();
        m_code->setText(cellText(key));
        m_code->setCursorPosition(cursor);
    }
    showName();
}

void LookupBox::setLookup(Lookup lookup)
{
    m_lookup = std::move(lookup);
    m_rows.setSql(m_lookup.select);
    readRows();
}

void LookupBox::setCodeEditable()
{
    m_code->setReadOnly(false);
    m_code->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_code);
    // The size is known from the rows already read; a size of 0 sets no limit.
    if (m_rows.hasField(m_lookup.keyField) && m_rows.field(m_lookup.keyField).size > 0)
        m_code->setMaxLength(m_rows.field(m_lookup.keyField).size);
}

void LookupBox::pick()
{
    QString code = cellText(m_key);
    m_picker(code);
    // Read before choosing, as the directory may have changed meanwhile and the new code needs its
    // row to show a name.
    readRows();
    if (!code.isEmpty())
        choose(code);
}

void LookupBox::readRows()
{
    OpenDataset(m_rows, m_lookup.parameters);
    if (m_rows.hasField(m_lookup.keyField) && m_rows.field(m_lookup.keyField).isNumber())
        m_code->setAlignment(Qt::AlignRight);
    QStringList names;
    for (int row = 0; row < m_rows.rowCount(); ++row)
        names << m_rows.text(row, m_lookup.nameField);
    {
        // Unblocked, addItems() would make the first row current, and its key would replace the
        // one that is kept.
        const QSignalBlocker quiet(m_names);
        m_names->clear();
        m_names->addItems(names);
    }
    showName();
}

void LookupBox::showName()
{
    const QSignalBlocker quiet(m_names);
    // As a text, so that null finds the row with the empty code.
    m_names->setCurrentIndex(m_rows.find({m_lookup.keyField}, {m_key.isNull() ? QVariant("") : m_key}));
}

void LookupBox::choose(const QVariant& key)
{
    // The key is set first, so that a slot of keyEdited() finds the new one in key().
    setKey(key);
    emit keyEdited(key);
}

void LookupBox::dropDown()
{
    const QRect host(m_names->mapToGlobal(QPoint()), m_names->size());
    Tdrop_down_form_prototype list(m_lookup, this);
    list.setPicksOnClick();
    if (const auto key = list.execute(host, m_key))
        choose(*key);
}

} // namespace directories
