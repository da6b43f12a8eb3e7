// The sound-data codec: instruments carry 8-bit sound bytes in SysEx payloads whose bytes must stay
// below 128, each in its own way (the data format). Encoding turns sound bytes into a payload,
// decoding turns a payload back into sound bytes.
//
// Every function raises ERangeError for a data format outside 1..14, for format 12 with fewer than
// one sound per bank and for formats 4 and 5 without valid bit counts. Decoding formats 2 and 3
// raises EConvertError for a character that is no hexadecimal digit; formats 11, 13 and 14 raise
// ERangeError for a pair that gives no byte. Nothing is returned then; the input is never changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/codec/sound_coding.h"

// True for the format whose payload is the sound data itself (format 1), which needs no coding.
bool PayloadIsSoundData(const SoundCoding& coding);

// Payload bytes that DataSize sound bytes take.
std::size_t EncodedSize(std::size_t dataSize, const SoundCoding& coding);
// Whole sound bytes that a payload of PayloadSize bytes holds.
std::size_t DecodedSize(std::size_t payloadSize, const SoundCoding& coding);

// Into the caller's buffer, without allocating: Payload must hold exactly EncodedSize(Data.size())
// bytes and is written whole. Raises ERangeError naming both sizes when it does not; after any
// error the buffer's bytes are unspecified.
void EncodeSoundDataInto(std::span<const std::uint8_t> data, std::span<std::uint8_t> payload,
                         const SoundCoding& coding);
// The same the other way: Data must hold exactly DecodedSize(Payload.size()) bytes.
void DecodeSoundDataInto(std::span<const std::uint8_t> payload, std::span<std::uint8_t> data,
                         const SoundCoding& coding);

// A new payload of EncodedSize(Data.size()) bytes.
std::vector<std::uint8_t> EncodeSoundData(std::span<const std::uint8_t> data, const SoundCoding& coding);
// As above; under format 1 the data block itself becomes the payload, without a copy.
std::vector<std::uint8_t> EncodeSoundData(std::vector<std::uint8_t>&& data, const SoundCoding& coding);

// New sound data of DecodedSize(Payload.size()) bytes.
std::vector<std::uint8_t> DecodeSoundData(std::span<const std::uint8_t> payload, const SoundCoding& coding);
// As above; under format 1 the payload block itself becomes the data, without a copy.
std::vector<std::uint8_t> DecodeSoundData(std::vector<std::uint8_t>&& payload, const SoundCoding& coding);

// The continuous 7-bit stream: the data bits, most significant first, fill bits 6..0 of the output
// bytes; bit 7 stays 0 and the last byte is padded with zeros. Writes only inside Output.
void Pack7BitStream(std::span<std::uint8_t> output, std::span<const std::uint8_t> data);
// The reverse: bits 6..0 of each payload byte, bit 7 ignored, refill 8-bit bytes; bits left after
// the last whole output byte are dropped. Writes only inside Output.
void Unpack7BitStream(std::span<const std::uint8_t> payload, std::span<std::uint8_t> output);

// Exchanges bytes 2k and 2k+1 of every whole pair; the last byte of an odd length stays.
void SwapBytePairs(std::span<std::uint8_t> buffer);
