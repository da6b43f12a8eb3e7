// The windows the program creates at start-up, hidden and in a fixed order, and the services
// (message dialog, progress window) that two of them provide to the rest of the program.
#pragma once

#include <memory>

#include "core/settings/settings_file.h"

class TFMenu;
class TFInfos;
class TFHint;
class TFTip;
class TFFirst;
class TFConf;
class TFLog;
class TFMessage;
class TForm;

struct ProgramWindows {
  TFMenu* Menu = nullptr;
  TForm* About = nullptr;
  TFInfos* Infos = nullptr;
  TForm* VirtualKeyboard = nullptr;
  TFHint* Hint = nullptr;
  TFLog* Log = nullptr;  // the MIDI trace: the ports write to it while it is shown
  TFFirst* First = nullptr;
  TFTip* Tip = nullptr;
  TFMessage* Message = nullptr;
  TFConf* Conf = nullptr;
};

// Makes the sound tools' windows (the quadratic mixture, the virtual keyboard), which the edition
// layer builds: the program installs its maker before the windows are created. Until it does,
// windows with the tools' names and sizes only keep their places.
class ToolWindowMaker {
 public:
  virtual ~ToolWindowMaker() = default;
  // Each made through CreateForm, so it is owned by the application and its OnCreate has run.
  virtual TForm* CreateQuad() = 0;
  virtual TForm* CreateVirtualKeyboard() = 0;
};

// Installs the maker and gives back the previous one.
std::unique_ptr<ToolWindowMaker> SetToolWindowMaker(std::unique_ptr<ToolWindowMaker> maker);

// Creates the 19 windows through the application (the first becomes the main window), each's
// creation handler run, and makes FConf and FMessage the program's dialog and progress window.
ProgramWindows CreateProgramWindows();
// Gives the dialog and progress services back to their stand-ins; call before the windows go.
void ReleaseWindowServices();

// The settings file's window fields, kept in the windows that show them.
class ProgramSettingsWindows : public SettingsWindows {
 public:
  explicit ProgramSettingsWindows(const ProgramWindows& windows) : windows_(windows) {}
  WindowSettings Current() const override;
  void Apply(const WindowSettings& settings) override;

 private:
  ProgramWindows windows_;
};
