#include "exchange/data/ui/recoding_page.h"

#include "core/report/report_key.h"
#include "exchange/data/dbf_folder.h"
#include "platform/widgets/check_tree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace exchange {

namespace {

/// The piece of a split key-list line that holds each level's code.
constexpr std::array<int, RecodingPage::Levels> pieceOf{1, 3, 4, 5, 6, 7};

/// One section a form: a click ticks the section and unticks the others of its form. Nothing changes while every
/// section is chosen.
class OneSectionPolicy : public IndependentPolicy
{
public:
    explicit OneSectionPolicy(const QCheckBox& allSections)
        : m_allSections(allSections)
    {
    }

    bool hasBox(const Outline& outline, int node) const override { return outline.depth(node) == 2; }

    void click(CheckStates& states, int node, Qt::KeyboardModifiers) const override
    {
        if (m_allSections.isChecked() || states.outline().depth(node) != 2)
            return;
        for (const int sibling : states.outline().children(states.outline().parent(node)))
            mark(states, sibling, false);
        mark(states, node, true);
        settlePath(states, node);
    }

private:
    const QCheckBox& m_allSections;
};

} // namespace

RecodingPage::RecodingPage(QWidget* parent)
    : QWidget(parent)
    , m_sections(new CheckTree)
    , m_allSections(new QCheckBox)
{
    m_sections->setObjectName("RozTreeView");
    m_sections->setPolicy(std::make_unique<OneSectionPolicy>(*m_allSections));
    connect(m_sections, &CheckTree::checksChanged, this, [this] { refillFrom(Year); });
    m_allSections->setObjectName("CheckBox3");
    m_allSections->setToolTip(tr("Для всіх"));
    connect(m_allSections, &QCheckBox::toggled, this, [this] {
        fillSections();
        refillFrom(Year);
    });

    auto* currentBox = new QGroupBox(tr("Поточні ключі"));
    auto* currentGrid = new QGridLayout(currentBox);
    currentGrid->addWidget(new QLabel(tr("Для всіх")), 0, 3);
    const std::array<QString, Levels> captions{tr("Рік:"),       tr("Область:"), tr("Група:"),
                                               tr("Територія:"), tr("ЛПЗ:"),     tr("Підрозділ:")};
    for (int level = 0; level < Levels; ++level) {
        const int row = level == 0 ? 1 : level + 2;
        m_current[level] = new QComboBox;
        m_current[level]->setMinimumContentsLength(8);
        m_all[level] = new QCheckBox;
        m_all[level]->setToolTip(tr("Для всіх"));
        currentGrid->addWidget(new QLabel(captions[level]), row, 0);
        currentGrid->addWidget(m_current[level], row, 1);
        if (level != Year) {
            m_names[level] = new QLineEdit;
            m_names[level]->setReadOnly(true);
            currentGrid->addWidget(m_names[level], row, 2);
        }
        currentGrid->addWidget(m_all[level], row, 3);
        connect(m_current[level], &QComboBox::currentIndexChanged, this, [this, level] {
            showName(level);
            refillFrom(level + 1);
        });
        connect(m_all[level], &QCheckBox::toggled, this, [this, level] { refillFrom(level); });
    }
    currentGrid->addWidget(new QLabel(tr("Розріз:")), 2, 0);
    currentGrid->addWidget(new QLabel(tr("відмічений в дереві розрізів")), 2, 1, 1, 2);
    currentGrid->addWidget(m_allSections, 2, 3);
    currentGrid->setColumnStretch(2, 1);

    auto* newBox = new QGroupBox(tr("Нові ключі"));
    auto* newGrid = new QGridLayout(newBox);
    const std::array<QString, 7> keyCaptions{tr("Рік:"),       tr("Розріз:"), tr("Область:"),  tr("Група:"),
                                             tr("Територія:"), tr("ЛПЗ:"),    tr("Підрозділ:")};
    for (int key = 0; key < 7; ++key) {
        m_recodes[key] = new QCheckBox(keyCaptions[key]);
        m_recodes[key]->setToolTip(tr("Перекодувати"));
        m_newCodes[key] = new QSpinBox;
        m_newCodes[key]->setRange(0, key == 0 ? 9999 : 99999999);
        newGrid->addWidget(m_recodes[key], key, 0);
        newGrid->addWidget(m_newCodes[key], key, 1);
    }
    newGrid->setColumnStretch(2, 1);

    auto* recode = new QPushButton(QIcon::fromTheme("document-edit"), tr("Перекодувати"));
    recode->setObjectName("BitBtn1");
    connect(recode, &QPushButton::clicked, this, &RecodingPage::recodeRequested);

    auto* sectionsBox = new QGroupBox(tr("Розрізи"));
    auto* sectionsLayout = new QVBoxLayout(sectionsBox);
    sectionsLayout->addWidget(m_sections);
    auto* keys = new QVBoxLayout;
    keys->addWidget(currentBox);
    keys->addWidget(newBox);
    keys->addWidget(recode, 0, Qt::AlignRight);
    keys->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sectionsBox, 1);
    layout->addLayout(keys, 2);
    refillFrom(Year);
}

void RecodingPage::refresh(const std::vector<TickedForm>& forms, const QStringList& keyList, const NetworkNames* names)
{
    m_forms = forms;
    m_keyList = keyList;
    m_networkNames = names;
    fillSections();
    refillFrom(Year);
}

