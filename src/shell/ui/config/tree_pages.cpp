/*
 * Builds the settings pages for three trees: how their nodes are sorted, which nodes show a code
 * and where that code stands. A common base stacks the sorting block, the code boxes and the
 * position choice, while the derived constructors make the controls and hand them over. The page
 * with five levels also keeps lists of its combos and boxes, so that its buttons can change them
 * together. The factories at the end pick the captions and settings, and return a new page that
 * they do not keep.
 */
#include "shell/ui/config/config_page.h"
#include "shell/ui/config/config_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace shell {
namespace {

class TreePage : public ConfigPage
{
protected:
    using ConfigPage::ConfigPage;

    // Derived constructors call this last, with finished controls, since it installs the layout of
    // the whole page. The codes layout goes into a titled group here, but order has to arrive as a
    // group box already.
    void layOut(QGroupBox* order, QLayout* codes, Setting<NodeCodePosition> codePosition)
    {
        setLayout(column({order, group(QObject::tr("Показувати код"), codes),
                          choice(codePosition, QObject::tr("Розташування коду"), QObject::tr("Праворуч у дужках"),
                                 QObject::tr("Ліворуч"))}));
    }

    static QString orderTitle() { return QObject::tr("Сортування"); }
};

/// The tree of tables and that of sections: forms, with one level below them.
class FormsTreePage : public TreePage
{
public:
    // Two trees share this class and differ in their settings and in the word for the lower level,
    // so leaf comes from the caller while the upper box is always captioned as the form.
    FormsTreePage(const QString& caption, Setting<TreeOrder> order, Setting<bool> formCode, Setting<bool> leafCode,
                  const QString& leaf, Setting<NodeCodePosition> codePosition)
        : TreePage(caption)
    {
        layOut(choice(order, orderTitle(), QObject::tr("По коду"), QObject::tr("По назві")),
               row({check(formCode, QObject::tr("Форма")), check(leafCode, leaf)}), codePosition);
    }
};

class NetworkTreePage : public TreePage
{
public:
    // addLevel reads m_orderNames and adds rows to m_orderForm, so both are set in the initializer
    // list before the body runs.
    NetworkTreePage()
        : TreePage(QObject::tr("Дерево ЛПЗ"))
        , m_orderNames{QObject::tr("По коду"), QObject::tr("По назві"), QObject::tr("По № п/п")}
        , m_orderForm(new QFormLayout)
    {
        m_orderForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        addLevel(QObject::tr("Область"), SETTING(SortOblLPUTree), SETTING(ShowOblNodeCodeLPUTree));
        addLevel(QObject::tr("Група"), SETTING(SortGrpLPUTree), SETTING(ShowGrpNodeCodeLPUTree));
        addLevel(QObject::tr("Територія"), SETTING(SortTerLPUTree), SETTING(ShowTerNodeCodeLPUTree));
        addLevel(QObject::tr("ЛПЗ"), SETTING(SortLPULPUTree), SETTING(ShowLPUNodeCodeLPUTree));
        addLevel(QObject::tr("Підрозділ"), SETTING(SortPodrLPUTree), SETTING(ShowPodrNodeCodeLPUTree));

        QWidgetList forAll{new QLabel(QObject::tr("Вибрати для всіх сортування:"))};
        // The loop number doubles as the combo index: button SortAll2 carries the third name and
        // calls sortAll(2). It is captured by value because the click comes long after the loop
        // has ended.
        for (int order = 0; order < m_orderNames.size(); ++order)
            forAll << button(QString("SortAll%1").arg(order), m_orderNames[order], [this, order] { sortAll(order); });
        m_orderForm->addRow(row(forAll));

        auto* codes = new QVBoxLayout;
        // Takes the boxes gathered so far, so it has to follow the last addLevel call; a level
        // added below would be missing from this row.
        codes->addLayout(row({m_codes.begin(), m_codes.end()}));
        codes->addLayout(
            row({new QLabel(QObject::tr("Для всіх:")),
                 button("CheckAllBtn", QObject::tr("Відмітити"), [this] { showAllCodes(true); }),
                 button("UncheckAllBtn", QObject::tr("Зняти відмітку"), [this] { showAllCodes(false); })}));
        layOut(group(orderTitle(), m_orderForm), codes, SETTING(NodeCodePositionLPUTree));
    }

private:
    // Appends to both lists, so one index means the same level in each. The caption serves twice,
    // as the label of the sorting row and as the text of the code box.
    void addLevel(const QString& caption, Setting<TreeOrder> order, Setting<bool> code)
    {
        m_orders << indexCombo(order, m_orderNames);
        m_orderForm->addRow(caption, m_orders.last());
        m_codes << check(code, caption);
    }

    void sortAll(int order)
    {
        // as_const keeps the loop from detaching the implicitly shared list.
        for (QComboBox* combo : std::as_const(m_orders))
            combo->setCurrentIndex(order);
    }

    void showAllCodes(bool shown)
    {
        for (QCheckBox* box : std::as_const(m_codes))
            box->setChecked(shown);
    }

    // The order of these names is the order of the combo entries, on which the index passed to
    // sortAll depends.
    QStringList m_orderNames;
    QFormLayout* m_orderForm;
    // Plain pointers for the bulk buttons; the widgets belong to their Qt parents.
    QList<QComboBox*> m_orders;
    QList<QCheckBox*> m_codes;
};

} // namespace

ConfigPage* makeFormsTreePage()
{
    return new FormsTreePage(QObject::tr("Дерево таблиць"), SETTING(SortTableTreeMode),
                             SETTING(ShowFormNodeCodeTableTree), SETTING(ShowTableNodeCodeTableTree),
                             QObject::tr("Таблиця"), SETTING(NodeCodePositionTableTree));
}

ConfigPage* makeSectionsTreePage()
{
    return new FormsTreePage(QObject::tr("Дерево розрізів"), SETTING(SortRozTreeMode), SETTING(ShowFormNodeCodeRozTree),
                             SETTING(ShowRozNodeCodeRozTree), QObject::tr("Розріз"), SETTING(NodeCodePositionRozTree));
}

ConfigPage* makeNetworkTreePage()
{
    return new NetworkTreePage;
}

} // namespace shell
