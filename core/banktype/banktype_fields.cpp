#include "core/banktype/banktype_fields.h"

namespace {

using B = TSET;
using F = ImportFormat;
using L = BankTypeFileLayout;
constexpr StoredAs U = StoredAs::Unsigned;
constexpr StoredAs S = StoredAs::Signed;
constexpr StoredAs Text = StoredAs::Text;

constexpr BankTypeField kBankTypeFields[] = {
    {"Name", Text, 255, &B::Name},
    {"ReservedText1", Text, 255, &B::ReservedText1},
    {"SoundsPerBank", U, 2, &B::SoundsPerBank},
    {"SoundSize", U, 4, &B::SoundSize},  // only the low 16 bits count
    {"NameOffset", U, 2, &B::NameOffset},
    {"NameLength", U, 1, &B::NameLength},
    {"NameEncoding", U, 1, &B::NameEncoding},
    {"PanelFontColor", S, 4, &B::PanelFontColor},
    {"PanelFontName", StoredAs::FixedText, 31, &B::PanelFontName},
    {"PanelFontStyle", U, 1, &B::PanelFontStyle},
    {"PanelFontHeight", S, 2, &B::PanelFontHeight},
    {"(reserved)", U, 1, {}},
    {"ChecksumHasNumber", U, 1, &B::ChecksumHasNumber},
    {"PanelColor", S, 4, &B::PanelColor},
    {"PanelRows", U, 1, &B::PanelRows},
    {"PanelColumns", U, 1, &B::PanelColumns},
    {"DataFormat", U, 1, &B::DataFormat},
    {"PanelNumbering", U, 1, &B::PanelNumbering},
    {"AddressReversed", U, 1, &B::AddressReversed},
    {"FirstNumberSingle", U, 1, &B::FirstNumberSingle},
    {"FileExtension", Text, 3, &B::FileExtension},
    {"BankRequestTemplate", Text, 255, &B::BankRequestTemplate},
    {"PreambleTemplate", Text, 255, &B::PreambleTemplate},
    {"SoundTemplate", Text, 255, &B::SoundTemplate},
    {"BankTrailerTemplate", Text, 255, &B::BankTrailerTemplate},
    {"ReplyTemplate", Text, 255, &B::ReplyTemplate},
    {"MidiChannel", U, 1, &B::MidiChannel},
    {"AddressWidth", U, 1, &B::AddressWidth},
    {"GroupCount", U, 1, &B::GroupCount, 0},
    {"GroupCount", U, 1, &B::GroupCount, 1},
    {"GroupCount", U, 1, &B::GroupCount, 2},
    {"GroupCount", U, 1, &B::GroupCount, 3},
    {"StartAddress", S, 4, &B::StartAddress},
    {"AddressStep", S, 4, &B::AddressStep},
    {"GroupSize", S, 4, &B::GroupSize, 0},
    {"GroupStep", S, 4, &B::GroupStep, 0},
    {"GroupSize", S, 4, &B::GroupSize, 1},
    {"GroupStep", S, 4, &B::GroupStep, 1},
    {"GroupSize", S, 4, &B::GroupSize, 2},
    {"GroupStep", S, 4, &B::GroupStep, 2},
    {"GroupSize", S, 4, &B::GroupSize, 3},
    {"GroupStep", S, 4, &B::GroupStep, 3},
    {"DumpMode", U, 1, &B::DumpMode},
    {"IsLibrary", U, 1, &B::IsLibrary},
    {"IconText", Text, 255, &B::IconText},
    {"AutoSendSound", U, 1, &B::AutoSendSound},
    {"SingleSoundTemplate", Text, 255, &B::SingleSoundTemplate},
    {"BeforeSingleTemplate", Text, 255, &B::BeforeSingleTemplate},
    {"AfterSingleTemplate", Text, 255, &B::AfterSingleTemplate},
    {"SingleStartAddress", S, 4, &B::SingleStartAddress},
    {"ChecksumType", U, 1, &B::ChecksumType},
    {"NameRawChars", U, 1, &B::NameRawChars},
    {"CharCodes", U, 1, &B::CharCodes, 0},  // the codes of ' ', 'A', 'a', '0', '1', '-'
    {"CharCodes", U, 1, &B::CharCodes, 1},
    {"CharCodes", U, 1, &B::CharCodes, 2},
    {"CharCodes", U, 1, &B::CharCodes, 3},
    {"CharCodes", U, 1, &B::CharCodes, 4},
    {"CharCodes", U, 1, &B::CharCodes, 5},
    {"ChecksumStartBank", S, 2, &B::ChecksumStartBank},
    {"ChecksumStartSingle", S, 2, &B::ChecksumStartSingle},
    {"ChecksumHasAddress", U, 1, &B::ChecksumHasAddress},
    {"MessageDelay", S, 2, &B::MessageDelay},
    {"PerSoundChecksum", U, 1, &B::PerSoundChecksum},
    {"MessageOptions", U, 1, &B::MessageOptions},
    {"DefaultFolder", Text, 255, &B::DefaultFolder},
    {"ReservedText2", Text, 255, &B::ReservedText2},
    {"ReceiveComment", Text, 255, &B::ReceiveComment},
    {"ReservedText3", Text, 255, &B::ReservedText3},
    {"FirstNumber", U, 1, &B::FirstNumber},
    {"BeforeSoundTemplate", Text, 255, &B::BeforeSoundTemplate},
    {"AfterSoundTemplate", Text, 255, &B::AfterSoundTemplate},
    // The device fields of the newer versions; "Patchwright 1.2." keeps only OutputDevice of them.
    // InputDevice defaults to the first input device, not to the global one.
    {"OutputDevice", S, 2, &B::OutputDevice, 0, &L::DeviceFields, nullptr, -1},
    {"NameCase", U, 1, &B::NameCase, 0, &L::DeviceFields, &L::KeepDeviceFields, 0},
    {"NumberReversed", U, 1, &B::NumberReversed, 0, &L::DeviceFields, &L::KeepDeviceFields, 0},
    {"NumberWidth", U, 1, &B::NumberWidth, 0, &L::DeviceFields, &L::KeepDeviceFields, 1},
    {"InputDevice", S, 2, &B::InputDevice, 0, &L::DeviceFields, &L::KeepDeviceFields, 0},
    {"(reserved)", StoredAs::Reserved, 10, {}, 0, &L::ReservedTail},
};

constexpr ImportFormatField kImportFormatFields[] = {
    {"Name", Text, 255, &F::Name},
    {"ReservedFlag", U, 1, &F::ReservedFlag},
    {"StripSysEx", U, 1, &F::StripSysEx},
    {"HeaderSize", S, 4, &F::HeaderSize},
    {"TrailerSkip", S, 4, &F::TrailerSkip},
    {"Gap", S, 4, &F::Gap},
    {"Decode", U, 1, &F::Decode},
    {"LengthAfterF0", U, 1, &F::LengthAfterF0},
    {"SignFlip", U, 1, &F::SignFlip},
    {"EvenBytes", U, 1, &F::EvenBytes},
    {"OddBytes", U, 1, &F::OddBytes},
    {"Extension", Text, 3, &F::Extension},
    {"RequiredSize", S, 4, &F::RequiredSize},
    {"Folder", Text, 255, &F::Folder},
    {"Raw", U, 1, &F::Raw, 0, &L::ImportFormatTail},
    {"CollapseF0", U, 1, &F::CollapseF0, 0, &L::ImportFormatTail},
    {"Reserved", S, 2, &F::Reserved, 0, &L::ImportFormatTail},
};

}  // namespace

std::span<const BankTypeField> BankTypeRecordFields() {
  return kBankTypeFields;
}
std::span<const ImportFormatField> ImportFormatRecordFields() {
  return kImportFormatFields;
}
