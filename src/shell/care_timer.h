#pragma once

#include <QString>

namespace shell {

/// The elapsed-time window around a long piece of database care, as that work sees it. The program passes the
/// window; this base, which shows nothing, serves where nobody watches.
class CareTimer
{
public:
    virtual ~CareTimer() = default;

    /// Shows the window for archiving (a backup) or for restoring, and starts the clock.
    virtual void start(bool archiving) { (void)archiving; }
    /// Lets the window repaint while the work goes on.
    virtual void pump() {}
    /// Stops the clock, so that a message about the result shows the time that the work took.
    virtual void stop() {}
    /// Stops the clock and closes the window; with the end message, first says how long it took.
    virtual void finish(bool endMessage) { (void)endMessage; }
};

} // namespace shell
