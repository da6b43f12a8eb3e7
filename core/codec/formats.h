// The coding functions of each data format, one family per source file. Only the format table
// refers to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/codec/sound_coding.h"

namespace data_formats {

using Data = std::span<const std::uint8_t>;
using Out = std::span<std::uint8_t>;

// Size rules shared by several formats.
std::size_t SameSize(std::size_t size, const SoundCoding&);
std::size_t TwiceTheData(std::size_t dataSize, const SoundCoding&);
std::size_t HalfThePayload(std::size_t payloadSize, const SoundCoding&);
std::size_t SevenPerGroupEncoded(std::size_t dataSize, const SoundCoding&);
std::size_t SevenPerGroupDecoded(std::size_t payloadSize, const SoundCoding&);

// 1: raw bytes.
void EncodeRaw(Data data, Out payload, const SoundCoding&);
void DecodeRaw(Data payload, Out data, const SoundCoding&);

// 2, 3: ASCII hexadecimal, high digit first or low digit first.
void EncodeHexHighFirst(Data data, Out payload, const SoundCoding&);
void DecodeHexHighFirst(Data payload, Out data, const SoundCoding&);
void EncodeHexLowFirst(Data data, Out payload, const SoundCoding&);
void DecodeHexLowFirst(Data payload, Out data, const SoundCoding&);

// 4, 5: the used bits of each byte as a 4-bit stream, least or most significant first.
std::size_t BitStreamEncodedSize(std::size_t dataSize, const SoundCoding& coding);
std::size_t BitStreamDecodedSize(std::size_t payloadSize, const SoundCoding& coding);
void EncodeBitsLsbFirst(Data data, Out payload, const SoundCoding& coding);
void DecodeBitsLsbFirst(Data payload, Out data, const SoundCoding& coding);
void EncodeBitsMsbFirst(Data data, Out payload, const SoundCoding& coding);
void DecodeBitsMsbFirst(Data payload, Out data, const SoundCoding& coding);

// 6, 7: the low 7 bits and the top bit as two bytes, in either order.
void EncodeLowThenTop(Data data, Out payload, const SoundCoding&);
void DecodeLowThenTop(Data payload, Out data, const SoundCoding&);
void EncodeTopThenLow(Data data, Out payload, const SoundCoding&);
void DecodeTopThenLow(Data payload, Out data, const SoundCoding&);

// 8, 9: groups of 7 bytes with a byte of their top bits before or after the group.
void EncodeTopBitsFirst(Data data, Out payload, const SoundCoding&);
void DecodeTopBitsFirst(Data payload, Out data, const SoundCoding&);
void EncodeTopBitsLast(Data data, Out payload, const SoundCoding&);
void DecodeTopBitsLast(Data payload, Out data, const SoundCoding&);

// 10, 12: the continuous 7-bit stream, over the whole data or per sound of a bank.
void EncodeSevenBitStream(Data data, Out payload, const SoundCoding&);
void DecodeSevenBitStream(Data payload, Out data, const SoundCoding&);
std::size_t PerSoundStreamEncodedSize(std::size_t dataSize, const SoundCoding& coding);
std::size_t PerSoundStreamDecodedSize(std::size_t payloadSize, const SoundCoding& coding);
void EncodePerSoundStream(Data data, Out payload, const SoundCoding& coding);
void DecodePerSoundStream(Data payload, Out data, const SoundCoding& coding);

// 11, 13, 14: two nibble bytes, high first or low first.
void EncodeNibblesHighFirst(Data data, Out payload, const SoundCoding&);
void DecodeNibblesHighFirst(Data payload, Out data, const SoundCoding&);
void EncodeNibblesLowFirst(Data data, Out payload, const SoundCoding&);
void DecodeNibblesLowFirst(Data payload, Out data, const SoundCoding&);

}  // namespace data_formats
