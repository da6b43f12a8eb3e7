// The program's eight bank-window slots and the operations that list them, name a new bank and
// take a free slot. Windows come from a factory that the window layer installs; until it does,
// plain windows are made.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/messages.h"

class BankWindow;
class PlainBankWindow;
class TSET;

constexpr int kBankWindowSlots = 8;

// Slots 1 to 8, each a window or nullptr.
class BankWindowSlots {
 public:
  // Slot 1..8; any other number raises ERangeError.
  BankWindow*& operator[](int slot);
  BankWindow* operator[](int slot) const;
  void Clear() { slots_.fill(nullptr); }

 private:
  std::array<BankWindow*, kBankWindowSlots> slots_{};
};

extern BankWindowSlots BankWindowTable;

class BankWindowFactory {
 public:
  virtual ~BankWindowFactory() = default;
  // A new hidden bank window whose creation handler has run; the factory keeps it alive.
  virtual BankWindow* CreateBankWindow() = 0;
  // Destroys a window this factory made once the current event is handled, never at once: the
  // window's own handler may be the caller.
  virtual void ReleaseBankWindow(BankWindow* window) = 0;
};

// Makes plain windows and owns them until they are released; a released window is destroyed when
// the posted messages are next dispatched.
class PlainBankWindowFactory : public BankWindowFactory {
 public:
  PlainBankWindowFactory();
  ~PlainBankWindowFactory() override;
  BankWindow* CreateBankWindow() override;
  void ReleaseBankWindow(BankWindow* window) override;
  // Windows made and not released.
  int LiveWindows() const { return static_cast<int>(windows_.size()); }
  // Released windows still waiting to be destroyed.
  int ReleasedWindows() const { return static_cast<int>(released_.size()); }

 private:
  std::vector<std::unique_ptr<PlainBankWindow>> windows_;
  std::vector<std::unique_ptr<PlainBankWindow>> released_;
  HWND handle_ = 0;
};

// Installs the factory and gives back the previous one.
std::unique_ptr<BankWindowFactory> SetBankWindowFactory(std::unique_ptr<BankWindowFactory> factory);
BankWindowFactory& CurrentBankWindowFactory();

// The first free slot (1..8) gets a new window and its number is returned; 0 when all eight are in
// use, and nothing is created.
std::uint8_t TakeFreeBankSlot();

// Runs the window's close handler; when it closes, every slot that holds it is cleared and the
// window is handed to the factory's deferred release (the pointer must not be kept). False when
// the window stayed open.
bool CloseBankWindow(BankWindow* window);
// Clears every slot that holds Window.
void ClearBankSlots(const BankWindow* window);
// True when the window holds a slot of the table: an open bank, never a freed one (the pointer is
// only compared, never read).
bool IsOpenBankWindow(const BankWindow* window);

struct OpenBank {
  std::string Name;
  BankWindow* Window = nullptr;
  bool operator==(const OpenBank&) const = default;
};

// The visible windows with a non-empty bank name, in slot order; with OnlyLibraries only those
// of a library type, with a BankType only those of that type.
void ListOpenBanks(std::vector<OpenBank>& strings, bool onlyLibraries, const TSET* bankType);

// "Bank" and the first number n from 0 up that no window of the table shows as its bank name.
std::string NewBankName();
