#include "core/import/import_steps.h"

#include <algorithm>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/sounds/huge_buffer.h"

namespace {

std::int32_t ClampTo(std::int32_t position, std::int32_t size) {
  return std::clamp(position, 0, size);
}

// Payload ranges follow the bytes they held: the new position j holds the old 2j (+1 when odd).
PayloadRange HalvedRange(const PayloadRange& range, bool odd, std::int32_t half) {
  const auto newPosition = [odd, half](std::int32_t old) {
    return ClampTo(odd ? old / 2 : (old + 1) / 2, half);
  };
  return {newPosition(range.Begin), newPosition(range.End)};
}

void CutRanges(std::vector<PayloadRange>& ranges, std::int32_t size) {
  for (PayloadRange& range : ranges) {
    range.Begin = ClampTo(range.Begin, size);
    range.End = ClampTo(range.End, size);
  }
}

}  // namespace

void StripSysExFraming(ImportData& data, const ImportFormat& format, bool matchHeaders,
                       const TSET& bankType) {
  // The input holds at most the large buffer's capacity, so the contiguous bytes are what the
  // buffer would hold.
  const std::span<const std::uint8_t> bytes(data.Bytes.data(),
                                            std::min<std::size_t>(data.Bytes.size(), HugeBuffer::kCapacity));
  data.Bytes = ExtractSysExPayload(bytes, format.LengthAfterF0 != 0, matchHeaders, format.CollapseF0 != 0,
                                   bankType, &data.Ranges);
  data.Framed = true;
}

void FlipSigns(ImportData& data) {
  for (std::uint8_t& b : data.Bytes) b = static_cast<std::uint8_t>(b - 128);
}

void KeepEvenOrOddBytes(ImportData& data, bool odd) {
  const std::size_t half = data.Bytes.size() / 2;
  std::vector<std::uint8_t> kept(half);
  for (std::size_t j = 0; j < half; ++j) kept[j] = data.Bytes[2 * j + (odd ? 1 : 0)];
  data.Bytes = std::move(kept);
  for (PayloadRange& range : data.Ranges) range = HalvedRange(range, odd, static_cast<std::int32_t>(half));
}

bool ImportDecodes(const ImportFormat& format, const TSET& bankType) {
  return format.Decode != 0 && bankType.DataFormat > 1;
}

void DecodeImportData(ImportData& data, std::int32_t trailerSkip, const TSET& bankType) {
  const std::size_t kept =
      data.Bytes.size() - std::min(data.Bytes.size(), static_cast<std::size_t>(trailerSkip));
  data.Bytes.resize(kept);
  if (data.Framed) {
    CutRanges(data.Ranges, static_cast<std::int32_t>(kept));
    data.Bytes = DecodeStrippedPayload(data.Bytes, data.Ranges, bankType);
    data.Ranges.clear();
    data.Framed = false;
    return;
  }
  const BankTypeCoding coding(bankType);
  data.Bytes = DecodeSoundData(std::move(data.Bytes), coding.Coding());
}
