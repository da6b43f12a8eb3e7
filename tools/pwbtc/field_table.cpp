#include "tools/pwbtc/field_table.h"

#include <array>
#include <limits>
#include <vector>

#include "tools/pwbtc/source_values.h"

namespace {

template <class Record, class T>
FieldEntry<Record> Int(std::string name, T Record::*member, std::int64_t low = std::numeric_limits<T>::min(),
                       std::int64_t high = std::numeric_limits<T>::max()) {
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

using B = TSET;

const std::vector<FieldEntry<TSET>>& BankTypeFieldList() {
  static const std::vector<FieldEntry<TSET>> fields = {
      Text<B>("Name", &B::Name, 255),
      Text<B>("ReservedText1", &B::ReservedText1, 255),
      Int<B>("SoundsPerBank", &B::SoundsPerBank),
      Int<B>("SoundSize", &B::SoundSize, 0, 32767),
      Int<B>("NameOffset", &B::NameOffset),
      Int<B>("NameLength", &B::NameLength),
      Int<B>("NameEncoding", &B::NameEncoding),
      Int<B>("PanelFontColor", &B::PanelFontColor),
      Text<B>("PanelFontName", &B::PanelFontName, 31),
      Int<B>("PanelFontStyle", &B::PanelFontStyle),
      Int<B>("PanelFontHeight", &B::PanelFontHeight),
      Int<B>("ChecksumHasNumber", &B::ChecksumHasNumber),
      Int<B>("PanelColor", &B::PanelColor),
      Int<B>("PanelRows", &B::PanelRows),
      Int<B>("PanelColumns", &B::PanelColumns),
      Int<B>("DataFormat", &B::DataFormat),
      Int<B>("PanelNumbering", &B::PanelNumbering),
      Int<B>("AddressReversed", &B::AddressReversed),
      Int<B>("FirstNumberSingle", &B::FirstNumberSingle),
      Text<B>("FileExtension", &B::FileExtension, 3),
      Text<B>("BankRequestTemplate", &B::BankRequestTemplate, 255),
      Text<B>("PreambleTemplate", &B::PreambleTemplate, 255),
      Text<B>("SoundTemplate", &B::SoundTemplate, 255),
      Text<B>("BankTrailerTemplate", &B::BankTrailerTemplate, 255),
      Text<B>("ReplyTemplate", &B::ReplyTemplate, 255),
      Int<B>("MidiChannel", &B::MidiChannel),
      Int<B>("AddressWidth", &B::AddressWidth),
      List<B>("GroupCount", &B::GroupCount),
      Int<B>("StartAddress", &B::StartAddress),
      Int<B>("AddressStep", &B::AddressStep),
      List<B>("GroupSize", &B::GroupSize),
      List<B>("GroupStep", &B::GroupStep),
      Int<B>("DumpMode", &B::DumpMode),
      Int<B>("IsLibrary", &B::IsLibrary),
      Text<B>("IconText", &B::IconText, 255),
      Int<B>("AutoSendSound", &B::AutoSendSound),
      Text<B>("SingleSoundTemplate", &B::SingleSoundTemplate, 255),
      Text<B>("BeforeSingleTemplate", &B::BeforeSingleTemplate, 255),
      Text<B>("AfterSingleTemplate", &B::AfterSingleTemplate, 255),
      Int<B>("SingleStartAddress", &B::SingleStartAddress),
      Int<B>("ChecksumType", &B::ChecksumType),
      Int<B>("NameRawChars", &B::NameRawChars),
      List<B>("CharCodes", &B::CharCodes),
      Int<B>("ChecksumStartBank", &B::ChecksumStartBank),
      Int<B>("ChecksumStartSingle", &B::ChecksumStartSingle),
      Int<B>("ChecksumHasAddress", &B::ChecksumHasAddress),
      Int<B>("MessageDelay", &B::MessageDelay),
      Int<B>("PerSoundChecksum", &B::PerSoundChecksum),
      Int<B>("MessageOptions", &B::MessageOptions),
      Text<B>("DefaultFolder", &B::DefaultFolder, 255),
      Text<B>("ReservedText2", &B::ReservedText2, 255),
      Text<B>("ReceiveComment", &B::ReceiveComment, 255),
      Text<B>("ReservedText3", &B::ReservedText3, 255),
      Int<B>("FirstNumber", &B::FirstNumber),
      Text<B>("BeforeSoundTemplate", &B::BeforeSoundTemplate, 255),
      Text<B>("AfterSoundTemplate", &B::AfterSoundTemplate, 255),
      Int<B>("OutputDevice", &B::OutputDevice),
      Int<B>("NameCase", &B::NameCase),
      Int<B>("NumberReversed", &B::NumberReversed),
      Int<B>("NumberWidth", &B::NumberWidth),
      Int<B>("InputDevice", &B::InputDevice),
  };
  return fields;
}

using F = ImportFormat;

const std::vector<FieldEntry<ImportFormat>>& ImportFormatFieldList() {
  static const std::vector<FieldEntry<ImportFormat>> fields = {
      Int<F>("ReservedFlag", &F::ReservedFlag),
      Int<F>("StripSysEx", &F::StripSysEx),
      Int<F>("HeaderSize", &F::HeaderSize),
      Int<F>("TrailerSkip", &F::TrailerSkip),
      Int<F>("Gap", &F::Gap),
      Int<F>("Decode", &F::Decode),
      Int<F>("LengthAfterF0", &F::LengthAfterF0),
      Int<F>("SignFlip", &F::SignFlip),
      Int<F>("EvenBytes", &F::EvenBytes),
      Int<F>("OddBytes", &F::OddBytes),
      Text<F>("Extension", &F::Extension, 3),
      Int<F>("RequiredSize", &F::RequiredSize),
      Text<F>("Folder", &F::Folder, 255),
      Int<F>("Raw", &F::Raw),
      Int<F>("CollapseF0", &F::CollapseF0),
      Int<F>("Reserved", &F::Reserved),
  };
  return fields;
}

}  // namespace

std::span<const FieldEntry<TSET>> BankTypeFields() {
  return BankTypeFieldList();
}
std::span<const FieldEntry<ImportFormat>> ImportFormatFields() {
  return ImportFormatFieldList();
}
