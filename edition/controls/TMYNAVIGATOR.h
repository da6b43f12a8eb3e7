// Jumps to another edition window of the sound's type (NavType 0) or to another sound of the bank
// (NavType 1); any other type keeps the items the layout stored.
#pragma once

#include <cstdint>
#include <vector>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TComboBox.h"

class EditionWindow;
struct SoundNode;

class TMYNAVIGATOR : public TComboBox, public EditionControl {
 public:
  // The class library's combo box, nothing more: the layout gives name, place and parent.
  explicit TMYNAVIGATOR(TComponent* owner) : TComboBox(owner) {}
  std::string ClassName() const override { return "TMYNAVIGATOR"; }

  std::uint8_t NavType = 0;  // published

  void Refresh(TObject* sender, std::int32_t index) override;
  void ValueChange(TObject* sender);

 private:
  EditionControlHost* Host() const { return HostOf(*this); }
  void ListWindows(EditionControlHost& host);
  void ListSounds(EditionControlHost& host);
  void GoToWindow(EditionControlHost& host, EditionWindow* target);
  void GoToSound(EditionControlHost& host, SoundNode* target);

  // The items' windows or sounds, by item.
  std::vector<EditionWindow*> windows_;
  std::vector<SoundNode*> sounds_;
};
