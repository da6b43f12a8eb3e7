// The edition windows of the shipped bank types, built from the PWUSER.INI the build made: each
// builds with no warning and passes the layout checks, a broken copy fails them by name, and with
// the first sound of the instrument's real dump bound each control shows what an independent
// script reads from that dump, at the place the instrument's public MIDI chart gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/menu/TFMenu.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/common/confirm.h"
#include "core/import/import_sounds.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "edition/controls/TMYBUTTON.h"
#include "edition/controls/TMYCOMBO.h"
#include "edition/controls/TMYCOMBOINC.h"
#include "edition/controls/TMYEDIT.h"
#include "edition/controls/TMYGAUGE.h"
#include "edition/controls/TMYMIDIBTN.h"
#include "edition/controls/TMYMIXER.h"
#include "edition/controls/TMYNAVIGATOR.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "edition/controls/TMYNUMLB.h"
#include "edition/controls/TMYONOFF.h"
#include "edition/controls/TMYSCROLL.h"
#include "edition/controls/TMYSPIN.h"
#include "edition/controls/TMYVCOND.h"
#include "edition/editor/TFEditor.h"
#include "edition/editor/edition_classes.h"
#include "edition/envelope/TMYENV.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/mmsystem/loopback.h"
#include "platform/os/clock.h"
#include "tests/data/banktypes/layout_check.h"
#include "tests/midi/support/port_test_support.h"
#include "widget_test_support.h"

