/*
 * Builds the dialog that shows a ConflictQuestion and turns the pressed button, together with the
 * tick box, into a ConflictAnswer. ask() runs it modally and returns m_answer, which the button
 * handlers set before they close the dialog.
 */
#include "exchange/common/ui/conflict_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

namespace exchange {

namespace {

constexpr int textWidth = 480;
// Counted in QString's UTF-16 units: a line of exactly 300 is shown whole, one of 301 as its first
// 300 and an ellipsis.
constexpr int longestShownLine = 300;

QLabel* makeLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Set before the text, so that names and record data containing "<" are shown as they are and
    // not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    // A fixed width lets the wrapped text settle its height, which the dialog's fixed size is then
    // reckoned from.
    label->setFixedWidth(textWidth);
    // An explicitly hidden label stays hidden when the dialog opens and takes no room in the
    // layout.
    if (text.isEmpty())
        label->hide();
    return label;
}

QLayout* layOutTexts(const ConflictQuestion& question)
{
    auto* line =
        makeLabel("LabelLineInfo", question.line.size() > longestShownLine ? question.line.left(longestShownLine) + u'…'
                                                                           : question.line);
    // The tool tip carries the full line even when the label is cut. Conversion escapes the text
    // and makes it rich text, which Qt wraps in a tool tip; plain text would stay on one long
    // line.
    line->setToolTip(Qt::convertFromPlainText(question.line, Qt::WhiteSpaceNormal));
    line->setFrameShape(QFrame::StyledPanel);
    line->setMargin(6);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->addWidget(makeLabel("LabelInfo", question.info));
    texts->addWidget(makeLabel("LabelTableLineInfo", question.lineHeading));
    texts->addWidget(line);
    texts->addWidget(makeLabel("LabelQuestion", question.question));
    return texts;
}

} // namespace

ConflictAnswer TConfirmExpIpmTablesWarningDlg::ask(const ConflictQuestion& question, const QString& caption,
                                                   QWidget* parent)
{
    TConfirmExpIpmTablesWarningDlg dialog(question, parent);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Експорт/імпорт таблиць") : caption);
    // The result of exec() is not needed: if no button was pressed, as with Esc, m_answer still
    // has its initial Cancel.
    dialog.exec();
    return dialog.m_answer;
}

TConfirmExpIpmTablesWarningDlg::TConfirmExpIpmTablesWarningDlg(const ConflictQuestion& question, QWidget* parent)
    : TfrmModal(parent)
{
    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48));

    auto* toAll = new QCheckBox(tr("Давати таку ж відповідь при повторенні цієї ситуації"), this);
    toAll->setObjectName("CheckBoxToAll");
    // When hidden, the box stays unchecked, so the buttons can give only their answers for a
    // single case.
    toAll->setVisible(question.offersAnswerForAll);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [&](const char* name, const QString& text, ConflictAnswer once, ConflictAnswer forAll) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        buttons->addWidget(button);
        // The inner function copies what it needs, because once, forAll and the local pointer
        // toAll are gone by the time a button is clicked.
        connect(button, &QPushButton::clicked, this, [=, this] {
            m_answer = toAll->isChecked() ? forAll : once;
            accept();
        });
        return button;
    };
    addButton("BtnYes", tr("&Так"), ConflictAnswer::Replace, ConflictAnswer::ReplaceAll);
    auto* skip = addButton("BtnNo", tr("Пропуст&ити"), ConflictAnswer::Skip, ConflictAnswer::SkipAll);
    // Both answers are the same, so the tick box makes no difference to cancelling.
    addButton("BtnCancel", tr("&Відмінити"), ConflictAnswer::Cancel, ConflictAnswer::Cancel);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    grid->addLayout(layOutTexts(question), 0, 1);
    grid->addWidget(toAll, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);

    // Default and focus both go to skipping, so a hasty Enter or Space leaves the existing records
    // alone.
    skip->setDefault(true);
    skip->setFocus();
}

} // namespace exchange
