// A folder list: ".." (except at the root) and the sub-folders of Directory, sorted by name. A
// double click on an entry moves into it; every move refills the list and raises OnChange. A
// folder that cannot be read lists nothing below "..".
#pragma once

#include <string>
#include <vector>

#include "platform/classlib/controls/TListBox.h"

class TDirectoryListBox : public TListBox {
 public:
  explicit TDirectoryListBox(TComponent* owner);
  std::string ClassName() const override { return "TDirectoryListBox"; }

  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& folder);
  // Reads the current folder again.
  void Update();
  // The folder an entry stands for.
  std::string EntryFolder(int index);

  void DblClick() override;

  TNotifyEvent OnChange;

 private:
  std::string directory_;
};

// The sub-folders of Folder, sorted by name; none when it cannot be read.
std::vector<std::string> SubFolderNames(const std::string& folder);
// Folder and Name joined by one "/".
std::string JoinFolder(const std::string& folder, const std::string& name);
