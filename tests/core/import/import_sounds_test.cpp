// The import as a whole: its progress window and size warning, the second pass of raw formats,
// the bounds of its input, and formats or data that cannot give a bank.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/banktype/ImportFormat.h"
#include "core/import/import_errors.h"
#include "core/import/import_sounds.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/base/exceptions.h"
#include "tests/core/import/import_test_support.h"

namespace {

Bytes Counting(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 7 + k / 251);
  return bytes;
}

ImportResult ImportBlock(const Bytes& block, const TSET& type, const ImportFormat& format) {
  return ImportSoundsWithReason("", block, static_cast<std::int32_t>(block.size()), type, format);
}

TEST(ImportSounds, ProgressIsHiddenOnEveryWayOut) {
  const TempFile file(HexBytes("01 02 03 04 05 06 07 08"), "eight.syx");
  struct Case {
    const char* Label;
    std::string FileName;
    std::function<void(ImportFormat&, TSET&)> Setup;
    bool Throws;
  } cases[] = {
      {"a list", file.Path, [](ImportFormat&, TSET&) {}, false},
      {"no list", file.Path, [](ImportFormat& f, TSET&) { f.HeaderSize = 1; }, false},
      {"cancelled at the size warning", file.Path, [](ImportFormat& f, TSET&) { f.RequiredSize = 9; }, false},
      {"a raw format's two passes", file.Path, [](ImportFormat& f, TSET&) { f.Raw = f.StripSysEx = 1; },
       false},
      {"a negative header size", file.Path, [](ImportFormat& f, TSET&) { f.HeaderSize = -1; }, true},
      {"a missing file", file.Path + ".none", [](ImportFormat&, TSET&) {}, true},
      {"an unknown data format", file.Path,
       [](ImportFormat& f, TSET& t) {
         f.Decode = 1;
         t.DataFormat = 15;
       },
       true},
      {"a hex format with no hex digits", file.Path,
       [](ImportFormat& f, TSET& t) {
         f.Decode = 1;
         t.DataFormat = 2;
       },
       true},
  };
  for (const Case& c : cases) {
    const ImportWindows windows;
    const std::unique_ptr<TSET> type = MakeSmallType();
    ImportFormat format;
    c.Setup(format, *type);
    bool threw = false;
    try {
      ImportSounds(c.FileName, {}, 0, *type, format);
    } catch (const Exception& e) {
      threw = true;
      EXPECT_FALSE(e.Message().empty()) << c.Label;
    }
    EXPECT_EQ(threw, c.Throws) << c.Label;
    EXPECT_EQ(windows.Progress->Text(), "Importing file " + c.FileName + " ...") << c.Label;
    EXPECT_EQ(windows.Progress->WindowPaints, 1) << c.Label;
    EXPECT_FALSE(windows.Progress->Visible()) << c.Label;
    EXPECT_FALSE(windows.Progress->GaugeVisible()) << c.Label;
    EXPECT_EQ(windows.Progress->Hides, 1) << c.Label;
  }
}

TEST(ImportSounds, SmallFileAsksBeforeGoingOn) {
  const TempFile file(Counting(10));
  const std::unique_ptr<TSET> type = MakeSmallType();
  ImportFormat format;
  format.RequiredSize = 11;
  for (const int answer : {ConfirmDialog::kConfirmResult, ConfirmDialog::kReturnResult}) {
    const ImportWindows windows;
    windows.Confirm->Answer = answer;
    const ImportResult result = ImportSoundsWithReason(file.Path, {}, 0, *type, format);
    ASSERT_EQ(windows.Confirm->Requests.size(), 1u);
    EXPECT_EQ(windows.Confirm->Requests[0],
              (ConfirmRequest{"Error", "File size = 10 but format needs 11 bytes !!!", true, "Cancel"}));
    if (answer == ConfirmDialog::kConfirmResult) {
      EXPECT_EQ(SoundsOf(result.List).size(), 2u);
    } else {
      EXPECT_EQ(result.List, nullptr);
      EXPECT_EQ(result.Failure, "The import was cancelled at the file size warning.");
    }
  }
}

