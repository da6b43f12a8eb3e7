#include "core/banktype/banktype_fields.h"

namespace {

using B = TSET;
using F = ImportFormat;
using L = BankTypeFileLayout;
using enum StoredAs;

constexpr BankTypeField kBankTypeFields[] = {
    {"Name", Text, 255, &B::Name},
    {"ReservedText1", Text, 255, &B::ReservedText1},
    {"SoundsPerBank", Unsigned, 2, &B::SoundsPerBank},
    {"SoundSize", Unsigned, 4, &B::SoundSize},  // only the low 16 bits count
    {"NameOffset", Unsigned, 2, &B::NameOffset},
    {"NameLength", Unsigned, 1, &B::NameLength},
    {"NameEncoding", Unsigned, 1, &B::NameEncoding},
    {"PanelFontColor", Signed, 4, &B::PanelFontColor},
    {"PanelFontName", FixedText, 31, &B::PanelFontName},
    {"PanelFontStyle", Unsigned, 1, &B::PanelFontStyle},
    {"PanelFontHeight", Signed, 2, &B::PanelFontHeight},
    {"(reserved)", Unsigned, 1, {}},
    {"ChecksumHasNumber", Unsigned, 1, &B::ChecksumHasNumber},
    {"PanelColor", Signed, 4, &B::PanelColor},
    {"PanelRows", Unsigned, 1, &B::PanelRows},
    {"PanelColumns", Unsigned, 1, &B::PanelColumns},
    {"DataFormat", Unsigned, 1, &B::DataFormat},
    {"PanelNumbering", Unsigned, 1, &B::PanelNumbering},
    {"AddressReversed", Unsigned, 1, &B::AddressReversed},
    {"FirstNumberSingle", Unsigned, 1, &B::FirstNumberSingle},
    {"FileExtension", Text, 3, &B::FileExtension},
    {"BankRequestTemplate", Text, 255, &B::BankRequestTemplate},
    {"PreambleTemplate", Text, 255, &B::PreambleTemplate},
    {"SoundTemplate", Text, 255, &B::SoundTemplate},
    {"BankTrailerTemplate", Text, 255, &B::BankTrailerTemplate},
    {"ReplyTemplate", Text, 255, &B::ReplyTemplate},
    {"MidiChannel", Unsigned, 1, &B::MidiChannel},
    {"AddressWidth", Unsigned, 1, &B::AddressWidth},
    {"GroupCount", Unsigned, 1, &B::GroupCount, 0},
    {"GroupCount", Unsigned, 1, &B::GroupCount, 1},
    {"GroupCount", Unsigned, 1, &B::GroupCount, 2},
    {"GroupCount", Unsigned, 1, &B::GroupCount, 3},
    {"StartAddress", Signed, 4, &B::StartAddress},
    {"AddressStep", Signed, 4, &B::AddressStep},
    {"GroupSize", Signed, 4, &B::GroupSize, 0},
    {"GroupStep", Signed, 4, &B::GroupStep, 0},
    {"GroupSize", Signed, 4, &B::GroupSize, 1},
    {"GroupStep", Signed, 4, &B::GroupStep, 1},
    {"GroupSize", Signed, 4, &B::GroupSize, 2},
    {"GroupStep", Signed, 4, &B::GroupStep, 2},
    {"GroupSize", Signed, 4, &B::GroupSize, 3},
    {"GroupStep", Signed, 4, &B::GroupStep, 3},
    {"DumpMode", Unsigned, 1, &B::DumpMode},
    {"IsLibrary", Unsigned, 1, &B::IsLibrary},
    {"IconText", Text, 255, &B::IconText},
    {"AutoSendSound", Unsigned, 1, &B::AutoSendSound},
    {"SingleSoundTemplate", Text, 255, &B::SingleSoundTemplate},
    {"BeforeSingleTemplate", Text, 255, &B::BeforeSingleTemplate},
    {"AfterSingleTemplate", Text, 255, &B::AfterSingleTemplate},
    {"SingleStartAddress", Signed, 4, &B::SingleStartAddress},
    {"ChecksumType", Unsigned, 1, &B::ChecksumType},
    {"NameRawChars", Unsigned, 1, &B::NameRawChars},
    {"CharCodes", Unsigned, 1, &B::CharCodes, 0},  // the codes of ' ', 'A', 'a', '0', '1', '-'
    {"CharCodes", Unsigned, 1, &B::CharCodes, 1},
    {"CharCodes", Unsigned, 1, &B::CharCodes, 2},
    {"CharCodes", Unsigned, 1, &B::CharCodes, 3},
    {"CharCodes", Unsigned, 1, &B::CharCodes, 4},
    {"CharCodes", Unsigned, 1, &B::CharCodes, 5},
    {"ChecksumStartBank", Signed, 2, &B::ChecksumStartBank},
    {"ChecksumStartSingle", Signed, 2, &B::ChecksumStartSingle},
    {"ChecksumHasAddress", Unsigned, 1, &B::ChecksumHasAddress},
    {"MessageDelay", Signed, 2, &B::MessageDelay},
    {"PerSoundChecksum", Unsigned, 1, &B::PerSoundChecksum},
    {"MessageOptions", Unsigned, 1, &B::MessageOptions},
    {"DefaultFolder", Text, 255, &B::DefaultFolder},
    {"ReservedText2", Text, 255, &B::ReservedText2},
    {"ReceiveComment", Text, 255, &B::ReceiveComment},
    {"ReservedText3", Text, 255, &B::ReservedText3},
    {"FirstNumber", Unsigned, 1, &B::FirstNumber},
    {"BeforeSoundTemplate", Text, 255, &B::BeforeSoundTemplate},
    {"AfterSoundTemplate", Text, 255, &B::AfterSoundTemplate},
    // The device fields of the newer versions; "Patchwright 1.2." keeps only OutputDevice of them.
    // InputDevice defaults to the first input device, not to the global one.
    {"OutputDevice", Signed, 2, &B::OutputDevice, 0, &L::DeviceFields, nullptr, -1},
    {"NameCase", Unsigned, 1, &B::NameCase, 0, &L::DeviceFields, &L::KeepDeviceFields, 0},
    {"NumberReversed", Unsigned, 1, &B::NumberReversed, 0, &L::DeviceFields, &L::KeepDeviceFields, 0},
    {"NumberWidth", Unsigned, 1, &B::NumberWidth, 0, &L::DeviceFields, &L::KeepDeviceFields, 1},
    {"InputDevice", Signed, 2, &B::InputDevice, 0, &L::DeviceFields, &L::KeepDeviceFields, 0},
    {"(reserved)", Reserved, 10, {}, 0, &L::ReservedTail},
};

constexpr StoredParamField kParamEntryFields[] = {
    {"name", Text, 255, {}},
    {"min", Signed, 2, &StoredParam::Min},
    {"max", Signed, 2, &StoredParam::Max},
    {"offset", Signed, 2, &StoredParam::Offset},
    {"bits", Unsigned, 1, &StoredParam::Bits},
};

using V = TVIRTUAL;

// "Patchwright 1.0" stores two bit fields; its third is unused.
constexpr VirtualParamField kVirtualParamFields[] = {
    {"name", LongText, 0xFFFF, {}},
    {"Offset", Signed, 4, &V::Offset, 0},
    {"Bits", Unsigned, 1, &V::Bits, 0},
    {"Shift", Unsigned, 1, &V::Shift, 0},
    {"Offset", Signed, 4, &V::Offset, 1},
    {"Bits", Unsigned, 1, &V::Bits, 1},
    {"Shift", Unsigned, 1, &V::Shift, 1},
    {"Offset", Signed, 4, &V::Offset, 2, &L::VirtualField3, nullptr, -1},
    {"Bits", Unsigned, 1, &V::Bits, 2, &L::VirtualField3, nullptr, 0},
    {"Shift", Unsigned, 1, &V::Shift, 2, &L::VirtualField3, nullptr, 0},
    {"DisplayOffset", Signed, 4, &V::DisplayOffset},
    {"Min", Signed, 4, &V::Min},
    {"Max", Signed, 4, &V::Max},
};

constexpr ImportFormatField kImportFormatFields[] = {
    {"Name", Text, 255, &F::Name},
    {"ReservedFlag", Unsigned, 1, &F::ReservedFlag},
    {"StripSysEx", Unsigned, 1, &F::StripSysEx},
    {"HeaderSize", Signed, 4, &F::HeaderSize},
    {"TrailerSkip", Signed, 4, &F::TrailerSkip},
    {"Gap", Signed, 4, &F::Gap},
    {"Decode", Unsigned, 1, &F::Decode},
    {"LengthAfterF0", Unsigned, 1, &F::LengthAfterF0},
    {"SignFlip", Unsigned, 1, &F::SignFlip},
    {"EvenBytes", Unsigned, 1, &F::EvenBytes},
    {"OddBytes", Unsigned, 1, &F::OddBytes},
    {"Extension", Text, 3, &F::Extension},
    {"RequiredSize", Signed, 4, &F::RequiredSize},
    {"Folder", Text, 255, &F::Folder},
    {"Raw", Unsigned, 1, &F::Raw, 0, &L::ImportFormatTail},
    {"CollapseF0", Unsigned, 1, &F::CollapseF0, 0, &L::ImportFormatTail},
    {"Reserved", Signed, 2, &F::Reserved, 0, &L::ImportFormatTail},
};

}  // namespace

std::span<const BankTypeField> BankTypeRecordFields() {
  return kBankTypeFields;
}
std::span<const StoredParamField> ParamEntryFields() {
  return kParamEntryFields;
}
std::span<const VirtualParamField> VirtualParamFields() {
  return kVirtualParamFields;
}
std::span<const ImportFormatField> ImportFormatRecordFields() {
  return kImportFormatFields;
}
