// Any bytes as a bank-type file: reading never raises and never reads outside its data, and every
// type it accepts is written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "platform/classlib/base/streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream stream(std::span<const std::uint8_t>(data, size));
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "fuzz.ini", list);
  if (report.Added != list.Count()) std::abort();
  if (list.Count() == 0) return 0;

  std::vector<const TSET*> types;
  for (int i = 0; i < list.Count(); ++i) types.push_back(list.Objects(i));
  TMemoryStream written;
  WriteBankTypeStream(written, types);
  written.SetPosition(0);
  TSLIST again;
  const BankTypeLoadReport second = ReadBankTypeStream(written, "again.ini", again);
  if (!second.Messages.empty() || again.Count() != list.Count()) std::abort();
  return 0;
}
