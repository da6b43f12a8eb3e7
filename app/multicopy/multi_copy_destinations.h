// What "&Go ..." does with Multi Copy's target list: a new bank window, a new bank file, or the
// empty slots of an open library. Each takes the items' nodes; the caller then clears its lists,
// which frees whatever found no slot.
#pragma once

#include <string>

#include "app/multicopy/picked_sounds.h"

class BankWindow;
class TSET;

inline constexpr const char* kMultiCopyBankName = "From Multi-Copy";

// The items' nodes chained in list order, taken out of the items.
SoundList ChainPicked(PickedList& list);

// A new bank window of Type named BankName, shown in its grid, takes the sounds in order; with
// more sounds than slots the user is warned first. False, with nothing done, when all eight bank
// windows are open.
bool CopyToNewWindow(PickedList& target, TSET& type, const std::string& bankName);

// The slots of the new file: exactly max(TSET.SoundsPerBank, 1), the first sounds of Target each
// made a sound of Type (a library keeps every sound's own type), then empty slots of Type.
SoundList NewFileSlots(PickedList& target, const TSET& type);
// Writes the new file (over an existing one, without asking): one bank record "From Multi-Copy"
// that names the file itself, with zeros for the window's place and flags. Warns first when the
// sounds outnumber the slots. Raises EFCreateError when the file cannot be written.
void CopyToNewFile(PickedList& target, const TSET& type, const std::string& fileName);

// The library's empty slots take the sounds in order, each keeping its type; the library is
// marked modified.
void CopyToLibrary(PickedList& target, BankWindow& library);
