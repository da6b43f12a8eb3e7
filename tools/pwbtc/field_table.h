// The named fields of a bank type and of an import format, as a source writes them: each can be
// set from the text of a value and shown as text, so that what a file gives back can be compared
// with what the source asked for, field by field.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"

template <class Record>
struct FieldEntry {
  std::string name;
  std::function<void(Record&, std::string_view)> set;  // raises SourceError for a bad value
  std::function<std::string(const Record&)> show;
};

// Every plain field of TSET, in the order of the bank-type record (the lists and the icon object
// are not plain fields), made from core's table of the record.
std::span<const FieldEntry<TSET>> BankTypeFields();
// Every field of ImportFormat but Name, which the section header gives.
std::span<const FieldEntry<ImportFormat>> ImportFormatFields();

// Exact name look-up; nullptr when there is no such field.
template <class Record>
const FieldEntry<Record>* FindField(std::span<const FieldEntry<Record>> fields, std::string_view name) {
  for (const FieldEntry<Record>& field : fields)
    if (field.name == name) return &field;
  return nullptr;
}
