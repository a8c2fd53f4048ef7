#include "core/run_control.h"

RunControl::RunControl(std::function<void(RunControl&)> onPoll)
    : m_onPoll(std::move(onPoll))
{
}

void RunControl::startProgress(const QString& text, int total)
{
    m_progress = {text, 0, total};
    m_subProgress = {};
    poll();
}

void RunControl::setProgressText(const QString& text)
{
    m_progress.text = text;
    poll();
}

void RunControl::advance(int steps)
{
    m_progress.done += steps;
    poll();
}

void RunControl::startSubProgress(const QString& text, int total)
{
    m_subProgress = {text, 0, total};
    poll();
}

void RunControl::setSubProgressText(const QString& text)
{
    m_subProgress.text = text;
    poll();
}

void RunControl::advanceSub(int steps)
{
    m_subProgress.done += steps;
    poll();
}

bool RunControl::cancelled()
{
    poll();
    return m_cancelled;
}

void RunControl::poll()
{
    if (m_onPoll)
        m_onPoll(*this);
}
