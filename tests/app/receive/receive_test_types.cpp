#include "receive_test_types.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "core/banktype/TSET.h"
#include "core/banktype/banktype_file.h"

namespace {

const TSET& Find(TSLIST& list, const std::string& file, const std::string& name) {
  if (list.Count() == 0) {
    const BankTypeLoadReport report = LoadBankTypes(file, list);
    if (!report.FileFound) throw std::runtime_error(file + " is not built");
    if (!report.Messages.empty()) throw std::runtime_error(report.Messages.front());
  }
  for (int i = 0; i < list.Count(); ++i)
    if (list.Objects(i)->Name == name) return *list.Objects(i);
  throw std::runtime_error("no bank type '" + name + "' in " + file);
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : ".";
}

}  // namespace

const TSET& ReceiveTestType(const std::string& name) {
  static TSLIST list;
  return Find(list, std::string(PW_RECEIVE_TEST_TYPES), name);
}

const TSET& ShippedType(const std::string& name) {
  static TSLIST list;
  return Find(list, Env("PW_BIN_DIR") + "/PWUSER.INI", name);
}

Bytes HexBytes(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ' ') digits += c;
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}