namespace {

std::string Env(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

std::string ShippedFile() {
  return Env("PW_BIN_DIR", ".") + "/PWUSER.INI";
}

std::string FixtureFolder() {
  return Env("PW_SOURCE_DIR", ".") + "/../shared/fixtures/sysex";
}

// What the script prints: bank type -> parameter -> value.
using ScriptValues = std::map<std::string, std::map<std::string, std::string>>;

ScriptValues RunScript() {
  const std::string command = "python3 '" + Env("PW_SOURCE_DIR", ".") +
                              "/tests/data/banktypes/first_sounds.py' '" + FixtureFolder() + "'";
  ScriptValues values;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return values;
  char line[2048];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const auto a = text.find('|');
    const auto b = text.find('|', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    values[text.substr(0, a)][text.substr(a + 1, b - a - 1)] = text.substr(b + 1);
  }
  pclose(pipe);
  return values;
}

// Where the instrument's chart puts a parameter: a whole byte, or a bit field of one.
struct Place {
  int Byte;
  int Bits = 0;  // 0: the whole byte
  int Shift = 0;
};

// One control (or one fader, or one coordinate of an envelope point) and what it shows.
struct Row {
  std::string Window;
  std::string Control;
  std::string Part;  // "" for the control itself, "fader N", "x N" or "y N"
  Place Where;
  std::string Key;  // the script's parameter; empty when the script does not read it
};

// The placement of the parameters, from the public charts (the DX7's packed 32-voice and its
// 155-byte voice formats, the D-50's partial and patch blocks, the Prophet '08's layer A, the
// JX-8P's and DW-8000's parameter lists), written apart from the layouts.
std::vector<Row> Dx7Rows(bool packed) {
  const std::string prefix = packed ? "DX7" : "DX7 single";
  // The operator container shows operator 6, the first the voice stores, until another is chosen.
  const std::string voice = prefix + " voice", op = voice, envs = prefix + " envelopes";
  const int opSize = packed ? 17 : 21;
  auto p = [&](int packedPlace, int bits, int shift, int unpacked) {
    return packed ? Place{packedPlace, bits, shift} : Place{unpacked};
  };
  std::vector<Row> rows = {
      {voice, "VoiceName", "", {packed ? 118 : 145}, "Name"},
      {voice, "Algorithm", "", p(110, 5, 0, 134), "Algorithm"},
      {voice, "AlgorithmSpin", "", p(110, 5, 0, 134), ""},
      {voice, "Feedback", "", p(111, 3, 0, 135), "Feedback"},
      {voice, "KeySync", "", p(111, 1, 3, 136), "OscKeySync"},
      {voice, "Transpose", "", {packed ? 117 : 144}, "Transpose"},
      {voice, "LFOWave", "", p(116, 3, 1, 142), "LFOWave"},
      {voice, "LFOSpeed", "", {packed ? 112 : 137}, "LFOSpeed"},
      {voice, "LFOSpeedValue", "", {packed ? 112 : 137}, "LFOSpeed"},
      {voice, "LFODelay", "", {packed ? 113 : 138}, "LFODelay"},
      {voice, "LFODelayValue", "", {packed ? 113 : 138}, "LFODelay"},
      {voice, "PMDepth", "", {packed ? 114 : 139}, "LFOPitchModDepth"},
      {voice, "AMDepth", "", {packed ? 115 : 140}, "LFOAmpModDepth"},
      {voice, "PMSens", "", p(116, 3, 4, 143), "PitchModSens"},
      {voice, "LFOSync", "", p(116, 1, 0, 141), "LFOSync"},
      {op, "Coarse", "", p(15, 5, 1, 18), "OP6.Coarse"},
      {op, "FixedRange", "", p(15, 5, 1, 18), "OP6.Coarse"},
      {op, "RatioCondition", "", p(15, 1, 0, 17), ""},
      {op, "FixedCondition", "", p(15, 1, 0, 17), ""},
      {op, "Fine", "", {packed ? 16 : 19}, "OP6.Fine"},
      {op, "Detune", "", p(12, 4, 3, 20), "OP6.Detune"},
      {op, "FrequencyMode", "", p(15, 1, 0, 17), "OP6.FixedMode"},
      {op, "BreakPoint", "", {8}, "OP6.BreakPoint"},
      {op, "LeftDepth", "", {9}, "OP6.LeftDepth"},
      {op, "RightDepth", "", {10}, "OP6.RightDepth"},
      {op, "LeftCurve", "", p(11, 2, 0, 11), "OP6.LeftCurve"},
      {op, "RightCurve", "", p(11, 2, 2, 12), "OP6.RightCurve"},
      {op, "RateScaling", "", p(12, 3, 0, 13), "OP6.RateScaling"},
      {op, "KeyVelocity", "", p(13, 3, 2, 15), "OP6.KeyVelocity"},
      {op, "AmpModSens", "", p(13, 2, 0, 14), "OP6.AmpModSens"},
      {op, "OutputLevel", "", {packed ? 14 : 16}, "OP6.OutputLevel"},
  };
  const int pitch = packed ? 102 : 126;
  for (int i = 1; i <= 4; ++i) {
    rows.push_back({voice, "PitchEnvelope", "x " + std::to_string(i), {pitch + i - 1}, ""});
    rows.push_back({voice, "PitchEnvelope", "y " + std::to_string(i), {pitch + 3 + i}, ""});
    rows.push_back({op, "OperatorEnvelope", "x " + std::to_string(i), {i - 1}, ""});
    rows.push_back({op, "OperatorEnvelope", "y " + std::to_string(i), {i + 3}, ""});
  }
  for (int n = 1; n <= 6; ++n) {
    const int base = (6 - n) * opSize;
    const std::string level = "OP" + std::to_string(n) + ".OutputLevel";
    rows.push_back(
        {voice, "OutputLevels", "fader " + std::to_string(n - 1), {base + (packed ? 14 : 16)}, level});
    for (int i = 1; i <= 4; ++i) {
      rows.push_back({envs, "EnvelopeOP" + std::to_string(n), "x " + std::to_string(i), {base + i - 1}, ""});
      rows.push_back({envs, "EnvelopeOP" + std::to_string(n), "y " + std::to_string(i), {base + i + 3}, ""});
    }
  }
  return rows;
}

std::vector<Row> D50Rows() {
  const std::string patch = "D-50 patch", partial = "D-50 partial";
  std::vector<Row> rows = {
      {patch, "PatchName", "", {384}, "PatchName"},
      {patch, "KeyMode", "", {402}, "KeyMode"},
      {patch, "SplitPoint", "", {403}, "SplitPoint"},
      {patch, "OutputMode", "", {413}, "OutputMode"},
      {patch, "ReverbType", "", {414}, "ReverbType"},
      {patch, "ReverbBalance", "", {415}, "ReverbBalance"},
      {patch, "TotalVolume", "", {416}, "TotalVolume"},
      {patch, "ToneBalance", "", {417}, "ToneBalance"},
      {patch, "ToneBalanceValue", "", {417}, "ToneBalance"},
      {patch, "ChaseMode", "", {418}, "ChaseMode"},
      {patch, "ChaseLevel", "", {419}, "ChaseLevel"},
      {patch, "ChaseTime", "", {420}, "ChaseTime"},
      {partial, "Coarse", "", {0}, "UpperPartial1.WGPitchCoarse"},
      {partial, "Fine", "", {1}, "UpperPartial1.WGPitchFine"},
      {partial, "Waveform", "", {6}, "UpperPartial1.WGWaveform"},
      {partial, "PartialFaders", "fader 0", {13}, "UpperPartial1.TVFCutoff"},
      {partial, "PartialFaders", "fader 1", {14}, "UpperPartial1.TVFResonance"},
      {partial, "PartialFaders", "fader 2", {18}, "UpperPartial1.TVFEnvDepth"},
      {partial, "PartialFaders", "fader 3", {35}, "UpperPartial1.TVALevel"},
  };
  // Times 1-5 across, levels 1-3, sustain and end level up: TVF from byte 22, TVA from 39.
  for (int i = 1; i <= 5; ++i) {
    rows.push_back({partial, "TVFEnvelope", "x " + std::to_string(i), {21 + i}, ""});
    rows.push_back({partial, "TVFEnvelope", "y " + std::to_string(i), {26 + i}, ""});
    rows.push_back({partial, "TVAEnvelope", "x " + std::to_string(i), {38 + i}, ""});
    rows.push_back({partial, "TVAEnvelope", "y " + std::to_string(i), {43 + i}, ""});
  }
  return rows;
}

std::vector<Row> Prophet08Rows() {
  const std::string w = "Prophet '08 program";
  return {
      {w, "ProgramName", "", {184}, "Name"},
      {w, "Osc1Frequency", "", {0}, "Osc1Frequency"},
      {w, "Osc1Fine", "", {1}, "Osc1Fine"},
      {w, "Osc1Shape", "", {2}, "Osc1Shape"},
      {w, "Osc2Frequency", "", {5}, "Osc2Frequency"},
      {w, "Osc2Fine", "", {6}, "Osc2Fine"},
      {w, "Osc2Shape", "", {7}, "Osc2Shape"},
      {w, "OscMix", "", {13}, "OscMix"},
      {w, "Noise", "", {14}, "NoiseLevel"},
      {w, "Cutoff", "", {15}, "FilterFrequency"},
      {w, "Resonance", "", {16}, "Resonance"},
      {w, "FourPole", "", {19}, "FourPole"},
      {w, "FilterEnvAmount", "", {20}, "FilterEnvAmount"},
      {w, "VoiceVolume", "", {36}, "VoiceVolume"},
      {w, "FilterEnvelope", "x 1", {22}, ""},
      {w, "FilterEnvelope", "x 2", {23}, ""},
      {w, "FilterEnvelope", "x 3", {24}, ""},
      {w, "FilterEnvelope", "y 3", {25}, ""},
      {w, "FilterEnvelope", "x 4", {26}, ""},
      {w, "AmpEnvelope", "x 1", {30}, ""},
      {w, "AmpEnvelope", "x 2", {31}, ""},
      {w, "AmpEnvelope", "x 3", {32}, ""},
      {w, "AmpEnvelope", "y 3", {33}, ""},
      {w, "AmpEnvelope", "x 4", {34}, ""},
  };
}

std::vector<Row> Jx8pRows() {
  const std::string w = "JX-8P tone";
  return {
      {w, "ToneName", "", {0}, "Name"},
      {w, "DCO1Tune", "", {13}, "DCO1Tune"},
      {w, "DCO2Tune", "", {19}, "DCO2Tune"},
      {w, "DCO2FineTune", "", {20}, "DCO2FineTune"},
      {w, "MixDCO1", "", {28}, "MixDCO1"},
      {w, "MixDCO2", "", {29}, "MixDCO2"},
      {w, "HPFCutoff", "", {33}, "HPFCutoff"},
      {w, "VCFCutoff", "", {34}, "VCFCutoff"},
      {w, "VCFResonance", "", {35}, "VCFResonance"},
      {w, "VCFEnvDepth", "", {37}, "VCFEnvDepth"},
      {w, "VCALevel", "", {41}, "VCALevel"},
      {w, "Chorus", "", {43}, "Chorus"},
      {w, "LFODelay", "", {45}, "LFODelay"},
      {w, "LFORate", "", {46}, "LFORate"},
      {w, "Envelope1", "x 1", {47}, ""},
      {w, "Envelope1", "x 2", {48}, ""},
      {w, "Envelope1", "y 2", {49}, ""},
      {w, "Envelope1", "x 3", {50}, ""},
      {w, "Envelope2", "x 1", {52}, ""},
      {w, "Envelope2", "x 2", {53}, ""},
      {w, "Envelope2", "y 2", {54}, ""},
      {w, "Envelope2", "x 3", {55}, ""},
  };
}

std::vector<Row> Dw8000Rows() {
  const std::string w = "DW-8000 program";
  std::vector<Row> rows = {
      {w, "Osc1Octave", "", {0}, "Osc1Octave"},
      {w, "Osc1Waveform", "", {1}, "Osc1Waveform"},
      {w, "Osc1Level", "", {2}, "Osc1Level"},
      {w, "Osc2Octave", "", {7}, "Osc2Octave"},
      {w, "Osc2Waveform", "", {8}, "Osc2Waveform"},
      {w, "Osc2Level", "", {9}, "Osc2Level"},
      {w, "Interval", "", {10}, "Interval"},
      {w, "Detune", "", {11}, "Detune"},
      {w, "NoiseLevel", "", {12}, "NoiseLevel"},
      {w, "FilterFaders", "fader 0", {15}, "Cutoff"},
      {w, "FilterFaders", "fader 1", {16}, "Resonance"},
      {w, "FilterFaders", "fader 2", {19}, "EGIntensity"},
      {w, "DelayTime", "", {41}, "DelayTime"},
      {w, "DelayFeedback", "", {43}, "DelayFeedback"},
      {w, "DelayEffectLevel", "", {46}, "DelayEffectLevel"},
      {w, "Portamento", "", {47}, "Portamento"},
  };
  // Attack, decay, break point, slope, sustain, release: VCF from byte 20, VCA from 27.
  for (const auto& [name, first] : {std::pair<std::string, int>{"VCFEnvelope", 20}, {"VCAEnvelope", 27}}) {
    rows.push_back({w, name, "x 1", {first}, ""});
    rows.push_back({w, name, "x 2", {first + 1}, ""});
    rows.push_back({w, name, "y 2", {first + 2}, ""});
    rows.push_back({w, name, "x 3", {first + 3}, ""});
    rows.push_back({w, name, "y 3", {first + 4}, ""});
    rows.push_back({w, name, "x 4", {first + 5}, ""});
  }
  return rows;
}

struct Instrument {
  std::string BankType;
  std::string Fixture;       // empty: the script gives the sound's bytes (VoiceData)
  std::string ImportFormat;  // of the bank type
  std::vector<Row> Rows;
};

const std::vector<Instrument>& Instruments() {
  static const std::vector<Instrument> all = {
      {"Yamaha DX7 32 voices", "yamaha-dx7-rom2b.syx", "DX7 32-voice SysEx file", Dx7Rows(true)},
      {"Yamaha DX7 single voice", "", "", Dx7Rows(false)},
      {"Roland D-50 patches", "roland-d50-testbank.syx", "D-50 DT1 SysEx file", D50Rows()},
      {"DSI Prophet '08 programs", "dsi-prophet08-programs.syx", "Prophet '08 program SysEx file",
       Prophet08Rows()},
      {"Korg M1 programs",
       "korg-m1-programs.syx",
       "M1 all-program SysEx file",
       {{"M1 program", "ProgramName", "", {0}, "Name"}}},
      {"Roland JX-8P tones", "roland-jx8p-bank.syx", "JX-8P tone SysEx file", Jx8pRows()},
      {"Korg DW-8000 programs", "korg-dw8000-bank-a.syx", "DW-8000 program SysEx file", Dw8000Rows()},
  };
  return all;
}

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// The place a parameter index reads, as the bank type defines it.
Place PlaceOf(std::int32_t lsb, const TSET& type) {
  if (lsb < type.SoundSize) return {lsb};
  const TVIRTUAL& v = type.VirtualParams.Items.at(static_cast<std::size_t>(lsb - type.SoundSize));
  if (v.Offset[1] >= 0) return {-1};  // a field of two bytes is no place of the charts here
  return {v.Offset[0], v.Bits[0], v.Shift[0]};
}

std::string Describe(const Place& p) {
  return p.Bits == 0 ? "byte " + std::to_string(p.Byte)
                     : "byte " + std::to_string(p.Byte) + " bits " + std::to_string(p.Shift) + ".." +
                           std::to_string(p.Shift + p.Bits - 1);
}

bool SamePlace(const Place& a, const Place& b) {
  return a.Byte == b.Byte && a.Bits == b.Bits && a.Shift == b.Shift;
}

// What a control shows, and the parameter it names, for one row.
struct Shown {
  std::int32_t Lsb = -1;
  std::string Value;  // empty when the control shows no value of its own
  int Tolerance = 0;  // a knob's or a point's place holds its value to within a pixel of travel
};

std::optional<Shown> ShownBy(TComponent& control, const std::string& part) {
  const int n = part.empty() ? 0 : std::stoi(part.substr(part.find(' ') + 1));
  if (auto* e = dynamic_cast<TMYEDIT*>(&control)) return Shown{e->start, e->Text()};
  if (auto* f = dynamic_cast<TMYNUMEDIT*>(&control)) return Shown{f->Lsb, f->Text()};
  if (auto* l = dynamic_cast<TMYNUMLB*>(&control)) return Shown{l->Lsb, l->Caption()};
  if (auto* c = dynamic_cast<TMYCOMBO*>(&control)) {
    const int i = c->ItemIndex();
    return Shown{c->Lsb, i < 0 ? "none" : std::to_string(c->ItemValues().at(static_cast<std::size_t>(i)))};
  }
  if (auto* s = dynamic_cast<TMYSCROLL*>(&control)) return Shown{s->Lsb, std::to_string(s->Position())};
  if (auto* g = dynamic_cast<TMYGAUGE*>(&control)) return Shown{g->Lsb, std::to_string(g->Progress())};
  if (auto* o = dynamic_cast<TMYONOFF*>(&control))
    return Shown{o->Lsb, std::to_string(o->IsOn() ? o->ValOn() : o->ValOff())};
  if (auto* s = dynamic_cast<TMYSPIN*>(&control)) return Shown{s->Lsb, ""};
  if (auto* c = dynamic_cast<TMYVCOND*>(&control)) return Shown{c->GetLsb(), ""};
  if (auto* m = dynamic_cast<TMYMIXER*>(&control))
    return Shown{m->GetLsb(n), std::to_string(m->GetCursorValue(n)), 2};
  if (auto* env = dynamic_cast<TMYENV*>(&control)) {
    const bool x = part.empty() || part[0] == 'x';
    const int point = std::max(n, 1);
    return Shown{x ? env->XLsb(point) : env->YLsb(point),
                 std::to_string(x ? env->PointXValue(point) : env->PointYValue(point)), 4};
  }
  return std::nullopt;
}

// The controls of a window that show a parameter, by name.
std::set<std::string> BoundControls(TFEditor& window) {
  std::set<std::string> names;
  for (int i = 0; i < window.ComponentCount(); ++i) {
    TComponent& c = *window.Components(i);
    if (ShownBy(c, "")) names.insert(c.Name());
  }
  return names;
}

class ShippedLayouts : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEditionClasses();
    SetEditionWindowFactory(nullptr);  // the layouts are read first and built below, one type at a time
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    confirm = dialog.get();
    previousDialog_ = SetConfirmDialog(std::move(dialog));
    previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
    BankWindowTable.Clear();
    menu = CreateForm<TFMenu>();
    menu->Timer.SetOnTimer([m = menu] { m->TimerTimer(); });
    LoopbackInstall(LoopbackMode::Deterministic, 3, 3);
    GlobalSettings = std::make_unique<TGLOBAL>();
    GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
    BankTypes = std::make_unique<TSLIST>();
    const BankTypeLoadReport report = LoadBankTypes(ShippedFile(), *BankTypes);
    ASSERT_TRUE(report.FileFound) << ShippedFile();
    loadMessages = report.Messages;
    InstallEditionWindowFactory();
  }
  void TearDown() override {
    SetActiveEditor(nullptr);
    SetEditionWindowFactory(nullptr);
    DestroyApplicationForms();
    BankWindowTable.Clear();
    BankTypes.reset();
    GlobalSettings.reset();
    SetBankWindowFactory(std::move(previousFactory_));
    SetConfirmDialog(std::move(previousDialog_));
  }

