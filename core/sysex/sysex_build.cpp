#include "core/sysex/sysex_build.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/common/linked_list.h"
#include "core/common/progress.h"
#include "core/sounds/SoundNode.h"
#include "core/sysex/checksum.h"
#include "core/sysex/hex_text.h"
#include "core/sysex/sysex_template.h"
#include "platform/classlib/base/exceptions.h"

namespace {

constexpr std::uint8_t kDataChecksumBeforeEncoding = 6;

// Addresses wrap round in 32 bits rather than overflow.
std::int32_t AddressPlus(std::int32_t address, std::int64_t offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(address) + static_cast<std::uint32_t>(offset));
}

using ChainBuilder = ListBuilder<SysExMessage>;

void SetTexts(SysExMessage& message, const TSET& bankType, std::string_view header,
              std::string_view trailer) {
  message.HeaderBytes = HexTextToBytes(header, "message header of bank type '" + bankType.Name + "'");
  message.TrailerBytes = HexTextToBytes(trailer, "message trailer of bank type '" + bankType.Name + "'");
}

bool SlotHoldsSound(const SoundNode* node) {
  return node && !node->Empty && node->HasData();
}

std::size_t SoundBytes(const TSET& bankType) {
  return static_cast<std::size_t>(std::max<std::int16_t>(bankType.SoundSize, 0));
}

// A message's data is one block of at most 64 KB. Only a group size taken from a damaged bank
// type asks for more, and it must not make us fill gigabytes with zeros.
constexpr std::size_t kMaxDataBlock = 65535;

// A copy of Count bytes of the slot's sound from Offset; zeros for an empty slot and past its end.
// More than kMaxDataBlock bytes raise ERangeError.
std::vector<std::uint8_t> SoundSlice(const SoundNode* node, std::size_t offset, std::size_t count) {
  if (count > kMaxDataBlock)
    throw ERangeError("SysEx data block of " + std::to_string(count) + " bytes is above " +
                      std::to_string(kMaxDataBlock) + " bytes");
  std::vector<std::uint8_t> block(count, 0);
  if (!SlotHoldsSound(node)) return block;
  const std::vector<std::uint8_t>& data = node->Data;
  for (std::size_t k = 0; k < count && offset + k < data.size(); ++k) block[k] = data[offset + k];
  return block;
}

// What one dump message is made of before its template is filled in.
struct DumpPart {
  std::int32_t Address = 0;
  std::int32_t SoundByteCount = 0;
  std::optional<MessageData> SoundData;  // none: a request or an expected header
};

class DumpBuilder {
 public:
  DumpBuilder(const TSET& bankType, const std::string& templ, bool single, std::uint32_t number)
      : bankType_(bankType), coding_(bankType), templ_(templ), single_(single), number_(number) {}

  std::unique_ptr<SysExMessage> Message(DumpPart part) const {
    auto message = std::make_unique<SysExMessage>();
    message->DataSize = part.SoundByteCount;
    if (part.SoundData) message->Data = std::move(*part.SoundData);
    message->ChecksumStart = single_ ? bankType_.ChecksumStartSingle : bankType_.ChecksumStartBank;
    const auto payloadSize = static_cast<std::int32_t>(
        EncodedSize(static_cast<std::size_t>(part.SoundByteCount), coding_.Coding()));
    std::string text =
        ExpandTemplate(templ_, part.Address, bankType_, payloadSize, message.get(), true, number_);
    if (bankType_.ChecksumType == kDataChecksumBeforeEncoding)
      text = InsertChecksum(text, *message, bankType_.ChecksumType);
    EncodeMessageData(*message, coding_.Coding());
    if (bankType_.ChecksumType != kDataChecksumBeforeEncoding)
      text = InsertChecksum(text, *message, bankType_.ChecksumType);
    SetTexts(*message, bankType_, TemplateHead(text), TemplateTail(text));
    return message;
  }

 private:
  const TSET& bankType_;
  BankTypeCoding coding_;
  const std::string& templ_;
  bool single_;
  std::uint32_t number_;
};

std::unique_ptr<SysExMessage> ExtraMessage(const TSET& bankType, const std::string& templ,
                                           std::optional<std::uint32_t> soundNumber) {
  std::string text = InsertChannel(templ, bankType.MidiChannel);
  if (soundNumber) text = InsertNumber(text, *soundNumber, 1, false, nullptr, false);
  auto message = std::make_unique<SysExMessage>();
  SetTexts(*message, bankType, text.size() > 2 ? text.substr(2) : std::string(), std::string());
  return message;
}

