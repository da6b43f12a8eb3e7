// The fixed part of a bank record: the window state, the bank type's name and its sizes, 318 bytes
// before the first slot entry.
#pragma once

#include <cstdint>
#include <string>

class TStream;

constexpr std::int64_t kRecordHeaderSize = 318;

struct BankRecordHeader {
  std::string FileName;
  std::uint8_t Modified = 0;
  std::uint8_t NamesShown = 0;
  std::string TypeName;
  std::string BankName;
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::uint8_t Minimized = 0;
  std::int32_t SoundSize = 0;
  std::int32_t SoundsPerBank = 0;
};

// Reads the header; a stream that ends early raises EReadError.
BankRecordHeader ReadBankRecordHeader(TStream& stream);
// Every text must fit its field.
void WriteBankRecordHeader(TStream& stream, const BankRecordHeader& header);