  TSET& Type(const std::string& name) {
    TSET* type = FindBankType(name, *BankTypes);
    if (!type) throw std::runtime_error("no bank type " + name);
    return *type;
  }

  // Every problem of every shipped type, building its windows on the way.
  std::vector<std::string> Problems() {
    std::vector<std::string> problems = loadMessages;
    for (int i = 0; i < BankTypes->Count(); ++i) {
      TSET& type = *BankTypes->Objects(i);
      for (const LayoutProblem& p : BuildLayoutWindows(type)) problems.push_back(p.Text());
      for (const LayoutProblem& p : CheckLayoutRecords(type, *BankTypes)) problems.push_back(p.Text());
    }
    return problems;
  }

  // The first sound of the instrument's dump in slot 1 of a new bank of its type.
  SoundNode* FirstSound(const Instrument& instrument, const ScriptValues& script) {
    TSET& type = Type(instrument.BankType);
    BankWindow* bank = menu->NewBankWindow();
    bank->SetBankType(&type);
    SoundNode* sound = SoundAt(bank->SoundList, 0);
    if (instrument.Fixture.empty()) {
      sound->Data = FromHex(script.at(instrument.BankType).at("VoiceData"));
    } else {
      const ImportFormat* format = FindImportFormat(instrument.ImportFormat, type);
      if (!format)
        throw std::runtime_error(instrument.BankType + " has no format " + instrument.ImportFormat);
      SoundList imported = ImportSounds(FixtureFolder() + "/" + instrument.Fixture, {}, 0, type, *format);
      if (!imported) throw std::runtime_error("the import of " + instrument.Fixture + " gave no sounds");
      sound->Data = imported->Data;
      sound->StoredName = imported->StoredName;
    }
    sound->Empty = 0;
    bank->Modified = 0;
    banks_[&type] = bank;
    return sound;
  }

