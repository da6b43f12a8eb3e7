#include "platform/classlib/controls/TDirectoryListBox.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> SubFolderNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TListBox(owner) {}

void TDirectoryListBox::SetDirectory(const std::string& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error).lexically_normal();
  std::string path = error ? folder : absolute.string();
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  directory_ = path;
  Update();
  OnChange(this);
}

void TDirectoryListBox::Update() {
  Items().Clear();
  if (directory_ != "/") Items().Add("..");
  for (const std::string& name : SubFolderNames(directory_)) Items().Add(name);
}

std::string TDirectoryListBox::EntryFolder(int index) {
  const std::string entry = Items().Strings(index);
  if (entry == "..") return fs::path(directory_).parent_path().string();
  return JoinFolder(directory_, entry);
}

void TDirectoryListBox::DblClick() {
  TListBox::DblClick();
  const int index = ItemIndex();
  if (index >= 0) SetDirectory(EntryFolder(index));
}
