#include "core/sysex/sysex_payload.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/banktype/TSET.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/sounds/huge_buffer.h"
#include "core/sysex/sysex_build.h"
#include "core/sysex/sysex_match.h"

namespace {

constexpr std::uint8_t kF0 = 0xF0;
constexpr std::uint8_t kF7 = 0xF7;
constexpr std::uint8_t kFirstRealTime = 0xF8;

void ReplaceBuffer(HugeBuffer& buffer, std::int32_t& size, const std::vector<std::uint8_t>& bytes) {
  buffer = HugeBufferFrom(bytes);
  size = buffer.Size();
}

std::vector<std::uint8_t> BufferBytes(const HugeBuffer& buffer, std::int32_t size) {
  return HugeBufferCopy(buffer, 0, std::clamp(size, 0, buffer.Size()));
}

std::uint64_t WordAt(std::span<const std::uint8_t> bytes, std::size_t p) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes.data() + p, 8);
  return word;
}

// Whether a byte of Word has its top Count bits all set (F0 and above for 4, F8 and above for 5):
// bit 7 of a byte survives the shifts and ands only then. Most words hold no byte of 80 or above
// and are done after the first test.
bool HasByteWithTopBits(std::uint64_t word, int count) {
  std::uint64_t set = word & 0x8080808080808080;
  for (int shift = 1; shift < count && set != 0; ++shift) set &= word << shift;
  return set != 0;
}

bool ChecksumsInBankData(const TSET& bankType) {
  return HasPerSoundChecksum(bankType) && (bankType.DumpMode == 0 || bankType.DumpMode == 3);
}

class PayloadExtractor {
 public:
  PayloadExtractor(const TSET& bankType, bool lengthAfterF0, bool matchHeaders)
      : mask_(ImportMaskOf(bankType)),
        headerLength_(TemplateHeaderLength(bankType) + (lengthAfterF0 ? 1 : 0)),
        trailerLength_(TemplateTrailerLength(bankType)),
        lengthAfterF0_(lengthAfterF0),
        matchHeaders_(matchHeaders) {}

  // Inside a message's payload a run of bytes below F0 goes in at once: each of them would only be
  // kept. Every other byte takes the byte-wise rules.
  void Run(std::span<const std::uint8_t> bytes) {
    Output.reserve(bytes.size());
    for (std::size_t p = 0; p < bytes.size();) {
      if (InPayload()) {
        const std::size_t end = EndOfPlainRun(bytes, p);
        if (end > p) {
          TakeRun(bytes.subspan(p, end - p));
          p = end;
          continue;
        }
      }
      Take(bytes.subspan(p), bytes[p]);
      ++p;
    }
    CloseRange();
  }

  std::vector<std::uint8_t> Output;
  std::vector<PayloadRange> Ranges;

 private:
  bool Open() const { return position_ > 0; }
  bool InPayload() const { return Open() && position_ > std::max(headerLength_, 1); }

  // Eight bytes at a time, up to a word holding a byte of F0 or above.
  static std::size_t EndOfPlainRun(std::span<const std::uint8_t> bytes, std::size_t p) {
    for (; p + 8 <= bytes.size(); p += 8)
      if (HasByteWithTopBits(WordAt(bytes, p), 4)) break;
    while (p < bytes.size() && bytes[p] < kF0) ++p;
    return p;
  }

  void TakeRun(std::span<const std::uint8_t> run) {
    position_ += static_cast<std::int32_t>(run.size());
    Output.insert(Output.end(), run.begin(), run.end());
    outputInMessage_ += static_cast<std::int32_t>(run.size());
  }

  // Rest: the bytes from B on.
  void Take(std::span<const std::uint8_t> rest, std::uint8_t b) {
    if (b == kF0 && Accepts(rest)) return StartMessage();
    if (b == kF7) return EndMessage();
    if (lengthAfterF0_ && b >= 0x80 && position_ == 1) return;
    if (!Open()) return;
    ++position_;
    if (position_ <= headerLength_) return;
    Output.push_back(b);
    ++outputInMessage_;
  }

  bool Accepts(std::span<const std::uint8_t> rest) const {
    return !matchHeaders_ || mask_.MatchMessage(rest, lengthAfterF0_, index_);
  }

