#include "app/receive/reception.h"

#include <algorithm>
#include <exception>

#include "core/banktype/TSET.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/import/import_sounds.h"
#include "core/sounds/sound_list.h"
#include "core/sysex/sysex_build.h"
#include "core/sysex/sysex_match.h"
#include "core/sysex/sysex_template.h"

namespace {

std::int32_t GroupMessages(const TSET& bankType) {
  std::int32_t n = 0;
  for (std::uint8_t count : bankType.GroupCount) n += count;
  return n;
}

// The split group (1..4) that part P of a sound or stream belongs to; 0 past the last group.
int GroupOfPart(const TSET& bankType, std::int32_t part) {
  std::int32_t end = 0;
  for (int j = 1; j <= 4; ++j) {
    end += bankType.GroupCount[static_cast<std::size_t>(j - 1)];
    if (part < end) return j;
  }
  return 0;
}

// Copies Bytes into Target from Offset on, dropping whatever would lie past its end.
void WriteClipped(std::vector<std::uint8_t>& target, std::int64_t offset,
                  std::span<const std::uint8_t> bytes) {
  const auto size = static_cast<std::int64_t>(target.size());
  if (offset < 0 || offset >= size) return;
  const auto n = std::min<std::int64_t>(static_cast<std::int64_t>(bytes.size()), size - offset);
  std::copy_n(bytes.begin(), n, target.begin() + offset);
}

// Runs each step of the handler whatever the one before raised, keeping the first error.
class Steps {
 public:
  template <class Step>
  void Run(Step&& step) {
    try {
      step();
    } catch (...) {
      if (!error_) error_ = std::current_exception();
    }
  }
  void RaiseFirst() {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::exception_ptr error_;
};

}  // namespace

ImportFormat MidiInFormat() {
  ImportFormat format;
  format.Name = "Midi In";
  format.StripSysEx = 1;
  format.Decode = 1;
  return format;
}

std::int32_t ExpectedMessages(const TSET& bankType) {
  switch (bankType.DumpMode) {
    case 0:
      return 1;
    case 1:
      return bankType.SoundsPerBank;
    case 2:
      return GroupMessages(bankType) * bankType.SoundsPerBank;
    case 3:
      return GroupMessages(bankType);
    default:
      return 0;
  }
}

std::int32_t ExpectedSounds(const TSET& bankType) {
  return bankType.SoundsPerBank;
}

Reception::Reception(const TSET& bankType)
    : type_(bankType),
      coding_(std::make_unique<BankTypeCoding>(bankType)),
      format_(::MidiInFormat()),
      headerLength_(TemplateHeaderLength(bankType)),
      trailerLength_(TemplateTrailerLength(bankType)),
      groupMessages_(GroupMessages(bankType)),
      list_(NewSoundList(bankType)) {
  if (bankType.DumpMode == 3) stream_.assign(kStreamBufferSize, 0);
}

Reception::~Reception() = default;

const SysExMessage* Reception::BeginRequest(const std::string& requestText) {
  DropRequest();
  if (requestText.empty()) return nullptr;
  request_ = BuildBankDump(type_, nullptr, requestText, false, false, false, false);
  if (!request_) return nullptr;
  pending_ = request_->Next.get();
  return request_.get();
}

void Reception::DropRequest() {
  pending_ = nullptr;
  FreeMessageList(request_);
}

void Reception::Receive(std::span<const std::uint8_t> message, ReceptionOutput* output) {
  ++received_;
  // The port's buffer is ours only during the call: work on a copy.
  const std::vector<std::uint8_t> copy(message.begin(), message.end());
  if (!receiving_) {
    if (!MatchReceivedHeader(type_, copy)) return;
    receiving_ = true;
    slot_ = 0;
  }
  ++accepted_;
  Steps steps;
  if (output && !type_.ReplyTemplate.empty())
    steps.Run([&] { output->SendReply(InsertChannel(type_.ReplyTemplate, type_.MidiChannel)); });
  steps.Run([&] { Store(copy); });
  if (output) steps.Run([&] { SendNextRequestPart(*output); });
  steps.RaiseFirst();
}

void Reception::SendNextRequestPart(ReceptionOutput& output) {
  const SysExMessage* next = pending_;
  if (!next) return;
  pending_ = next->Next.get();  // moves on even when this part fails, so the chain never sticks
  output.SendRequest(*next);
}

void Reception::Store(std::span<const std::uint8_t> message) {
  switch (type_.DumpMode) {
    case 0:
      return StoreWholeBank(message);
    case 1:
      return StoreSound(message);
    case 2:
      return StoreGroupPart(message);
    case 3:
      return StoreStreamPart(message);
    default:
      return;
  }
}

std::span<const std::uint8_t> Reception::Payload(std::span<const std::uint8_t> message) const {
  const std::int64_t n =
      std::int64_t{static_cast<std::int64_t>(message.size())} - headerLength_ - trailerLength_;
  if (n <= 0) return {};
  return message.subspan(static_cast<std::size_t>(headerLength_), static_cast<std::size_t>(n));
}

std::vector<std::uint8_t> Reception::DecodedPayload(std::span<const std::uint8_t> message) const {
  const auto payload = Payload(message);
  if (type_.DataFormat > 1) return DecodeSoundData(payload, coding_->Coding());
  return {payload.begin(), payload.end()};
}

SoundNode* Reception::CurrentSlot() const {
  return SoundAt(list_.get(), slot_);
}

// After the last slot the reception waits again for the first message of a dump.
void Reception::NextSlot() {
  ++slot_;
  if (slot_ >= CountSounds(list_.get())) {
    receiving_ = false;
    slot_ = 0;
  }
}

void Reception::AddSounds(std::int32_t count) {
  sounds_ += count;
  if (sounds_ == ExpectedSounds(type_)) complete_ = true;
}

void Reception::ImportInto(std::span<const std::uint8_t> block) {
  SoundList imported = ImportSounds("", block, static_cast<std::int32_t>(block.size()), type_, format_);
  // A message that imports nothing keeps the bank received before.
  if (!imported) return;
  list_ = std::move(imported);
  AddSounds(type_.SoundsPerBank);
}

void Reception::StoreWholeBank(std::span<const std::uint8_t> message) {
  ImportInto(message);
}

void Reception::StoreSound(std::span<const std::uint8_t> message) {
  if (Payload(message).empty()) return;
  const std::vector<std::uint8_t> data = DecodedPayload(message);
  SoundNode* node = CurrentSlot();
  if (!node) return;
  WriteClipped(node->Data, 0, data);
  node->Empty = 0;
  NextSlot();
  AddSounds(1);
}

void Reception::StoreGroupPart(std::span<const std::uint8_t> message) {
  // Without any group message a sound has no parts to count.
  if (groupMessages_ == 0) return;
  const std::int32_t part = (accepted_ - 1) % groupMessages_;
  SoundNode* node = CurrentSlot();
  if (!node) return;
  if (!Payload(message).empty()) {
    const std::vector<std::uint8_t> data = DecodedPayload(message);
    std::int64_t offset = 0;
    for (std::int32_t q = 0; q < part; ++q)
      offset += std::max(0, GetGroupDataSize(GroupOfPart(type_, q), type_));
    WriteClipped(node->Data, offset, data);
  }
  if (part == groupMessages_ - 1) {
    node->Empty = 0;
    NextSlot();
    AddSounds(1);
  }
}

void Reception::StoreStreamPart(std::span<const std::uint8_t> message) {
  const std::int32_t part = accepted_ - 1;
  // After the import the buffer is gone, and later messages are only counted.
  if (stream_.empty() || part >= groupMessages_) return;
  std::int64_t offset = std::int64_t{part} * (headerLength_ + trailerLength_);
  for (std::int32_t q = 0; q < part; ++q)
    offset += std::max(0, type_.GroupSize[static_cast<std::size_t>(GroupOfPart(type_, q) - 1)]);
  WriteClipped(stream_, offset, message);
  if (part < groupMessages_ - 1) return;
  const std::vector<std::uint8_t> stream = std::move(stream_);
  stream_.clear();
  ImportInto(stream);
}
