#include "app/global/infos_rules.h"

#include <array>

#include "core/banks/bank_window.h"
#include "core/banktype/TSLIST.h"
#include "core/sounds/SoundNode.h"
#include "core/sounds/sound_names.h"

namespace {

// The product ids the multimedia system defines for its own maker's drivers.
constexpr std::array<const char*, 12> kProductNames = {
    "Microsoft MIDI Mapper",
    "Microsoft Wave Mapper",
    "Sound Blaster MIDI output port",
    "Sound Blaster MIDI input port",
    "Sound Blaster internal synthesizer",
    "Sound Blaster waveform output port",
    "Sound Blaster waveform input port",
    "Unknown",
    "AdLib-compatible synthesizer",
    "MPU401 MIDI output port",
    "MPU401 MIDI input port",
    "IBM Game Control Adapter",
};

constexpr std::array<const char*, 5> kDeviceTypes = {
    "Midi hardware port", "Synthesizer", "Square wave synthesizer", "FM synthesizer", "Midi mapper",
};

template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, unsigned number) {
  return number >= 1 && number <= N ? names[number - 1] : "???";
}

}  // namespace

std::string ProductIdLine(WORD productId) {
  return " Product Id : " + NameOf(kProductNames, productId);
}

std::string DriverVersionLine(MMVERSION version) {
  return " Driver version : " + std::to_string(version / 256) + "." + std::to_string(version % 256);
}

std::string DeviceTypeLine(WORD technology) {
  return " Device type : " + NameOf(kDeviceTypes, technology);
}

std::vector<std::string> OutputDeviceLines(const MIDIOUTCAPS& caps) {
  return {ProductIdLine(caps.wPid), DriverVersionLine(caps.vDriverVersion), DeviceTypeLine(caps.wTechnology)};
}

std::vector<std::string> InputDeviceLines(const MIDIINCAPS& caps) {
  return {ProductIdLine(caps.wPid), DriverVersionLine(caps.vDriverVersion)};
}

InfosVisibility VisibilityFor(bool outputPort, bool inputPort, bool sendSequence) {
  InfosVisibility v;
  v.Test = v.Play = v.NotesOff = outputPort;
  v.SendRecord = inputPort;
  v.Channel = v.ShowLog = outputPort || inputPort;
  v.SeqGroup = sendSequence && v.Channel;
  return v;
}

std::vector<MemoryEntry> UserMemoryEntries(const TSLIST& bankTypes, const std::vector<OpenBank>& banks) {
  std::vector<MemoryEntry> entries;
  for (int t = 0; t < bankTypes.Count(); ++t) {
    const TSET* type = bankTypes.Objects(t);
    entries.push_back({1, type->Name, type, nullptr});
    for (const OpenBank& bank : banks) {
      if (bank.Window->BankType != type) continue;
      entries.push_back({2, bank.Name + " (" + bank.Window->WindowCaption() + ")", nullptr, bank.Window});
      for (const SoundNode* sound = bank.Window->SoundList.get(); sound; sound = sound->Next.get())
        entries.push_back({3, GetSoundName(*sound), nullptr, bank.Window});
    }
  }
  return entries;
}

std::vector<std::string> ChannelItems() {
  std::vector<std::string> items;
  for (int channel = 1; channel <= 16; ++channel) items.push_back(std::to_string(channel));
  return items;
}
