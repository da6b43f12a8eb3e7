#include "midi/sequence/TSEQ.h"

#include <utility>

#include "midi/output/TMidiOutput.h"
#include "platform/classlib/base/exceptions.h"

namespace {

constexpr std::int64_t kMaxWait = 65535;
constexpr std::uint32_t kPaceMs = 1;
constexpr int kEventBytes = 8;

bool isNote(std::uint8_t status) {
  const int kind = status >> 4;
  return kind == 0x8 || kind == 0x9;
}

std::uint8_t onChannel(std::uint8_t status, std::uint8_t channel) {
  return static_cast<std::uint8_t>((status & 0xF0) | ((channel - 1) & 0x0F));
}

std::uint32_t readTime(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

}  // namespace

TSEQ::TSEQ() : playTimer_(std::make_unique<TTimer>()) {
  playTimer_->SetEnabled(false);
}

TSEQ::~TSEQ() = default;

// ---- the settings block ----

bool TSEQ::Keep(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) const {
  return count_ < kMaxEvents && isNote(status) && data1 < 0x80 && data2 < 0x80;
}

void TSEQ::Append(std::uint32_t time, std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
  TMidiEvent& event = events_[count_];
  event.Time = time;
  event.Status = status;
  event.Data1 = data1;
  event.Data2 = data2;
  ++count_;
}

void TSEQ::LoadFromStream(TStream& stream) {
  Clear();
  std::uint8_t stored = 0;
  if (stream.Read(&stored, 1) != 1) return;
  for (int k = 0; k < stored; ++k) {
    std::uint8_t bytes[kEventBytes];
    if (stream.Read(bytes, kEventBytes) != kEventBytes) return;
    if (Keep(bytes[4], bytes[5], bytes[6])) Append(readTime(bytes), bytes[4], bytes[5], bytes[6]);
  }
}

void TSEQ::SaveToStream(TStream& stream) const {
  stream.WriteBuffer(&count_, 1);
  for (int k = 0; k < count_; ++k) {
    const TMidiEvent& event = events_[static_cast<std::size_t>(k)];
    const std::uint8_t bytes[kEventBytes] = {static_cast<std::uint8_t>(event.Time),
                                             static_cast<std::uint8_t>(event.Time >> 8),
                                             static_cast<std::uint8_t>(event.Time >> 16),
                                             static_cast<std::uint8_t>(event.Time >> 24),
                                             event.Status,
                                             event.Data1,
                                             event.Data2,
                                             0};
    stream.WriteBuffer(bytes, kEventBytes);
  }
}

void TSEQ::LoadFromStored(const StoredSequence& stored) {
  Clear();
  for (const SequenceEvent& event : stored.Events)
    if (Keep(event.Status, event.Data1, event.Data2))
      Append(event.Time, event.Status, event.Data1, event.Data2);
}

StoredSequence TSEQ::ToStored() const {
  StoredSequence stored;
  for (int k = 0; k < count_; ++k) {
    const TMidiEvent& event = events_[static_cast<std::size_t>(k)];
    stored.Events.push_back({event.Time, event.Status, event.Data1, event.Data2});
  }
  return stored;
}

// ---- recording ----

void TSEQ::RecordEvent(const TMidiEvent& event) {
  if (!Keep(event.Status, event.Data1, event.Data2)) return;  // also once the sequence is full
  Append(event.Time, event.Status, event.Data1, event.Data2);
  if (count_ == kMaxEvents) OnFull(nullptr);
}

// ---- playing ----

void TSEQ::SetChannel(std::uint8_t channel) {
  for (int k = 0; k < count_; ++k) {
    TMidiEvent& event = events_[static_cast<std::size_t>(k)];
    event.Status = onChannel(event.Status, channel);
  }
}

void TSEQ::Play(std::uint8_t channel) {
  playTimer_->SetEnabled(false);
  playTimer_->SetOnTimer([this] { TimerTick(); });
  if (count_ < 2 || !Output) return;
  position_ = 0;
  playing_ = true;
  cycleWaited_ = false;
  SetChannel(channel);
  PlayNext(channel);
}

void TSEQ::Stop() {
  playing_ = false;
  position_ = 0;
  playTimer_->SetEnabled(false);
}

std::uint32_t TSEQ::WaitAfter(int index) const {
  const std::int64_t wait = std::int64_t{events_[static_cast<std::size_t>(index) + 1].Time} -
                            std::int64_t{events_[static_cast<std::size_t>(index)].Time};
  if (wait > kMaxWait) throw ERangeError("Range check error");
  return wait < 0 ? 0 : static_cast<std::uint32_t>(wait);
}

void TSEQ::Arm(std::uint32_t interval, std::uint8_t channel) {
  midiChannel_ = channel;
  playTimer_->SetInterval(interval);
  playTimer_->SetEnabled(true);
}

// Sends from Position on until a wait: events with the same time go out together, and the first
// event follows the last at once unless the whole round went by without a wait.
void TSEQ::PlayNext(std::uint8_t channel) {
  while (playing_ && Output) {
    // Cleared for a new recording while the loop waited: a loop needs two events.
    if (count_ < 2) return Stop();
    const TMidiEvent& event = events_[static_cast<std::size_t>(position_)];
    Output->SendShort(event.Status, channel, event.Data1, event.Data2);
    if (position_ == count_ - 1) {
      const bool waited = std::exchange(cycleWaited_, false);
      if (!waited) return Arm(kPaceMs, channel);  // the tick wraps Position to 0
      position_ = 0;
      continue;
    }
    const std::uint32_t wait = WaitAfter(position_);
    if (wait > 0) {
      cycleWaited_ = true;
      return Arm(wait, channel);
    }
    ++position_;
  }
}

void TSEQ::TimerTick() {
  playTimer_->SetEnabled(false);
  position_ = static_cast<std::int16_t>(position_ + 1 >= count_ ? 0 : position_ + 1);
  if (playing_) PlayNext(midiChannel_);
}
