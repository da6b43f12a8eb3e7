#include "platform/classlib/dialogs/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/classlib/base/qt_text.h"
#include "platform/os/files.h"

namespace {

std::shared_ptr<TFileDialogService>& service() {
  static std::shared_ptr<TFileDialogService> instance = std::make_shared<TFileDialogService>();
  return instance;
}

std::string& lastFolder() {
  static std::string folder;
  return folder;
}

std::string FolderOf(const std::string& fileName) {
  size_t slash = fileName.find_last_of('/');
  return slash == std::string::npos ? std::string() : fileName.substr(0, slash);
}

}  // namespace

std::optional<FileDialogAnswer> TFileDialogService::Run(const FileDialogRequest& request) {
  QFileDialog dialog(nullptr, ToQString(request.title), ToQString(request.initialDir));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving may name a new file, so the option counts only when opening.
  bool mustExist = !request.save && request.options.Contains(ofFileMustExist);
  dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.options.Contains(ofOverwritePrompt));
  QStringList filters;
  for (const FileFilter& f : request.filters) filters << ToQString(QtFilterText(f));
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // An index out of range falls back to the first filter: of three filters, 3 selects filters[2]
    // and 4 selects filters[0].
    int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Gives -1 when the selected text is not in the list, which is then answered as 1; otherwise
  // position 1 becomes 2.
  int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  return FileDialogAnswer{FromQString(dialog.selectedFiles().front()), chosen < 0 ? 1 : chosen + 1};
}

std::optional<FileDialogAnswer> TFileDialogAnswers::Run(const FileDialogRequest& request) {
  // Recorded before the queue is checked, so cancelled requests are kept too.
  requests.push_back(request);
  if (answers_.empty()) return std::nullopt;
  std::optional<FileDialogAnswer> answer = answers_.front();
  answers_.erase(answers_.begin());
  return answer;
}

// The reference is good only until SetFileDialogService replaces the instance, so fetch it anew
// for each use.
TFileDialogService& FileDialogService() {
  return *service();
}

void SetFileDialogService(std::shared_ptr<TFileDialogService> instance) {
  service() = instance ? std::move(instance) : std::make_shared<TFileDialogService>();
}

bool TOpenDialog::Execute() {
  FileDialogRequest request;
  request.save = Saving();
  request.title = Title;
  request.initialDir = InitialDir.empty() ? lastFolder() : InitialDir;
  request.fileName = FileName;
  request.filters = ParseFilter(Filter);
  request.filterIndex = FilterIndex;
  request.defaultExt = DefaultExt;
  request.options = Options;
  std::optional<FileDialogAnswer> answer = FileDialogService().Run(request);
  if (!answer || answer->fileName.empty()) return false;
  // The extension is added first, so the existence check and FileName both use the completed name.
  std::string name = AddDefaultExt(answer->fileName, DefaultExt);
  // Comes before any field is written: a refused file, like a cancel, leaves FileName, FilterIndex
  // and Options as they were.
  if (!Saving() && Options.Contains(ofFileMustExist) && !FileExists(name)) return false;
  FileName = name;
  FilterIndex = answer->filterIndex;
  std::string ext = FileExtension(name);
  // Both branches write the flag, so a result from an earlier Execute cannot linger; an empty
  // DefaultExt clears it.
  if (!DefaultExt.empty() && !SameText(ext, DefaultExt))
    Options.Include(ofExtensionDifferent);
  else
    Options.Exclude(ofExtensionDifferent);
  // A name without a folder part keeps the folder remembered so far.
  if (std::string folder = FolderOf(name); !folder.empty()) lastFolder() = folder;
  return true;
}
