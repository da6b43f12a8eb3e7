// The bank-type file (PWUSER.INI, PWPACK.INI): every record field by field, then what the
// program's own reader makes of the file.
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_fields.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/banktype_version.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_reader.h"
#include "platform/classlib/streaming/component_text_writer.h"
#include "tools/pwdump/file_kinds.h"
#include "tools/pwdump/stream_fields.h"

namespace {

using K = FieldKind;

void DumpCharCodes(TStream& s, DumpOutput& out) {
  const std::int64_t offset = s.Position();
  std::string codes;
  for (int i = 0; i < 6; ++i) codes += (i ? " " : "") + std::to_string(ReadU8(s));
  out.Field(offset, "CharCodes", codes + "  (' ' 'A' 'a' '0' '1' '-')");
}

// The rows of a record or of a block's entry that the layout stores. An array member's elements
// are named by ElementName; the six character codes share one line.
template <class Fields, class Naming>
void DumpRecordFields(TStream& s, DumpOutput& out, const Fields& fields, const BankTypeFileLayout& layout,
                      Naming elementName) {
  for (const auto& field : fields) {
    if (!IsStored(field, layout)) continue;
    if (field.Name == "CharCodes") {
      if (field.Element == 0) DumpCharCodes(s, out);
      continue;
    }
    const std::string name = IsArrayElement(field) ? elementName(field) : std::string(field.Name);
    DumpStoredField(s, out, name, field.Type, field.Width);
  }
}

// GroupSize[1] ... GroupSize[4].
template <class Field>
std::string IndexedName(const Field& field) {
  return std::string(field.Name) + "[" + std::to_string(field.Element + 1) + "]";
}

int DumpCount(TStream& s, DumpOutput& out, const char* name) {
  const std::int64_t offset = s.Position();
  const int count = ReadU16(s);
  out.Open(offset, std::string(name) + ": " + std::to_string(count));
  return count;
}

void DumpParams(TStream& s, DumpOutput& out) {
  const int count = DumpCount(s, out, "parameters");
  for (int k = 0; k < count; ++k) {
    out.Open(s.Position(), "parameter " + std::to_string(k));
    DumpRecordFields(s, out, ParamEntryFields(), BankTypeFileLayout{}, IndexedName<StoredParamField>);
    out.Close();
  }
  out.Close();
}

void DumpVirtuals(TStream& s, DumpOutput& out, const BankTypeFileLayout& layout) {
  const int count = DumpCount(s, out, "virtual parameters");
  const auto bitFieldName = [](const VirtualParamField& field) {
    return "field " + std::to_string(field.Element + 1) + " " + std::string(field.Name);
  };
  for (int k = 0; k < count; ++k) {
    out.Open(s.Position(), "virtual parameter " + std::to_string(k));
    DumpRecordFields(s, out, VirtualParamFields(), layout, bitFieldName);
    out.Close();
  }
  out.Close();
}

void DumpLayouts(TStream& s, DumpOutput& out) {
  const int count = DumpCount(s, out, "edition windows");
  for (int k = 0; k < count; ++k) {
    const std::int64_t start = s.Position();
    const ComponentRecord root = ReadComponentStream(s);
    out.Open(start,
             "layout " + std::to_string(k + 1) + " (" + std::to_string(s.Position() - start) + " bytes)");
    const std::string text = ComponentToText(root);
    size_t from = 0;
    while (from < text.size()) {
      size_t end = text.find('\n', from);
      if (end == std::string::npos) end = text.size();
      out.Note(std::string_view(text).substr(from, end - from));
      from = end + 1;
    }
    out.Close();
  }
  out.Close();
}

void DumpImportFormats(TStream& s, DumpOutput& out, const BankTypeFileLayout& layout) {
  const int count = DumpCount(s, out, "import formats");
  for (int k = 0; k < count; ++k) {
    out.Open(s.Position(), "import format " + std::to_string(k + 1));
    DumpRecordFields(s, out, ImportFormatRecordFields(), layout, IndexedName<ImportFormatField>);
    out.Close();
  }
  out.Close();
}

void DumpRecord(TStream& s, DumpOutput& out, const BankTypeFileLayout& layout, int index) {
  out.Open(s.Position(), "bank type " + std::to_string(index + 1));
  DumpRecordFields(s, out, BankTypeRecordFields(), layout, IndexedName<BankTypeField>);
  DumpParams(s, out);
  DumpVirtuals(s, out, layout);
  DumpLayouts(s, out);
  DumpImportFormats(s, out, layout);
  out.Close();
}

// What the program itself would load from the file.
void DumpReaderVerdict(TStream& s, DumpOutput& out) {
  s.SetPosition(0);
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(s, "file", list);
  out.Note("the program's reader loads " + std::to_string(report.Added) + " bank types:");
  for (int i = 0; i < list.Count(); ++i) out.Note("  " + DumpOutput::Quoted(list.Strings(i)));
  for (const std::string& message : report.Messages) out.Note("reader: " + message);
}

void DumpBankTypeFile(TStream& s, DumpOutput& out) {
  const std::string version = DumpField(s, out, "version", K::Text);
  const BankTypeFileLayout layout = LayoutOfVersion(version);
  try {
    const std::int64_t countOffset = s.Position();
    const int count = ReadU16(s);
    out.Field(countOffset, "count", std::to_string(count));
    for (int k = 0; k < count; ++k) DumpRecord(s, out, layout, k);
  } catch (const std::exception&) {
    // The reader's view of a damaged file says which types the program would still load.
    DumpReaderVerdict(s, out);
    throw;
  }
  const std::int64_t end = s.Position();
  if (s.Size() > end) out.Note(std::to_string(s.Size() - end) + " bytes follow the last record");
  out.Field(end, "end", std::to_string(end) + " bytes read");
  DumpReaderVerdict(s, out);
}

const FileKindRegistration kBankTypes{{
    "banktypes",
    "bank-type file (PWUSER.INI, PWPACK.INI); the default",
    [](std::string_view name) { return name == "PWUSER.INI" || name == "PWPACK.INI"; },
    DumpBankTypeFile,
}};

}  // namespace
