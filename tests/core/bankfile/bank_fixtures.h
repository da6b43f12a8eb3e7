// Bank records written by hand from the record layout (offsets: file name 0, flags 256 and 257,
// type name 258, bank name 284, Left 305, Top 307, minimised 309, sizes 310 and 314, slots 318).
// They use the bank types of BankTypesFixture.
#pragma once

#include <string>

namespace banktest {

// Names in the data: a filled slot and an empty one; modified, header hidden, at 10,20.
inline const std::string kNameInData =
    "0F '/banks/test.bnk' 00x240  01 00  06 'Synth8' 00x19  05 'MyBnk' 00x15  0A 00 14 00 00"
    "  08 00 00 00  02 00 00 00"
    "  06 'Synth8' 00x19 'LEAD' 01 02 03 04"
    "  00x26";

// Names beside the data: never saved, header shown, at -5,300, minimised; a 16-character name
// fills its field up to the terminator.
inline const std::string kStoredNames =
    "00 00x255  00 01  07 'Stored4' 00x18  06 'Stored' 00x14  FB FF 2C 01 01"
    "  04 00 00 00  03 00 00 00"
    "  07 'Stored4' 00x18 DE AD BE EF 'Pad One' 00x10"
    "  00x26"
    "  07 'Stored4' 00x18 01 02 03 04 'ABCDEFGHIJKLMNOP' 00";

// A library holding a sound of each type and an empty slot.
inline const std::string kLibrary =
    "0A '/l/lib.lib' 00x245  00 00  05 'MyLib' 00x20  04 'Libr' 00x16  00 00 00 00 00"
    "  00 00 00 00  03 00 00 00"
    "  06 'Synth8' 00x19 'BASS' AA BB CC DD"
    "  07 'Stored4' 00x18 11 22 33 44 'Strings' 00x10"
    "  00x26";

}  // namespace banktest
