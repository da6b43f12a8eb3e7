#include "app/dialogs/folder_choice.h"

#include <filesystem>
#include <system_error>

#include "platform/os/files.h"
#include "platform/os/stored_path.h"

std::vector<std::string> DriveFolders() {
  std::vector<std::string> folders = {StoredPathRoot()};
  const std::string program = ProgramDir().empty() ? "/" : ProgramDir();
  if (program != folders.front()) folders.push_back(program);
  return folders;
}

bool MakeSubFolder(const std::string& folder, const std::string& name) {
  // One new folder right inside Folder: no path of its own, no climbing out.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return false;
  std::error_code error;
  return std::filesystem::create_directory(std::filesystem::path(folder) / name, error) && !error;
}
