// The list of all bank types, kept sorted by name, and the operations the windows use on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/banktype/TSET.h"

class TSLIST {
 public:
  TSLIST() = default;
  ~TSLIST() { Clear(); }
  TSLIST(const TSLIST&) = delete;
  TSLIST& operator=(const TSLIST&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const { return Objects(index)->Name; }
  TSET* Objects(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
  // Takes the type over and puts it after every type whose name sorts before or equal to its own
  // (ignoring case), so types of equal names keep the order they were added in.
  void Add(std::unique_ptr<TSET> bankType);
  // Gives up a type without destroying it; nullptr when it is not in the list.
  std::unique_ptr<TSET> Remove(const TSET* bankType);
  // Destroys every type, the last first.
  void Clear();

 private:
  std::vector<std::unique_ptr<TSET>> items_;
};

// The program's one bank-type list, created and freed by start-up and shutdown.
extern std::unique_ptr<TSLIST> BankTypes;

struct BankTypeName {
  std::string Name;
  TSET* BankType = nullptr;
  bool operator==(const BankTypeName&) const = default;
};

void AddBankType(std::unique_ptr<TSET> bankType, TSLIST& list);
TSET* FindBankType(std::string_view name, const TSLIST& list);
int IndexOfBankType(const TSET* bankType, const TSLIST& list);
TSET* BankTypeAt(int index, const TSLIST& list);
TSET* FirstBankType(const TSLIST& list);
// The type after BankType; the first type when BankType is not in the list; nullptr after the last.
void NextBankType(TSET*& bankType, const TSLIST& list);
void FillBankTypeNames(std::vector<BankTypeName>& strings, bool includeLibraries, const TSLIST& list);
TSET* FindBankTypeOfFormat(const ImportFormat* format, const TSLIST& list);
ImportFormat* FindImportFormat(std::string_view name, const TSET& bankType);
// "All files (*.*)|*.*" then "|Name (*.ext)|*.ext" per type in list order, never cut, so the type
// at position i always has filter index i + 2.
std::string BankTypeFileFilter(const TSLIST& list);
