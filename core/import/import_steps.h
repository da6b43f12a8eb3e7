// The processing steps of one import pass, each on the data as one contiguous block. After SysEx
// stripping the data also knows where each kept message's payload lies, so that decoding can take
// the messages one by one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/sysex/sysex_payload.h"

class TSET;
struct ImportFormat;

struct ImportData {
  std::vector<std::uint8_t> Bytes;
  // With Framed: each kept message's payload in Bytes, in message order.
  std::vector<PayloadRange> Ranges;
  bool Framed = false;
};

// Keeps the payload of the messages (all of them, or with MatchHeaders only those that match the
// bank type's expected dump messages), after collapsing doubled F0 bytes when the format asks.
void StripSysExFraming(ImportData& data, const ImportFormat& format, bool matchHeaders, const TSET& bankType);

// Every byte b becomes (b - 128) modulo 256.
void FlipSigns(ImportData& data);

// Keeps the bytes at even positions, or at odd ones with Odd; a last byte without a partner goes.
void KeepEvenOrOddBytes(ImportData& data, bool odd);

// True when the format decodes by the bank type's data format (formats above 1).
bool ImportDecodes(const ImportFormat& format, const TSET& bankType);

// Leaves the last TrailerSkip bytes out (the caller makes sure that many are there) and decodes
// the rest: framed data message by message, as each message was encoded, the parts joined; other
// data as one stream. The data format's own errors are raised as the codec raises them.
void DecodeImportData(ImportData& data, std::int32_t trailerSkip, const TSET& bankType);
