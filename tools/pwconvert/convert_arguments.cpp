#include "tools/pwconvert/convert_arguments.h"

#include <map>

const char* const kConvertUsage =
    "usage:\n"
    "  pwconvert import FOREIGN-FILE [BANK-FILE] --type NAME --format NAME [--name BANK-NAME]\n"
    "                   [--types FILE] [--list] [--accept-short]\n"
    "      imports the file through the bank type's import format; writes the bank file when one\n"
    "      is named, and lists the sounds' names with --list. --accept-short goes on when the\n"
    "      file is smaller than the format requires.\n"
    "  pwconvert export BANK-FILE OUTPUT-FILE [--sysex | --midi] [--types FILE]\n"
    "      writes the bank as a SysEx file or as a MIDI file (by default by the extension:\n"
    "      .mid and .midi give a MIDI file).\n"
    "  pwconvert types [--types FILE]\n"
    "      lists the bank types and their import formats.\n"
    "  --types FILE: the bank-type file (default: PWUSER.INI beside pwconvert).\n";

namespace {

struct Parser {
  const std::vector<std::string>& Args;
  ConvertArguments Result;
  std::vector<std::string> Positional;

  std::string Parse() {
    for (std::size_t i = 0; i < Args.size(); ++i) {
      const std::string& arg = Args[i];
      if (std::string error = Option(arg, i); !error.empty()) return error;
    }
    return Command();
  }

  std::string Option(const std::string& arg, std::size_t& i) {
    static const std::map<std::string, std::string ConvertArguments::*> kValued{
        {"--types", &ConvertArguments::BankTypesFile},
        {"--type", &ConvertArguments::BankType},
        {"--format", &ConvertArguments::Format},
        {"--name", &ConvertArguments::BankName},
    };
    if (const auto valued = kValued.find(arg); valued != kValued.end()) {
      if (i + 1 >= Args.size()) return arg + " needs a value";
      Result.*(valued->second) = Args[++i];
    } else if (arg == "--list") {
      Result.ListNames = true;
    } else if (arg == "--accept-short") {
      Result.AcceptShort = true;
    } else if (arg == "--sysex" || arg == "--midi") {
      Result.Kind = arg == "--midi" ? ExportKind::Midi : ExportKind::SysEx;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + arg;
    } else {
      Positional.push_back(arg);
    }
    return "";
  }

  std::string Command() {
    if (Positional.empty()) return "no command given";
    const std::string command = Positional[0];
    const std::size_t files = Positional.size() - 1;
    if (files >= 1) Result.Input = Positional[1];
    if (files >= 2) Result.Output = Positional[2];
    if (command == "import") {
      Result.Command = ConvertCommand::Import;
      if (files < 1 || files > 2) return "import takes a foreign file and, optionally, a bank file";
      if (Result.BankType.empty() || Result.Format.empty()) return "import needs --type and --format";
      if (files == 1 && !Result.ListNames) return "import needs a bank file to write, or --list";
    } else if (command == "export") {
      Result.Command = ConvertCommand::Export;
      if (files != 2) return "export takes a bank file and an output file";
    } else if (command == "types") {
      Result.Command = ConvertCommand::Types;
      if (files != 0) return "types takes no file";
    } else {
      return "unknown command " + command;
    }
    return "";
  }
};

}  // namespace

ParsedArguments ParseConvertArguments(const std::vector<std::string>& args) {
  Parser parser{args, {}, {}};
  std::string error = parser.Parse();
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {parser.Result, ""};
}
