// The file dialogs' Filter text: "description|pattern|description|pattern..." where a pattern
// may list several masks separated by ";" and "*.*" means every file. Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FileFilter {
  std::string description;
  std::vector<std::string> masks;
  bool operator==(const FileFilter&) const = default;
};

// A description without a pattern is dropped; empty masks are skipped.
std::vector<FileFilter> ParseFilter(std::string_view filter);
// Qt's form of one filter: "Description (*.syx *.bnk)", with "*.*" as "*".
std::string QtFilterText(const FileFilter& filter);
// The file name with ".ext" added when it has no extension and ext is not empty.
std::string AddDefaultExt(const std::string& fileName, const std::string& ext);
// The extension without the dot ("" when none).
std::string FileExtension(const std::string& fileName);