TEST(ImportSounds, SizeWarningOnlyForFilesBelowTheRequiredSize) {
  struct Case {
    const char* Label;
    bool FromFile;
    std::int32_t RequiredSize;
    std::size_t Warnings;
  } cases[] = {
      {"file of the required size", true, 10, 0},
      {"file one byte short", true, 11, 1},
      {"block one byte short", false, 11, 0},
  };
  const Bytes bytes = Counting(10);
  const TempFile file(bytes);
  for (const Case& c : cases) {
    const ImportWindows windows;
    const std::unique_ptr<TSET> type = MakeSmallType();
    ImportFormat format;
    format.RequiredSize = c.RequiredSize;
    if (c.FromFile)
      ImportSounds(file.Path, {}, 0, *type, format);
    else
      ImportBlock(bytes, *type, format);
    EXPECT_EQ(windows.Confirm->Requests.size(), c.Warnings) << c.Label;
  }
}

// The second pass runs whatever made the first give nothing, so a cancelled warning comes again.
TEST(ImportSounds, RawFormatCancelledAsksAgainOnTheSecondPass) {
  const ImportWindows windows;
  windows.Confirm->Answer = ConfirmDialog::kReturnResult;
  const TempFile file(HexBytes("F0 7D 01 02 03 04 F7 F0 7D 05 06 07 08 F7"));
  const std::unique_ptr<TSET> type = MakeSmallType();
  ImportFormat format;
  format.StripSysEx = format.Raw = 1;
  format.RequiredSize = 100;
  EXPECT_EQ(ImportSounds(file.Path, {}, 0, *type, format), nullptr);
  EXPECT_EQ(windows.Confirm->Requests.size(), 2u);
}

TEST(ImportSounds, DataOfExactlyTheNeededSize) {
  struct Case {
    const char* Label;
    std::int32_t HeaderSize;
    std::int32_t Gap;
    std::size_t Size;
    bool List;
    const char* Failure;
  } cases[] = {
      {"exactly needed", 3, 2, 3 + 8 + 2, true, ""},
      {"one byte less", 3, 2, 3 + 8 + 2 - 1, false,
       "The data holds 12 bytes, but import format \"Test\" needs 13 (2 sounds of 4 bytes)."},
      {"header beyond the data", 20, 0, 20, false,
       "The header size 20 of import format \"Test\" lies beyond the 20 bytes of data."},
      {"empty data", 0, 0, 0, false,
       "The data holds 0 bytes, but import format \"Test\" needs 8 (2 sounds of 4 bytes)."},
  };
  const ImportWindows windows;
  for (const Case& c : cases) {
    const std::unique_ptr<TSET> type = MakeSmallType();
    ImportFormat format;
    format.Name = "Test";
    format.HeaderSize = c.HeaderSize;
    format.Gap = c.Gap;
    const TempFile file(Counting(c.Size));
    const ImportResult result = ImportSoundsWithReason(file.Path, {}, 0, *type, format);
    EXPECT_EQ(result.List != nullptr, c.List) << c.Label;
    EXPECT_EQ(result.Failure, c.Failure) << c.Label;
  }
}

TEST(ImportSounds, NineByteFileByOddAndEvenBytes) {
  const ImportWindows windows;
  const TempFile file(HexBytes("00 01 02 03 04 05 06 07 08"));
  struct Case {
    bool Odd;
    const char* Sound;
  } cases[] = {{true, "01 03 05 07"}, {false, "00 02 04 06"}};
  for (const Case& c : cases) {
    auto type = MakeSmallType();
    type->SoundsPerBank = 1;
    ImportFormat format;
    (c.Odd ? format.OddBytes : format.EvenBytes) = 1;
    EXPECT_EQ(SoundsOf(ImportSounds(file.Path, {}, 0, *type, format)), std::vector<Bytes>{HexBytes(c.Sound)});
  }
}