  void StartMessage() {
    CloseRange();
    ++index_;
    position_ = 1;
    outputInMessage_ = 0;
    Ranges.push_back({static_cast<std::int32_t>(Output.size()), static_cast<std::int32_t>(Output.size())});
    rangeOpen_ = true;
  }

  void EndMessage() {
    if (Open() && trailerLength_ > 1) {
      const std::int32_t takeBack = std::min(trailerLength_ - 1, outputInMessage_);
      Output.resize(Output.size() - static_cast<std::size_t>(takeBack));
      outputInMessage_ -= takeBack;
    }
    CloseRange();
    position_ = 0;
  }

  void CloseRange() {
    if (rangeOpen_) Ranges.back().End = static_cast<std::int32_t>(Output.size());
    rangeOpen_ = false;
  }

  const TSYSEXMASK& mask_;
  std::int32_t headerLength_;
  std::int32_t trailerLength_;
  bool lengthAfterF0_;
  bool matchHeaders_;
  int index_ = 0;
  std::int32_t position_ = 0;
  std::int32_t outputInMessage_ = 0;
  bool rangeOpen_ = false;
};

}  // namespace

std::vector<std::uint8_t> CollapseDoubledF0(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> kept;
  kept.reserve(bytes.size());
  for (std::size_t p = 0; p < bytes.size(); ++p) {
    const std::uint8_t b = bytes[p];
    if (b != kF0) {
      kept.push_back(b);
    } else if (p + 2 < bytes.size() && bytes[p + 2] == kF0) {
      kept.push_back(kF0);
      p += 2;
    }
  }
  return kept;
}

std::int32_t CollapseDoubledF0(HugeBuffer& buffer, std::int32_t size) {
  ReplaceBuffer(buffer, size, CollapseDoubledF0(BufferBytes(buffer, size)));
  return size;
}

