// Snapshot files: a count byte and one bank record per open bank window, in slot order.
#pragma once

#include <string>

// Writes every bank window that has a bank type and a sound list, in slot order, as one new file
// that replaces FileName in one step; the count is the number of records written. A window whose
// record is refused (a bank type name too long for its field) is left out. A failed write raises
// EFCreateError and keeps the previous file.
void SaveSnapshot(const std::string& fileName);

// Restores the banks of FileName into new bank windows; nothing when the file does not exist. A
// record that is refused closes its window; the next records are still read when the refused
// record could be stepped over, otherwise loading stops with a message. With all eight windows in
// use no further record is read.
void LoadSnapshot(const std::string& fileName);

class TStream;
// LoadSnapshot on an open stream; FileName only names it in messages and the progress text.
void LoadSnapshotStream(TStream& stream, const std::string& fileName);