// Only the first 3 x 65000 bytes of a longer file are read, and they decode as one block.
TEST(ImportSounds, LongFileGivesItsFirst195000Bytes) {
  const ImportWindows windows;
  const Bytes bytes = Counting(195000 + 500);
  const TempFile file(bytes);
  auto type = MakeSmallType();
  type->SoundSize = 1000;
  type->SoundsPerBank = 195;
  ImportFormat format;
  const SoundList list = ImportSounds(file.Path, {}, 0, *type, format);
  ASSERT_EQ(CountSounds(list.get()), 195);
  EXPECT_EQ(SoundAt(list, 194)->Data, Bytes(bytes.begin() + 194000, bytes.begin() + 195000));
  format.HeaderSize = 1;
  EXPECT_EQ(ImportSounds(file.Path, {}, 0, *type, format), nullptr);

  // Data format 7 halves them: 97500 sound bytes, more than one block of the large buffer.
  type->DataFormat = 7;
  type->SoundSize = 975;
  type->SoundsPerBank = 100;
  format.HeaderSize = 0;
  format.Decode = 1;
  const SoundList decoded = ImportSounds(file.Path, {}, 0, *type, format);
  ASSERT_EQ(CountSounds(decoded.get()), 100);
  const Bytes& last = SoundAt(decoded, 99)->Data;
  const std::size_t pair = 2 * 99 * 975 + 2 * 974;
  EXPECT_EQ(last.back(), static_cast<std::uint8_t>(bytes[pair] * 128 + bytes[pair + 1]));
}

TEST(ImportSounds, BlockGivesAtMost65000BytesAndNoneBeyondItself) {
  const ImportWindows windows;
  auto type = MakeSmallType();
  type->SoundsPerBank = 1;
  ImportFormat format;
  struct Case {
    const char* Label;
    std::size_t BlockSize;
    std::int32_t Size;
    std::int32_t HeaderSize;
    bool List;
  } cases[] = {
      {"size beyond the block", 6, 100, 2, true},
      {"size beyond the block, sound beyond it", 6, 100, 3, false},
      {"size below the block", 100, 6, 3, false},
      {"negative size", 100, -5, 0, false},
      {"65000 bytes of a larger block", 70000, 70000, 64996, true},
      {"past 65000 bytes", 70000, 70000, 64997, false},
  };
  for (const Case& c : cases) {
    format.HeaderSize = c.HeaderSize;
    const Bytes block = Counting(c.BlockSize);
    const SoundList list = ImportSounds("", block, c.Size, *type, format);
    EXPECT_EQ(list != nullptr, c.List) << c.Label;
  }
}

