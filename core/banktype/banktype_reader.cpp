#include <filesystem>
#include <memory>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_errors.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/banktype_validation.h"
#include "core/banktype/block_counts.h"
#include "core/common/confirm.h"
#include "core/common/short_strings.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

namespace {

std::string RecordLabel(const TSET& bankType, int index, int count) {
  std::string label = "record " + std::to_string(index + 1) + " of " + std::to_string(count);
  return bankType.Name.empty() ? label : "bank type '" + bankType.Name + "' (" + label + ")";
}

void ReportDamage(BankTypeLoadReport& report, const std::string& where, std::int64_t offset,
                  const std::string& detail) {
  report.Damaged = true;
  report.Messages.push_back(where + " is damaged near byte offset " + std::to_string(offset) + ": " + detail);
}

// Reads record Index; false when the file is damaged there and reading must stop.
bool ReadRecord(TStream& stream, const std::string& fileLabel, const std::string& version, int index,
                int count, TSLIST& list, BankTypeLoadReport& report) {
  auto bankType = std::make_unique<TSET>(&list);
  // An empty name would make the type's next fields its name's neighbours: the record is damaged.
  const std::int64_t start = stream.Position();
  std::uint8_t nameLength = 0;
  if (stream.Read(&nameLength, 1) == 1 && nameLength == 0) {
    ReportDamage(report, fileLabel + ", " + RecordLabel(*bankType, index, count), start,
                 "the bank type's name has a length of 0");
    return false;
  }
  stream.SetPosition(start);
  try {
    bankType->LoadFromStream(stream, version);
  } catch (const EBankTypeRefused& refusal) {
    report.Messages.push_back(fileLabel + ": " + RecordLabel(*bankType, index, count) +
                              " refused: " + refusal.what());
    return true;
  } catch (const std::exception& error) {
    ReportDamage(report, fileLabel + ", " + RecordLabel(*bankType, index, count), stream.Position(),
                 error.what());
    return false;
  }
  if (auto reason = CheckBankType(*bankType)) {
    report.Messages.push_back(fileLabel + ": " + RecordLabel(*bankType, index, count) +
                              " refused: " + *reason);
    return true;
  }
  TSET& added = *bankType;
  AddBankType(std::move(bankType), list);
  ++report.Added;
  for (const std::string& problem : BuildEditionWindows(added))
    report.Messages.push_back(fileLabel + ": " + RecordLabel(added, index, count) + ": " + problem);
  return true;
}

}  // namespace

BankTypeLoadReport ReadBankTypeStream(TStream& stream, const std::string& fileLabel, TSLIST& list) {
  BankTypeLoadReport report;
  report.FileFound = true;
  std::string version;
  int count = 0;
  try {
    ReadShortString(stream, version);
    count = ReadBlockCount(stream, "bank types");
  } catch (const std::exception& error) {
    ReportDamage(report, fileLabel, stream.Position(), error.what());
    return report;
  }
  for (int index = 0; index < count; ++index)
    if (!ReadRecord(stream, fileLabel, version, index, count, list, report)) return report;
  const std::int64_t end = stream.Position();
  const std::int64_t size = stream.Size();
  if (size > end)
    ReportDamage(report, fileLabel, end, std::to_string(size - end) + " bytes follow the last bank type");
  return report;
}

BankTypeLoadReport LoadBankTypes(const std::string& fileName, TSLIST& list) {
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(fileName, ignored))) return {};
  const std::string label = std::filesystem::path(fileName).filename().string();
  std::unique_ptr<TFileStream> file;
  try {
    file = std::make_unique<TFileStream>(fileName, fmOpenRead);
  } catch (const EStreamError& error) {
    BankTypeLoadReport report;
    report.FileFound = true;
    report.Damaged = true;
    report.Unreadable = true;
    report.Messages.push_back(error.what());
    return report;
  }
  return ReadBankTypeStream(*file, label, list);
}

void ShowBankTypeLoadReport(const BankTypeLoadReport& report) {
  for (const std::string& message : report.Messages) ShowConfirm("Error", message, false, "Ok");
}
