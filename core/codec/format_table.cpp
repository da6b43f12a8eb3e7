#include "core/codec/format_table.h"

#include <array>
#include <string>

#include "core/codec/formats.h"
#include "platform/classlib/base/exceptions.h"

namespace {

using namespace data_formats;

// Indexed by data format - 1.
constexpr std::array<DataFormatRules, 14> kRules{{
    {SameSize, SameSize, EncodeRaw, DecodeRaw},                                                          // 1
    {TwiceTheData, HalfThePayload, EncodeHexHighFirst, DecodeHexHighFirst},                              // 2
    {TwiceTheData, HalfThePayload, EncodeHexLowFirst, DecodeHexLowFirst},                                // 3
    {BitStreamEncodedSize, BitStreamDecodedSize, EncodeBitsLsbFirst, DecodeBitsLsbFirst},                // 4
    {BitStreamEncodedSize, BitStreamDecodedSize, EncodeBitsMsbFirst, DecodeBitsMsbFirst},                // 5
    {TwiceTheData, HalfThePayload, EncodeLowThenTop, DecodeLowThenTop},                                  // 6
    {TwiceTheData, HalfThePayload, EncodeTopThenLow, DecodeTopThenLow},                                  // 7
    {SevenPerGroupEncoded, SevenPerGroupDecoded, EncodeTopBitsFirst, DecodeTopBitsFirst},                // 8
    {SevenPerGroupEncoded, SevenPerGroupDecoded, EncodeTopBitsLast, DecodeTopBitsLast},                  // 9
    {SevenPerGroupEncoded, SevenPerGroupDecoded, EncodeSevenBitStream, DecodeSevenBitStream},            // 10
    {TwiceTheData, HalfThePayload, EncodeNibblesHighFirst, DecodeNibblesHighFirst},                      // 11
    {PerSoundStreamEncodedSize, PerSoundStreamDecodedSize, EncodePerSoundStream, DecodePerSoundStream},  // 12
    {TwiceTheData, HalfThePayload, EncodeNibblesHighFirst, DecodeNibblesHighFirst},                      // 13
    {TwiceTheData, HalfThePayload, EncodeNibblesLowFirst, DecodeNibblesLowFirst},                        // 14
}};

}  // namespace

const DataFormatRules& RulesOf(std::uint8_t dataFormat) {
  if (dataFormat < 1 || dataFormat > kRules.size())
    throw ERangeError("Data format " + std::to_string(dataFormat) + " is unknown (known formats: 1..14)");
  return kRules[dataFormat - 1u];
}
