// The text a dump prints: one line per field, led by the byte offset where the field starts.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

class DumpOutput {
 public:
  explicit DumpOutput(std::ostream& out) : out_(out) {}

  // "@000123  <indent>Name = Value"
  void Field(std::int64_t offset, std::string_view name, std::string_view value);
  // "@000123  <indent>Title", the start of a record or block; the lines after it are indented.
  void Open(std::int64_t offset, std::string_view title);
  void Close();
  // A line without an offset (a note, or a layout's text), at the current indentation.
  void Note(std::string_view text);

  static std::string Quoted(std::string_view text);  // "..." with bytes outside 32..126 as #nn
  static std::string Hex(std::string_view bytes);    // "F0 43 ..."

 private:
  void Indent();

  std::ostream& out_;
  int depth_ = 0;
};
