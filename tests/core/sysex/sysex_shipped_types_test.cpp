// The shipped bank types (PWUSER.INI beside the program) against real dumps: each fixture's bank
// is decoded from its real messages, rebuilt by the generator as "As SysEx file" does, and must
// give the fixture back byte for byte. Every type recognises the first message of its own dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/sounds/sound_list.h"
#include "core/sysex/sysex_build.h"
#include "core/sysex/sysex_match.h"
#include "platform/os/files.h"
#include "sysex_test_support.h"

namespace {

class ShippedTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("PW_BIN_DIR");
    const std::string path = std::string(bin ? bin : ".") + "/PWUSER.INI";
    if (!FileExists(path)) GTEST_SKIP() << path << " is not built";
    const BankTypeLoadReport report = LoadBankTypes(path, types);
    ASSERT_TRUE(report.Messages.empty()) << report.Messages.front();
    ASSERT_GT(types.Count(), 0);
  }

  const TSET* Type(const std::string& name) const {
    for (int i = 0; i < types.Count(); ++i)
      if (types.Objects(i)->Name == name) return types.Objects(i);
    return nullptr;
  }

  TSLIST types;
};

std::size_t Encoded(const TSET& t, std::int64_t soundBytes) {
  const BankTypeCoding coding(t);
  return EncodedSize(static_cast<std::size_t>(soundBytes), coding.Coding());
}

// The sound bytes one dump message of the type carries.
std::int64_t SoundBytesPerMessage(const TSET& t) {
  switch (t.DumpMode) {
    case 0:
      return std::int64_t{t.SoundSize + (t.PerSoundChecksum ? 1 : 0)} * t.SoundsPerBank;
    case 1:
      return t.SoundSize;
    default:
      return GetGroupDataSize(1, t);
  }
}

// The M1 file holds a librarian's header and tail around its one message.
Bytes SysExPart(const Bytes& file) {
  const auto first = std::find(file.begin(), file.end(), 0xF0);
  if (first == file.begin()) return file;
  return Bytes(first, std::find(first, file.end(), 0xF7) + 1);
}

TEST_F(ShippedTypes, RebuildRealDumpsByteForByte) {
  struct Case {
    const char* type;
    const char* fixture;
  };
  const Case cases[] = {
      {"Yamaha DX7 32 voices", "yamaha-dx7-rom2b.syx"},
      {"Korg M1 programs", "korg-m1-programs.syx"},
      {"DSI Prophet '08 programs", "dsi-prophet08-programs.syx"},
      {"Korg DW-8000 programs", "korg-dw8000-bank-a.syx"},
      {"Roland D-50 patches", "roland-d50-testbank.syx"},
      {"Roland JX-8P tones", "roland-jx8p-bank.syx"},
  };
  for (const Case& c : cases) {
    const TSET* found = Type(c.type);
    ASSERT_NE(found, nullptr) << c.type;
    const TSET& t = *found;
    const Bytes file = SysExPart(FixtureBytes(c.fixture));
    const auto header = static_cast<std::size_t>(TemplateHeaderLength(t));
    const auto trailer = static_cast<std::size_t>(TemplateTrailerLength(t));
    const std::size_t dumpSize = header + Encoded(t, SoundBytesPerMessage(t)) + trailer;
    const BankTypeCoding coding(t);
    Bytes bank;
    for (const Bytes& m : SplitMessages(file)) {
      if (m.size() != dumpSize) continue;  // the write requests between the dumps
      const Bytes sounds = DecodeSoundData(
          std::span<const std::uint8_t>(m).subspan(header, m.size() - header - trailer), coding.Coding());
      bank.insert(bank.end(), sounds.begin(), sounds.end());
    }
    ASSERT_GE(bank.size(), static_cast<std::size_t>(t.SoundSize) * t.SoundsPerBank) << c.type;
    SoundList list = NewSoundList(t);
    std::size_t at = 0;
    for (SoundNode* n = list.get(); n; n = n->Next.get()) {
      std::copy_n(bank.begin() + static_cast<std::ptrdiff_t>(at), n->Data.size(), n->Data.begin());
      n->Empty = 0;
      at += static_cast<std::size_t>(t.SoundSize);
    }
    const MessageChain chain =
        BuildBankDump(t, list.get(), t.SoundTemplate, t.SysExFileWithPreamble(), t.SysExFileWithBeforeSound(),
                      t.SysExFileWithAfterSound(), t.SysExFileWithTrailer());
    const Bytes rebuilt = ChainFile(chain.get());
    ASSERT_EQ(rebuilt.size(), file.size()) << c.type;
    EXPECT_TRUE(rebuilt == file) << c.type << ": first difference at byte "
                                 << (std::mismatch(rebuilt.begin(), rebuilt.end(), file.begin()).first -
                                     rebuilt.begin());
  }
}

TEST_F(ShippedTypes, EveryTypeRecognisesItsOwnDump) {
  for (int i = 0; i < types.Count(); ++i) {
    const TSET& t = *types.Objects(i);
    if (t.IsLibrary || t.SoundTemplate.empty()) continue;
    SoundList list = NewSoundList(t);
    for (SoundNode* n = list.get(); n; n = n->Next.get()) n->Empty = 0;
    const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
    ASSERT_NE(chain, nullptr) << t.Name;
    const Bytes first = MessageBytes(*chain);
    EXPECT_TRUE(MatchReceivedHeader(t, first)) << t.Name;
    const auto header = static_cast<std::size_t>(TemplateHeaderLength(t));
    ASSERT_LE(header, first.size()) << t.Name;
    for (std::size_t cut = 0; cut < header; ++cut)
      EXPECT_FALSE(MatchReceivedHeader(t, std::span<const std::uint8_t>(first).first(cut)))
          << t.Name << " " << cut;
  }
}

}  // namespace
