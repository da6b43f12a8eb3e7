#include "app/dialogs/import_dialog_rules.h"

#include "core/banktype/ImportFormat.h"
#include "platform/os/stored_path.h"

namespace {

constexpr std::size_t kExtensionLength = 3;

}  // namespace

ImportFileDialogSetup ImportFileDialog(const ImportFormat* format) {
  if (!format) return {"", "All files (*.*)|*.*", "*", 1};
  const std::string e = format->Extension.substr(0, kExtensionLength);
  return {MapStoredPath(format->Folder), "Import files (*." + e + ")|*." + e + "|All files (*.*)|*.*", e, 1};
}

bool ImportRunEnabled(const std::string& fileName, const std::string& formatText) {
  return !fileName.empty() && !formatText.empty();
}
