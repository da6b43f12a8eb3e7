// Helpers shared by the SysEx tests: hex bytes, small bank types and sound lists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/common/linked_list.h"
#include "core/sounds/SoundNode.h"
#include "core/sysex/SysExMessage.h"
#include "tests/core/common/hex_bytes.h"

inline Bytes FixtureBytes(const std::string& name) {
  return ReadBinaryFile(SourcePath("../shared/fixtures/sysex/" + name));
}

// The SysEx messages of a file, each from F0 to F7.
inline std::vector<Bytes> SplitMessages(const Bytes& file) {
  std::vector<Bytes> messages;
  for (std::size_t p = 0; p < file.size(); ++p) {
    if (file[p] != 0xF0) continue;
    std::size_t end = p + 1;
    while (end < file.size() && file[end] != 0xF7) ++end;
    messages.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(p),
                          file.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, file.size())));
    p = end;
  }
  return messages;
}

// A bank type for one raw message per sound; tests change what they need.
inline void MakePlainType(TSET& t) {
  t.Name = "Test";
  t.SoundSize = 4;
  t.SoundsPerBank = 2;
  t.DataFormat = 1;
  t.DumpMode = 1;
  t.MidiChannel = 1;
  t.AddressWidth = 1;
  t.NumberWidth = 1;
  t.ChecksumType = 1;
  t.CharCodes = {' ', 'A', 'a', '0', '1', '-'};
}

// A list whose slots hold the given sounds (not empty).
inline SoundList ListOf(const TSET& t, const std::vector<Bytes>& sounds) {
  ListBuilder<SoundNode> list;
  for (const Bytes& sound : sounds) {
    auto node = std::make_unique<SoundNode>();
    node->BankType = &t;
    node->Data = sound;
    node->Empty = 0;
    list.Append(std::move(node));
  }
  return list.Take();
}

inline std::vector<Bytes> ChainMessages(const SysExMessage* chain) {
  std::vector<Bytes> messages;
  for (const SysExMessage* m = chain; m; m = m->Next.get()) messages.push_back(MessageBytes(*m));
  return messages;
}

inline Bytes ChainFile(const SysExMessage* chain) {
  Bytes file;
  for (const SysExMessage* m = chain; m; m = m->Next.get()) {
    const Bytes bytes = MessageBytes(*m);
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  return file;
}
