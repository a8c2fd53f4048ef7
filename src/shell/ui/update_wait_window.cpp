/*
 * Lists the progress of updates in a window that is not modal while they run and becomes modal
 * when they end. The work is done by the caller between the calls, so begin() and the line methods
 * process pending events to let the window repaint. finish() blocks until the user closes the
 * window, while abandon() just hides it.
 */
#include "shell/ui/update_wait_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace shell {

TWaitUpdProc::TWaitUpdProc(QWidget* parent)
    : TfrmModal(parent)
    , m_lines(new QListWidget)
    , m_next(new QPushButton(tr("Далі >>")))
{
    setObjectName("WaitUpdProc");
    m_lines->setObjectName("lbLog");
    m_next->setObjectName("btnNext");
    m_next->setEnabled(false);
    connect(m_next, &QPushButton::clicked, this, &QDialog::accept);
    auto* animation = new QProgressBar;
    // An empty range makes Qt show a busy bar; finish() gives it a real range to stop it.
    animation->setRange(0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(animation, 1);
    buttons->addWidget(m_next);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lines, 1);
    layout->addLayout(buttons);
    resize(520, 320);
}

void TWaitUpdProc::begin(const QString& title)
{
    setWindowTitle(title);
    m_lines->clear();
    m_next->setEnabled(false);
    show();
    QApplication::processEvents();
}

void TWaitUpdProc::addLine(const QString& line)
{
    m_lines->addItem(line);
    m_lines->scrollToBottom();
    QApplication::processEvents();
}

void TWaitUpdProc::replaceLastLine(const QString& line)
{
    // An empty list has no last row to change.
    if (m_lines->count() == 0)
        return addLine(line);
    m_lines->item(m_lines->count() - 1)->setText(line);
    QApplication::processEvents();
}

void TWaitUpdProc::finish()
{
    findChild<QProgressBar*>()->setRange(0, 1);
    findChild<QProgressBar*>()->setValue(1);
    m_next->setEnabled(true);
    m_next->setFocus();
    // Qt applies a change of modality only when a window is shown anew, so it is hidden before
    // exec().
    hide();
    exec();
}

void TWaitUpdProc::abandon()
{
    hide();
}

} // namespace shell
