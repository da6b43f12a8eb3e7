#include "core/banktype/banktype_icon.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/classlib/graphics/TIcon.h"
#include "platform/classlib/graphics/resources.h"
#include "platform/os/files.h"

namespace {

constexpr std::string_view kBuiltInPrefix = "*** Icon";

// The two characters after the prefix as a number: blanks before it and a sign are allowed;
// an empty or non-numeric text gives 0.
int BuiltInNumber(std::string_view digits) {
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return 0;
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// Only plain files of an icon's size: a stored path may name a device ("/dev/zero") or a huge file.
bool IsIconSizedFile(const std::string& path) {
  constexpr std::uintmax_t kMaxIconFileSize = 1 << 20;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size <= kMaxIconFileSize;
}

}  // namespace

BankTypeIconSource IconSourceOf(const std::string& iconText) {
  BankTypeIconSource source;
  const std::string_view text = iconText;
  if (text.substr(0, kBuiltInPrefix.size()) == kBuiltInPrefix) {
    const int number = BuiltInNumber(text.substr(kBuiltInPrefix.size(), 2));
    if (number >= 0 && number <= 11) {
      source.kind = BankTypeIconSource::Kind::BuiltIn;
      source.builtInNumber = number;
    }
    return source;
  }
  if (iconText.empty()) return source;
  std::string path = MapStoredPath(iconText);
  if (path.empty()) return source;
  if (path.front() != '/') path = ProgramDir() + "/" + path;
  source.kind = BankTypeIconSource::Kind::File;
  source.path = path;
  return source;
}

std::shared_ptr<TIcon> LoadBankTypeIcon(const std::string& iconText) {
  const BankTypeIconSource source = IconSourceOf(iconText);
  try {
    if (source.kind == BankTypeIconSource::Kind::BuiltIn) {
      char name[8];
      std::snprintf(name, sizeof name, "Icon%02d", source.builtInNumber);
      return LoadIconResource(name);
    }
    if (source.kind == BankTypeIconSource::Kind::File && IsIconSizedFile(source.path)) {
      auto icon = std::make_shared<TIcon>();
      if (icon->LoadIconFile(source.path)) return icon;
    }
  } catch (const std::exception&) {
    // A bank type without its icon is still usable.
  }
  return nullptr;
}
