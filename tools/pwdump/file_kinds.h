// The kinds of file the dump tool can print. Each kind lives in a file of its own and registers
// itself with a static FileKindRegistration, so adding a kind is adding one file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pwdump/dump_output.h"

class TStream;

struct FileKind {
  std::string Name;         // chosen with --kind
  std::string Description;  // shown in the usage text
  // True when a file of that name is taken to be of this kind without --kind.
  std::function<bool(std::string_view fileNameUpper)> Recognize;
  // Prints the whole stream; raises the stream helpers' EReadError where the file ends early.
  std::function<void(TStream& stream, DumpOutput& out)> Dump;
};

const std::vector<FileKind>& FileKinds();
const FileKind* FindFileKind(std::string_view name);
// The kind a file name suggests; the bank-type file when no kind recognises it.
const FileKind* KindOfFileName(const std::string& fileName);

struct FileKindRegistration {
  explicit FileKindRegistration(FileKind kind);
};

// Prints Bytes as Kind. False when the file is damaged: what could be read is printed, followed by
// a line naming the offset and the problem.
bool DumpBytes(const FileKind& kind, const std::vector<std::uint8_t>& bytes, std::ostream& out);
