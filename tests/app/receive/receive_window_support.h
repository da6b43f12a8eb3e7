// What the receive window's tests share: the settings object with real MIDI ports, plain bank
// windows in the table, and the window opened for a bank type as the bank window's command does.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/receive/TFRec.h"
#include "core/banks/bank_window_table.h"

class TSET;
class BankWindow;

class ReceiveWindowFixture {
 public:
  // Installs the settings object with ports on OutDevice and InDevice, and plain bank windows.
  ReceiveWindowFixture(std::uint16_t outDevice, std::uint16_t inDevice);
  ~ReceiveWindowFixture();

  // Shows the window for Type, as the bank window does before its modal loop.
  TFRec& Open(const TSET& type, BankWindow* calling = nullptr);
  // A new bank window of Type in the next free slot of the table.
  BankWindow* NewBank(const TSET& type);
  TFRec* form = nullptr;

 private:
  std::unique_ptr<BankWindowFactory> previousFactory_;
};
