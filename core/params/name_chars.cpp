#include "core/params/name_chars.h"

#include <cstdint>

#include "core/banktype/TSET.h"

namespace {

enum CodeSlot : std::size_t { kSpace, kUpper, kLower, kZero, kOne, kDash };

char Byte(int value) {
  return static_cast<char>(static_cast<std::uint8_t>(value & 0xFF));
}

char ToDevice(std::uint8_t c, const std::array<std::uint8_t, 6>& codes) {
  if (c == ' ') return Byte(codes[kSpace]);
  if (c == '-') return Byte(codes[kDash]);
  if (c == '0') return Byte(codes[kZero]);
  if (c >= '1' && c <= '9') return Byte(codes[kOne] + (c - '1'));
  if (c >= 'A' && c <= 'Z') return Byte(codes[kUpper] + (c - 'A'));
  if (c >= 'a' && c <= 'z') return Byte(codes[kLower] + (c - 'a'));
  return Byte(c);
}

// True when B lies in the run of Length codes from First. The end is taken modulo 256, so a run
// that would pass 255 ends below its start and holds no code at all.
bool InRun(std::uint8_t b, std::uint8_t first, int length) {
  return first <= b && b <= ((first + length - 1) & 0xFF);
}

// Every test is made on the incoming byte; a later match replaces an earlier one.
char FromDevice(std::uint8_t b, const std::array<std::uint8_t, 6>& codes) {
  char c = Byte(b);
  if (b == codes[kSpace]) c = ' ';
  if (b == codes[kDash]) c = '-';
  if (b == codes[kZero]) c = '0';
  if (InRun(b, codes[kOne], 9)) c = Byte('1' + (b - codes[kOne]));
  if (InRun(b, codes[kLower], 26)) c = Byte('a' + (b - codes[kLower]));
  if (InRun(b, codes[kUpper], 26)) c = Byte('A' + (b - codes[kUpper]));
  return c;
}

}  // namespace

int GetNameLength(const TSET& bankType) {
  return bankType.NameEncoding == 0 ? bankType.NameLength : bankType.NameLength / 2;
}

std::string NameToDeviceChars(std::string_view name, const TSET& bankType) {
  std::string result(name.substr(0, 255));
  for (char& c : result) c = ToDevice(static_cast<std::uint8_t>(c), bankType.CharCodes);
  return result;
}

std::string DeviceCharsToName(std::string_view codes, const TSET& bankType) {
  std::string result(codes);
  for (char& c : result) c = FromDevice(static_cast<std::uint8_t>(c), bankType.CharCodes);
  return result;
}
