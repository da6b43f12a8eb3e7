// Bank files (.bnk), library files (.lib) and snapshots (.snp): each bank record field by field and
// slot by slot. A filled slot's length depends on its bank type, so the types are taken from the
// bank-type files named in PW_DUMP_BANKTYPES (separated by ':'), or else from PWUSER.INI beside
// the tool. A slot of a type that none of them knows ends the walk; the rest is shown as bytes.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/bankfile/bank_fields.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/common/stream_values.h"
#include "core/params/name_chars.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/base/text.h"
#include "platform/os/files.h"
#include "tools/pwdump/file_kinds.h"
#include "tools/pwdump/stream_fields.h"

namespace {

using K = FieldKind;

const TSLIST& KnownBankTypes() {
  if (!BankTypes) {
    BankTypes = std::make_unique<TSLIST>();
    const char* named = std::getenv("PW_DUMP_BANKTYPES");
    std::istringstream files(named ? named : ProgramDir() + "/PWUSER.INI");
    for (std::string file; std::getline(files, file, ':');)
      if (!file.empty()) LoadBankTypes(file, *BankTypes);
  }
  return *BankTypes;
}

std::string DumpTextField(TStream& s, DumpOutput& out, std::string_view name, std::size_t size) {
  const std::int64_t offset = s.Position();
  const std::string text = ReadTextField(s, size);
  out.Field(offset, name, DumpOutput::Quoted(text));
  return text;
}

void DumpRest(TStream& s, DumpOutput& out, const std::string& why) {
  out.Note(why + "; the rest is shown as bytes");
  DumpRawBytes(s, out, "bytes", s.Size() - s.Position());
}

struct RecordLayout {
  std::string TypeName;
  std::int32_t SoundSize = 0;
};

// False when the walk cannot go on.
bool DumpSlot(TStream& s, DumpOutput& out, const RecordLayout& record, std::int64_t slot) {
  const std::int64_t start = s.Position();
  const std::string typeName = ReadTextField(s, kTypeNameField);
  if (typeName.empty()) {
    out.Field(start, "slot " + std::to_string(slot), "empty");
    return true;
  }
  out.Open(start, "slot " + std::to_string(slot));
  out.Field(start, "type", DumpOutput::Quoted(typeName));
  const TSET* type = FindBankType(typeName, KnownBankTypes());
  if (!type) {
    out.Close();
    DumpRest(s, out, "bank type " + DumpOutput::Quoted(typeName) + " is not known");
    return false;
  }
  const bool ownType = SameText(typeName, record.TypeName) && !type->IsLibrary;
  DumpRawBytes(s, out, "data", ownType ? record.SoundSize : std::max<std::int16_t>(type->SoundSize, 0));
  if (GetNameLength(*type) == 0) {
    const std::int64_t offset = s.Position();
    out.Field(offset, "stored name", DumpOutput::Quoted(ReadStoredName(s)));
  }
  out.Close();
  return true;
}

// False when the walk stopped inside the record.
bool DumpRecord(TStream& s, DumpOutput& out, const std::string& title) {
  out.Open(s.Position(), title);
  DumpTextField(s, out, "file name", kFileNameField);
  DumpField(s, out, "Modified", K::U8);
  DumpField(s, out, "header panel shown", K::U8);
  RecordLayout record;
  record.TypeName = DumpTextField(s, out, "bank type", kTypeNameField);
  DumpTextField(s, out, "bank name", kBankNameField);
  DumpField(s, out, "Left", K::I16);
  DumpField(s, out, "Top", K::I16);
  DumpField(s, out, "minimised", K::U8);
  record.SoundSize = std::stoi(DumpField(s, out, "SoundSize", K::I32));
  const std::int64_t slotCount = std::max(std::stoll(DumpField(s, out, "SoundsPerBank", K::I32)), 1LL);
  bool whole = true;
  for (std::int64_t slot = 0; slot < slotCount && whole; ++slot) whole = DumpSlot(s, out, record, slot);
  out.Close();
  return whole;
}

void DumpEnd(TStream& s, DumpOutput& out) {
  const std::int64_t end = s.Position();
  if (s.Size() > end) out.Note(std::to_string(s.Size() - end) + " bytes follow the last record");
  out.Field(end, "end", std::to_string(end) + " bytes read");
}

void DumpBankFile(TStream& s, DumpOutput& out) {
  if (DumpRecord(s, out, "bank record")) DumpEnd(s, out);
}

void DumpSnapshotFile(TStream& s, DumpOutput& out) {
  const int count = std::stoi(DumpField(s, out, "banks", K::U8));
  for (int k = 1; k <= count; ++k)
    if (!DumpRecord(s, out, "bank " + std::to_string(k))) return;
  DumpEnd(s, out);
}

bool EndsWith(std::string_view name, std::string_view extension) {
  return name.size() >= extension.size() && name.substr(name.size() - extension.size()) == extension;
}

const FileKindRegistration kBank{{
    "bank",
    "bank file (.bnk)",
    [](std::string_view name) { return EndsWith(name, ".BNK"); },
    DumpBankFile,
}};

const FileKindRegistration kLibrary{{
    "library",
    "library file (.lib)",
    [](std::string_view name) { return EndsWith(name, ".LIB"); },
    DumpBankFile,
}};

const FileKindRegistration kSnapshot{{
    "snapshot",
    "snapshot file (.snp)",
    [](std::string_view name) { return EndsWith(name, ".SNP"); },
    DumpSnapshotFile,
}};

}  // namespace
