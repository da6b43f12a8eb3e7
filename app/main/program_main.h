// The program's main block: windows, start-up, the message loop and shutdown.
#pragma once

struct ProgramOptions {
  // Closes the main window as soon as the message loop runs (for tests that start the program).
  bool QuitAfterStart = false;
};

// Returns the exit code: 0 after a normal run (also when no bank type was found), 1 when an
// error left start-up (the error box has shown it; the settings file is not written).
int ProgramMain(int argc, char** argv, const ProgramOptions& options = {});