  void Open(TFEditor& window, SoundNode& sound, BankWindow& bank) {
    window.SetOwnerBank(&bank);
    window.BindSound(&sound);
    window.SetPartOffset(0);
    window.SetGroupOffset(0);
    window.ShowEditor();
    ShowAt(window, 0, 0);
    Activate(window);
  }

  TFMenu* menu = nullptr;
  RecordingConfirmDialog* confirm = nullptr;
  std::vector<std::string> loadMessages;
  std::map<const TSET*, BankWindow*> banks_;

 private:
  std::unique_ptr<ConfirmDialog> previousDialog_;
  std::unique_ptr<BankWindowFactory> previousFactory_;
};

TEST_F(ShippedLayouts, EveryWindowBuildsWithNoWarningAndPassesTheChecks) {
  for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
  // The instruments have windows; the library and raw types have none.
  for (int i = 0; i < BankTypes->Count(); ++i) {
    const TSET& type = *BankTypes->Objects(i);
    const bool plain = type.Name == "Library" || type.Name == "Raw SysEx";
    EXPECT_EQ(type.EditionWindows.Count() == 0, plain) << type.Name;
    for (const EditionLayout& layout : type.EditionWindows.Items)
      EXPECT_NE(layout.Window, nullptr) << type.Name << ": " << layout.Caption;
  }
  EXPECT_TRUE(confirm->Requests.empty());
}