TEST(ImportSounds, NegativeFormatNumbersAreRefused) {
  struct Case {
    void (*Setup)(ImportFormat&);
    const char* Message;
  } cases[] = {
      {[](ImportFormat& f) { f.HeaderSize = -6; },
       "Import format \"Bad\" of bank type \"Small\": header size -6 is negative; it must be 0 or more"},
      {[](ImportFormat& f) { f.Gap = -1; },
       "Import format \"Bad\" of bank type \"Small\": gap -1 is negative; it must be 0 or more"},
      {[](ImportFormat& f) { f.TrailerSkip = -2147483647 - 1; },
       "Import format \"Bad\" of bank type \"Small\": trailer skip -2147483648 is negative; it must be 0 or "
       "more"},
  };
  const ImportWindows windows;
  const std::unique_ptr<TSET> type = MakeSmallType();
  const Bytes block = Counting(100);
  for (const Case& c : cases) {
    ImportFormat format;
    format.Name = "Bad";
    c.Setup(format);
    try {
      ImportBlock(block, *type, format);
      ADD_FAILURE() << c.Message;
    } catch (const EImportFormatError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST(ImportSounds, HugeFormatNumbersGiveNoList) {
  const ImportWindows windows;
  const std::unique_ptr<TSET> type = MakeSmallType();
  const Bytes block = Counting(100);
  for (void (*setup)(ImportFormat&) :
       {+[](ImportFormat& f) { f.HeaderSize = 2147483647; }, +[](ImportFormat& f) { f.Gap = 2147483647; }}) {
    ImportFormat format;
    setup(format);
    EXPECT_EQ(ImportBlock(block, *type, format).List, nullptr);
  }
}

TEST(ImportSounds, TrailerSkipBeyondTheDataGivesNoList) {
  const ImportWindows windows;
  auto type = MakeSmallType();
  type->DataFormat = 6;
  ImportFormat format;
  format.Name = "Test";
  format.Decode = 1;
  format.TrailerSkip = 2147483647;
  const ImportResult result = ImportBlock(Counting(16), *type, format);
  EXPECT_EQ(result.List, nullptr);
  EXPECT_EQ(result.Failure,
            "The trailer skip 2147483647 of import format \"Test\" is more than the 16 bytes of data.");
}

// A raw format handed a block reads the same block again in its second pass.
TEST(ImportSounds, RawFormatOnABlockKeepsItsInputForTheSecondPass) {
  const ImportWindows windows;
  const std::unique_ptr<TSET> type = MakeSmallType();
  ImportFormat format;
  format.StripSysEx = format.Raw = 1;
  const Bytes block = HexBytes("F0 43 01 02 03 04 F7 F0 43 05 06 07 08 F7");
  EXPECT_EQ(SoundsOf(ImportBlock(block, *type, format).List),
            (std::vector<Bytes>{HexBytes("01 02 03 04"), HexBytes("05 06 07 08")}));
}

TEST(ImportSounds, TypeWithoutSlotsGetsOneSound) {
  const ImportWindows windows;
  auto type = MakeSmallType();
  type->SoundsPerBank = 0;
  ImportFormat format;
  format.Gap = 10;
  EXPECT_EQ(SoundsOf(ImportBlock(HexBytes("01 02 03 04"), *type, format).List),
            std::vector<Bytes>{HexBytes("01 02 03 04")});
  EXPECT_EQ(ImportBlock(HexBytes("01 02 03"), *type, format).List, nullptr);
}

TEST(ImportSounds, NodesAreFilledSoundsOfTheBankType) {
  const ImportWindows windows;
  struct Case {
    const char* Label;
    std::uint8_t NameEncoding;
    std::uint8_t NameLength;
    const char* Name;
  } cases[] = {
      {"names beside the data", 0, 0, "No Name"},
      // Half a character of name field: still kept beside the data, and the data is left alone.
      {"a one-byte field of two-byte characters", 2, 1, "No Name"},
      {"names in the data", 0, 2, "AB"},
  };
  for (const Case& c : cases) {
    auto type = MakeSmallType();
    type->NameRawChars = 1;
    type->NameEncoding = c.NameEncoding;
    type->NameLength = c.NameLength;
    const SoundList list = ImportBlock(HexBytes("41 42 03 04 05 06 07 08"), *type, ImportFormat{}).List;
    ASSERT_NE(list, nullptr) << c.Label;
    EXPECT_EQ(SoundsOf(list), (std::vector<Bytes>{HexBytes("41 42 03 04"), HexBytes("05 06 07 08")}))
        << c.Label;
    for (const SoundNode* node = list.get(); node; node = node->Next.get()) {
      EXPECT_EQ(node->Empty, 0) << c.Label;
      EXPECT_EQ(node->BankType, type.get()) << c.Label;
    }
    EXPECT_EQ(GetSoundName(*list), c.Name) << c.Label;
  }
}

}  // namespace
