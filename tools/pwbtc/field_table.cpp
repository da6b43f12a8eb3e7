#include "tools/pwbtc/field_table.h"

#include <array>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/banktype/banktype_fields.h"
#include "tools/pwbtc/source_values.h"

namespace {

template <class Record, class T>
FieldEntry<Record> Int(std::string name, T Record::*member, std::int64_t low, std::int64_t high) {
  return {std::move(name),
          [member, low, high](Record& r, std::string_view v) {
            r.*member = static_cast<T>(ParseInteger(v, low, high));
          },
          [member](const Record& r) { return std::to_string(r.*member); }};
}

template <class Record>
FieldEntry<Record> Text(std::string name, std::string Record::*member, size_t maxLength) {
  return {name,
          [name, member, maxLength](Record& r, std::string_view v) {
            std::string text = UnquoteText(v);
            if (text.size() > maxLength)
              throw SourceError(name + " holds at most " + std::to_string(maxLength) + " characters, not " +
                                std::to_string(text.size()));
            r.*member = std::move(text);
          },
          [member](const Record& r) { return "\"" + r.*member + "\""; }};
}

template <class Record, class T, size_t N>
FieldEntry<Record> List(std::string name, std::array<T, N> Record::*member) {
  return {name,
          [name, member](Record& r, std::string_view v) {
            const std::vector<std::string> words = SplitWords(v);
            if (words.size() != N)
              throw SourceError(name + " needs " + std::to_string(N) + " numbers, not " +
                                std::to_string(words.size()));
            for (size_t i = 0; i < N; ++i)
              (r.*member)[i] = static_cast<T>(
                  ParseInteger(words[i], std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
          },
          [member](const Record& r) {
            std::string shown;
            for (T value : r.*member) shown += (shown.empty() ? "" : " ") + std::to_string(value);
            return shown;
          }};
}

// A source may not give a negative sound size, though the field is signed.
std::pair<std::int64_t, std::int64_t> SourceRange(std::string_view name, std::int64_t low,
                                                  std::int64_t high) {
  if (name == "SoundSize") return {0, 32767};
  return {low, high};
}

template <class Record, class Member>
void AddEntry(std::vector<FieldEntry<Record>>& entries, std::string name, Member member, size_t width) {
  using T = typename MemberOf<Member>::Type;
  if constexpr (std::is_same_v<T, std::string>) {
    entries.push_back(Text<Record>(std::move(name), member, width));
  } else if constexpr (IsStdArray<T>::value) {
    entries.push_back(List<Record>(std::move(name), member));
  } else {
    const auto [low, high] = SourceRange(name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    entries.push_back(Int<Record>(std::move(name), member, low, high));
  }
}

// One entry per member of the record's table, in file order: an array member once, at its first
// element; the rows no member keeps and the names in Skipped have none.
template <class Record, class Fields>
std::vector<FieldEntry<Record>> EntriesOf(const Fields& fields, std::string_view skipped = {}) {
  std::vector<FieldEntry<Record>> entries;
  for (const auto& field : fields) {
    if (field.Element != 0 || field.Name == skipped) continue;
    std::visit(
        [&](auto member) {
          if constexpr (!std::is_same_v<decltype(member), std::monostate>)
            AddEntry(entries, std::string(field.Name), member, field.Width);
        },
        field.Target);
  }
  return entries;
}

const std::vector<FieldEntry<TSET>>& BankTypeFieldList() {
  static const std::vector<FieldEntry<TSET>> fields = EntriesOf<TSET>(BankTypeRecordFields());
  return fields;
}

const std::vector<FieldEntry<ImportFormat>>& ImportFormatFieldList() {
  static const std::vector<FieldEntry<ImportFormat>> fields =
      EntriesOf<ImportFormat>(ImportFormatRecordFields(), "Name");
  return fields;
}

}  // namespace

std::span<const FieldEntry<TSET>> BankTypeFields() {
  return BankTypeFieldList();
}
std::span<const FieldEntry<ImportFormat>> ImportFormatFields() {
  return ImportFormatFieldList();
}
