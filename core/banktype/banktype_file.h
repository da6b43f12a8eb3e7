// The bank-type file (PWUSER.INI, PWPACK.INI): version text, count, then the bank-type records.
#pragma once

#include <string>
#include <vector>

#include "core/banktype/banktype_version.h"

class TSET;
class TSLIST;
class TStream;

// What reading one file gave. A damaged file never raises: the types read before the damage are
// kept and one message says where reading stopped.
struct BankTypeLoadReport {
  bool FileFound = false;
  bool Damaged = false;               // the file could not be read to its end as a whole bank-type file
  bool Unreadable = false;            // damaged so: there but no file to read (a folder, a FIFO, ...)
  int Added = 0;                      // bank types put into the list
  std::vector<std::string> Messages;  // one per refused type, and at most one for the damage
};

// Adds the bank types of FileName to List. A missing file adds nothing and reports nothing; one
// that cannot be read (a folder, a device, a FIFO, too large) is reported as Unreadable.
BankTypeLoadReport LoadBankTypes(const std::string& fileName, TSLIST& list);
// The same from an open stream; FileLabel names the file in the messages.
BankTypeLoadReport ReadBankTypeStream(TStream& stream, const std::string& fileLabel, TSLIST& list);
// Shows each message of the report as an "Error" box with one "Ok" button.
void ShowBankTypeLoadReport(const BankTypeLoadReport& report);

// Writes one record as the version's layout stores it. Raises ERangeError for a value the file
// cannot hold (a text above 255 characters, a font name above 31, a count above 32767).
void WriteBankTypeRecord(TStream& stream, const TSET& bankType, const std::string& versionText);
void WriteBankTypeStream(TStream& stream, const std::vector<const TSET*>& bankTypes,
                         const std::string& versionText = std::string(kCurrentBankTypeVersion));
// Creates (or empties) FileName and writes the types of List in list order.
void SaveBankTypes(const std::string& fileName, const TSLIST& list,
                   const std::string& versionText = std::string(kCurrentBankTypeVersion));