namespace {

// True when some byte is F8 or above, eight bytes at a time.
bool HasRealTimeByte(std::span<const std::uint8_t> bytes) {
  std::size_t p = 0;
  for (; p + 8 <= bytes.size(); p += 8)
    if (HasByteWithTopBits(WordAt(bytes, p), 5)) return true;
  for (; p < bytes.size(); ++p)
    if (bytes[p] >= kFirstRealTime) return true;
  return false;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DropRealTimeBytes(std::span<const std::uint8_t> bytes) {
  if (!HasRealTimeByte(bytes)) return std::nullopt;  // the usual file: nothing to look at closer
  std::optional<std::vector<std::uint8_t>> kept;     // copied only once a byte is dropped
  for (std::size_t p = 0; p < bytes.size();) {
    if (bytes[p] != kF0) {
      if (kept) kept->push_back(bytes[p]);
      ++p;
      continue;
    }
    // The message up to its F7. One that carries other bytes of 80..F7 holds 8-bit data (a raw
    // payload written by a program, never sent on a wire): its bytes all stay.
    std::size_t end = p + 1;
    bool eightBit = false;
    for (; end < bytes.size() && bytes[end] != kF7; ++end)
      eightBit = eightBit || (bytes[end] & 0x80 && bytes[end] < kFirstRealTime);
    for (std::size_t q = p; q < end; ++q) {
      const bool realTime = !eightBit && bytes[q] >= kFirstRealTime;
      if (realTime && !kept) kept.emplace(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(q));
      if (!realTime && kept) kept->push_back(bytes[q]);
    }
    p = end;
  }
  return kept;
}

std::int32_t DropRealTimeBytes(HugeBuffer& buffer, std::int32_t size) {
  if (std::optional<std::vector<std::uint8_t>> kept = DropRealTimeBytes(BufferBytes(buffer, size)))
    ReplaceBuffer(buffer, size, *kept);
  return std::clamp(size, 0, buffer.Size());
}

std::vector<std::uint8_t> ExtractSysExPayload(std::span<const std::uint8_t> bytes, bool lengthAfterF0,
                                              bool matchHeaders, bool collapseF0, const TSET& bankType,
                                              std::vector<PayloadRange>* ranges) {
  std::optional<std::vector<std::uint8_t>> withoutRealTime = DropRealTimeBytes(bytes);
  if (withoutRealTime) bytes = *withoutRealTime;
  std::vector<std::uint8_t> collapsed;
  if (collapseF0) bytes = collapsed = CollapseDoubledF0(bytes);
  PayloadExtractor extractor(bankType, lengthAfterF0, matchHeaders);
  extractor.Run(bytes);
  const BankTypeCoding coding(bankType);
  std::vector<std::uint8_t> kept = std::move(extractor.Output);
  if (PayloadIsSoundData(coding.Coding())) kept = DropPerSoundChecksums(kept, extractor.Ranges, bankType);
  if (ranges) *ranges = std::move(extractor.Ranges);
  return kept;
}

void ExtractSysExPayload(HugeBuffer& buffer, std::int32_t& size, bool lengthAfterF0, bool matchHeaders,
                         bool collapseF0, const TSET& bankType, std::vector<PayloadRange>* ranges) {
  ReplaceBuffer(buffer, size,
                ExtractSysExPayload(BufferBytes(buffer, size), lengthAfterF0, matchHeaders, collapseF0,
                                    bankType, ranges));
}

std::vector<std::uint8_t> DropPerSoundChecksums(std::span<const std::uint8_t> data,
                                                std::vector<PayloadRange>& ranges, const TSET& bankType) {
  if (!ChecksumsInBankData(bankType)) return {data.begin(), data.end()};
  const auto period = static_cast<std::int64_t>(std::max<std::int16_t>(bankType.SoundSize, 0)) + 1;
  const bool perMessage = bankType.DumpMode == 0;
  std::vector<bool> drop(data.size(), false);
  std::int64_t count = 0;
  for (const PayloadRange& range : ranges) {
    if (perMessage) count = 0;
    const auto end = std::min<std::int64_t>(range.End, static_cast<std::int64_t>(data.size()));
    for (std::int64_t p = std::max(range.Begin, 0); p < end; ++p)
      if (++count == period) {
        drop[static_cast<std::size_t>(p)] = true;
        count = 0;
      }
  }
  // Kept bytes before each position, to move the ranges.
  std::vector<std::int32_t> keptBefore(data.size() + 1, 0);
  std::vector<std::uint8_t> kept;
  kept.reserve(data.size());
  for (std::size_t p = 0; p < data.size(); ++p) {
    keptBefore[p] = static_cast<std::int32_t>(kept.size());
    if (!drop[p]) kept.push_back(data[p]);
  }
  keptBefore[data.size()] = static_cast<std::int32_t>(kept.size());
  const auto moved = [&](std::int32_t position) {
    return keptBefore[static_cast<std::size_t>(
        std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(data.size())))];
  };
  for (PayloadRange& range : ranges) range = {moved(range.Begin), moved(range.End)};
  return kept;
}

std::vector<std::uint8_t> DecodeStrippedPayload(std::span<const std::uint8_t> payload,
                                                std::span<const PayloadRange> ranges, const TSET& bankType) {
  const BankTypeCoding coding(bankType);
  const auto messagePayload = [&](const PayloadRange& range) {
    const auto begin = static_cast<std::size_t>(
        std::clamp<std::int64_t>(range.Begin, 0, static_cast<std::int64_t>(payload.size())));
    const auto end = static_cast<std::size_t>(std::clamp<std::int64_t>(
        range.End, static_cast<std::int64_t>(begin), static_cast<std::int64_t>(payload.size())));
    return payload.subspan(begin, end - begin);
  };
  // Every message decodes straight into its place in one block sized up front.
  std::vector<PayloadRange> decodedRanges;
  std::size_t total = 0;
  for (const PayloadRange& range : ranges) {
    const std::size_t size = DecodedSize(messagePayload(range).size(), coding.Coding());
    decodedRanges.push_back({static_cast<std::int32_t>(total), static_cast<std::int32_t>(total + size)});
    total += size;
  }
  std::vector<std::uint8_t> decoded(total);
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    const PayloadRange& place = decodedRanges[k];
    DecodeSoundDataInto(messagePayload(ranges[k]),
                        std::span(decoded).subspan(static_cast<std::size_t>(place.Begin),
                                                   static_cast<std::size_t>(place.End - place.Begin)),
                        coding.Coding());
  }
  if (PayloadIsSoundData(coding.Coding())) return decoded;  // dropped during extraction already
  return DropPerSoundChecksums(decoded, decodedRanges, bankType);
}
