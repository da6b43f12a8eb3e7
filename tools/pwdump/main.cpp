// pwdump: prints one of the program's files as text, field by field, with byte offsets.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "platform/os/file_read.h"
#include "tools/pwdump/file_kinds.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: pwdump [--kind KIND] FILE\nkinds (chosen from the file name when not given):\n");
  for (const FileKind& kind : FileKinds())
    std::fprintf(stderr, "  %-10s %s\n", kind.Name.c_str(), kind.Description.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string kindName;
  std::string fileName;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--kind" && i + 1 < argc)
      kindName = argv[++i];
    else if (!arg.empty() && arg[0] == '-')
      return Usage();
    else if (fileName.empty())
      fileName = arg;
    else
      return Usage();
  }
  if (fileName.empty()) return Usage();
  const FileKind* kind = kindName.empty() ? KindOfFileName(fileName) : FindFileKind(kindName);
  if (!kind) return Usage();
  const FileReadResult read = ReadRegularFile(fileName);
  if (!read.Bytes) {
    std::fprintf(stderr, "pwdump: cannot read %s: %s\n", fileName.c_str(), read.Failure.c_str());
    return 1;
  }
  const std::vector<std::uint8_t> bytes(read.Bytes->begin(), read.Bytes->end());
  std::cout << "# " << fileName << ": " << kind->Name << ", " << bytes.size() << " bytes\n";
  try {
    return DumpBytes(*kind, bytes, std::cout) ? 0 : 1;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "pwdump: out of memory\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pwdump: %s: %s\n", fileName.c_str(), error.what());
  }
  return 1;
}