void AddExtra(ChainBuilder& chain, bool wanted, const TSET& bankType, const std::string& templ,
              std::optional<std::uint32_t> soundNumber = std::nullopt) {
  if (wanted && !templ.empty()) chain.Append(ExtraMessage(bankType, templ, soundNumber));
}

std::uint32_t SoundNumberInBank(const TSET& bankType, int i) {
  return static_cast<std::uint32_t>(i) + bankType.FirstNumber;
}

// The bank data of modes 0 and 3: every slot in list order, zeros for an empty one, each followed
// by its per-sound checksum when the type has them.
std::vector<std::uint8_t> BankStream(const TSET& bankType, const SoundNode* list, int slots,
                                     bool withChecksums) {
  const std::size_t soundSize = SoundBytes(bankType);
  std::vector<std::uint8_t> stream;
  stream.reserve((soundSize + (withChecksums ? 1 : 0)) * static_cast<std::size_t>(slots));
  const SoundNode* node = list;
  for (int i = 0; i < slots; ++i) {
    const std::vector<std::uint8_t> sound = SoundSlice(node, 0, soundSize);
    stream.insert(stream.end(), sound.begin(), sound.end());
    if (withChecksums) stream.push_back(PerSoundChecksumByte(bankType, sound.data(), sound.size()));
    if (node) node = node->Next.get();
  }
  return stream;
}

void AddGroupMessages(ChainBuilder& chain, const DumpBuilder& builder, const TSET& bankType,
                      const SoundNode* node, bool withData, std::int32_t address) {
  std::size_t offset = 0;
  for (int j = 1; j <= 4; ++j) {
    const std::int32_t groupBytes = GetGroupDataSize(j, bankType);
    for (int m = 0; m < bankType.GroupCount[static_cast<std::size_t>(j - 1)]; ++m) {
      DumpPart part{address, groupBytes, std::nullopt};
      if (withData)
        part.SoundData = MessageData::Own(SoundSlice(node, offset, static_cast<std::size_t>(groupBytes)));
      chain.Append(builder.Message(std::move(part)));
      offset += static_cast<std::size_t>(groupBytes);
      address = AddressPlus(address, bankType.GroupStep[static_cast<std::size_t>(j - 1)]);
    }
  }
}

// Mode 3: consecutive slices of the stream; without data every group message is made.
void AddStreamMessages(ChainBuilder& chain, const DumpBuilder& builder, const TSET& bankType,
                       const std::vector<std::uint8_t>* stream, std::size_t streamSize,
                       std::int32_t address) {
  std::size_t offset = 0;
  for (int j = 1; j <= 4; ++j) {
    const auto groupBytes = static_cast<std::size_t>(GetGroupDataSize(j, bankType));
    for (int m = 0; m < bankType.GroupCount[static_cast<std::size_t>(j - 1)]; ++m) {
      if (stream && offset >= streamSize) return;
      const std::size_t count = stream ? std::min(groupBytes, streamSize - offset) : groupBytes;
      DumpPart part{address, static_cast<std::int32_t>(count), std::nullopt};
      if (stream)
        part.SoundData = MessageData::Own(
            std::vector<std::uint8_t>(stream->begin() + static_cast<std::ptrdiff_t>(offset),
                                      stream->begin() + static_cast<std::ptrdiff_t>(offset + count)));
      chain.Append(builder.Message(std::move(part)));
      offset += count;
      address = AddressPlus(address, bankType.GroupStep[static_cast<std::size_t>(j - 1)]);
    }
  }
}

void AddSingleSoundMessage(ChainBuilder& chain, const DumpBuilder& builder, const TSET& bankType,
                           const SoundNode* node, bool withData, std::int32_t address) {
  const std::size_t soundSize = SoundBytes(bankType);
  DumpPart part{address, static_cast<std::int32_t>(soundSize), std::nullopt};
  if (withData) {
    // The slot's own block goes out as it is when it has the full size; otherwise a copy.
    if (SlotHoldsSound(node) && node->Data.size() >= soundSize)
      part.SoundData = MessageData::Borrow(std::span<const std::uint8_t>(node->Data).first(soundSize));
    else
      part.SoundData = MessageData::Own(SoundSlice(node, 0, soundSize));
  }
  chain.Append(builder.Message(std::move(part)));
}

struct BankRequest {
  const TSET& BankType;
  const SoundNode* List;
  bool Preamble, BeforeSound, AfterSound, Trailer;
};

