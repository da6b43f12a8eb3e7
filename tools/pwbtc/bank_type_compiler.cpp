#include "tools/pwbtc/bank_type_compiler.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_fields.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/banktype_version.h"
#include "core/common/hex_digits.h"
#include "core/sysex/sysex_build.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/files.h"
#include "tools/pwbtc/bank_type_compare.h"
#include "tools/pwbtc/source_values.h"

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

void CheckNames(const std::vector<SourceBankType>& types) {
  for (size_t i = 0; i < types.size(); ++i) {
    const TSET& t = *types[i].BankType;
    if (t.Name.empty()) throw CompileError(types[i].Header, "the bank type has no Name");
    for (size_t j = 0; j < i; ++j)
      if (SameIgnoringCase(types[j].BankType->Name, t.Name))
        throw CompileError(types[i].Where("Name"),
                           "bank type '" + t.Name + "' is already defined at " + types[j].Header.Text());
  }
}

// A field the source leaves alone takes the value the reader gives an older file, so that only what
// the source asked for and the version cannot carry is refused.
void ApplyVersionDefaults(SourceBankType& type, const BankTypeFileLayout& layout) {
  TSET& t = *type.BankType;
  const auto unset = [&type](std::string_view field) {
    return type.FieldLines.count(std::string(field)) == 0;
  };
  for (const BankTypeField& field : BankTypeRecordFields())
    if (!IsKept(field, layout) && unset(field.Name)) SetToDefault(t, field);
  for (size_t i = 0; i < t.ImportFormats.Items.size(); ++i) {
    ImportFormat& f = *t.ImportFormats.Items[i];
    const auto& lines = type.ImportFieldLines[i];
    const bool rawByName = f.Name == "Raw Midi File" || f.Name == "Raw SysEx File";
    if (rawByName && !lines.count("Raw")) f.Raw = 1;
  }
}

SourceLocation WhereDifference(const SourceBankType& type, const BankTypeDifference& d) {
  const std::string& file = type.Header.file;
  const auto at = [&file](const std::vector<int>& lines, int index, const SourceLocation& fallback) {
    return index < static_cast<int>(lines.size()) ? SourceLocation{file, lines[static_cast<size_t>(index)]}
                                                  : fallback;
  };
  switch (d.What) {
    case BankTypeDifference::Part::Field:
      return type.Where(d.Field);
    case BankTypeDifference::Part::Param:
      return at(type.ParamLines, d.Index, type.Header);
    case BankTypeDifference::Part::Virtual:
      return at(type.VirtualLines, d.Index, type.Header);
    case BankTypeDifference::Part::Layout:
      return at(type.LayoutLines, d.Index, type.Header);
    case BankTypeDifference::Part::ImportCount:
      return type.Header;
    case BankTypeDifference::Part::ImportField: {
      const SourceLocation header = at(type.ImportLines, d.Index, type.Header);
      if (d.Index >= static_cast<int>(type.ImportFieldLines.size())) return header;
      const auto& lines = type.ImportFieldLines[static_cast<size_t>(d.Index)];
      const auto found = lines.find(d.Field);
      return found == lines.end() ? header : SourceLocation{file, found->second};
    }
  }
  return type.Header;
}

std::string DescribeDifference(const BankTypeDifference& d) {
  std::string part;
  switch (d.What) {
    case BankTypeDifference::Part::Field:
      part = d.Field;
      break;
    case BankTypeDifference::Part::Param:
      part = "parameter " + std::to_string(d.Index);
      break;
    case BankTypeDifference::Part::Virtual:
      part = "virtual parameter " + std::to_string(d.Index);
      break;
    case BankTypeDifference::Part::Layout:
      part = "layout " + std::to_string(d.Index + 1);
      break;
    case BankTypeDifference::Part::ImportCount:
      part = "the number of import formats";
      break;
    case BankTypeDifference::Part::ImportField:
      part = "import format " + std::to_string(d.Index + 1) + " " + d.Field;
      break;
  }
  return part + " does not survive the file: the source gives " + d.Expected + ", reading gives " + d.Actual;
}

std::vector<std::uint8_t> WriteTypes(const std::vector<const TSET*>& types, const std::string& versionText) {
  TMemoryStream stream;
  WriteBankTypeStream(stream, types, versionText);
  return stream.Bytes();
}

// The text a row of the record keeps when it is a SysEx template (the texts named ...Template),
// else nullptr.
const std::string* TemplateOf(const TSET& t, const BankTypeField& field) {
  const std::string* text = nullptr;
  if (field.Name.ends_with("Template"))
    VisitStoredValue(t, field, [&](const auto& value) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) text = &value;
    });
  return text;
}

