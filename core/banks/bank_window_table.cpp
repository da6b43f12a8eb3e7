#include "core/banks/bank_window_table.h"

#include <algorithm>

#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "platform/classlib/base/exceptions.h"

BankWindowSlots BankWindowTable;

namespace {

std::unique_ptr<BankWindowFactory>& FactorySlot() {
  static std::unique_ptr<BankWindowFactory> factory = std::make_unique<PlainBankWindowFactory>();
  return factory;
}

std::size_t SlotIndex(int slot) {
  if (slot < 1 || slot > kBankWindowSlots)
    throw ERangeError("Bank window slot " + std::to_string(slot) + " is outside 1.." +
                      std::to_string(kBankWindowSlots));
  return static_cast<std::size_t>(slot - 1);
}

bool Listed(const BankWindow& window, bool onlyLibraries, const TSET* bankType) {
  if (!window.WindowShown() || window.BankName().empty()) return false;
  if (onlyLibraries && !(window.BankType && window.BankType->IsLibrary)) return false;
  return !bankType || window.BankType == bankType;
}

bool NameInUse(const std::string& name) {
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    const BankWindow* window = BankWindowTable[slot];
    if (window && window->BankName() == name) return true;
  }
  return false;
}

}  // namespace

BankWindow*& BankWindowSlots::operator[](int slot) {
  return slots_[SlotIndex(slot)];
}
BankWindow* BankWindowSlots::operator[](int slot) const {
  return slots_[SlotIndex(slot)];
}

PlainBankWindowFactory::PlainBankWindowFactory()
    : handle_(AllocateHWnd([this](TMessage&) { released_.clear(); })) {}

PlainBankWindowFactory::~PlainBankWindowFactory() {
  DeallocateHWnd(handle_);
}

BankWindow* PlainBankWindowFactory::CreateBankWindow() {
  windows_.push_back(std::make_unique<PlainBankWindow>());
  return windows_.back().get();
}

void PlainBankWindowFactory::ReleaseBankWindow(BankWindow* window) {
  const auto owned =
      std::find_if(windows_.begin(), windows_.end(),
                   [&](const std::unique_ptr<PlainBankWindow>& w) { return w.get() == window; });
  if (owned == windows_.end()) return;
  released_.push_back(std::move(*owned));
  windows_.erase(owned);
  PostMessage(handle_, WM_USER, 0, 0);
}

std::unique_ptr<BankWindowFactory> SetBankWindowFactory(std::unique_ptr<BankWindowFactory> factory) {
  std::swap(FactorySlot(), factory);
  return factory;
}

BankWindowFactory& CurrentBankWindowFactory() {
  if (!FactorySlot()) FactorySlot() = std::make_unique<PlainBankWindowFactory>();
  return *FactorySlot();
}

std::uint8_t TakeFreeBankSlot() {
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    if (BankWindowTable[slot]) continue;
    BankWindowTable[slot] = CurrentBankWindowFactory().CreateBankWindow();
    return static_cast<std::uint8_t>(slot);
  }
  return 0;
}

void ClearBankSlots(const BankWindow* window) {
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot] == window) BankWindowTable[slot] = nullptr;
}

bool IsOpenBankWindow(const BankWindow* window) {
  if (!window) return false;
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot] == window) return true;
  return false;
}

bool CloseBankWindow(BankWindow* window) {
  if (!window || !window->FormClose()) return false;
  ClearBankSlots(window);
  CurrentBankWindowFactory().ReleaseBankWindow(window);
  return true;
}

void ListOpenBanks(std::vector<OpenBank>& strings, bool onlyLibraries, const TSET* bankType) {
  strings.clear();
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    BankWindow* window = BankWindowTable[slot];
    if (window && Listed(*window, onlyLibraries, bankType)) strings.push_back({window->BankName(), window});
  }
}

std::string NewBankName() {
  for (int n = 0;; ++n) {
    std::string name = "Bank" + std::to_string(n);
    if (!NameInUse(name)) return name;
  }
}
