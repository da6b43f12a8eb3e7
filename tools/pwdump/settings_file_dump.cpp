// The settings file PWINIT.INI, with its audition-sequence block.
#include "core/common/stream_values.h"
#include "core/settings/settings_record.h"
#include "platform/classlib/base/streams.h"
#include "tools/pwdump/file_kinds.h"
#include "tools/pwdump/stream_fields.h"

namespace {

using K = FieldKind;

// One count byte, then 8 bytes per event (4 + 1 + 1 + 1 + 1), so 3 events take 25 bytes and a
// count of 0 takes just the one.
void DumpSequence(TStream& s, DumpOutput& out) {
  // Taken before the count is read, so the heading, which needs the count, still shows the offset
  // of the count byte.
  const std::int64_t start = s.Position();
  const int count = ReadU8(s);
  out.Open(start, "audition sequence: " + std::to_string(count) + " events");
  for (int k = 0; k < count; ++k) {
    out.Open(s.Position(), "event " + std::to_string(k));
    DumpField(s, out, "time (ms)", K::U32);
    DumpField(s, out, "status", K::U8);
    DumpField(s, out, "data 1", K::U8);
    DumpField(s, out, "data 2", K::U8);
    DumpField(s, out, "(spare)", K::U8);
    out.Close();
  }
  out.Close();
}

// The fields of the versions that store the windows' later settings.
void DumpLaterFields(TStream& s, DumpOutput& out) {
  DumpField(s, out, "virtual keyboard Left", K::I16);
  DumpField(s, out, "virtual keyboard Top", K::I16);
  DumpField(s, out, "last bank type", K::Text);
  DumpField(s, out, "ShowTips", K::U8);
  DumpField(s, out, "HideBankHelp", K::U8);
  DumpField(s, out, "HideEditionHelp", K::U8);
}

// The fields carry no tags, so these calls must follow the file's order and sizes exactly; one
// wrong width shifts every later value.
void DumpSettingsFile(TStream& s, DumpOutput& out) {
  // Kept because it decides below whether the later fields are read.
  const std::string version = DumpField(s, out, "version", K::Text);
  DumpField(s, out, "output device + 1", K::U8);
  DumpField(s, out, "input device + 1", K::U8);
  DumpRawBytes(s, out, "(reserved)", 11);
  DumpField(s, out, "main window Left", K::I16);
  DumpField(s, out, "main window Top", K::I16);
  DumpField(s, out, "help language", K::Char);
  DumpField(s, out, "SnapshotFile", K::FixedText256);
  DumpField(s, out, "UseSequence", K::U8);
  DumpSequence(s, out);
  if (WindowFieldsStored(version))
    DumpLaterFields(s, out);
  else
    out.Note("version " + DumpOutput::Quoted(version) + " stores nothing after the sequence");
  // Surplus bytes are noted and do not fail the dump: with a size of 300 and an end of 290, the
  // note says 10.
  const std::int64_t end = s.Position();
  if (s.Size() > end) out.Note(std::to_string(s.Size() - end) + " bytes follow the last field");
  out.Field(end, "end", std::to_string(end) + " bytes read");
}

// Constructing this static object adds the kind to the registry. KindOfFileName passes the name in
// upper case without its directory, so pwinit.ini matches too.
const FileKindRegistration kSettings{{
    "settings",
    "settings file (PWINIT.INI)",
    [](std::string_view name) { return name == "PWINIT.INI"; },
    DumpSettingsFile,
}};

}  // namespace
