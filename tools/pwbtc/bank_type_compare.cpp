#include "tools/pwbtc/bank_type_compare.h"

#include "core/banktype/TSET.h"
#include "platform/classlib/streaming/component_text_writer.h"
#include "tools/pwbtc/field_table.h"

namespace {

using Part = BankTypeDifference::Part;

std::string ShowParam(const ParamDef& p) {
  return "raw " + std::to_string(p.RawMin) + ".." + std::to_string(p.RawMax) + ", offset " +
         std::to_string(p.DisplayOffset) + ", " + std::to_string(p.Bits) + " bits";
}

std::string ShowVirtual(const TVIRTUAL& v) {
  std::string shown =
      std::to_string(v.DisplayOffset) + " " + std::to_string(v.Min) + " " + std::to_string(v.Max);
  for (size_t n = 0; n < 3; ++n)
    shown += " " + std::to_string(v.Offset[n]) + ":" + std::to_string(v.Bits[n]) + ":" +
             std::to_string(v.Shift[n]);
  return shown;
}

std::string ShowLayout(const EditionLayout& layout) {
  try {
    return "caption \"" + layout.Caption + "\"\n" + ComponentToText(layout.Layout);
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::optional<BankTypeDifference> CompareFields(const TSET& e, const TSET& a) {
  for (const FieldEntry<TSET>& field : BankTypeFields())
    if (field.show(e) != field.show(a))
      return BankTypeDifference{Part::Field, 0, field.name, field.show(e), field.show(a)};
  return std::nullopt;
}

std::optional<BankTypeDifference> CompareLists(const TSET& e, const TSET& a) {
  const size_t params = std::max(e.ParamDefs.Items.size(), a.ParamDefs.Items.size());
  for (size_t k = 0; k < params; ++k) {
    const std::string x = k < e.ParamDefs.Items.size() ? ShowParam(e.ParamDefs.Items[k]) : "none";
    const std::string y = k < a.ParamDefs.Items.size() ? ShowParam(a.ParamDefs.Items[k]) : "none";
    if (x != y) return BankTypeDifference{Part::Param, static_cast<int>(k), "", x, y};
  }
  const size_t virtuals = std::max(e.VirtualParams.Items.size(), a.VirtualParams.Items.size());
  for (size_t i = 0; i < virtuals; ++i) {
    const std::string x = i < e.VirtualParams.Items.size() ? ShowVirtual(e.VirtualParams.Items[i]) : "none";
    const std::string y = i < a.VirtualParams.Items.size() ? ShowVirtual(a.VirtualParams.Items[i]) : "none";
    if (x != y) return BankTypeDifference{Part::Virtual, static_cast<int>(i), "", x, y};
  }
  const size_t layouts = std::max(e.EditionWindows.Items.size(), a.EditionWindows.Items.size());
  for (size_t w = 0; w < layouts; ++w) {
    const bool both = w < e.EditionWindows.Items.size() && w < a.EditionWindows.Items.size();
    if (both && e.EditionWindows.Items[w].Layout == a.EditionWindows.Items[w].Layout &&
        e.EditionWindows.Items[w].Caption == a.EditionWindows.Items[w].Caption)
      continue;
    return BankTypeDifference{
        Part::Layout, static_cast<int>(w), "",
        w < e.EditionWindows.Items.size() ? ShowLayout(e.EditionWindows.Items[w]) : "none",
        w < a.EditionWindows.Items.size() ? ShowLayout(a.EditionWindows.Items[w]) : "none"};
  }
  return std::nullopt;
}

std::optional<BankTypeDifference> CompareImports(const TSET& e, const TSET& a) {
  if (e.ImportFormats.Count() != a.ImportFormats.Count())
    return BankTypeDifference{Part::ImportCount, 0, "", std::to_string(e.ImportFormats.Count()),
                              std::to_string(a.ImportFormats.Count())};
  for (int i = 0; i < e.ImportFormats.Count(); ++i) {
    const ImportFormat& x = *e.ImportFormats.Objects(i);
    const ImportFormat& y = *a.ImportFormats.Objects(i);
    if (x.Name != y.Name) return BankTypeDifference{Part::ImportField, i, "Name", x.Name, y.Name};
    for (const FieldEntry<ImportFormat>& field : ImportFormatFields())
      if (field.show(x) != field.show(y))
        return BankTypeDifference{Part::ImportField, i, field.name, field.show(x), field.show(y)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<BankTypeDifference> FirstDifference(const TSET& expected, const TSET& actual) {
  if (auto difference = CompareFields(expected, actual)) return difference;
  if (auto difference = CompareLists(expected, actual)) return difference;
  return CompareImports(expected, actual);
}
