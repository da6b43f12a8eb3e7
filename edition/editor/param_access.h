// How an edition window reads and writes its sound's parameters, without a window: the values with
// the part or group offset, the data bytes a write refreshes, which byte a control shows, and the
// first free control name. The window type (whose layout the window was built from) supplies the
// virtual-parameter table; the sound's own type everything else. A virtual index the table lacks
// stands for no byte and reads 0.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TSET;
struct SoundNode;

// The value of Index in Data (the sound's or the saved copy), 0 without data or type.
std::int32_t ReadParam(std::span<const std::uint8_t> data, const TSET* soundType, std::int32_t index,
                       std::int32_t offset);

// Writes Value into the sound; the data bytes to refresh afterwards, in order (once per byte behind
// a virtual parameter, never the virtual index), or nothing when the write was refused.
std::optional<std::vector<std::int32_t>> WriteParam(SoundNode& sound, const TSET& windowType,
                                                    std::int32_t index, std::int32_t value,
                                                    std::int32_t offset);

// Whether a control bound to Lsb shows data byte Index, the control's offset already taken off
// Index.
bool ShowsByte(const TSET& soundType, const TSET& windowType, std::int32_t index, std::int32_t lsb);

// Base + "0", Base + "1", ...: the first name for which Exists is false.
std::string FirstFreeName(const std::string& base, const std::function<bool(const std::string&)>& exists);

// Copies as much of Source as fits into Target; the sizes may differ when a drop changed the
// bound sound's type since the copy was taken.
void CopyCommonPart(std::span<const std::uint8_t> source, std::span<std::uint8_t> target);
