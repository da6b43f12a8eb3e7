// Bank types of real instruments, described from their public MIDI documentation, with the import
// formats a user needs for the dump files that librarians and the instruments themselves write.
// They stand beside the shipped bank-type file, so import is tested on real dumps whatever that
// file holds.
#pragma once

#include <memory>
#include <string>

#include "core/banktype/TSET.h"

// Each type offers "SysEx File" (strip the framing, decode) and, where the instrument's files mix
// in other messages, "Raw SysEx File" (keep only the type's own dump messages first).
std::unique_ptr<TSET> MakeProphet08Type();  // 256 programs, one message each, packed 7+1 per message
std::unique_ptr<TSET> MakeKorgM1Type();     // 100 programs in one all-program dump, packed 7+1
std::unique_ptr<TSET> MakeDx7Type();        // 32 voices in one bulk dump; also "Voice Data" without strip
std::unique_ptr<TSET> MakeD50Type();        // 64 patches, seven 64-byte DT1 messages each, D-50 characters
std::unique_ptr<TSET> MakeJx8pType();       // 32 tones, each an APR message and a write message
std::unique_ptr<TSET> MakeDw8000Type();     // 64 programs, each a data dump and a write request; no names

// A format of the type's own list by name; aborts the test when there is none.
const ImportFormat& FormatOf(const TSET& bankType, const std::string& name);

// The path of a file in the shared dump fixtures.
std::string SysExFixture(const std::string& fileName);
