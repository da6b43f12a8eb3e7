#include "tools/pwconvert/convert_commands.h"

#include <filesystem>
#include <memory>

#include "core/bankfile/bank_files.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/common/confirm.h"
#include "core/export/sysex_files.h"
#include "core/import/import_sounds.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "core/sysex/sysex_build.h"
#include "platform/os/files.h"
#include "tools/pwconvert/console_confirm.h"

namespace {

constexpr std::size_t kBankNameLength = 20;

// Installs the console dialog for the command's lifetime.
class ConsoleDialogs {
 public:
  ConsoleDialogs(std::ostream& messages, bool confirm)
      : old_(SetConfirmDialog(std::make_unique<ConsoleConfirmDialog>(messages, confirm))) {}
  ~ConsoleDialogs() { SetConfirmDialog(std::move(old_)); }
  ConsoleDialogs(const ConsoleDialogs&) = delete;
  ConsoleDialogs& operator=(const ConsoleDialogs&) = delete;

 private:
  std::unique_ptr<ConfirmDialog> old_;
};

std::string TypesFileOf(const ConvertArguments& arguments) {
  return arguments.BankTypesFile.empty() ? ProgramDir() + "/PWUSER.INI" : arguments.BankTypesFile;
}

// Fills the program's bank-type list, which the bank-file reader looks types up in. Types the
// reader refused are named on Messages; the others stay usable.
TSLIST& LoadTypes(const ConvertArguments& arguments, std::ostream& messages) {
  const std::string file = TypesFileOf(arguments);
  BankTypes = std::make_unique<TSLIST>();
  const BankTypeLoadReport report = LoadBankTypes(file, *BankTypes);
  if (!report.FileFound) throw ConvertError("cannot find the bank-type file " + file);
  if (report.Unreadable) throw ConvertError(report.Messages.front());
  std::string text;
  for (const std::string& message : report.Messages) text += "\n" + message;
  if (report.Damaged) throw ConvertError("the bank-type file " + file + " is damaged" + text);
  if (!text.empty()) messages << "bank types refused in " << file << ":" << text << "\n";
  return *BankTypes;
}

std::string TypeNames(const TSLIST& types) {
  std::string names;
  for (int i = 0; i < types.Count(); ++i) names += "\n  " + types.Strings(i);
  return names;
}

std::string FormatNames(const TSET& type) {
  std::string names;
  for (int i = 0; i < type.ImportFormats.Count(); ++i) names += "\n  " + type.ImportFormats.Strings(i);
  return names.empty() ? "\n  (none)" : names;
}

const TSET& TypeNamed(const std::string& name, const TSLIST& types) {
  const TSET* type = FindBankType(name, types);
  if (!type) throw ConvertError("no bank type \"" + name + "\"; the bank types are:" + TypeNames(types));
  return *type;
}

const ImportFormat& FormatNamed(const std::string& name, const TSET& type) {
  const ImportFormat* format = FindImportFormat(name, type);
  if (!format)
    throw ConvertError("bank type \"" + type.Name + "\" has no import format \"" + name +
                       "\"; its formats are:" + FormatNames(type));
  return *format;
}

std::string DefaultBankName(const std::string& foreignFile) {
  return std::filesystem::path(foreignFile).stem().string().substr(0, kBankNameLength);
}

void ListSounds(const SoundNode* list, std::ostream& out) {
  int slot = 0;
  for (const SoundNode* node = list; node; node = node->Next.get())
    out << slot++ << "\t" << GetSoundName(*node) << "\n";
}

void Import(const ConvertArguments& arguments, std::ostream& out, std::ostream& messages) {
  const TSLIST& types = LoadTypes(arguments, messages);
  const TSET& type = TypeNamed(arguments.BankType, types);
  const ImportFormat& format = FormatNamed(arguments.Format, type);
  const ImportResult result = ImportSoundsWithReason(arguments.Input, {}, 0, type, format);
  if (!result.List) throw ConvertError("nothing imported from " + arguments.Input + ": " + result.Failure);
  if (arguments.ListNames) ListSounds(result.List.get(), out);
  if (arguments.Output.empty()) return;
  const std::string bankName =
      arguments.BankName.empty() ? DefaultBankName(arguments.Input) : arguments.BankName;
  if (!SaveBankFile(arguments.Output, bankName, type, result.List.get(), nullptr))
    throw ConvertError("the bank was not written to " + arguments.Output);
}

bool WritesMidiFile(const ConvertArguments& arguments) {
  if (arguments.Kind != ExportKind::ByExtension) return arguments.Kind == ExportKind::Midi;
  std::string extension = std::filesystem::path(arguments.Output).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".mid" || extension == ".midi";
}

void Export(const ConvertArguments& arguments, std::ostream& messages) {
  LoadTypes(arguments, messages);
  const BankReadResult bank = ReadBankFile(arguments.Input, BankReadFlags{}, nullptr);
  if (!bank.List) throw ConvertError("no bank read from " + arguments.Input);
  const TSET& type = *bank.BankType;
  if (type.IsLibrary) throw ConvertError(arguments.Input + " is a library; only banks can be exported");
  const bool midi = WritesMidiFile(arguments);
  const MessageChain chain =
      midi ? BuildBankDump(type, bank.List.get(), type.SoundTemplate, type.MidiFileWithPreamble(),
                           type.MidiFileWithBeforeSound(), type.MidiFileWithAfterSound(),
                           type.MidiFileWithTrailer())
           : BuildBankDump(type, bank.List.get(), type.SoundTemplate, type.SysExFileWithPreamble(),
                           type.SysExFileWithBeforeSound(), type.SysExFileWithAfterSound(),
                           type.SysExFileWithTrailer());
  if (!chain)
    throw ConvertError("bank type \"" + type.Name + "\" has dump mode " + std::to_string(type.DumpMode) +
                       ", which gives no messages");
  if (midi)
    WriteMidiFile(type, arguments.Output, chain.get());
  else
    WriteSysExFile(type, arguments.Output, chain.get());
}

void ListTypes(const ConvertArguments& arguments, std::ostream& out, std::ostream& messages) {
  const TSLIST& types = LoadTypes(arguments, messages);
  for (int i = 0; i < types.Count(); ++i) {
    const TSET& type = *types.Objects(i);
    out << type.Name << "\n";
    for (int f = 0; f < type.ImportFormats.Count(); ++f) out << "\t" << type.ImportFormats.Strings(f) << "\n";
  }
}

// Checked before anything is read, so a mistyped command line never replaces its own input.
void RefuseOutputOverInput(const ConvertArguments& arguments) {
  if (arguments.Output.empty()) return;
  for (const std::string& input : {arguments.Input, TypesFileOf(arguments)})
    if (SameFile(input, arguments.Output))
      throw ConvertError("the output file " + arguments.Output + " is the input file " + input +
                         "; nothing was written");
}

}  // namespace

void RunConvertCommand(const ConvertArguments& arguments, std::ostream& out, std::ostream& messages) {
  RefuseOutputOverInput(arguments);
  const ConsoleDialogs dialogs(messages, arguments.AcceptShort);
  switch (arguments.Command) {
    case ConvertCommand::Import:
      return Import(arguments, out, messages);
    case ConvertCommand::Export:
      return Export(arguments, messages);
    case ConvertCommand::Types:
      return ListTypes(arguments, out, messages);
  }
}
