// Reading and writing a bank type's parameters in a sound's data. Index below the type's SoundSize
// is a data byte, from SoundSize upward a virtual parameter. Offset (the part or group offset of an
// edition window) is added to the byte positions. Values are the displayed ones: the raw value
// minus the parameter's display offset.
#pragma once

#include <cstdint>
#include <span>

class TSET;

// Raw range: RawMin/RawMax of a data byte, Min/Max of a virtual parameter; 0 for an index that
// names no parameter.
std::int32_t GetParamMin(std::int32_t index, const TSET& bankType);
std::int32_t GetParamMax(std::int32_t index, const TSET& bankType);
// Displayed range; 0 for an index that names no parameter.
std::int32_t GetParamDisplayMin(std::int32_t index, const TSET& bankType);
std::int32_t GetParamDisplayMax(std::int32_t index, const TSET& bankType);

// The displayed value. A data byte outside its range is clamped first; an offset that would move a
// data byte out of the sound is dropped. No data, an index that names no parameter, or a byte that
// the data or the parameter definitions lack reads 0.
std::int32_t GetParamValue(std::int32_t index, std::span<const std::uint8_t> data, std::int32_t offset,
                           const TSET& bankType);
// Writes a displayed value; false, with Data untouched, when the value is out of range, the index
// names no parameter, or the byte (index plus offset) lies outside the sound. A data byte takes the
// value modulo 2 to the power of its bit count, so 300 goes into a 0..255 byte as 44.
bool SetParamValue(std::span<std::uint8_t> data, std::int32_t index, std::int32_t value, std::int32_t offset,
                   const TSET& bankType);

// Bounds for stepping a numeric control: the greater of the displayed minimum (0 for a negative
// index) and Floor + 1, and the smaller of the displayed maximum (0 for a negative index) and
// Ceiling - 1.
std::int32_t LowerStepLimit(std::int32_t index, std::int32_t floor, const TSET& bankType);
std::int32_t UpperStepLimit(std::int32_t index, std::int32_t ceiling, const TSET& bankType);
