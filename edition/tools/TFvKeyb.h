// "Virtual keyboard": seven octaves played with the mouse on the program's MIDI output. A press
// sends Note On of the key under the pointer; releasing sends All Notes Off (controller 123) in
// place of a Note Off. It plays on whatever device the output port is set to at that moment.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/classlib/forms/TForm.h"

class TButton;
class TCombobox2;
class TImage;
class TPanel;
class TScrollBar;

class TFvKeyb : public TForm {
 public:
  explicit TFvKeyb(TComponent* owner);
  ~TFvKeyb() override;
  std::string ClassName() const override { return "TFvKeyb"; }

  TCombobox2* Channel = nullptr;
  TScrollBar* Velocity = nullptr;
  // The keys: a panel holding one picture per octave, the pictures disabled so that the panel
  // receives the mouse.
  TPanel* Keyb = nullptr;
  std::array<TImage*, 7> Images{};
  TButton* Allnotesoff = nullptr;
  // The design's name for the button; the form's own Hide() is TControl::Hide().
  TButton* Hide = nullptr;

  void FormCreate(TObject* sender);
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void KeybMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void AllnotesoffClick(TObject* sender);
  void HideClick(TObject* sender);

 private:
  void BuildControls();
  void Send(const std::array<std::uint8_t, 3>& message) const;
  // 0 to 15 for channels 1 to 16.
  int ChannelIndex() const;
};

// The program's keyboard window once it is made; nullptr before and after.
extern TFvKeyb* FvKeyb;
