// The program's folder, its command line, and the few file operations the program uses.
// Paths are byte strings as the file system takes them.
#pragma once

#include "platform/os/stored_path.h"

#include <optional>
#include <string>

// The folder of the executable (from /proc/self/exe) without a trailing "/"; "" when the
// executable sits in "/". Callers append "/" and a file name.
std::string ProgramDir();
// Replaces ProgramDir() until called again; nullopt goes back to the executable's folder.
void SetProgramDirForTests(std::optional<std::string> folder);

// Keeps the command line for ParamStr and ParamCount (copied; call once from main).
void SetCommandLine(int argc, const char* const* argv);
// The number of arguments after the program name.
int ParamCount();
// 0: the executable's full path; 1..ParamCount(): the arguments; any other index: "".
std::string ParamStr(int index);

// True for an existing file that is not a folder.
bool FileExists(const std::string& path);
// False when nothing was deleted (missing file, folder, no permission).
bool DeleteFile(const std::string& path);
// Renames within the file system; refuses (false) when newPath exists already, so nothing is
// overwritten silently.
bool RenameFile(const std::string& oldPath, const std::string& newPath);

// The path of the file name in folder: the exact name when it exists, else the first entry (in
// byte order) whose name matches ignoring case; nullopt when none does or name is not a plain
// file name.
std::optional<std::string> FindFileIgnoringCase(const std::string& folder, const std::string& name);

// The whole regular file (ReadRegularFile with the program's bound), nullopt when it cannot be
// read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// Replaces the file's contents as one step: writes a temporary file in the same folder and
// renames it over the file (a symbolic link is followed), keeping the file's permissions, and
// its owner when run as root. Refuses a target that is not a regular file (a folder, a device,
// a FIFO, a socket) and a read-only one. A temporary file that a killed save of the same target
// left behind is removed first. False, with the file as it was and no temporary file left, when
// any step fails; Failure then says why.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string* failure = nullptr);
// Makes a write beyond the process's file-size limit fail with EFBIG instead of killing the
// process with SIGXFSZ. Every writer of a file calls it; it acts once.
void IgnoreFileSizeSignal();
// True when both paths name one existing file, through whatever links and folders.
bool SameFile(const std::string& a, const std::string& b);
