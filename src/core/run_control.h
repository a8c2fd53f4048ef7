#pragma once

#include <QString>
#include <functional>

enum class RunResult { Done, Cancelled, Failed };

/// A question that a run puts to whoever started it; true to go on.
using Confirm = std::function<bool(const QString& question)>;

/// How far a run, or the current step of it, has come.
struct Progress
{
    QString text;
    int done = 0;
    /// 0 when it is not known.
    int total = 0;
};

/// What a long operation tells its progress to and learns of a cancellation from. Used as it is, it only keeps
/// the figures, which serves tests and unattended runs; a window passes a RunGuard. Every call is cheap enough
/// for an inner loop. A run that may stop to ask takes its questions as a parameter beside it, a Confirm or a
/// callback of its own: a window passes one that asks through core/messages.h, a test one that answers.
class RunControl
{
public:
    /// The callback runs at every report and at every look at cancelled().
    explicit RunControl(std::function<void(RunControl&)> onPoll = {});
    virtual ~RunControl() = default;
    Q_DISABLE_COPY_MOVE(RunControl)

    /// Starts counting anew, without a second gauge.
    void startProgress(const QString& text, int total);
    void setProgressText(const QString& text);
    void advance(int steps = 1);

    /// The second gauge, for the parts of one step.
    void startSubProgress(const QString& text, int total);
    void setSubProgressText(const QString& text);
    void advanceSub(int steps = 1);

    /// Lets the window repaint and take input, and says whether the operation is to stop.
    bool cancelled();
    void cancel() { m_cancelled = true; }

    const Progress& progress() const { return m_progress; }
    const Progress& subProgress() const { return m_subProgress; }

protected:
    virtual void poll();

private:
    std::function<void(RunControl&)> m_onPoll;
    Progress m_progress;
    Progress m_subProgress;
    bool m_cancelled = false;
};