void CollectClasses(const ComponentRecord& record, std::set<std::string>& classes) {
  for (const ComponentRecord& child : record.children) {
    classes.insert(child.className);
    CollectClasses(child, classes);
  }
}

TEST_F(ShippedLayouts, EveryKindOfEditionControlAppearsSomewhere) {
  std::set<std::string> used;
  for (int i = 0; i < BankTypes->Count(); ++i)
    for (const EditionLayout& layout : BankTypes->Objects(i)->EditionWindows.Items)
      CollectClasses(layout.Layout, used);
  for (const char* kind : {"TMYEDIT", "TMYCOMBO", "TMYCOMBOINC", "TMYNAVIGATOR", "TMYNUMEDIT", "TMYNUMLB",
                           "TMYGAUGE", "TMYSCROLL", "TMYLABEL2", "TMYONOFF", "TMYSPIN", "TMYMIXER", "TMYENV",
                           "TMYBUTTON", "TMYMIDIBTN", "TMYVCOND", "TMYGROUP", "TMYBOX", "TMYBITMAP"})
    EXPECT_TRUE(used.count(kind)) << kind;
}

// A copy of a shipped layout with one fault each, and the words its report must hold.
struct Fault {
  const char* What;
  std::function<void(ComponentRecord& window)> Break;
  std::vector<std::string> Named;
};

