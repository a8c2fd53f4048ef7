#pragma once

#include <exception>
#include <functional>

/// The program's handler of last resort: logs the failure with the calls that led to it, and tells the user.
void MyExcept(const std::exception& error);

/// Runs the work and passes whatever it throws to MyExcept; false when it threw. Qt's own code does not clean up
/// after an exception, so slots and event handlers that may fail should run under this.
bool runGuarded(const std::function<void()>& work);
