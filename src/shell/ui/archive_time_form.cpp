#include "shell/ui/archive_time_form.h"

#include "core/messages.h"
#include "core/text.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>

namespace shell {
namespace {

constexpr int pumpIntervalMs = 50;

QLabel* picture(const QString& name, const QString& icon)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setPixmap(QIcon::fromTheme(icon).pixmap(48));
    return label;
}

} // namespace

TArchiveTimeForm::TArchiveTimeForm(QWidget* parent)
    : TfrmModal(parent)
    , LabelTime(new QLabel("00:00:00"))
    , LabelActionName(new QLabel)
    , Label1(new QLabel)
    , ImageB(picture("ImageB", "archive-insert"))
    , ImageR(picture("ImageR", "archive-extract"))
{
    setObjectName("TArchiveTimeForm");
    setWindowModality(Qt::ApplicationModal);
    setCursor(Qt::WaitCursor);
    LabelTime->setObjectName("LabelTime");
    LabelActionName->setObjectName("LabelActionName");
    Label1->setObjectName("Label1");
    QFont large = LabelTime->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    LabelTime->setFont(large);

    auto* layout = new QGridLayout(this);
    layout->addWidget(ImageB, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(ImageR, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(LabelActionName, 0, 1, 1, 2);
    layout->addWidget(Label1, 1, 1);
    layout->addWidget(LabelTime, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TArchiveTimeForm::showTime);
}

void TArchiveTimeForm::start(bool archiving)
{
    ArchiveAction = archiving;
    ImageB->setVisible(archiving);
    ImageR->setVisible(!archiving);
    if (archiving) {
        setWindowTitle(tr("Створення архівної копії БД"));
        LabelActionName->setText(tr("Зачекайте. Виконується архівація бази даних..."));
        Label1->setText(tr("Час архівації:"));
    } else {
        setWindowTitle(tr("Відновлення БД з архівної копії"));
        LabelActionName->setText(tr("Зачекайте. Виконується відновлення бази даних з архівної копії..."));
        Label1->setText(tr("Час операції:"));
    }
    ResetTimer();
    show();
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    RunTimer();
    QApplication::processEvents();
    m_sincePump.start();
}

void TArchiveTimeForm::pump()
{
    if (m_sincePump.isValid() && m_sincePump.elapsed() < pumpIntervalMs)
        return;
    if (!isVisible() && Timing)
        show();
    QApplication::processEvents();
    m_sincePump.start();
}

void TArchiveTimeForm::stop()
{
    StopTimer();
    QApplication::processEvents();
}

void TArchiveTimeForm::finish(bool endMessage)
{
    StopTimer();
    QApplication::processEvents();
    hide();
    if (endMessage)
        ShowInf(tr("Процес закінчено!\nЧас виконання ... ") + elapsedText());
}

void TArchiveTimeForm::ResetTimer()
{
    Timer1.stop();
    Timing = false;
    FreeTime = StopTime = QDateTime::currentDateTime();
    LabelTime->setText("00:00:00");
}

void TArchiveTimeForm::RunTimer()
{
    FreeTime = FreeTime.addMSecs(StopTime.msecsTo(QDateTime::currentDateTime()));
    Timing = true;
    Timer1.start();
}

void TArchiveTimeForm::StopTimer()
{
    if (Timing)
        StopTime = QDateTime::currentDateTime();
    Timing = false;
    Timer1.stop();
    showTime();
}

qint64 TArchiveTimeForm::elapsed() const
{
    return FreeTime.msecsTo(Timing ? QDateTime::currentDateTime() : StopTime);
}

QString TArchiveTimeForm::elapsedText() const
{
    const qint64 ms = elapsed();
    return timeText(QTime(0, 0).addMSecs(int(ms))) + u'.' + QString::number(ms % 1000).rightJustified(3, u'0');
}

void TArchiveTimeForm::showTime()
{
    LabelTime->setText(elapsedText());
}

bool TArchiveTimeForm::FormCloseQuery()
{
    return !Timing;
}

} // namespace shell
