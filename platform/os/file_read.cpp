#include "platform/os/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

FileReadResult Refused(std::string why) {
  FileReadResult result;
  result.Failure = std::move(why);
  return result;
}

std::string TypeRefusal(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  return "it is not a regular file";
}

}  // namespace

std::string FileErrorText(int error) {
  switch (error) {
    case ENOENT:
      return "there is no such file or folder";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case ELOOP:
      return "the path has a symbolic link loop";
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
      return "the file system is read-only";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EFBIG:
      return "the file would exceed the file-size limit";
    case EISDIR:
      return "it is a folder, not a file";
    case ENAMETOOLONG:
      return "the file name is too long";
    case ENOMEM:
      return "not enough memory";
    default:
      return std::strerror(error);
  }
}

FileReadResult ReadRegularFile(const std::string& path, std::int64_t maxBytes, BeyondLimit beyond) {
  // Non-blocking, so that opening a FIFO returns at once and is then refused by its type.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all: say what it is rather than the open's error.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return Refused(TypeRefusal(info.st_mode));
    FileReadResult result = Refused(FileErrorText(error));
    result.Missing = error == ENOENT;
    return result;
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return Refused(FileErrorText(errno));
  if (!S_ISREG(info.st_mode)) return Refused(TypeRefusal(info.st_mode));
  const std::int64_t size = info.st_size;
  if (size > maxBytes && beyond == BeyondLimit::Refuse)
    return Refused("it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                   " such a file can hold");
  FileReadResult result;
  result.FileSize = size;
  std::string bytes;
  try {
    bytes.resize(static_cast<std::size_t>(std::min(size, maxBytes)));
  } catch (const std::bad_alloc&) {
    return Refused("not enough memory to read its " + std::to_string(size) + " bytes");
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(FileErrorText(errno));
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  result.Bytes = std::move(bytes);
  return result;
}
