#include "platform/classlib/dialogs/file_filter.h"

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

size_t BaseNameStart(const std::string& fileName) {
  size_t slash = fileName.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::vector<FileFilter> ParseFilter(std::string_view filter) {
  std::vector<FileFilter> filters;
  if (filter.empty()) return filters;
  std::vector<std::string> parts = Split(filter, '|');
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter f{parts[i], {}};
    for (const std::string& mask : Split(parts[i + 1], ';'))
      if (std::string m = Trim(mask); !m.empty()) f.masks.push_back(m);
    filters.push_back(std::move(f));
  }
  return filters;
}

std::string QtFilterText(const FileFilter& filter) {
  std::string masks;
  for (const std::string& mask : filter.masks) {
    if (!masks.empty()) masks += ' ';
    masks += mask == "*.*" ? "*" : mask;
  }
  std::string description = filter.description;
  for (char& c : description)
    if (c == '(' || c == ')') c = ' ';
  return description + " (" + (masks.empty() ? "*" : masks) + ")";
}

std::string FileExtension(const std::string& fileName) {
  size_t base = BaseNameStart(fileName);
  size_t dot = fileName.find_last_of('.');
  if (dot == std::string::npos || dot < base) return {};
  return fileName.substr(dot + 1);
}

std::string AddDefaultExt(const std::string& fileName, const std::string& ext) {
  if (ext.empty() || fileName.empty() || fileName.back() == '.' || !FileExtension(fileName).empty())
    return fileName;
  if (BaseNameStart(fileName) == fileName.size()) return fileName;
  return fileName + "." + ext;
}
