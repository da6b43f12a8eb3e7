// Recognising a bank type's dump messages in received and imported data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/sysex/SysExMessage.h"
#include "platform/classlib/base/objects.h"

class TSET;
struct HugeBuffer;

// True when the received message (starting with F0) carries the header of the bank type's dump
// template up to its data marker; the channel digit and a checksum before the marker match
// anything. A message that ends inside the header never matches.
bool MatchReceivedHeader(const TSET& bankType, std::span<const std::uint8_t> bytes);

// Message bytes that TSET.SoundTemplate puts before its data marker (F0 included) and after it
// (F7 included; the whole template when it has no marker).
std::int32_t TemplateHeaderLength(const TSET& bankType);
std::int32_t TemplateTrailerLength(const TSET& bankType);

// The expected dump messages of one bank type, for recognising its messages in imported data.
class TSYSEXMASK : public TObject {
 public:
  explicit TSYSEXMASK(const TSET& bankType);
  std::string ClassName() const override { return "TSYSEXMASK"; }

  // The message at Index counted from 0; nullptr from Count on.
  const SysExMessage* GetMessage(int index) const;

  // Data starts at an F0 byte and holds Size bytes from there. Compares the expected header of
  // message Index with the bytes after F0 (after a variable-length count with SkipLengthPrefix);
  // the channel digit matches anything; a buffer that ends inside the header matches as far as it
  // goes. Never reads beyond the Size bytes.
  bool MatchMessage(std::span<const std::uint8_t> data, bool skipLengthPrefix, int index) const;
  // The same over the large buffer from Position, reading at most Size bytes.
  bool MatchMessage(const HugeBuffer& buffer, std::int32_t position, std::int32_t size, bool skipLengthPrefix,
                    int index) const;

  std::uint16_t Count = 0;
  MessageChain Messages;
  std::int16_t ChannelPos = 0;

 private:
  std::vector<const SysExMessage*> byIndex_;  // Messages by index, so that a look-up walks no chain

  template <class ByteAt>
  bool Match(ByteAt byteAt, std::int32_t size, bool skipLengthPrefix, int index) const;
};

// The bank type's expected dump messages, built on the first call and kept with the type (a type
// is only read once it is filled), so that every import of the type matches against the same mask.
const TSYSEXMASK& ImportMaskOf(const TSET& bankType);
