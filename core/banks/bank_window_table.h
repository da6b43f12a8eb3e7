// The program's eight bank-window slots and the operations that list them, name a new bank and
// take a free slot. Windows come from a factory that the window layer installs; until it does,
// plain BankWindow objects are made.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BankWindow;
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
  // Destroys a window this factory made.
  virtual void ReleaseBankWindow(BankWindow* window) = 0;
};

// Makes plain BankWindow objects and owns them until they are released.
class PlainBankWindowFactory : public BankWindowFactory {
 public:
  BankWindow* CreateBankWindow() override;
  void ReleaseBankWindow(BankWindow* window) override;
  int LiveWindows() const { return static_cast<int>(windows_.size()); }

 private:
  std::vector<std::unique_ptr<BankWindow>> windows_;
};

// Installs the factory and gives back the previous one.
std::unique_ptr<BankWindowFactory> SetBankWindowFactory(std::unique_ptr<BankWindowFactory> factory);
BankWindowFactory& CurrentBankWindowFactory();

// The first free slot (1..8) gets a new window and its number is returned; 0 when all eight are in
// use, and nothing is created.
std::uint8_t TakeFreeBankSlot();

// Runs the window's close handler; when it closes, every slot that holds it is cleared and the
// window is released (the pointer is then dangling). False when the window stayed open.
bool CloseBankWindow(BankWindow* window);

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
