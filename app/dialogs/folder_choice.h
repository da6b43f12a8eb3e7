// The folder chooser's rules: the folders its drive list offers and the making of a sub-folder.
#pragma once

#include <string>
#include <vector>

// The folders that stored paths map to: the old drives' root, then the program's folder.
std::vector<std::string> DriveFolders();
// Makes the sub-folder Name of Folder; false when it could not be made (it exists, the name is
// empty or not a plain name, no permission).
bool MakeSubFolder(const std::string& folder, const std::string& name);
