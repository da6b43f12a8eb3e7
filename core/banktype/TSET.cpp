// Reading one bank-type record.
#include "core/banktype/TSET.h"

#include <optional>

#include "core/banktype/banktype_errors.h"
#include "core/banktype/banktype_fields.h"
#include "core/banktype/banktype_icon.h"
#include "core/banktype/banktype_version.h"
#include "core/common/record_stream.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

void TSET::LoadFromStream(TStream& stream, const std::string& versionText) {
  const BankTypeFileLayout layout = LayoutOfVersion(versionText);
  ReadRecordFields(stream, *this, BankTypeRecordFields(), layout);
  IconImage = LoadBankTypeIcon(IconText);
  // A bad parameter bit count refuses the type, but only once the whole record has been read,
  // so the records after it stay in step.
  std::optional<std::string> refusal;
  try {
    ParamDefs.LoadFromStream(stream);
  } catch (const ERangeError& error) {
    refusal = error.what();
  }
  VirtualParams.LoadFromStream(stream, versionText);
  EditionWindows.LoadFromStream(stream);
  ImportFormats.LoadFromStream(stream, versionText);
  if (refusal) throw EBankTypeRefused(*refusal);
}
