// Any text as a bank-type source: the compiler either refuses it with a located error or gives a
// file that the program's reader loads whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/banktype_version.h"
#include "platform/classlib/base/streams.h"
#include "tools/pwbtc/bank_type_compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::uint8_t> bytes;
  std::size_t count = 0;
  try {
    std::vector<SourceBankType> types = ParseBankTypeSource(text, "fuzz.pwbt");
    count = types.size();
    bytes = CompileBankTypes(types, std::string(kCurrentBankTypeVersion));
  } catch (const CompileError& error) {
    if (error.Where.file != "fuzz.pwbt") std::abort();
    return 0;
  }
  TMemoryStream stream(bytes);
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "fuzz.ini", list);
  if (!report.Messages.empty() || list.Count() != static_cast<int>(count)) std::abort();
  return 0;
}
