#pragma once

namespace shell {

/// The steps of the start sequence between the log-on and the enabled menu. False when the program has to end. What
/// a step throws passes on, and leaves the later ones undone.
bool prepareForWork();

} // namespace shell
