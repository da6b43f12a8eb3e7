// An edition window that only records what the bank windows do to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/banktype/edition_window.h"

class TSET;

class FakeEditionWindow : public EditionWindow {
 public:
  explicit FakeEditionWindow(std::string caption = {}, TSET* bankType = nullptr)
      : Caption(std::move(caption)), BankType(bankType) {}

  BankWindow* OwnerBank() const override { return Owner; }
  void SetOwnerBank(BankWindow* bank) override { Owner = bank; }
  void BindSound(SoundNode* node) override { Bound = node; }
  SoundNode* BoundSound() const override { return Bound; }
  std::int16_t PartOffset() const override { return Part; }
  void SetPartOffset(std::int16_t offset) override { Part = offset; }
  std::int16_t GroupOffset() const override { return Group; }
  void SetGroupOffset(std::int16_t offset) override { Group = offset; }
  bool EditorShown() const override { return Shown; }
  void ShowEditor() override {
    Shown = true;
    ++ShowCount;
  }
  void CloseEditor() override { Shown = false; }
  std::string EditorCaption() const override { return Caption; }
  void SetEditorCaption(const std::string& caption) override {
    Caption = caption;
    Captions.push_back(caption);
  }
  void RefillNavigators() override { ++Refills; }

  std::string Caption;
  std::vector<std::string> Captions;  // every caption set, in order
  TSET* BankType = nullptr;
  BankWindow* Owner = nullptr;
  SoundNode* Bound = nullptr;
  std::int16_t Part = -1;
  std::int16_t Group = -1;
  bool Shown = false;
  int ShowCount = 0;
  int Refills = 0;
};
