// A bank type's import formats: how a foreign file is cut into sounds of the type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TStream;

struct ImportFormat {
  std::string Name;  // at most 255 characters
  std::uint8_t ReservedFlag = 0;
  std::uint8_t StripSysEx = 0;
  std::int32_t HeaderSize = 0;
  std::int32_t TrailerSkip = 0;
  std::int32_t Gap = 0;
  std::uint8_t Decode = 0;
  std::uint8_t LengthAfterF0 = 0;
  std::uint8_t SignFlip = 0;
  std::uint8_t EvenBytes = 0;
  std::uint8_t OddBytes = 0;
  std::string Extension;  // at most 3 characters
  std::int32_t RequiredSize = 0;
  std::string Folder;  // as stored, possibly a Windows path
  std::uint8_t Raw = 0;
  std::uint8_t CollapseF0 = 0;
  std::int16_t Reserved = 0;

  bool operator==(const ImportFormat&) const = default;
};

// The formats keep their addresses for the list's lifetime: callers find a bank type by the
// identity of one of its formats.
class TFORMATLIST {
 public:
  static constexpr int kMaxFormats = 256;

  int Count() const { return static_cast<int>(Items.size()); }
  const std::string& Strings(int index) const { return Items.at(static_cast<size_t>(index))->Name; }
  ImportFormat* Objects(int index) const { return Items.at(static_cast<size_t>(index)).get(); }
  void Add(std::unique_ptr<ImportFormat> format) { Items.push_back(std::move(format)); }
  void Clear() { Items.clear(); }

  // Reads an import-format block and appends its formats (the list is not cleared first).
  void LoadFromStream(TStream& stream, const std::string& versionText);

  std::vector<std::unique_ptr<ImportFormat>> Items;
};
