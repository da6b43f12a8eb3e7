// A small bank for the mixture tests: six slots of an 8-byte type whose name field (bytes 2 to 5)
// holds raw codes, in a bank window open in the bank-window table, and a second type of the same
// size whose sounds the mixture must never take.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/sounds/SoundNode.h"
#include "core/sounds/sound_list.h"

using Bytes = std::vector<std::uint8_t>;

inline std::unique_ptr<TSET> MixtureType(const std::string& name) {
  auto type = std::make_unique<TSET>(nullptr);
  type->Name = name;
  type->SoundSize = 8;
  type->SoundsPerBank = 6;
  type->NameOffset = 2;
  type->NameLength = 4;
  type->NameRawChars = 1;
  return type;
}

class MixtureBank {
 public:
  MixtureBank() {
    previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
    BankWindowTable.Clear();
    Bank = BankWindowTable[TakeFreeBankSlot()];
    Bank->SetBankType(Type);
  }
  ~MixtureBank() {
    BankWindowTable.Clear();
    SetBankWindowFactory(std::move(previousFactory_));
  }
  MixtureBank(const MixtureBank&) = delete;
  MixtureBank& operator=(const MixtureBank&) = delete;

  SoundNode* Slot(int n) { return SoundAt(Bank->SoundList, n); }
  // Slot N holds Data (a sound of the bank's type unless told otherwise).
  SoundNode* Fill(int n, Bytes data, const TSET* type = nullptr) {
    SoundNode* node = Slot(n);
    node->Data = std::move(data);
    node->Empty = 0;
    node->BankType = type ? type : Type;
    return node;
  }
  // Every byte Value, the name field holding the raw codes of Name.
  SoundNode* FillNamed(int n, std::uint8_t value, const std::string& name) {
    Bytes data(8, value);
    for (std::size_t i = 0; i < 4; ++i) data[2 + i] = static_cast<std::uint8_t>(name[i]);
    return Fill(n, data);
  }

  // Hands both types to the program's list, which the bank's close walks for its editors.
  void RegisterTypes() {
    if (!BankTypes) BankTypes = std::make_unique<TSLIST>();
    AddBankType(std::move(ownedType_), *BankTypes);
    AddBankType(std::move(ownedOther_), *BankTypes);
  }

 private:
  std::unique_ptr<TSET> ownedType_ = MixtureType("Mix");
  std::unique_ptr<TSET> ownedOther_ = MixtureType("Other");

 public:
  TSET* Type = ownedType_.get();
  TSET* Other = ownedOther_.get();
  BankWindow* Bank = nullptr;

 private:
  std::unique_ptr<BankWindowFactory> previousFactory_;
};
