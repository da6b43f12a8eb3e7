// Gathering Multi Copy's sources into the selection list: bank and library files, open bank
// windows and foreign files read through an import format, narrowed by the device filter.
#pragma once

#include <string>
#include <vector>

#include "app/multicopy/picked_sounds.h"

class BankWindow;
class TSET;
struct ImportFormat;

// Whether a sound of Type passes the device filter Chosen (nullptr: "All Devices", or nothing
// chosen). A sound without a type passes only "All Devices".
bool DevFilter(const TSET* type, const TSET* chosen);

struct ImportFileSource {
  std::string FileName;
  const ImportFormat* Format = nullptr;
};

struct MultiCopySources {
  std::vector<std::string> BankFiles;
  std::vector<BankWindow*> Banks;
  std::vector<ImportFileSource> Imports;
};

// Every slot of the file's bank record, empty ones included, whose type passes the filter. A
// record the reader refuses (it says why) adds nothing; a file that cannot be opened raises.
void GatherBankFile(const std::string& fileName, const TSET* filter, PickedList& into);
// A copy of every sound of the bank that is not empty and passes the filter; the bank is not
// changed.
void GatherOpenBank(const BankWindow& bank, const TSET* filter, PickedList& into);
// The sounds the import gives, when the format's bank type passes the filter.
void GatherImport(const ImportFileSource& source, const TSET* filter, PickedList& into);

// Files, then open banks (with the progress window's "Including memory banks and libraries ..."),
// then foreign files, each in order, appended to Into. Counted is told the count after the files
// and after the open banks. A file that cannot be opened raises; what was gathered stays.
void GatherSources(const MultiCopySources& sources, const TSET* filter, PickedList& into,
                   const std::function<void()>& counted = {});
