#include "tests/core/codec/reference_codec.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/codec/codec.h"
#include "core/common/hex_digits.h"
#include "platform/classlib/base/exceptions.h"

namespace {

void EncodeBits(const Bytes& data, Bytes& payload, const SoundCoding& coding, bool lsbFirst) {
  const auto counts = coding.BitCounts;
  std::size_t t = 0;
  for (std::size_t k = 0; k < data.size(); ++k) {
    const unsigned count = counts[k % counts.size()];
    for (unsigned i = 0; i < count; ++i, ++t) {
      const std::size_t o = t / 4;
      if (o >= payload.size()) return;
      const unsigned bit = (data[k] >> (lsbFirst ? i : count - 1 - i)) & 1u;
      const unsigned q = t % 4;
      payload[o] = static_cast<std::uint8_t>(payload[o] | bit << (lsbFirst ? q : 3 - q));
    }
  }
}

void DecodeBits(const Bytes& payload, Bytes& data, const SoundCoding& coding, bool lsbFirst) {
  const auto counts = coding.BitCounts;
  std::size_t k = 0;
  unsigned q = 0;
  for (std::uint8_t byte : payload) {
    for (unsigned i = 0; i < 4; ++i) {
      if (k >= data.size()) return;
      const unsigned count = counts[k % counts.size()];
      const unsigned bit = (byte >> (lsbFirst ? i : 3 - i)) & 1u;
      data[k] = static_cast<std::uint8_t>(data[k] | bit << (lsbFirst ? q : count - 1 - q));
      if (++q == count) {
        q = 0;
        ++k;
      }
    }
  }
}

[[noreturn]] void ThrowPair(bool hex, std::size_t position, std::uint8_t first, std::uint8_t second) {
  char text[96];
  std::snprintf(text, sizeof text, "Payload bytes %zu and %zu (%02X %02X) are not %s", position, position + 1,
                first, second, hex ? "a hexadecimal number" : "a pair of nibbles");
  if (hex) throw EConvertError(text);
  throw ERangeError(text);
}

// Formats 2, 3, 6, 7, 11, 13, 14: one data byte as two payload bytes.
void EncodePairs(const Bytes& data, Bytes& payload, std::uint8_t format) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    std::uint8_t first = 0, second = 0;
    if (format == 2 || format == 3) {
      first = static_cast<std::uint8_t>(UpperHexDigit(data[k] >> 4));
      second = static_cast<std::uint8_t>(UpperHexDigit(data[k]));
    } else if (format == 6 || format == 7) {
      first = data[k] & 127;
      second = data[k] >> 7;
    } else {
      first = data[k] >> 4;
      second = data[k] & 15;
    }
    const bool swapped = format == 3 || format == 7 || format == 14;
    payload[2 * k] = swapped ? second : first;
    payload[2 * k + 1] = swapped ? first : second;
  }
}

void DecodePairs(const Bytes& payload, Bytes& data, std::uint8_t format) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    const std::uint8_t a = payload[2 * k];
    const std::uint8_t b = payload[2 * k + 1];
    const bool swapped = format == 3 || format == 7 || format == 14;
    const unsigned first = swapped ? b : a;
    const unsigned second = swapped ? a : b;
    if (format == 2 || format == 3) {
      const int high = HexDigitValue(static_cast<char>(first));
      const int low = HexDigitValue(static_cast<char>(second));
      if (high < 0 || low < 0) ThrowPair(true, 2 * k, a, b);
      data[k] = static_cast<std::uint8_t>(high * 16 + low);
    } else if (format == 6 || format == 7) {
      data[k] = static_cast<std::uint8_t>(second * 128 + first);
    } else {
      if (first > 15 || first * 16 + second > 255) ThrowPair(false, 2 * k, a, b);
      data[k] = static_cast<std::uint8_t>(first * 16 + second);
    }
  }
}

