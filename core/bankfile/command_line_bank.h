// The bank file named on the command line, read into the bank window start-up opened for it.
#pragma once

#include <string>

class BankWindow;

// Reads FileName into Window (nothing when Window is nullptr): the record's window state applies,
// Modified ends at 0, and a bank that came back becomes the window's list, its name goes into the
// bank-name edit and the sound grid is shown. The window saves to FileName. True when a bank came
// back; a refused or damaged file leaves the window empty with no file name. A file that cannot be
// opened raises EFOpenError.
bool OpenCommandLineBank(const std::string& fileName, BankWindow* window);
