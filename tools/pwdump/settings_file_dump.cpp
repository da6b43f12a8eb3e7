// The settings file PWINIT.INI, with its audition-sequence block.
#include "core/common/stream_values.h"
#include "core/settings/settings_record.h"
#include "platform/classlib/base/streams.h"
#include "tools/pwdump/file_kinds.h"
#include "tools/pwdump/stream_fields.h"

namespace {

void DumpSequence(TStream& s, DumpOutput& out) {
  const std::int64_t start = s.Position();
  const int count = ReadU8(s);
  out.Open(start, "audition sequence: " + std::to_string(count) + " events");
  for (int k = 0; k < count; ++k) {
    out.Open(s.Position(), "event " + std::to_string(k));
    for (const SequenceEventField& field : SequenceEventFields())
      DumpStoredField(s, out, field.Name, field.Type, field.Width);
    out.Close();
  }
  out.Close();
}

void DumpSettingsFile(TStream& s, DumpOutput& out) {
  const std::span<const SettingsField> fields = SettingsRecordFields();
  const std::string version = DumpStoredField(s, out, fields[0].Name, fields[0].Type, fields[0].Width);
  const SettingsFileLayout layout = SettingsLayoutOf(version);
  for (const SettingsField& field : fields.subspan(1)) {
    if (!IsStored(field, layout)) {
      out.Note("version " + DumpOutput::Quoted(version) + " stores nothing after the sequence");
      break;
    }
    if (field.Type == StoredAs::Block)
      DumpSequence(s, out);
    else
      DumpStoredField(s, out, field.Name, field.Type, field.Width);
  }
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
