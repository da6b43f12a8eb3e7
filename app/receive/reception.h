// Receiving a bank dump from an instrument, without any window: the state of the reception (waiting
// for the first message of a dump, or receiving into a slot and part), the bank request under way,
// the counts, and storing each accepted message by the bank type's dump mode. The receive window
// drives it and shows its counts.
//
// Every byte handed to Receive comes from outside: lengths are checked in every mode, so a short,
// long, cut or unexpected message never writes outside a sound or the stream buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/banktype/ImportFormat.h"
#include "core/sounds/SoundNode.h"
#include "core/sysex/SysExMessage.h"

class TSET;
class BankTypeCoding;

// Where the reception's answers go: the reply to each accepted message and the parts of the
// bank request. Each call may raise the port's errors.
class ReceptionOutput {
 public:
  virtual ~ReceptionOutput() = default;
  // The reply, channel filled in, as one long message.
  virtual void SendReply(const std::string& hexText) = 0;
  virtual void SendRequest(const SysExMessage& message) = 0;
};

// The import format of received blocks: strip the SysEx framing and decode, nothing else.
ImportFormat MidiInFormat();

// The bank type's numbers of accepted messages (Wok) and of sounds (Wsounds) of a whole dump.
std::int32_t ExpectedMessages(const TSET& bankType);
std::int32_t ExpectedSounds(const TSET& bankType);

// The collected messages of a mode-3 dump must fit this buffer.
inline constexpr std::int32_t kStreamBufferSize = 65000;

class Reception {
 public:
  // A new reception: waiting, counts at 0, a new empty list of the type's slots, and in dump mode
  // 3 an empty stream buffer.
  explicit Reception(const TSET& bankType);
  ~Reception();
  Reception(const Reception&) = delete;
  Reception& operator=(const Reception&) = delete;

  // Replaces the request under way by the chain built from Text (one message per dump message of
  // the dump mode) and gives its first message to send, or nullptr when Text is empty. The rest
  // follows one after each accepted message. Raises EConvertError for a text that is no template.
  const SysExMessage* BeginRequest(const std::string& requestText);
  void DropRequest();
  bool RequestPending() const { return pending_ != nullptr; }
  // The request chain, and its next message still to be sent (nullptr when none).
  const SysExMessage* RequestChain() const { return request_.get(); }
  const SysExMessage* PendingRequest() const { return pending_; }

  // Bytes of a dump message before and after its payload; the import format of whole banks.
  std::int32_t HeaderLength() const { return headerLength_; }
  std::int32_t TrailerLength() const { return trailerLength_; }
  const ImportFormat& MidiInFormat() const { return format_; }
  // The mode-3 messages collected so far: 65000 bytes until the bank is imported, then none.
  std::int32_t StreamBufferSize() const { return static_cast<std::int32_t>(stream_.size()); }

  // One complete SysEx message from the input port. Counts it; while waiting it must match the
  // dump template's header; once matched it is accepted: answered (when Output is given and the
  // type has a reply), stored by the dump mode, and followed by the next request part. Each of
  // those three steps runs even when an earlier one raised; the first error is raised at the end.
  void Receive(std::span<const std::uint8_t> message, ReceptionOutput* output);

  bool Waiting() const { return !receiving_; }
  // The slot the next accepted message fills in modes 1 and 2.
  std::int32_t Slot() const { return slot_; }
  std::int32_t ReceivedCount() const { return received_; }
  std::int32_t AcceptedCount() const { return accepted_; }
  std::int32_t SoundCount() const { return sounds_; }
  // The Sounds count once reached the type's number of sounds: Create and Update may act.
  bool Complete() const { return complete_; }

  // The sounds received so far; nullptr after an import that gave no list.
  const SoundNode* ReceivedList() const { return list_.get(); }
  // Hands the received list over; the reception keeps none afterwards.
  SoundList TakeList() { return std::move(list_); }

 private:
  void Store(std::span<const std::uint8_t> message);
  void StoreWholeBank(std::span<const std::uint8_t> message);
  void StoreSound(std::span<const std::uint8_t> message);
  void StoreGroupPart(std::span<const std::uint8_t> message);
  void StoreStreamPart(std::span<const std::uint8_t> message);
  void ImportInto(std::span<const std::uint8_t> block);
  std::span<const std::uint8_t> Payload(std::span<const std::uint8_t> message) const;
  std::vector<std::uint8_t> DecodedPayload(std::span<const std::uint8_t> message) const;
  SoundNode* CurrentSlot() const;
  void NextSlot();
  void AddSounds(std::int32_t count);
  void SendNextRequestPart(ReceptionOutput& output);

  const TSET& type_;
  std::unique_ptr<BankTypeCoding> coding_;
  ImportFormat format_;
  std::int32_t headerLength_ = 0;
  std::int32_t trailerLength_ = 0;
  std::int32_t groupMessages_ = 0;  // N: the group messages of a sound (mode 2) or a bank (mode 3)
  SoundList list_;
  std::vector<std::uint8_t> stream_;  // mode 3 only, until the bank is imported
  MessageChain request_;
  const SysExMessage* pending_ = nullptr;
  bool receiving_ = false;
  std::int32_t slot_ = 0;
  std::int32_t received_ = 0;
  std::int32_t accepted_ = 0;
  std::int32_t sounds_ = 0;
  bool complete_ = false;
};
