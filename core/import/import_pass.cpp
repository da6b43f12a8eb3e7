#include "core/import/import_pass.h"

#include <string>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/common/confirm.h"
#include "core/import/import_input.h"
#include "core/import/import_layout.h"
#include "core/import/import_steps.h"
#include "core/import/imported_list.h"

namespace {

ImportResult NoList(std::string why) {
  return ImportResult{nullptr, std::move(why)};
}

ImportInput ReadSource(const ImportSource& source) {
  if (!source.FileName.empty()) return ReadImportFile(source.FileName);
  return TakeImportBlock(source.Block, source.Size);
}

// True when the file is large enough or the user goes on all the same.
bool AcceptFileSize(const ImportInput& input, const ImportFormat& format) {
  if (!input.FromFile || format.RequiredSize <= input.FileSize) return true;
  return ShowConfirm("Error",
                     "File size = " + std::to_string(input.FileSize) + " but format needs " +
                         std::to_string(format.RequiredSize) + " bytes !!!",
                     true, "");
}

void Process(ImportData& data, const ImportFormat& format, bool matchHeaders, const TSET& bankType) {
  if (format.StripSysEx) StripSysExFraming(data, format, matchHeaders, bankType);
  if (format.SignFlip) FlipSigns(data);
  if (format.EvenBytes || format.OddBytes) KeepEvenOrOddBytes(data, format.OddBytes != 0);
}

std::string TooShort(std::size_t size, const ImportLayout& layout, const ImportFormat& format) {
  if (layout.HeaderSize > 0 && static_cast<std::size_t>(layout.HeaderSize) >= size)
    return "The header size " + std::to_string(layout.HeaderSize) + " of import format \"" + format.Name +
           "\" lies beyond the " + std::to_string(size) + " bytes of data.";
  return "The data holds " + std::to_string(size) + " bytes, but import format \"" + format.Name +
         "\" needs " + std::to_string(layout.Needed) + " (" + std::to_string(layout.Count) + " sounds of " +
         std::to_string(layout.SoundSize) + " bytes).";
}

}  // namespace

ImportResult ImportSoundsFromFile(const ImportSource& source, const ImportFormat& format, bool matchHeaders,
                                  const TSET& bankType) {
  const ImportLayout layout = ImportLayoutOf(bankType, format);
  ImportInput input = ReadSource(source);
  if (!AcceptFileSize(input, format)) return NoList("The import was cancelled at the file size warning.");
  ImportData data{std::move(input.Bytes), {}, false};
  Process(data, format, matchHeaders, bankType);
  if (ImportDecodes(format, bankType)) {
    if (static_cast<std::size_t>(format.TrailerSkip) > data.Bytes.size())
      return NoList("The trailer skip " + std::to_string(format.TrailerSkip) + " of import format \"" +
                    format.Name + "\" is more than the " + std::to_string(data.Bytes.size()) +
                    " bytes of data.");
    DecodeImportData(data, format.TrailerSkip, bankType);
  }
  if (static_cast<std::int64_t>(data.Bytes.size()) < layout.Needed)
    return NoList(TooShort(data.Bytes.size(), layout, format));
  return ImportResult{BuildImportedList(data.Bytes, layout, bankType), {}};
}
