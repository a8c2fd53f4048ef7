/*
 * Runs the whole update from one delayed timer call: it checks the arguments, waits for the
 * program's lock, copies with a progress bar, removes the package and starts the program. All of
 * this happens on the window's own thread, so the waiting loop and the progress callback pump
 * events themselves to keep the window painted.
 */
#include "copier/ui/wait_window.h"

#include "platform/files/file_lock.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

namespace copier {
namespace {

/// Zentrav holds this lock for as long as it runs. A lock that cannot be had within a minute belongs to a copy that
/// hangs, and the update goes on without it.
void waitForZentrav(const QString& programFolder)
{
    QFile lock(programFolder + "/Zentrav.lock");
    // ReadWrite creates a missing lock file; ReadOnly is the fallback where writing is denied. If
    // neither opens, there is nothing to wait on.
    if (!lock.open(QIODevice::ReadWrite) && !lock.open(QIODevice::ReadOnly))
        return;
    QElapsedTimer waited;
    waited.start();
    while (!tryLockFile(lock, FileLock::Exclusive) && waited.elapsed() < 60'000) {
        QApplication::processEvents();
        QThread::msleep(200);
    }
}

} // namespace

TForm1::TForm1(CopyArguments arguments, int delayMs)
    : m_arguments(std::move(arguments))
    , Gauge1(new QProgressBar)
{
    setObjectName("Form1");
    setWindowTitle(tr("Оновлення"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::WaitCursor);
    setFixedSize(334, 60);
    setStyleSheet("QDialog { background-color: rgb(240, 251, 255); border: 1px solid gray; }");
    auto* label = new QLabel(tr("Зачекайте, іде оновлення"));
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignCenter);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setValue(0);
    Gauge1->setFixedWidth(317);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Gauge1, 0, Qt::AlignHCenter);
    QTimer::singleShot(delayMs, this, &TForm1::Timer1Timer);
}

void TForm1::Timer1Timer()
{
    if (!m_arguments.isValid()) {
        QMessageBox::critical(this, tr("Помилка"), tr("Невірно вказано параметри!"));
        reject();
        return;
    }
    waitForZentrav(m_arguments.programFolder);
    UpdateCopy copy(m_arguments);
    m_isOk = copy.run([this](int done, int total) {
        Gauge1->setMaximum(total);
        Gauge1->setValue(done);
        QApplication::processEvents();
    });
    // The window stays on top and could cover the message, so it is hidden first and the message
    // gets no parent.
    hide();
    if (!m_isOk)
        QMessageBox::critical(nullptr, tr("Помилка"), tr("Поновлення програмного комплексу не пройшло!"));
    // Also done after a failed copy: the program starts again with the files that are in place,
    // and only isOk tells the caller.
    QDir(m_arguments.packageFolder).removeRecursively();
    const QString folder = QFileInfo(m_arguments.programFile).absolutePath();
    QDir::setCurrent(folder);
    QProcess::startDetached(m_arguments.programFile, {}, folder);
    accept();
}

} // namespace copier
