#pragma once

/// From now on a write to a pipe or socket whose reader has gone fails with an error that the writer sees, instead of
/// ending the process. Call it first thing in main(), before any thread starts.
void ignoreBrokenPipes();