void RecodingPage::fillSections()
{
    const QSignalBlocker quiet(m_sections);
    Outline outline;
    m_formOf = {-1};
    m_sectionOf = {QString()};
    const int top = outline.add(Outline::None, tr("Розрізи"));
    std::vector<int> chosen;
    for (int form = 0; form < int(m_forms.size()); ++form) {
        const int node = outline.add(top, m_forms[form].code);
        m_formOf.push_back(form);
        m_sectionOf.push_back({});
        QStringList codes;
        for (const QString& line : m_keyList) {
            const QStringList pieces = line.split(u'|');
            if (pieces.size() > 2 && m_forms[form].files.contains(pieces[0]) && !codes.contains(pieces[2]))
                codes << pieces[2];
        }
        codes.sort();
        for (const QString& code : codes) {
            QString caption = code;
            if (m_networkNames) {
                ReportKey key;
                key.roz = code.toInt();
                // The own code of the form: an indicator form finds names only under its own code here.
                const QString name =
                    key.roz == 0 ? QString() : m_networkNames->of("F" + m_forms[form].code.mid(1), key)[0];
                if (m_forms[form].code.startsWith(u'F') && !name.isEmpty() && name != NetworkNames::missing())
                    caption += " - " + name;
            }
            const int section = outline.add(node, caption);
            m_formOf.push_back(form);
            m_sectionOf.push_back(code);
            if (m_allSections->isChecked() || outline.children(node).size() == 1)
                chosen.push_back(section);
        }
    }
    m_sections->setOutline(std::move(outline));
    m_sections->setPolicy(std::make_unique<OneSectionPolicy>(*m_allSections));
    m_sections->checkOnly(chosen);
    m_sections->expandAll();
}

std::vector<QStringList> RecodingPage::selectedKeys() const
{
    std::vector<QStringList> keys;
    const Outline& outline = m_sections->outline();
    for (const QString& line : m_keyList) {
        const QStringList pieces = line.split(u'|');
        if (pieces.size() < 7)
            continue;
        for (const int node : outline.nodesAtDepth(2)) {
            if (m_sections->isChecked(node) && m_sectionOf[node] == pieces[2]
                && m_forms[m_formOf[node]].files.contains(pieces[0])) {
                keys.push_back(pieces);
                break;
            }
        }
    }
    return keys;
}

void RecodingPage::refillFrom(int first)
{
    if (first >= Levels)
        return;
    const std::vector<QStringList> keys = selectedKeys();
    const std::array<QString, Levels> allTexts{tr("- Всі роки"),      tr("- Всі області"), tr("- Всі групи"),
                                               tr("- Всі території"), tr("- Всі ЛПЗ"),     tr("- Всі Підрозділи")};
    for (int level = first; level < Levels; ++level) {
        const QSignalBlocker quietBox(m_all[level]);
        const QSignalBlocker quietList(m_current[level]);
        // All regions force all groups, and so on down to facilities; all territories or facilities force all
        // sub-divisions.
        const bool forced = level >= Group && m_all[level - 1]->isChecked() && level - 1 != Year;
        if (forced)
            m_all[level]->setChecked(true);
        m_all[level]->setEnabled(!forced);
        m_current[level]->clear();
        if (m_all[level]->isChecked()) {
            m_current[level]->addItem(allTexts[level]);
            m_current[level]->setEnabled(false);
        } else {
            QStringList values;
            for (const QStringList& key : keys) {
                if (key.size() <= pieceOf[level])
                    continue;
                bool passes = true;
                for (int above = 0; above < level && passes; ++above)
                    passes = m_all[above]->isChecked() || key[pieceOf[above]] == m_current[above]->currentText();
                if (passes && !values.contains(key[pieceOf[level]]))
                    values << key[pieceOf[level]];
            }
            values.sort();
            m_current[level]->addItems(values);
            m_current[level]->setEnabled(true);
        }
        showName(level);
    }
}

void RecodingPage::showName(int level)
{
    if (level >= Levels || !m_names[level])
        return;
    m_names[level]->clear();
    if (!m_networkNames)
        return;
    ReportKey key;
    std::array<int*, Levels> codes{&key.ogod, &key.obl, &key.ngr, &key.ter, &key.nlpu, &key.npodrazd};
    for (int above = Region; above <= level; ++above) {
        if (m_all[above]->isChecked() || m_current[above]->count() == 0)
            return;
        *codes[above] = m_current[above]->currentText().toInt();
    }
    m_names[level]->setText(m_networkNames->of({}, key)[level]);
}

std::vector<RecodingForm> RecodingPage::recodingForms() const
{
    std::vector<RecodingForm> forms;
    const Outline& outline = m_sections->outline();
    for (const int node : outline.nodesAtDepth(1)) {
        RecodingForm form{m_forms[m_formOf[node]].code, m_forms[m_formOf[node]].files, {}};
        for (const int section : outline.children(node)) {
            if (m_sections->isChecked(section)) {
                form.section = m_sectionOf[section].toInt();
                break;
            }
        }
        forms.push_back(form);
    }
    return forms;
}

RecodingRequest RecodingPage::request() const
{
    RecodingRequest request;
    constexpr std::array<int, Levels> keyOf{0, 2, 3, 4, 5, 6};
    for (int level = 0; level < Levels; ++level) {
        if (!m_all[level]->isChecked()) {
            // An empty list has no rows to offer: a code no row bears recodes nothing.
            bool valid = false;
            const int code = m_current[level]->currentText().toInt(&valid);
            request.current[keyOf[level]] = valid ? code : -1;
        }
    }
    if (!m_allSections->isChecked())
        request.current[1] = 0;
    for (int key = 0; key < 7; ++key) {
        if (m_recodes[key]->isChecked())
            request.recodeTo[key] = m_newCodes[key]->value();
    }
    return request;
}

bool RecodingPage::recodesAnything() const
{
    return std::ranges::any_of(m_recodes, [](const QCheckBox* box) { return box->isChecked(); });
}

} // namespace exchange
