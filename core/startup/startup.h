// StartUp and ShutDown: the settings object and its file, the bank types, the first bank window
// (command line or automatic snapshot) and the error when no bank type exists. Everything that
// belongs to windows is reached through StartUpHost, which the program and tests supply.
#pragma once

#include <string>

class BankWindow;
class MidiPorts;
class SettingsWindows;

inline constexpr const char* kUserBankTypeFile = "PWUSER.INI";
inline constexpr const char* kPackBankTypeFile = "PWPACK.INI";
inline constexpr const char* kOldPackBankTypeFile = "PWPACK.OLD";
inline constexpr const char* kMissingBankTypesMessage = "Files pwuser.ini or pwpack.ini are missing ...";

class StartUpHost {
 public:
  virtual ~StartUpHost() = default;
  virtual SettingsWindows& Windows() = 0;
  virtual MidiPorts& Ports() = 0;
  // A new shown bank window at the cascade position; nullptr when all slots are in use.
  virtual BankWindow* NewBankWindow();
  // Reads the command-line file into Window; raises EFOpenError when it cannot be opened.
  virtual void OpenCommandLineBank(const std::string& fileName, BankWindow* window);
  virtual void LoadSnapshot(const std::string& fileName);
  // The tip of the day, shown modally when tips are enabled.
  virtual void ShowTipOfTheDay() {}
};

// ProgramDir() + "/" + Name; an existing file whose name differs only in case is used instead.
std::string ProgramFile(const std::string& name);

// Creates GlobalSettings and BankTypes and opens the first bank window. Errors that nobody here catches
// (a command-line file that cannot be opened) leave through an exception.
void StartUp(StartUpHost& host);
// Writes the settings file and frees GlobalSettings and BankTypes. False when the settings file could
// not be written (the previous file is kept; an error box says so).
bool ShutDown(StartUpHost& host);
