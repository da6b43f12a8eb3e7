// Bank and library files on disk. Every save is built in memory and then replaces the file in
// one step (a temporary file in the same folder renamed over it), so a failed save leaves the
// previous file as it was.
#pragma once

#include <functional>
#include <string>

#include "core/bankfile/bank_stream.h"

class TMemoryStream;

// Writes Bytes as the whole new content of Path in one step; false when it did not happen.
using FileContentsWriter = std::function<bool(const std::string& path, const std::string& bytes)>;
// Replaces the writer of every save (tests simulate a failing disk) and gives back the previous
// one; an empty writer restores the real one.
FileContentsWriter SetFileContentsWriter(FileContentsWriter writer);

// Makes Bytes the content of FileName. Raises EFCreateError naming the file when that fails; the
// file then keeps its previous content.
void SaveFileAtomically(const std::string& fileName, const TMemoryStream& bytes);

// Saves one bank record as the whole file. False when the bank was refused (the message was
// shown, the file is untouched); a failed write raises EFCreateError.
bool SaveBankFile(const std::string& fileName, const std::string& bankName, const TSET& bankType,
                  const SoundNode* list, const BankWindow* window);

// Opens FileName (EFOpenError when it cannot be opened) and reads its bank record. A record that
// ends early or contradicts itself is shown as an error naming the file and gives no list. With a
// window, the window's file name becomes FileName when a list came back, and empty otherwise:
// the name stored inside the record is never taken as the place to save to.
BankReadResult ReadBankFile(const std::string& fileName, const BankReadFlags& flags, BankWindow* window);

// The message for a damaged record of a file.
std::string DamagedFileMessage(const std::string& fileName, const std::string& detail);
