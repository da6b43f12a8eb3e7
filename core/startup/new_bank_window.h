// New bank windows at the cascade position, and the closing of all of them at exit.
#pragma once

class BankWindow;

// Takes the first free slot, places the window at the cascade position, moves the cascade on and
// shows the window; nullptr when all eight slots are in use.
BankWindow* NewBankWindow();

// The main window's Exit before it closes: saves the automatic snapshot when one is set and no
// bank came from the command line (closing then asks nothing), then closes the bank windows in
// slot order until one refuses. True when every bank window closed.
bool CloseBankWindowsForExit();
