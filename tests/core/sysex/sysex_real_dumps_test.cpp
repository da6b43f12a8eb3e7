// Real dumps of real instruments, rebuilt byte for byte: each bank's sounds are decoded from the
// file's own messages, then the generator builds the bank again with its checksums.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/sysex/sysex_build.h"
#include "core/sysex/sysex_match.h"
#include "sysex_test_support.h"

namespace {

struct Dump {
  const char* file;
  // The bank type, described from the instrument's MIDI documentation.
  void (*describe)(TSET&);
  // Bytes before and after the sound payload in each dump message.
  std::size_t header, trailer;
  // The first byte that tells a dump message from the other messages of the file, at index 4.
  int dumpCommand;
  bool withAfterSound;
};

void Dx7(TSET& t) {  // 32 voices, one message, two's complement checksum of the data
  t.SoundTemplate = "F0430c092000dkF7";
  t.DumpMode = 0;
  t.SoundSize = 128;
  t.SoundsPerBank = 32;
}

void KorgM1(TSET& t) {  // 100 programs in one message, 7 bytes in 8
  t.SoundTemplate = "F0423c194C00dF7";
  t.DumpMode = 0;
  t.DataFormat = 8;
  t.SoundSize = 143;
  t.SoundsPerBank = 100;
}

void Prophet08(TSET& t) {  // one message per program, bank and program number as the address
  t.SoundTemplate = "F0012302adF7";
  t.DataFormat = 8;
  t.SoundSize = 384;
  t.SoundsPerBank = 256;
  t.AddressWidth = 2;
  t.AddressStep = 1;
}

void KorgDw8000(TSET& t) {  // a data dump, then a write request for the program
  t.SoundTemplate = "F0423c0340dF7";
  t.AfterSoundTemplate = "F0423c0311nF7";
  t.SoundSize = 51;
  t.SoundsPerBank = 64;
}

void RolandD50(TSET& t) {  // every patch as seven DT1 messages of 64 bytes into the same area
  t.SoundTemplate = "F0410c1412adkF7";
  t.DumpMode = 2;
  t.SoundSize = 448;
  t.SoundsPerBank = 64;
  t.AddressWidth = 3;
  t.ChecksumHasAddress = 1;
  t.GroupCount = {7, 0, 0, 0};
  t.GroupSize = {64, 0, 0, 0};
  t.GroupStep = {64, 0, 0, 0};
}

void RolandJx8p(TSET& t) {  // a tone dump, then the message that stores it in its slot
  t.SoundTemplate = "F041350c212001dF7";
  t.AfterSoundTemplate = "F041340c21200100n02F7";
  t.SoundSize = 59;
  t.SoundsPerBank = 32;
}

const Dump kDumps[] = {
    {"yamaha-dx7-rom2b.syx", Dx7, 6, 2, 0x20, false},
    {"korg-m1-programs.syx", KorgM1, 6, 1, 0x4C, false},
    {"dsi-prophet08-programs.syx", Prophet08, 6, 1, -1, false},
    {"korg-dw8000-bank-a.syx", KorgDw8000, 5, 1, 0x40, true},
    {"roland-d50-testbank.syx", RolandD50, 8, 2, -1, false},
    {"roland-jx8p-bank.syx", RolandJx8p, 7, 1, 0x21, true},
};

bool IsDumpMessage(const Bytes& message, const Dump& dump, const TSET& t) {
  if (dump.dumpCommand < 0) return true;
  if (t.SoundTemplate.rfind("F04135", 0) == 0) return message.size() > 2 && message[2] == 0x35;
  return message.size() > 4 && message[4] == dump.dumpCommand;
}

// The file's SysEx messages; the M1 file has a librarian's header and tail around its one message.
Bytes SysExPart(const Bytes& file) {
  const auto first = std::find(file.begin(), file.end(), 0xF0);
  const auto last = std::find(first, file.end(), 0xF7);
  if (first == file.begin()) return file;
  return Bytes(first, last + 1);
}

// The bank's sound bytes, decoded message by message from the dump messages.
Bytes DecodedBank(const std::vector<Bytes>& messages, const Dump& dump, const TSET& t) {
  const BankTypeCoding coding(t);
  Bytes bank;
  for (const Bytes& m : messages) {
    if (!IsDumpMessage(m, dump, t)) continue;
    const std::span<const std::uint8_t> payload(m.data() + dump.header,
                                                m.size() - dump.header - dump.trailer);
    const Bytes sound = DecodeSoundData(payload, coding.Coding());
    bank.insert(bank.end(), sound.begin(), sound.end());
  }
  return bank;
}

TEST(RealDumps, GeneratorRebuildsEveryFixtureByteForByte) {
  for (const Dump& dump : kDumps) {
    TSET t(nullptr);
    MakePlainType(t);
    t.MidiChannel = 1;
    t.ChecksumType = 1;
    t.AddressWidth = 1;
    dump.describe(t);
    const Bytes file = SysExPart(FixtureBytes(dump.file));
    const Bytes bank = DecodedBank(SplitMessages(file), dump, t);
    ASSERT_EQ(bank.size(), static_cast<std::size_t>(t.SoundSize) * t.SoundsPerBank) << dump.file;
    std::vector<Bytes> sounds;
    for (int i = 0; i < t.SoundsPerBank; ++i) {
      const auto at = bank.begin() + static_cast<std::ptrdiff_t>(i) * t.SoundSize;
      sounds.emplace_back(at, at + t.SoundSize);
    }
    const SoundList list = ListOf(t, sounds);
    const MessageChain chain =
        BuildBankDump(t, list.get(), t.SoundTemplate, false, false, dump.withAfterSound, false);
    const Bytes rebuilt = ChainFile(chain.get());
    ASSERT_EQ(rebuilt.size(), file.size()) << dump.file;
    EXPECT_TRUE(rebuilt == file) << dump.file << ": first difference at byte "
                                 << (std::mismatch(rebuilt.begin(), rebuilt.end(), file.begin()).first -
                                     rebuilt.begin());
    EXPECT_TRUE(MatchReceivedHeader(t, SplitMessages(file).front())) << dump.file;
  }
}

}  // namespace
