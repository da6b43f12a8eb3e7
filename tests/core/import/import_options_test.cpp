// Each import-format option on its own, on a small bank type: what the option does to the bytes
// and where the sounds come from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/import/import_sounds.h"
#include "tests/core/import/import_test_support.h"

namespace {

struct Case {
  const char* Label;
  void (*Setup)(ImportFormat&, TSET&);
  const char* Input;
  std::vector<const char*> Sounds;  // none: no list
};

void Strip(ImportFormat& f) {
  f.StripSysEx = 1;
}

const Case kCases[] = {
    {"no option: the bytes as they are",
     [](ImportFormat&, TSET&) {},
     "01 02 03 04 05 06 07 08 09",
     {"01 02 03 04", "05 06 07 08"}},
    {"HeaderSize: the first sound starts after it",
     [](ImportFormat& f, TSET&) { f.HeaderSize = 3; },
     "AA BB CC 01 02 03 04 05 06 07 08",
     {"01 02 03 04", "05 06 07 08"}},
    {"Gap: bytes between two sounds",
     [](ImportFormat& f, TSET&) { f.Gap = 2; },
     "01 02 03 04 EE EE 05 06 07 08",
     {"01 02 03 04", "05 06 07 08"}},
    {"StripSysEx: the payloads, nothing between or around the messages",
     [](ImportFormat& f, TSET&) { Strip(f); },
     "55 55 F0 7D 01 02 03 04 F7 66 F0 7D 05 06 07 08 F7 77",
     {"01 02 03 04", "05 06 07 08"}},
    {"StripSysEx and Gap",
     [](ImportFormat& f, TSET&) {
       Strip(f);
       f.Gap = 1;
     },
     "F0 7D 01 02 03 04 F7 F0 01 EE F7 F0 7D 05 06 07 08 F7",
     {"01 02 03 04", "05 06 07 08"}},
    {"LengthAfterF0: a count after each F0, one or two bytes",
     [](ImportFormat& f, TSET&) {
       Strip(f);
       f.LengthAfterF0 = 1;
     },
     "F0 06 7D 01 02 03 04 F7 F0 81 06 7D 05 06 07 08 F7",
     {"01 02 03 04", "05 06 07 08"}},
    {"CollapseF0: a doubled F0 is one, a lone F0 none",
     [](ImportFormat& f, TSET&) {
       Strip(f);
       f.CollapseF0 = 1;
     },
     "F0 00 F0 7D 01 02 03 04 F0 05 06 07 08 F7",
     {"01 02 03 04", "05 06 07 08"}},
    {"without CollapseF0 the lone F0 starts a message",
     [](ImportFormat& f, TSET&) { Strip(f); },
     "F0 00 F0 7D 01 02 03 04 F0 05 06 07 08 F7",
     {}},
    {"Raw: only the type's own messages first",
     [](ImportFormat& f, TSET&) {
       Strip(f);
       f.Raw = 1;
     },
     "F0 7E 09 09 09 09 F7 F0 7D 01 02 03 04 F7 F0 7D 05 06 07 08 F7",
     {"01 02 03 04", "05 06 07 08"}},
    {"without Raw every message counts",
     [](ImportFormat& f, TSET&) { Strip(f); },
     "F0 7E 09 09 09 09 F7 F0 7D 01 02 03 04 F7 F0 7D 05 06 07 08 F7",
     {"09 09 09 09", "01 02 03 04"}},
    {"Raw: every message when none is the type's own",
     [](ImportFormat& f, TSET&) {
       Strip(f);
       f.Raw = 1;
     },
     "F0 7E 01 02 03 04 F7 F0 7E 05 06 07 08 F7",
     {"01 02 03 04", "05 06 07 08"}},
    {"SignFlip: 128 less, modulo 256",
     [](ImportFormat& f, TSET&) { f.SignFlip = 1; },
     "81 82 83 84 05 06 07 08",
     {"01 02 03 04", "85 86 87 88"}},
    {"EvenBytes",
     [](ImportFormat& f, TSET&) { f.EvenBytes = 1; },
     "01 F1 02 F2 03 F3 04 F4 05 F5 06 F6 07 F7 08 F8",
     {"01 02 03 04", "05 06 07 08"}},
    {"OddBytes",
     [](ImportFormat& f, TSET&) { f.OddBytes = 1; },
     "F1 01 F2 02 F3 03 F4 04 F5 05 F6 06 F7 07 F8 08",
     {"01 02 03 04", "05 06 07 08"}},
    {"OddBytes wins over EvenBytes",
     [](ImportFormat& f, TSET&) { f.OddBytes = f.EvenBytes = 1; },
     "F1 01 F2 02 F3 03 F4 04 F5 05 F6 06 F7 07 F8 08",
     {"01 02 03 04", "05 06 07 08"}},
    // Data format 6: each byte as its low 7 bits, then its top bit.
    {"Decode: the whole data by the data format",
     [](ImportFormat& f, TSET& t) {
       f.Decode = 1;
       t.DataFormat = 6;
     },
     "01 01 02 00 03 01 04 00 05 00 06 00 07 00 08 00",
     {"81 02 83 04", "05 06 07 08"}},
    {"without Decode the payload stays encoded",
     [](ImportFormat&, TSET& t) { t.DataFormat = 6; },
     "01 01 02 00 03 01 04 00 05 00 06 00 07 00 08 00",
     {"01 01 02 00", "03 01 04 00"}},
    {"Decode with data format 1 changes nothing",
     [](ImportFormat& f, TSET&) { f.Decode = 1; },
     "81 02 83 04 05 06 07 08",
     {"81 02 83 04", "05 06 07 08"}},
    {"TrailerSkip: the last bytes stay out of decoding",
     [](ImportFormat& f, TSET& t) {
       f.Decode = 1;
       f.TrailerSkip = 2;
       t.DataFormat = 6;
     },
     "01 01 02 00 03 01 04 00 05 00 06 00 07 00 08 00 7F 7F",
     {"81 02 83 04", "05 06 07 08"}},
    {"TrailerSkip that leaves too little",
     [](ImportFormat& f, TSET& t) {
       f.Decode = 1;
       f.TrailerSkip = 4;
       t.DataFormat = 6;
     },
     "01 01 02 00 03 01 04 00 05 00 06 00 07 00 08 00 7F 7F",
     {}},
    // Data format 8: up to seven bytes after a byte of their top bits. Each message packs its own
    // four bytes into five, so the second message's top-bit byte comes first in its payload.
    {"StripSysEx and Decode: each message decoded on its own",
     [](ImportFormat& f, TSET& t) {
       Strip(f);
       f.Decode = 1;
       t.DataFormat = 8;
     },
     "F0 7D 05 01 02 03 04 F7 F0 7D 05 05 06 07 08 F7",
     {"81 02 83 04", "85 06 87 08"}},
    {"StripSysEx, Decode and TrailerSkip: the end of the joined payload",
     [](ImportFormat& f, TSET& t) {
       Strip(f);
       f.Decode = 1;
       f.TrailerSkip = 1;
       t.DataFormat = 8;
     },
     "F0 7D 05 01 02 03 04 F7 F0 7D 05 05 06 07 08 F7",
     {}},
    {"StripSysEx, EvenBytes and Decode: messages stay apart",
     [](ImportFormat& f, TSET& t) {
       Strip(f);
       f.EvenBytes = f.Decode = 1;
       t.DataFormat = 8;
     },
     "F0 7D 05 E5 01 E1 02 E2 03 E3 04 E4 F7 F0 7D 05 E5 05 E5 06 E6 07 E7 08 E8 F7",
     {"81 02 83 04", "85 06 87 08"}},
    {"StripSysEx, SignFlip and Decode",
     [](ImportFormat& f, TSET& t) {
       Strip(f);
       f.SignFlip = f.Decode = 1;
       t.DataFormat = 8;
     },
     "F0 7D 85 81 82 83 84 F7 F0 7D 85 85 86 87 88 F7",
     {"81 02 83 04", "85 06 87 08"}},
};

TEST(ImportOptions, EachOptionOnItsOwn) {
  const ImportWindows windows;
  for (const Case& c : kCases) {
    const std::unique_ptr<TSET> type = MakeSmallType();
    ImportFormat format;
    format.Name = "Test";
    c.Setup(format, *type);
    const Bytes input = HexBytes(c.Input);
    const SoundList list = ImportSounds("", input, static_cast<std::int32_t>(input.size()), *type, format);
    std::vector<Bytes> expected;
    for (const char* sound : c.Sounds) expected.push_back(HexBytes(sound));
    EXPECT_EQ(SoundsOf(list), expected) << c.Label;
    EXPECT_TRUE(windows.Confirm->Requests.empty()) << c.Label;
  }
}

// The same options from a file give the same sounds as from a block.
TEST(ImportOptions, FileAndBlockAgree) {
  const ImportWindows windows;
  for (const Case& c : kCases) {
    const std::unique_ptr<TSET> type = MakeSmallType();
    ImportFormat format;
    c.Setup(format, *type);
    const Bytes input = HexBytes(c.Input);
    const TempFile file(input);
    EXPECT_EQ(SoundsOf(ImportSounds(file.Path, {}, 0, *type, format)),
              SoundsOf(ImportSounds("", input, static_cast<std::int32_t>(input.size()), *type, format)))
        << c.Label;
  }
}

}  // namespace
