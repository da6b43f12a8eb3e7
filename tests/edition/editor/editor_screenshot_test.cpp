// Every value control on one window, showing the first voice of a real DX7 bank dump through the
// shipped DX7 bank type.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/banktype/banktype_file.h"
#include "edition/controls/TMYCOMBO.h"
#include "edition/controls/TMYEDIT.h"
#include "edition/controls/TMYNUMLB.h"
#include "platform/classlib/forms/screenshot.h"
#include "tests/edition/editor/editor_fixture.h"

namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Packed DX7 voice bytes: operator 1's output level is byte 99 (operator n's at 14 + 17 (6 - n)),
// the algorithm byte 110, feedback and key sync byte 111, the LFO speed byte 112, the name 118..127.
// Algorithms are stored from 0.
constexpr const char* kEveryValueControl = R"(
  object LName: TMYLABEL2
    Left = 8
    Top = 10
    Caption = 'Name'
  end
  object VoiceName: TMYEDIT
    Left = 70
    Top = 6
    Width = 100
    Height = 22
    start = 118
    Length = 10
  end
  object LAlgorithm: TMYLABEL2
    Left = 8
    Top = 40
    Caption = 'Algorithm'
  end
  object Algorithm: TMYNUMEDIT
    Left = 70
    Top = 36
    Height = 22
    Lsb = 110
  end
  object AlgorithmShown: TMYNUMLB
    Left = 110
    Top = 40
    Lsb = 110
  end
  object AlgorithmSpin: TMYSPIN
    Left = 140
    Top = 30
    Height = 30
    Lsb = 110
  end
  object LSync: TMYLABEL2
    Left = 8
    Top = 72
    Caption = 'Key sync'
  end
  object Sync: TMYONOFF
    Left = 70
    Top = 66
    Width = 60
    Height = 24
    Lsb = 111
    ValOn = 15
    ValOff = 7
    CaptionOn = 'On'
    CaptionOff = 'Off'
  end
  object LSpeed: TMYLABEL2
    Left = 8
    Top = 102
    Caption = 'LFO speed'
  end
  object Speed: TMYSCROLL
    Left = 70
    Top = 100
    Width = 100
    Height = 16
    Lsb = 112
    Max = 99
  end
  object Level: TMYGAUGE
    Left = 70
    Top = 124
    Width = 100
    Height = 14
    Lsb = 99
    MaxValue = 99
    pValue = True
  end
  object Wave: TMYCOMBO
    Left = 70
    Top = 146
    Width = 100
    Lsb = 110
    Items.Strings = ('0013Algorithm 20' '0014Algorithm 21' '0015Algorithm 22' '0016Algorithm 23')
  end
  object Part: TMYCOMBOINC
    Left = 190
    Top = 6
    Width = 90
    OffsetInc = 0
    Items.Strings = ('Voice')
  end
  object Voices: TMYNAVIGATOR
    Left = 190
    Top = 36
    Width = 150
    NavType = 1
  end
  object Levels: TMYMIXER
    Left = 190
    Top = 66
    Width = 150
    Height = 110
    NumOfScroll = 6
    Lsb0 = 99
    Max0 = 99
    Lsb1 = 82
    Max1 = 99
    Lsb2 = 65
    Max2 = 99
    Lsb3 = 48
    Max3 = 99
    Lsb4 = 31
    Max4 = 99
    Lsb5 = 14
    Max5 = 99
  end
)";

class EditorScreenshotTest : public EditorTest {};

TEST_F(EditorScreenshotTest, EveryValueControlOnTheFirstVoiceOfARealDX7Bank) {
  const char* bin = std::getenv("PW_BIN_DIR");
  const char* source = std::getenv("PW_SOURCE_DIR");
  ASSERT_TRUE(bin && source);
  ASSERT_GT(LoadBankTypes(std::string(bin) + "/PWUSER.INI", *BankTypes).Added, 0);
  type = FindBankType("Yamaha DX7 32 voices", *BankTypes);
  ASSERT_NE(type, nullptr);
  const std::vector<std::uint8_t> dump =
      FileBytes(std::string(source) + "/../shared/fixtures/sysex/yamaha-dx7-rom2b.syx");
  ASSERT_EQ(dump.size(), 4104u);  // F0 43 00 09 20 00, 32 packed voices of 128 bytes, checksum, F7
  bank = menu->NewBankWindow();
  bank->SetBankType(type);
  for (int v = 0; v < 4; ++v) {
    SoundNode* voice = SoundAt(bank->SoundList, v);
    voice->Data.assign(dump.begin() + 6 + 128 * v, dump.begin() + 6 + 128 * (v + 1));
    voice->Empty = 0;
  }
  TFEditor* window = Build(kEveryValueControl, "DX7 voice");
  window->SetClientWidth(350);
  window->SetClientHeight(180);
  window->RefillNavigators();
  Open(*window, SoundAt(bank->SoundList, 0));
  EXPECT_EQ(Control<TMYEDIT>(*window, "VoiceName").Text().size(), 10u);
  EXPECT_EQ(Control<TMYNUMLB>(*window, "AlgorithmShown").Caption(),
            std::to_string(window->GetParam(window, 110)));
  EXPECT_EQ(Control<TMYCOMBO>(*window, "Wave").Text(), "Algorithm 22");
  if (auto path = SaveFormScreenshot(*window, "edition_value_controls"))
    std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
