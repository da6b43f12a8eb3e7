#include "tools/pwdump/dump_output.h"

#include <cstdio>

void DumpOutput::Indent() {
  for (int i = 0; i < depth_; ++i) out_ << "  ";
}

void DumpOutput::Field(std::int64_t offset, std::string_view name, std::string_view value) {
  char at[24];
  std::snprintf(at, sizeof at, "@%06lld  ", static_cast<long long>(offset));
  out_ << at;
  Indent();
  out_ << name << " = " << value << "\n";
}

void DumpOutput::Open(std::int64_t offset, std::string_view title) {
  char at[24];
  std::snprintf(at, sizeof at, "@%06lld  ", static_cast<long long>(offset));
  out_ << at;
  Indent();
  out_ << title << "\n";
  ++depth_;
}

void DumpOutput::Close() {
  if (depth_ > 0) --depth_;
}

void DumpOutput::Note(std::string_view text) {
  out_ << "         ";
  Indent();
  out_ << text << "\n";
}

std::string DumpOutput::Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127 && c != '"' && c != '#') {
      quoted += c;
    } else {
      quoted += "#" + std::to_string(b);
    }
  }
  return quoted + "\"";
}

std::string DumpOutput::Hex(std::string_view bytes) {
  std::string hex;
  char digits[4];
  for (char c : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
    if (!hex.empty()) hex += ' ';
    hex += digits;
  }
  return hex;
}
