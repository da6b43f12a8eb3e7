// The command line of pwconvert.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class ConvertCommand { Import, Export, Types };
enum class ExportKind { ByExtension, SysEx, Midi };

struct ConvertArguments {
  ConvertCommand Command = ConvertCommand::Types;
  std::string Input;          // the foreign file (import) or the bank file (export)
  std::string Output;         // the bank file (import, optional) or the exported file
  std::string BankTypesFile;  // empty: PWUSER.INI beside the executable
  std::string BankType;
  std::string Format;
  std::string BankName;  // empty: the foreign file's name without folder and extension
  ExportKind Kind = ExportKind::ByExtension;
  bool ListNames = false;    // print the imported sounds' names
  bool AcceptShort = false;  // go on after the file size warning
};

// The arguments, or the reason they cannot be used.
struct ParsedArguments {
  std::optional<ConvertArguments> Arguments;
  std::string Error;
};
ParsedArguments ParseConvertArguments(const std::vector<std::string>& args);

extern const char* const kConvertUsage;
