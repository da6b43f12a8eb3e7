/*
 * Keeps the list of file kinds, finds one by its name or by a file's name, and runs its dump over
 * bytes in memory. Kinds enter the list through FileKindRegistration constructors; lookups return
 * pointers into it, so registration must be over before a pointer is kept.
 */
#include "tools/pwdump/file_kinds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

namespace {

std::vector<FileKind>& Registry() {
  // Built on the first call, so registrations from other files' static initialisers work in
  // whatever order they run.
  static std::vector<FileKind> kinds;
  return kinds;
}

}  // namespace

FileKindRegistration::FileKindRegistration(FileKind kind) {
  Registry().push_back(std::move(kind));
}

const std::vector<FileKind>& FileKinds() {
  return Registry();
}

const FileKind* FindFileKind(std::string_view name) {
  for (const FileKind& kind : Registry())
    if (kind.Name == name) return &kind;
  return nullptr;
}

const FileKind* KindOfFileName(const std::string& fileName) {
  std::string upper = std::filesystem::path(fileName).filename().string();
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The first match in registration order wins.
  for (const FileKind& kind : Registry())
    if (kind.Recognize && kind.Recognize(upper)) return &kind;
  return FindFileKind("banktypes");
}

bool DumpBytes(const FileKind& kind, const std::vector<std::uint8_t>& bytes, std::ostream& out) {
  TMemoryStream stream(bytes);
  DumpOutput output(out);
  try {
    kind.Dump(stream, output);
  } catch (const std::exception& error) {
    // Bypasses DumpOutput, so the line is not indented even if the exception left blocks open.
    out << "error: " << error.what() << "\n";
    return false;
  }
  return true;
}
