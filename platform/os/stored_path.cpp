/*
 * Turns stored Windows paths into local ones in two steps: backslashes become slashes and a drive
 * is cut off, then rooted paths are resolved part by part and placed under a root folder. The root
 * is looked up at each such mapping, from an override if set, otherwise from the user's home. The
 * override is shared state guarded by a mutex.
 */
#include "platform/os/stored_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct RootState {
  std::mutex lock;
  std::optional<std::string> override;
};

RootState& rootState() {
  static RootState instance;
  return instance;
}

std::string homeFolder() {
  // An empty HOME counts as unset and leads to the user database.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir) {
    return found->pw_dir;
  }
  return "/";
}

bool hasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::vector<std::string_view> parts(std::string_view path) {
  std::vector<std::string_view> result;
  std::size_t begin = 0;
  // The range includes path.size(), so begin has to step past it to end the loop. Empty parts are
  // skipped: "/a//b" gives "a" and "b".
  while (begin <= path.size()) {
    const std::size_t slash = std::min(path.find('/', begin), path.size());
    if (slash > begin) result.push_back(path.substr(begin, slash - begin));
    begin = slash + 1;
  }
  return result;
}

std::string joined(const std::vector<std::string_view>& names) {
  std::string result;
  for (std::string_view name : names) {
    if (!result.empty()) result += '/';
    result += name;
  }
  return result;
}

// Below the root "." goes and ".." stops at the root, as on the old drives.
std::string underRoot(std::string_view path) {
  std::vector<std::string_view> kept;
  for (std::string_view name : parts(path)) {
    if (name == ".") continue;
    if (name == "..") {
      // "/a/../../b" leaves only "b": the second ".." finds nothing to remove.
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(name);
  }
  std::string root = StoredPathRoot();
  if (kept.empty()) return root;
  // Avoids a double slash when the root is "/" itself.
  if (!root.ends_with('/')) root += '/';
  return root + joined(kept);
}

}  // namespace

std::string MapStoredPath(std::string_view storedPath) {
  storedPath = storedPath.substr(0, storedPath.find('\0'));
  const bool fromWindows = hasDrive(storedPath) || storedPath.find('\\') != std::string_view::npos;
  if (!fromWindows) return std::string(storedPath);
  std::string path(storedPath);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  const bool drive = hasDrive(path);
  // A view into path, which must outlive it; both returns below build new strings.
  std::string_view rest = std::string_view(path).substr(drive ? 2 : 0);
  // "C:" alone is that drive's folder, taken as its root.
  if (rest.starts_with('/') || (drive && rest.empty())) return underRoot(rest);
  // Here ".." is kept, and "C:icons\a.ico" becomes "icons/a.ico".
  return joined(parts(rest));
}

std::string StoredPathRoot() {
  RootState& s = rootState();
  std::lock_guard guard(s.lock);
  return s.override ? *s.override : homeFolder();
}

void SetStoredPathRootForTests(std::optional<std::string> folder) {
  RootState& s = rootState();
  std::lock_guard guard(s.lock);
  s.override = std::move(folder);
}