void AddBankMessages(ChainBuilder& chain, const DumpBuilder& builder, const BankRequest& r) {
  const TSET& t = r.BankType;
  const int slots = std::max<int>(t.SoundsPerBank, 1);
  const bool withData = r.List != nullptr;
  const bool checksums = HasPerSoundChecksum(t);
  if (t.DumpMode == 0 || t.DumpMode == 3) {
    const std::size_t streamSize = (SoundBytes(t) + (checksums ? 1 : 0)) *
                                   static_cast<std::size_t>(t.SoundsPerBank > 0 ? t.SoundsPerBank : 0);
    std::optional<std::vector<std::uint8_t>> stream;
    if (withData) stream = BankStream(t, r.List, t.SoundsPerBank, checksums);
    if (t.DumpMode == 0) {
      DumpPart part{t.StartAddress, static_cast<std::int32_t>(streamSize), std::nullopt};
      if (stream) part.SoundData = MessageData::Own(std::move(*stream));
      chain.Append(builder.Message(std::move(part)));
    } else {
      AddStreamMessages(chain, builder, t, stream ? &*stream : nullptr, streamSize, t.StartAddress);
    }
    return;
  }
  const SoundNode* node = r.List;
  for (int i = 0; i < slots; ++i) {
    if (withData) FMessage().StepProgress(i + 1);
    AddExtra(chain, r.BeforeSound, t, t.BeforeSoundTemplate, SoundNumberInBank(t, i));
    const std::int32_t address = AddressPlus(t.StartAddress, std::int64_t{i} * t.AddressStep);
    if (t.DumpMode == 1)
      AddSingleSoundMessage(chain, builder, t, node, withData, address);
    else
      AddGroupMessages(chain, builder, t, node, withData, address);
    AddExtra(chain, r.AfterSound, t, t.AfterSoundTemplate, SoundNumberInBank(t, i));
    if (node) node = node->Next.get();
  }
}

std::optional<ScopedProgress> BankProgress(const TSET& bankType, bool withData) {
  constexpr const char* kText = "System Exclusive generation ...";
  if (!withData) return std::nullopt;
  if (bankType.DumpMode == 0) return std::make_optional<ScopedProgress>(kText, 0, 0, 0, 0);
  return std::make_optional<ScopedProgress>(kText, 0, bankType.SoundsPerBank, 0, 5);
}

}  // namespace

bool HasPerSoundChecksum(const TSET& bankType) {
  return bankType.PerSoundChecksum != 0;
}

std::uint8_t PerSoundChecksumByte(const TSET& bankType, const std::uint8_t* sound, std::size_t size) {
  // A four-byte checksum type has room for its first byte only: the bank data reserves one.
  return ComputeChecksum(std::span<const std::uint8_t>(sound, size), nullptr, bankType.ChecksumStartBank,
                         bankType.ChecksumType)
      .front();
}

MessageChain BuildBankDump(const TSET& bankType, const SoundNode* list, const std::string& templ,
                           bool withPreamble, bool withBeforeSound, bool withAfterSound, bool withTrailer) {
  if (bankType.DumpMode > 3) return nullptr;
  const std::optional<ScopedProgress> progress = BankProgress(bankType, list != nullptr);
  const DumpBuilder builder(bankType, templ, false, 0);
  ChainBuilder chain;
  AddExtra(chain, withPreamble, bankType, bankType.PreambleTemplate);
  AddBankMessages(chain, builder,
                  {bankType, list, withPreamble, withBeforeSound, withAfterSound, withTrailer});
  AddExtra(chain, withTrailer, bankType, bankType.BankTrailerTemplate);
  return chain.Take();
}

MessageChain BuildSoundDump(const TSET& bankType, const SoundNode* node, const std::string& templ,
                            std::int32_t number) {
  if (bankType.DumpMode > 3) return nullptr;
  const DumpBuilder builder(bankType, templ, true, static_cast<std::uint32_t>(number));
  ChainBuilder chain;
  const std::int32_t address = bankType.SingleStartAddress;
  switch (bankType.DumpMode) {
    case 0: {
      DumpPart part{address, static_cast<std::int32_t>(SoundBytes(bankType)),
                    MessageData::Own(SoundSlice(node, 0, SoundBytes(bankType)))};
      chain.Append(builder.Message(std::move(part)));
      break;
    }
    case 1:
      AddSingleSoundMessage(chain, builder, bankType, node, true, address);
      break;
    case 2:
      AddGroupMessages(chain, builder, bankType, node, true, address);
      break;
    default: {
      const std::vector<std::uint8_t> stream = SoundSlice(node, 0, SoundBytes(bankType));
      AddStreamMessages(chain, builder, bankType, &stream, stream.size(), address);
    }
  }
  return chain.Take();
}
