#include "core/sysex/sysex_payload.h"

#include <algorithm>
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

bool ChecksumsInBankData(const TSET& bankType) {
  return HasPerSoundChecksum(bankType) && (bankType.DumpMode == 0 || bankType.DumpMode == 3);
}

class PayloadExtractor {
 public:
  PayloadExtractor(const TSET& bankType, bool lengthAfterF0, bool matchHeaders)
      : mask_(bankType),
        headerLength_(TemplateHeaderLength(bankType) + (lengthAfterF0 ? 1 : 0)),
        trailerLength_(TemplateTrailerLength(bankType)),
        lengthAfterF0_(lengthAfterF0),
        matchHeaders_(matchHeaders) {}

  void Run(const HugeBuffer& buffer, std::int32_t size) {
    for (std::int32_t p = 0; p < size; ++p) Take(buffer, p, size, HugeBufferAt(buffer, p));
    CloseRange();
  }

  std::vector<std::uint8_t> Output;
  std::vector<PayloadRange> Ranges;

 private:
  bool Open() const { return position_ > 0; }

  void Take(const HugeBuffer& buffer, std::int32_t p, std::int32_t size, std::uint8_t b) {
    if (b == kF0 && Accepts(buffer, p, size)) return StartMessage();
    if (b == kF7) return EndMessage();
    if (lengthAfterF0_ && b >= 0x80 && position_ == 1) return;
    if (!Open()) return;
    ++position_;
    if (position_ <= headerLength_) return;
    Output.push_back(b);
    ++outputInMessage_;
  }

  bool Accepts(const HugeBuffer& buffer, std::int32_t p, std::int32_t size) const {
    return !matchHeaders_ || mask_.MatchMessage(buffer, p, size - p, lengthAfterF0_, index_);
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

  TSYSEXMASK mask_;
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

std::int32_t CollapseDoubledF0(HugeBuffer& buffer, std::int32_t size) {
  size = std::clamp(size, 0, buffer.Size());
  std::vector<std::uint8_t> kept;
  kept.reserve(static_cast<std::size_t>(size));
  for (std::int32_t p = 0; p < size; ++p) {
    const std::uint8_t b = HugeBufferAt(buffer, p);
    if (b != kF0) {
      kept.push_back(b);
    } else if (p + 2 < size && HugeBufferAt(buffer, p + 2) == kF0) {
      kept.push_back(kF0);
      p += 2;
    }
  }
  ReplaceBuffer(buffer, size, kept);
  return size;
}

std::int32_t DropRealTimeBytes(HugeBuffer& buffer, std::int32_t size) {
  size = std::clamp(size, 0, buffer.Size());
  std::optional<std::vector<std::uint8_t>> kept;  // copied only once a byte is dropped
  for (std::int32_t p = 0; p < size;) {
    if (HugeBufferAt(buffer, p) != kF0) {
      if (kept) kept->push_back(HugeBufferAt(buffer, p));
      ++p;
      continue;
    }
    // The message up to its F7. One that carries other bytes of 80..F7 holds 8-bit data (a raw
    // payload written by a program, never sent on a wire): its bytes all stay.
    std::int32_t end = p + 1;
    bool eightBit = false;
    for (; end < size && HugeBufferAt(buffer, end) != kF7; ++end)
      eightBit = eightBit || (HugeBufferAt(buffer, end) & 0x80 && HugeBufferAt(buffer, end) < kFirstRealTime);
    for (std::int32_t q = p; q < end; ++q) {
      const std::uint8_t b = HugeBufferAt(buffer, q);
      const bool realTime = !eightBit && b >= kFirstRealTime;
      if (realTime && !kept) kept = HugeBufferCopy(buffer, 0, q);
      if (!realTime && kept) kept->push_back(b);
    }
    p = end;
  }
  if (kept) ReplaceBuffer(buffer, size, *kept);
  return size;
}

void ExtractSysExPayload(HugeBuffer& buffer, std::int32_t& size, bool lengthAfterF0, bool matchHeaders,
                         bool collapseF0, const TSET& bankType, std::vector<PayloadRange>* ranges) {
  size = DropRealTimeBytes(buffer, size);
  if (collapseF0) size = CollapseDoubledF0(buffer, size);
  PayloadExtractor extractor(bankType, lengthAfterF0, matchHeaders);
  extractor.Run(buffer, size);
  const BankTypeCoding coding(bankType);
  std::vector<std::uint8_t> kept = std::move(extractor.Output);
  if (PayloadIsSoundData(coding.Coding())) kept = DropPerSoundChecksums(kept, extractor.Ranges, bankType);
  ReplaceBuffer(buffer, size, kept);
  if (ranges) *ranges = std::move(extractor.Ranges);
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
  std::vector<std::uint8_t> decoded;
  std::vector<PayloadRange> decodedRanges;
  for (const PayloadRange& range : ranges) {
    const auto begin = static_cast<std::size_t>(
        std::clamp<std::int64_t>(range.Begin, 0, static_cast<std::int64_t>(payload.size())));
    const auto end = static_cast<std::size_t>(std::clamp<std::int64_t>(
        range.End, static_cast<std::int64_t>(begin), static_cast<std::int64_t>(payload.size())));
    const std::vector<std::uint8_t> sound =
        DecodeSoundData(payload.subspan(begin, end - begin), coding.Coding());
    const auto start = static_cast<std::int32_t>(decoded.size());
    decoded.insert(decoded.end(), sound.begin(), sound.end());
    decodedRanges.push_back({start, static_cast<std::int32_t>(decoded.size())});
  }
  if (PayloadIsSoundData(coding.Coding())) return decoded;  // dropped during extraction already
  return DropPerSoundChecksums(decoded, decodedRanges, bankType);
}
