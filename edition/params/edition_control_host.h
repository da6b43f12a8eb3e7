// What an edition control asks of its edition window beyond the parameters: a free name for a new
// control, the saved copy, the bound sound, the window's offsets and its mouse handlers. The edition
// window implements it; control tests put a fake in its place.
#pragma once

#include <cstdint>
#include <string>

#include "edition/params/edition_params.h"

class EditionWindow;
class TControl;
class TSET;
struct SoundNode;

class EditionControlHost : public EditionParams {
 public:
  // Base followed by the first number from 0 that no control of the window is named.
  virtual std::string NewName(const std::string& base) const = 0;
  // The value of parameter Index in the copy taken when the sound was bound or saved; 0 without.
  virtual std::int32_t GetSavedParam(const TObject* parent, std::int32_t index) const = 0;
  // The bound sound, nullptr without one.
  virtual SoundNode* BoundSound() const = 0;

  virtual std::int16_t PartOffset() const = 0;
  virtual void SetPartOffset(std::int16_t offset) = 0;
  virtual void SetGroupOffset(std::int16_t offset) = 0;
  // The bound sound changed outside SetParam (its stored name): its bank has changes to save.
  virtual void SoundChanged() = 0;
  // Whether the part offset applies to the controls placed directly on the window.
  virtual void SetIsolated(bool isolated) = 0;

  // Points the control's mouse-down, -move, -up and double-click events at the window's handlers.
  virtual void BindMouseEvents(TControl& control) = 0;

  // The window as the bank windows see it, and the type whose layout it was built from.
  virtual EditionWindow& Window() = 0;
  virtual const TSET* WindowBankType() const = 0;
  // Runs the window's activation again (a navigator that opened another sound).
  virtual void Reactivate() = 0;
};
