#include "core/bankfile/bank_record_header.h"

#include "core/bankfile/bank_fields.h"
#include "core/common/stream_values.h"

BankRecordHeader ReadBankRecordHeader(TStream& stream) {
  BankRecordHeader header;
  header.FileName = ReadTextField(stream, kFileNameField);
  header.Modified = ReadU8(stream);
  header.NamesShown = ReadU8(stream);
  header.TypeName = ReadTextField(stream, kTypeNameField);
  header.BankName = ReadTextField(stream, kBankNameField);
  header.Left = ReadI16(stream);
  header.Top = ReadI16(stream);
  header.Minimized = ReadU8(stream);
  header.SoundSize = ReadI32(stream);
  header.SoundsPerBank = ReadI32(stream);
  return header;
}

void WriteBankRecordHeader(TStream& stream, const BankRecordHeader& header) {
  WriteTextField(stream, header.FileName, kFileNameField);
  WriteU8(stream, header.Modified);
  WriteU8(stream, header.NamesShown);
  WriteTextField(stream, header.TypeName, kTypeNameField);
  WriteTextField(stream, header.BankName, kBankNameField);
  WriteI16(stream, header.Left);
  WriteI16(stream, header.Top);
  WriteU8(stream, header.Minimized);
  WriteI32(stream, header.SoundSize);
  WriteI32(stream, header.SoundsPerBank);
}
