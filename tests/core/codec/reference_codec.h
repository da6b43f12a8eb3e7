// The codec as it was first written: every format bit by bit or byte by byte, with a bounds test
// per byte and a division per bit. Slow and plain, it is the reference the fast coders are held to.
#pragma once

#include <cstdint>
#include <vector>

#include "core/codec/sound_coding.h"
#include "tests/core/common/hex_bytes.h"

// The same bytes, or the same error text, as EncodeSoundData and DecodeSoundData must give.
Bytes ReferenceEncode(const Bytes& data, const SoundCoding& coding);
Bytes ReferenceDecode(const Bytes& payload, const SoundCoding& coding);