void EncodeGroups(const Bytes& data, Bytes& payload, bool topBitsFirst) {
  for (std::size_t first = 0; first < data.size(); first += 7) {
    const std::size_t count = std::min<std::size_t>(7, data.size() - first);
    const std::size_t start = first / 7 * 8;
    const std::size_t dataStart = topBitsFirst ? start + 1 : start;
    const std::size_t topPosition = topBitsFirst ? start : start + count;
    std::uint8_t topBits = 0;
    for (std::size_t j = 0; j < count; ++j) {
      topBits = static_cast<std::uint8_t>(topBits | (data[first + j] >> 7) << j);
      if (dataStart + j < payload.size()) payload[dataStart + j] = data[first + j] & 127;
    }
    if (topPosition < payload.size()) payload[topPosition] = topBits;
  }
}

void DecodeGroups(const Bytes& payload, Bytes& data, bool topBitsFirst) {
  std::size_t k = 0;
  for (std::size_t start = 0; start < payload.size() && k < data.size(); start += 8) {
    const std::size_t end = std::min(start + 8, payload.size());
    unsigned topBits = topBitsFirst ? payload[start] : payload[std::min(start + 7, payload.size() - 1)];
    for (std::size_t i = topBitsFirst ? start + 1 : start; i < end && k < data.size(); ++i) {
      if (!topBitsFirst && i == start + 7) break;
      data[k++] = static_cast<std::uint8_t>((topBits & 1) * 128 + payload[i]);
      topBits >>= 1;
    }
  }
}

// The 7-bit stream one bit at a time: data bit t is bit 6 - t mod 7 of payload byte t div 7.
void PackBits(const std::uint8_t* data, std::size_t dataSize, std::uint8_t* payload,
              std::size_t payloadSize) {
  for (std::size_t t = 0; t < 8 * dataSize && t / 7 < payloadSize; ++t) {
    const unsigned bit = data[t / 8] >> (7 - t % 8) & 1u;
    payload[t / 7] = static_cast<std::uint8_t>(payload[t / 7] | bit << (6 - t % 7));
  }
}

void UnpackBits(const std::uint8_t* payload, std::size_t payloadSize, std::uint8_t* data,
                std::size_t dataSize) {
  for (std::size_t t = 0; t < 7 * payloadSize && t / 8 < dataSize; ++t) {
    const unsigned bit = payload[t / 7] >> (6 - t % 7) & 1u;
    data[t / 8] = static_cast<std::uint8_t>(data[t / 8] | bit << (7 - t % 8));
  }
}

}  // namespace

Bytes ReferenceEncode(const Bytes& data, const SoundCoding& coding) {
  Bytes payload(EncodedSize(data.size(), coding));
  const std::uint8_t f = coding.DataFormat;
  if (f == 1) std::copy(data.begin(), data.end(), payload.begin());
  if (f == 4 || f == 5) EncodeBits(data, payload, coding, f == 4);
  if (f == 8 || f == 9) EncodeGroups(data, payload, f == 8);
  if (f == 10) PackBits(data.data(), data.size(), payload.data(), payload.size());
  if (f == 12) {
    const auto sounds = static_cast<std::size_t>(coding.SoundsPerBank);
    const std::size_t in = data.size() / sounds, out = payload.size() / sounds;
    for (std::size_t j = 0; j < sounds; ++j)
      PackBits(data.data() + j * in, in, payload.data() + j * out, out);
  }
  if (f == 2 || f == 3 || f == 6 || f == 7 || f == 11 || f == 13 || f == 14) EncodePairs(data, payload, f);
  return payload;
}

Bytes ReferenceDecode(const Bytes& payload, const SoundCoding& coding) {
  Bytes data(DecodedSize(payload.size(), coding));
  const std::uint8_t f = coding.DataFormat;
  if (f == 1) std::copy(payload.begin(), payload.end(), data.begin());
  if (f == 4 || f == 5) DecodeBits(payload, data, coding, f == 4);
  if (f == 8 || f == 9) DecodeGroups(payload, data, f == 8);
  if (f == 10) UnpackBits(payload.data(), payload.size(), data.data(), data.size());
  if (f == 12) {
    const auto sounds = static_cast<std::size_t>(coding.SoundsPerBank);
    const std::size_t in = payload.size() / sounds, out = data.size() / sounds;
    for (std::size_t j = 0; j < sounds; ++j)
      UnpackBits(payload.data() + j * in, in, data.data() + j * out, out);
  }
  if (f == 2 || f == 3 || f == 6 || f == 7 || f == 11 || f == 13 || f == 14) DecodePairs(payload, data, f);
  return data;
}
