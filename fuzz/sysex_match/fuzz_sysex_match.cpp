// Any bytes as a received message and as imported data, matched against a bank type's dump
// templates: recognition and payload extraction never raise an unexpected error and never read
// outside their data. The first byte picks the bank type, the rest is the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/sounds/huge_buffer.h"
#include "core/sysex/sysex_match.h"
#include "core/sysex/sysex_payload.h"
#include "platform/classlib/base/exceptions.h"

namespace {

struct TypeShape {
  const char* soundTemplate;
  std::uint8_t dumpMode, dataFormat, addressWidth, numberWidth, checksumType;
};

constexpr TypeShape kShapes[] = {
    {"F0430c092000dkF7", 0, 1, 1, 1, 1},
    {"F0411c1612adkF7", 1, 1, 3, 1, 1},
    {"F0420c0340dF7", 1, 1, 1, 1, 1},
    {"F0012302adF7", 1, 8, 2, 1, 1},
    {"F0410c1412aldkF7", 2, 11, 3, 1, 11},
    {"F0440cnaldkF7", 3, 10, 2, 2, 5},
    {"F0kF7", 0, 2, 1, 1, 3},
    {"F0430c", 1, 1, 1, 1, 1},
};

void Describe(TSET& t, std::uint8_t choice) {
  const TypeShape& shape = kShapes[choice % std::size(kShapes)];
  t.SoundTemplate = shape.soundTemplate;
  t.DumpMode = shape.dumpMode;
  t.DataFormat = shape.dataFormat;
  t.AddressWidth = shape.addressWidth;
  t.NumberWidth = shape.numberWidth;
  t.ChecksumType = shape.checksumType;
  t.MidiChannel = static_cast<std::uint8_t>(1 + (choice >> 4));
  t.SoundSize = 8;
  t.SoundsPerBank = 4;
  t.AddressStep = 8;
  t.PerSoundChecksum = choice & 0x08;
  t.GroupCount = {2, 1, 0, 0};
  t.GroupSize = {6, 4, 0, 0};
  t.GroupStep = {3, 2, 0, 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  TSET t(nullptr);
  Describe(t, data[0]);
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  MatchReceivedHeader(t, bytes);
  const TSYSEXMASK mask(t);
  for (int index = -1; index <= mask.Count; ++index) {
    mask.MatchMessage(bytes, false, index);
    mask.MatchMessage(bytes, true, index);
  }
  for (bool lengthAfterF0 : {false, true})
    for (bool matchHeaders : {false, true}) {
      HugeBuffer buffer = HugeBufferFrom(bytes);
      std::int32_t kept = buffer.Size();
      std::vector<PayloadRange> ranges;
      ExtractSysExPayload(buffer, kept, lengthAfterF0, matchHeaders, data[0] & 1, t, &ranges);
      if (kept != buffer.Size() || kept > static_cast<std::int32_t>(bytes.size())) std::abort();
      for (const PayloadRange& r : ranges)
        if (r.Begin < 0 || r.Begin > r.End || r.End > kept) std::abort();
      const std::vector<std::uint8_t> payload = HugeBufferCopy(buffer, 0, kept);
      try {
        DecodeStrippedPayload(payload, ranges, t);
      } catch (const ERangeError&) {
        // Payload bytes that the data format cannot decode: refused with a clear error.
      } catch (const EConvertError&) {
      }
    }
  return 0;
}
