#pragma once

#include <sys/types.h>

/// A private Xvfb screen of 1366×768 that DISPLAY points to while the object lives, so that tests running
/// side by side never take the keyboard focus from each other. Throws when Xvfb does not start.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t m_server = 0;
};
