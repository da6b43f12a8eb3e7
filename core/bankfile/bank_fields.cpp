#include "core/bankfile/bank_fields.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

std::string ReadTextField(TStream& stream, std::size_t fieldSize) {
  std::array<char, kFileNameField> field{};
  ReadExact(stream, field.data(), static_cast<std::int64_t>(fieldSize));
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), fieldSize - 1);
  return std::string(field.data() + 1, length);
}

void WriteTextField(TStream& stream, const std::string& text, std::size_t fieldSize) {
  if (text.size() >= fieldSize)
    throw ERangeError("Text of " + std::to_string(text.size()) + " characters does not fit a field of " +
                      std::to_string(fieldSize - 1));
  std::array<char, kFileNameField> field{};
  field[0] = static_cast<char>(text.size());
  std::copy(text.begin(), text.end(), field.begin() + 1);
  stream.WriteBuffer(field.data(), static_cast<std::int64_t>(fieldSize));
}

std::string ReadStoredName(TStream& stream) {
  std::array<char, kStoredNameField> field{};
  ReadExact(stream, field.data(), static_cast<std::int64_t>(field.size()));
  const auto end = std::find(field.begin(), field.begin() + (kStoredNameField - 1), '\0');
  return std::string(field.begin(), end);
}

void WriteStoredName(TStream& stream, const std::string& name) {
  std::array<char, kStoredNameField> field{};
  const std::size_t length = std::min(name.size(), kStoredNameField - 1);
  std::copy_n(name.begin(), length, field.begin());
  stream.WriteBuffer(field.data(), static_cast<std::int64_t>(field.size()));
}
