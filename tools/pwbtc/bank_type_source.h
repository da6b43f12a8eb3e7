// Reading a bank-type source: "[banktype]" blocks of "Field = value" lines, parameter lines,
// "[import NAME]" blocks and "[layout]" blocks in the class library's text form. The format is
// described in tools/README.md.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/banktype/TSET.h"

struct SourceLocation {
  std::string file;
  int line = 0;
  // Line 0 stands for the file as a whole.
  std::string Text() const { return line == 0 ? file : file + ":" + std::to_string(line); }
};

// A source the compiler refuses; what() is "file:line: problem".
class CompileError : public std::runtime_error {
 public:
  CompileError(const SourceLocation& where, const std::string& problem)
      : std::runtime_error(where.Text() + ": " + problem), Where(where) {}
  SourceLocation Where;
};

// One bank type as the source describes it, with the lines that gave each of its parts.
struct SourceBankType {
  std::unique_ptr<TSET> BankType;
  SourceLocation Header;                  // the [banktype] line
  std::map<std::string, int> FieldLines;  // fields the source sets, and their lines
  std::vector<int> ImportLines;           // per import format, its [import] line
  std::vector<std::map<std::string, int>> ImportFieldLines;
  std::vector<int> LayoutLines;   // per edition layout, its [layout] line
  std::vector<int> ParamLines;    // per parameter definition, its line
  std::vector<int> VirtualLines;  // per virtual parameter, its line

  // The line that set Field, or the [banktype] line when the source left it at its default.
  SourceLocation Where(const std::string& field) const;
};

// The bank types of one source text in source order. Raises CompileError at the first problem.
std::vector<SourceBankType> ParseBankTypeSource(std::string_view text, const std::string& fileName);
// The same for a file; a file that cannot be read raises CompileError at line 0.
std::vector<SourceBankType> ParseBankTypeSourceFile(const std::string& fileName);

// What a new bank type of a source holds before its fields are set.
void SetSourceDefaults(TSET& bankType);
