// An edition window as the core and the bank windows see it. The edition layer's window implements
// it; the bank type's list of layouts and the bank windows only point at it. The names keep clear
// of the form's own (Visible, Close, Caption), so a form can implement it without hiding them.
#pragma once

#include <cstdint>
#include <string>

class BankWindow;
struct SoundNode;

class EditionWindow {
 public:
  virtual ~EditionWindow() = default;

  // The bank window holding the bound sound; nullptr until a bank window binds this window.
  virtual BankWindow* OwnerBank() const = 0;
  virtual void SetOwnerBank(BankWindow* bank) = 0;
  // Binds a sound of the owner bank and refreshes the controls; nullptr unbinds.
  virtual void BindSound(SoundNode* node) = 0;
  virtual SoundNode* BoundSound() const = 0;
  // Brings every control up to date after the bound sound's data changed outside the window (a
  // mixture), as an activation does, without taking a new saved copy. Nothing by default.
  virtual void RefreshControls() {}

  // Added to the parameter index of the window's own controls and of its offset groups.
  virtual std::int16_t PartOffset() const = 0;
  virtual void SetPartOffset(std::int16_t offset) = 0;
  virtual std::int16_t GroupOffset() const = 0;
  virtual void SetGroupOffset(std::int16_t offset) = 0;

  virtual bool EditorShown() const = 0;
  // Shows the window with its system-menu icon only and brings it to the front.
  virtual void ShowEditor() = 0;
  // Closing an edition window only hides it.
  virtual void CloseEditor() = 0;
  virtual std::string EditorCaption() const = 0;
  virtual void SetEditorCaption(const std::string& caption) = 0;

  // Clears and refills the window's navigators: the sounds of the owner bank, or the other
  // edition windows of the window's bank type.
  virtual void RefillNavigators() = 0;
};
