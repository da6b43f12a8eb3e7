#include "platform/os/files.h"

#include "platform/os/file_read.h"
#include "platform/os/name_case.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProcessState {
  std::mutex lock;
  std::optional<std::string> programDirOverride;
  std::vector<std::string> arguments;
};

ProcessState& state() {
  static ProcessState instance;
  return instance;
}

std::string executablePath() {
  std::error_code error;
  std::string path = fs::read_symlink("/proc/self/exe", error).string();
  // The kernel marks an executable replaced on disk (a rebuild while running).
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
  return path;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash);
}

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string pattern) : path_(std::move(pattern)) { fd_ = ::mkstemp(path_.data()); }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  const std::string& Path() const { return path_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

// A save's temporary file is the target's name, kSaveMark and the six characters mkstemp picks.
constexpr std::string_view kSaveMark = ".pw-saving-";
constexpr std::size_t kUniqueLength = 6;

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool isUniquePart(std::string_view text) {
  return text.size() == kUniqueLength && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c));
         });
}

// Removes the temporary files that saves of Target killed halfway left beside it.
void removeLeftovers(const std::string& target) {
  const std::string prefix = target.substr(target.rfind('/') + 1) + std::string(kSaveMark);
  DIR* dir = ::opendir(folderOf(target).c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !isUniquePart(name.substr(prefix.size()))) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// Why Target must not be replaced, or "" when it may be.
std::string targetRefusal(const std::string& target, const struct stat* existing) {
  if (!existing) return {};
  if (S_ISDIR(existing->st_mode)) return "it is a folder, not a file";
  if (!S_ISREG(existing->st_mode)) return "it is a device, a FIFO or a socket, not a regular file";
  // Read-only as its permission bits say, even to the superuser, who could write it anyway.
  if ((existing->st_mode & S_IWUSR) == 0) return "the file is read-only";
  if (::access(target.c_str(), W_OK) != 0) return FileErrorText(errno);  // a read-only disk, another's file
  return {};
}

bool failWith(std::string* failure, std::string why) {
  if (failure) *failure = std::move(why);
  return false;
}

// The file a save writes: Path, or the file its symbolic link points to (which may not exist
// yet). Empty, with Failure set, for a link loop or an unreadable link.
std::string saveTarget(const std::string& path, std::string* failure) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    std::string target = resolved;
    std::free(resolved);
    return target;
  }
  std::error_code error;
  const fs::path pointed = errno == ENOENT ? fs::read_symlink(path, error) : fs::path();
  if (pointed.empty()) {
    failWith(failure, FileErrorText(error ? error.value() : errno));
    return {};
  }
  return pointed.is_absolute() ? pointed.string() : (fs::path(folderOf(path)) / pointed).string();
}

}  // namespace

std::string ProgramDir() {
  {
    ProcessState& s = state();
    std::lock_guard guard(s.lock);
    if (s.programDirOverride) return *s.programDirOverride;
  }
  return folderOf(executablePath());
}

void SetProgramDirForTests(std::optional<std::string> folder) {
  ProcessState& s = state();
  std::lock_guard guard(s.lock);
  s.programDirOverride = std::move(folder);
}

void SetCommandLine(int argc, const char* const* argv) {
  ProcessState& s = state();
  std::lock_guard guard(s.lock);
  s.arguments.clear();
  for (int i = 0; i < argc && argv && argv[i]; ++i) s.arguments.emplace_back(argv[i]);
}

int ParamCount() {
  ProcessState& s = state();
  std::lock_guard guard(s.lock);
  return s.arguments.empty() ? 0 : static_cast<int>(s.arguments.size()) - 1;
}

std::string ParamStr(int index) {
  if (index == 0) return executablePath();
  ProcessState& s = state();
  std::lock_guard guard(s.lock);
  if (index < 0 || static_cast<std::size_t>(index) >= s.arguments.size()) return {};
  return s.arguments[static_cast<std::size_t>(index)];
}

bool FileExists(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !error && fs::exists(status) && !fs::is_directory(status);
}

bool DeleteFile(const std::string& path) {
  return FileExists(path) && ::unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& oldPath, const std::string& newPath) {
  if (::renameat2(AT_FDCWD, oldPath.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the no-replace flag: check first (a small window, but no silent loss
  // in the program's own use).
  std::error_code error;
  if (fs::exists(fs::symlink_status(newPath, error))) return false;
  return ::rename(oldPath.c_str(), newPath.c_str()) == 0;
}

std::optional<std::string> FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  const std::string exact = folder + "/" + name;
  if (FileExists(exact)) return exact;
  std::error_code error;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (SameNameIgnoringCase(entry, name) && FileExists(folder + "/" + entry)) matches.push_back(entry);
  }
  if (matches.empty()) return std::nullopt;
  return folder + "/" + *std::min_element(matches.begin(), matches.end());
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  return ReadRegularFile(path).Bytes;
}

void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] { ::signal(SIGXFSZ, SIG_IGN); });
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string* failure) {
  IgnoreFileSizeSignal();
  const std::string target = saveTarget(path, failure);
  if (target.empty()) return false;
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return failWith(failure, FileErrorText(errno));
  if (const std::string refusal = targetRefusal(target, exists ? &existing : nullptr); !refusal.empty())
    return failWith(failure, refusal);
  removeLeftovers(target);
  TemporaryFile temporary(target + std::string(kSaveMark) + std::string(kUniqueLength, 'X'));
  if (!temporary.Opened()) return failWith(failure, FileErrorText(errno));
  const int fd = temporary.Descriptor();
  if (::fchmod(fd, exists ? existing.st_mode & 07777 : newFileMode()) != 0)
    return failWith(failure, FileErrorText(errno));
  if (exists && ::geteuid() == 0 && ::fchown(fd, existing.st_uid, existing.st_gid) != 0)
    return failWith(failure, FileErrorText(errno));
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) return failWith(failure, FileErrorText(errno));
  if (!temporary.Close()) return failWith(failure, FileErrorText(errno));
  if (::rename(temporary.Path().c_str(), target.c_str()) != 0) return failWith(failure, FileErrorText(errno));
  temporary.Keep();
  return true;
}