// What the program would refuse only when it sends, receives or exports: a template character
// that is neither a hex digit nor a placeholder, a template the SysEx builder cannot turn into
// bytes, a virtual parameter's field outside the sound.
void CheckWhatFailsLater(const SourceBankType& type) {
  const TSET& t = *type.BankType;
  for (const BankTypeField& field : BankTypeRecordFields()) {
    const std::string* templ = TemplateOf(t, field);
    if (!templ) continue;
    const std::string& text = *templ;
    const auto bad = std::find_if(text.begin(), text.end(), [](char c) {
      return HexDigitValue(c) < 0 && std::string_view("acdkln").find(c) == std::string_view::npos;
    });
    if (bad != text.end())
      throw CompileError(type.Where(std::string(field.Name)),
                         std::string(field.Name) + " " + Quoted(text) + " holds " +
                             Quoted(std::string(1, *bad)) + " at position " +
                             std::to_string(bad - text.begin() + 1) +
                             ", which is neither a hex digit nor one of the placeholders a c d k l n");
  }
  try {
    BuildBankDump(t, nullptr, t.SoundTemplate, true, true, true, true);
    BuildSoundDump(t, nullptr, t.SingleSoundTemplate, 0);
  } catch (const Exception& error) {
    throw CompileError(type.Where("SoundTemplate"),
                       std::string("the SysEx messages cannot be built: ") + error.what());
  }
  for (std::size_t i = 0; i < t.VirtualParams.Items.size(); ++i) {
    const TVIRTUAL& v = t.VirtualParams.Items[i];
    for (std::size_t n = 0; n < v.Offset.size(); ++n)
      if (v.Offset[n] >= std::max<std::int32_t>(t.SoundSize, 0))
        throw CompileError(
            i < type.VirtualLines.size() ? SourceLocation{type.Header.file, type.VirtualLines[i]}
                                         : type.Header,
            "virtual field " + std::to_string(n + 1) + " lies at byte " + std::to_string(v.Offset[n]) +
                ", outside the sound of " + std::to_string(t.SoundSize) + " bytes");
  }
}

// Writes one type alone, reads it back with the program's reader and compares.
void ProveBankType(SourceBankType& type, const std::string& versionText) {
  const TSET& t = *type.BankType;
  const std::string label = "bank type '" + t.Name + "'";
  std::vector<std::uint8_t> bytes;
  try {
    bytes = WriteTypes({&t}, versionText);
  } catch (const Exception& error) {
    throw CompileError(type.Header, label + " cannot be written: " + error.what());
  }
  TMemoryStream stream(bytes);
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "the compiled file", list);
  if (!report.Messages.empty()) {
    // The reader's message names its own file and record; the source's line says more here.
    const std::string& message = report.Messages.front();
    const size_t refused = message.find(" refused: ");
    throw CompileError(type.Header,
                       refused == std::string::npos
                           ? label + ": " + message
                           : label + " is refused by the reader: " + message.substr(refused + 10));
  }
  if (list.Count() != 1) throw CompileError(type.Header, label + " does not load from the compiled file");
  if (auto difference = FirstDifference(t, *list.Objects(0)))
    throw CompileError(WhereDifference(type, *difference), label + ": " + DescribeDifference(*difference));
}

}  // namespace

std::vector<std::uint8_t> CompileBankTypes(std::vector<SourceBankType>& types,
                                           const std::string& versionText) {
  if (versionText.size() > 255) throw CompileError({"", 0}, "the version text is longer than 255 characters");
  if (types.size() > 32767)
    throw CompileError(types.back().Header, "a bank-type file holds at most 32767 types");
  CheckNames(types);
  const BankTypeFileLayout layout = LayoutOfVersion(versionText);
  std::vector<const TSET*> all;
  for (SourceBankType& type : types) {
    ApplyVersionDefaults(type, layout);
    ProveBankType(type, versionText);
    CheckWhatFailsLater(type);
    all.push_back(type.BankType.get());
  }
  std::vector<std::uint8_t> bytes = WriteTypes(all, versionText);
  TMemoryStream stream(bytes);
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "the compiled file", list);
  if (!report.Messages.empty() || report.Added != static_cast<int>(types.size()))
    throw CompileError(
        types.empty() ? SourceLocation{} : types.front().Header,
        "the compiled file does not load whole: " +
            (report.Messages.empty() ? std::string("types are missing") : report.Messages.front()));
  return bytes;
}

void CompileBankTypeFiles(const std::vector<std::string>& sourceFiles, const std::string& outputFile,
                          const std::string& versionText) {
  for (const std::string& source : sourceFiles)
    if (SameFile(source, outputFile))
      throw CompileError({outputFile, 0}, "the output file is the source file " + source);
  std::vector<SourceBankType> types;
  for (const std::string& source : sourceFiles)
    for (SourceBankType& type : ParseBankTypeSourceFile(source)) types.push_back(std::move(type));
  if (types.empty()) throw CompileError({sourceFiles.front(), 0}, "the source holds no [banktype] block");
  const std::vector<std::uint8_t> bytes = CompileBankTypes(types, versionText);
  // Replaced in one step, so a failed build never leaves half a file behind.
  std::string why;
  if (!ReplaceFileContents(outputFile, std::string(bytes.begin(), bytes.end()), &why))
    throw CompileError({outputFile, 0}, "cannot write the output file: " + why);
}
