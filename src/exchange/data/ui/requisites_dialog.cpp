#include "exchange/data/ui/requisites_dialog.h"

#include "core/ui/actions.h"
#include "exchange/data/user_requisites.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace exchange {

namespace {

constexpr int largestCode = 9'999'999;

} // namespace

TTrevaskExportProperties::TTrevaskExportProperties(QWidget* parent)
    : TDictionaryEditParent(parent)
    , m_fromFile(new QCheckBox(tr("Використовувати таблицю перекодування ЛПЗ з файлу – ReCodeLPZ.txt")))
{
    setWindowTitle(tr("Реквізити користувача"));
    m_fromFile->setObjectName("FromFile");
    QWidget* codes = makeCodesBox();
    connect(m_fromFile, &QCheckBox::toggled, codes, &QWidget::setDisabled);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(codes);
    layout->addWidget(m_fromFile);
    layout->addWidget(makeOkCancel(this, tr("ОК")));

    const auto requisites = UserRequisites::load();
    for (size_t i = 0; i < m_codes.size(); ++i) {
        m_codes[i]->setValue(int(std::clamp<double>(requisites.levels[i].code, 0, largestCode)));
        m_comments[i]->setText(requisites.levels[i].comment);
    }
    m_fromFile->setChecked(requisites.FromFile);
}

QWidget* TTrevaskExportProperties::makeCodesBox()
{
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Код")), 0, 1);
    grid->addWidget(new QLabel(tr("Коментар")), 0, 2);
    grid->setColumnStretch(2, 1);
    for (int i = 0; i < std::ssize(m_codes); ++i) {
        m_codes[i] = new QSpinBox;
        m_codes[i]->setRange(0, largestCode);
        m_codes[i]->setAlignment(Qt::AlignRight);
        m_comments[i] = new QLineEdit;
        grid->addWidget(new QLabel(UserRequisites::captions()[i]), i + 1, 0);
        grid->addWidget(m_codes[i], i + 1, 1);
        grid->addWidget(m_comments[i], i + 1, 2);
    }
    return box;
}

void TTrevaskExportProperties::accept()
{
    UserRequisites requisites{.FromFile = m_fromFile->isChecked()};
    for (size_t i = 0; i < m_codes.size(); ++i) {
        m_codes[i]->interpretText();
        requisites.levels[i] = {double(m_codes[i]->value()), m_comments[i]->text()};
    }
    requisites.save();
    TDictionaryEditParent::accept();
}

} // namespace exchange