ComponentRecord& Child(ComponentRecord& window, const std::string& name) {
  for (ComponentRecord& c : window.children)
    if (c.name == name) return c;
  throw std::runtime_error("no control " + name);
}

void SetInteger(ComponentRecord& record, const std::string& name, std::int32_t value) {
  for (PropertyRecord& p : record.properties)
    if (p.name == name) {
      p.value.integer = value;
      return;
    }
  PropertyRecord p;
  p.name = name;
  p.value.type = ValueType::Int32;
  p.value.integer = value;
  record.properties.push_back(p);
}

ComponentRecord Button(const std::string& name, const std::string& caption) {
  ComponentRecord b;
  b.className = "TMYBUTTON";
  b.name = name;
  SetInteger(b, "Kind", 8);
  PropertyRecord text;
  text.name = "Caption";
  text.value.type = ValueType::String;
  text.value.text = caption;
  b.properties.push_back(text);
  return b;
}

TEST_F(ShippedLayouts, ABrokenCopyFailsNamingTheTypeTheWindowAndTheControl) {
  const std::vector<Fault> faults = {
      {"an unknown property",
       [](ComponentRecord& w) { SetInteger(Child(w, "Feedback"), "Bogus", 1); },
       {"Yamaha DX7 32 voices", "DX7 voice", "Feedback", "unknown property"}},
      {"an Lsb past the table",
       [](ComponentRecord& w) { SetInteger(Child(w, "Transpose"), "Lsb", 500); },
       {"Yamaha DX7 32 voices", "DX7 voice", "Transpose", "500", "names no parameter"}},
      {"a fader past the table",
       [](ComponentRecord& w) { SetInteger(Child(w, "OutputLevels"), "Lsb3", 172); },
       {"DX7 voice", "OutputLevels", "Lsb3 172"}},
      {"a link to no window",
       [](ComponentRecord& w) { w.children.push_back(Button("GoNowhere", "Go|DX7 nowhere|")); },
       {"DX7 voice", "GoNowhere", "no window 'DX7 nowhere'"}},
      {"a link to no bank type",
       [](ComponentRecord& w) { w.children.push_back(Button("GoAway", "Go|DX7 voice|Casio CZ")); },
       {"DX7 voice", "GoAway", "Casio CZ"}},
  };
  for (const Fault& fault : faults) {
    TSLIST copy;
    SetEditionWindowFactory(nullptr);
    ASSERT_TRUE(LoadBankTypes(ShippedFile(), copy).Messages.empty());
    InstallEditionWindowFactory();
    TSET& dx7 = *FindBankType("Yamaha DX7 32 voices", copy);
    fault.Break(dx7.EditionWindows.Items.at(0).Layout);
    std::string report;
    for (const LayoutProblem& p : CheckLayoutRecords(dx7, copy)) report += p.Text() + "\n";
    if (std::string(fault.What) == "an unknown property")
      for (const LayoutProblem& p : BuildLayoutWindows(dx7)) report += p.Text() + "\n";
    EXPECT_FALSE(report.empty()) << fault.What;
    for (const std::string& word : fault.Named)
      EXPECT_NE(report.find(word), std::string::npos) << fault.What << ":\n" << report;
  }
  // An operator choice whose steps take the operator window past the voice.
  TSLIST copy;
  SetEditionWindowFactory(nullptr);
  ASSERT_TRUE(LoadBankTypes(ShippedFile(), copy).Messages.empty());
  TSET& dx7 = *FindBankType("Yamaha DX7 32 voices", copy);
  ComponentRecord& operatorWindow = dx7.EditionWindows.Items.at(0).Layout;
  SetInteger(Child(operatorWindow, "OperatorChoice"), "OffsetInc", 30);
  std::string report;
  for (const LayoutProblem& p : CheckLayoutRecords(dx7, copy)) report += p.Text() + "\n";
  EXPECT_NE(report.find("control 'Fine': Lsb 16 with the offset 150 lies outside the sound"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("window 'DX7 voice'"), std::string::npos) << report;
  // Two windows of one caption.
  dx7.EditionWindows.Items.at(1).Caption = dx7.EditionWindows.Items.at(0).Caption;
  report.clear();
  for (const LayoutProblem& p : CheckLayoutRecords(dx7, copy)) report += p.Text() + "\n";
  EXPECT_NE(report.find("same caption"), std::string::npos) << report;
}

TEST_F(ShippedLayouts, TheFirstSoundShowsWhatTheScriptReadsWhereTheChartSays) {
  ASSERT_TRUE(Problems().empty());
  const ScriptValues script = RunScript();
  ASSERT_FALSE(script.empty()) << "first_sounds.py printed nothing";
  for (const Instrument& instrument : Instruments()) {
    SCOPED_TRACE(instrument.BankType);
    TSET& type = Type(instrument.BankType);
    SoundNode* sound = FirstSound(instrument, script);
    std::map<std::string, std::set<std::string>> checked;
    for (const EditionLayout& layout : type.EditionWindows.Items) {
      auto& window = *static_cast<TFEditor*>(layout.Window);
      Open(window, *sound, *banks_[&type]);
      std::string file = instrument.BankType + " - " + layout.Caption;
      for (char& c : file)
        if (c == ' ' || c == '\'') c = '_';
      if (auto shot = SaveFormScreenshot(window, file)) std::printf("screenshot: %s\n", shot->c_str());
      for (const Row& row : instrument.Rows) {
        if (row.Window != layout.Caption) continue;
        const std::string label = row.Window + " " + row.Control + (row.Part.empty() ? "" : " " + row.Part);
        TComponent* control = window.FindComponent(row.Control);
        ASSERT_NE(control, nullptr) << label;
        const std::optional<Shown> shown = ShownBy(*control, row.Part);
        ASSERT_TRUE(shown) << label;
        checked[row.Window].insert(row.Control);
        EXPECT_TRUE(SamePlace(PlaceOf(shown->Lsb, type), row.Where))
            << label << " reads " << Describe(PlaceOf(shown->Lsb, type)) << ", the chart says "
            << Describe(row.Where);
        if (row.Key.empty()) continue;
        const std::string expected = script.at(instrument.BankType).at(row.Key);
        if (shown->Tolerance == 0) {
          EXPECT_EQ(shown->Value, expected) << label;
        } else {
          EXPECT_NEAR(std::stoi(shown->Value), std::stoi(expected), shown->Tolerance) << label;
        }
      }
      // The window navigator lists the type's other windows; the sound navigator the bank's slots.
      for (int i = 0; i < window.ComponentCount(); ++i) {
        auto* navigator = dynamic_cast<TMYNAVIGATOR*>(window.Components(i));
        if (!navigator) continue;
        std::vector<std::string> listed, expected;
        for (int k = 0; k < navigator->Items().Count(); ++k) listed.push_back(navigator->Items().Strings(k));
        if (navigator->NavType == 0) {
          for (const EditionLayout& other : type.EditionWindows.Items)
            if (other.Caption != layout.Caption) expected.push_back(other.Caption);
          EXPECT_EQ(listed, expected) << layout.Caption << ": " << navigator->Name();
        } else {
          EXPECT_EQ(navigator->Items().Count(), type.SoundsPerBank)
              << layout.Caption << ": " << navigator->Name();
          EXPECT_EQ(navigator->ItemIndex(), 0) << layout.Caption << ": " << navigator->Name();
        }
      }
      // No control of the window escapes the table.
      for (const std::string& name : BoundControls(window))
        EXPECT_TRUE(checked[layout.Caption].count(name))
            << layout.Caption << ": " << name << " is not in the table";
      window.Close();
    }
  }
}

// The voice window's operator choice moves its container by one operator, and the fixed-mode
// condition trades the ratio's coarse field for the fixed frequency's decade.
TEST_F(ShippedLayouts, TheOperatorChoiceMovesTheContainerAndFixedModeShowsTheFixedFields) {
  const ScriptValues script = RunScript();
  for (const Instrument& instrument : {Instruments()[0], Instruments()[1]}) {
    SCOPED_TRACE(instrument.BankType);
    TSET& type = Type(instrument.BankType);
    ASSERT_TRUE(BuildLayoutWindows(type).empty());
    // A packed cartridge voice has no message of its own: only the single voice sends its edits.
    EXPECT_EQ(type.AutoSendSound, type.SoundSize == 128 ? 0 : 1);
    SoundNode* sound = FirstSound(instrument, script);
    auto& voice = *static_cast<TFEditor*>(type.EditionWindows.Items.at(0).Window);
    Open(voice, *sound, *banks_[&type]);
    auto& level = dynamic_cast<TMYGAUGE&>(*voice.FindComponent("OutputLevel"));
    TControl& coarse = dynamic_cast<TControl&>(*voice.FindComponent("Coarse"));
    TControl& fixedRange = dynamic_cast<TControl&>(*voice.FindComponent("FixedRange"));
    const auto& values = script.at(instrument.BankType);
    EXPECT_EQ(std::to_string(level.Progress()), values.at("OP6.OutputLevel"));
    EXPECT_TRUE(coarse.Visible());
    EXPECT_FALSE(fixedRange.Visible());

    auto& choice = dynamic_cast<TMYCOMBOINC&>(*voice.FindComponent("OperatorChoice"));
    choice.SetItemIndex(5);  // OP1, the last the voice stores
    choice.ValueChange(nullptr);
    const int opSize = type.SoundSize == 128 ? 17 : 21;
    EXPECT_EQ(voice.GroupOffset(), 5 * opSize);
    EXPECT_EQ(std::to_string(level.Progress()), values.at("OP1.OutputLevel"));

    auto& mode = dynamic_cast<TMYCOMBO&>(*voice.FindComponent("FrequencyMode"));
    mode.SetItemIndex(1);  // Fixed
    mode.ValueChange(nullptr);
    const std::size_t modeByte = static_cast<std::size_t>(5 * opSize + (opSize == 17 ? 15 : 17));
    EXPECT_EQ(sound->Data.at(modeByte) & 1, 1) << "operator 1's mode";
    EXPECT_FALSE(coarse.Visible());
    EXPECT_TRUE(fixedRange.Visible());
    voice.Close();
  }
}

// The patch window's four links open the partial window at each partial's place in the patch.
TEST_F(ShippedLayouts, TheD50LinksOpenThePartialWindowAtEachPartial) {
  const ScriptValues script = RunScript();
  const Instrument& d50 = Instruments()[2];
  TSET& type = Type(d50.BankType);
  ASSERT_TRUE(BuildLayoutWindows(type).empty());
  EXPECT_EQ(type.AutoSendSound, 1);
  SoundNode* sound = FirstSound(d50, script);
  auto& patch = *static_cast<TFEditor*>(type.EditionWindows.Items.at(0).Window);
  auto& partial = *static_cast<TFEditor*>(type.EditionWindows.Items.at(1).Window);
  const auto& values = script.at(d50.BankType);
  struct Link {
    const char* Button;
    int Offset;
    const char* Partial;
  };
  for (const Link& link :
       {Link{"GoToUpper1", 0, "UpperPartial1"}, Link{"GoToUpper2", 64, "UpperPartial2"},
        Link{"GoToLower1", 192, "LowerPartial1"}, Link{"GoToLower2", 256, "LowerPartial2"}}) {
    SCOPED_TRACE(link.Button);
    Open(patch, *sound, *banks_[&type]);
    auto& button = dynamic_cast<TMYBUTTON&>(*patch.FindComponent(link.Button));
    Click(button);
    EXPECT_FALSE(patch.Visible());
    ASSERT_TRUE(partial.Visible());
    EXPECT_EQ(partial.PartOffset(), link.Offset);
    Activate(partial);
    const std::string key = std::string(link.Partial) + ".";
    EXPECT_EQ(dynamic_cast<TMYNUMEDIT&>(*partial.FindComponent("Coarse")).Text(),
              values.at(key + "WGPitchCoarse"));
    EXPECT_EQ(dynamic_cast<TMYNUMEDIT&>(*partial.FindComponent("Fine")).Text(),
              values.at(key + "WGPitchFine"));
    auto& faders = dynamic_cast<TMYMIXER&>(*partial.FindComponent("PartialFaders"));
    EXPECT_NEAR(faders.GetCursorValue(3), std::stoi(values.at(key + "TVALevel")), 2);
    Click(dynamic_cast<TMYBUTTON&>(*partial.FindComponent("GoToPatch")));
    EXPECT_FALSE(partial.Visible());
    EXPECT_TRUE(patch.Visible());
  }
}

// Every instrument's windows carry the action buttons, and the MIDI button sends controller 123
// (all notes off) on the type's channel.
TEST_F(ShippedLayouts, EveryWindowHasTheActionsAndSendsAllNotesOff) {
  const ScriptValues script = RunScript();
  for (const Instrument& instrument : Instruments()) {
    TSET& type = Type(instrument.BankType);
    ASSERT_TRUE(BuildLayoutWindows(type).empty());
    SoundNode* sound = FirstSound(instrument, script);
    for (const EditionLayout& layout : type.EditionWindows.Items) {
      SCOPED_TRACE(layout.Caption);
      auto& window = *static_cast<TFEditor*>(layout.Window);
      Open(window, *sound, *banks_[&type]);
      for (const auto& [name, kind] : {std::pair<const char*, int>{"SaveButton", 0},
                                       {"RestoreButton", 1},
                                       {"AuditionButton", 2},
                                       {"RandomizeButton", 4},
                                       {"ExitButton", 6}}) {
        auto* button = dynamic_cast<TMYBUTTON*>(window.FindComponent(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->Kind(), kind) << name;
      }
      DeliverAll();  // the controller 123 that closing the last window sent
      LoopbackTakeWire(0);
      Click(dynamic_cast<TMYMIDIBTN&>(*window.FindComponent("AllNotesOff")));
      DeliverAll();
      const std::uint8_t status = static_cast<std::uint8_t>(0xB0 + type.MidiChannel - 1);
      EXPECT_EQ(LoopbackTakeWire(0), (std::vector<std::vector<std::uint8_t>>{{status, 0x7B, 0x00}}));
      window.Close();
    }
  }
}

}  // namespace
