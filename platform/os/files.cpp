#include "platform/os/files.h"

#include "platform/os/name_case.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

mode_t modeFor(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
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
  if (!FileExists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
  std::error_code error;
  std::string target = path;
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    target = fs::canonical(path, error).string();
    if (error) return false;
  }
  TemporaryFile temporary(target + ".tmpXXXXXX");
  if (!temporary.Opened()) return false;
  if (::fchmod(temporary.Descriptor(), modeFor(target)) != 0) return false;
  if (!writeAll(temporary.Descriptor(), bytes) || ::fsync(temporary.Descriptor()) != 0) return false;
  if (!temporary.Close()) return false;
  if (::rename(temporary.Path().c_str(), target.c_str()) != 0) return false;
  temporary.Keep();
  return true;
}
