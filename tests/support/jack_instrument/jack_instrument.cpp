#include "tests/support/jack_instrument/jack_instrument.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kPieceSize = 1024;       // bytes per JACK event of a long message
constexpr std::size_t kBytesPerCycle = 16384;  // stays well inside a JACK MIDI buffer
constexpr std::size_t kEventOverhead = 16;     // a JACK MIDI event's record

}  // namespace

bool MatchesPattern(const std::string& pattern, const std::vector<std::uint8_t>& message) {
  auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  if (message.size() < pattern.size() / 2) return false;
  for (std::size_t i = 0; i + 1 < pattern.size(); i += 2) {
    const std::uint8_t byte = message[i / 2];
    if (pattern[i] != 'c' && nibble(pattern[i]) != byte >> 4) return false;
    if (pattern[i + 1] != 'c' && nibble(pattern[i + 1]) != (byte & 0x0F)) return false;
  }
  return true;
}

bool JackServerExpected() {
  return std::getenv("JACK_DEFAULT_SERVER") != nullptr;
}

std::unique_ptr<JackInstrument> JackInstrument::Connect(const std::string& clientName) {
  jack_status_t status;
  jack_client_t* client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
  if (!client) return nullptr;
  std::unique_ptr<JackInstrument> instrument(new JackInstrument());
  instrument->client_ = client;
  instrument->in_ = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
  instrument->out_ = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  if (!instrument->in_ || !instrument->out_) return nullptr;
  jack_set_process_callback(client, &JackInstrument::process, instrument.get());
  if (jack_activate(client) != 0) return nullptr;
  return instrument;
}

JackInstrument::~JackInstrument() {
  if (client_) {
    jack_deactivate(client_);
    jack_client_close(client_);
  }
}

std::string JackInstrument::InputPortName() const {
  return jack_port_name(in_);
}
std::string JackInstrument::OutputPortName() const {
  return jack_port_name(out_);
}

bool JackInstrument::InputConnected() const {
  return jack_port_connected(in_) > 0;
}

int JackInstrument::process(std::uint32_t frames, void* self) {
  auto* instrument = static_cast<JackInstrument*>(self);
  instrument->receive(frames);
  instrument->transmit(frames);
  return 0;
}

void JackInstrument::receive(std::uint32_t frames) {
  void* buffer = jack_port_get_buffer(in_, frames);
  std::uint32_t count = jack_midi_get_event_count(buffer);
  if (count == 0) return;
  std::lock_guard guard(lock_);
  for (std::uint32_t i = 0; i < count; ++i) {
    jack_midi_event_t event;
    if (jack_midi_event_get(&event, buffer, i) != 0) continue;
    received_.insert(received_.end(), event.buffer, event.buffer + event.size);
    for (std::size_t k = 0; k < event.size; ++k) takeByte(event.buffer[k]);
  }
  lastReceive_ = std::chrono::steady_clock::now();
  changed_.notify_all();
}

void JackInstrument::transmit(std::uint32_t frames) {
  void* buffer = jack_port_get_buffer(out_, frames);
  jack_midi_clear_buffer(buffer);
  std::lock_guard guard(lock_);
  std::size_t sent = 0;
  bool any = false;
  std::size_t events = 0;
  while (!pending_.empty() && sent + pending_.front().size() + kEventOverhead <= kBytesPerCycle &&
         (eventsPerCycle_ == 0 || events < eventsPerCycle_)) {
    const auto& piece = pending_.front();
    jack_midi_data_t* place = jack_midi_event_reserve(buffer, 0, piece.size());
    if (!place) break;  // the buffer is full: the rest goes in the next cycle
    std::memcpy(place, piece.data(), piece.size());
    sent += piece.size() + kEventOverhead;
    pending_.pop_front();
    ++events;
    any = true;
  }
  if (any) {
    lastSend_ = std::chrono::steady_clock::now();
    changed_.notify_all();
  }
}

// Called with the lock held: gathers SysEx messages and answers the script's waiting step.
void JackInstrument::takeByte(std::uint8_t byte) {
  if (byte >= 0xF8) return;  // real time: never part of a message
  if (byte == 0xF0) {
    message_.assign(1, byte);
    inSysEx_ = true;
    return;
  }
  if (!inSysEx_) return;
  if (byte >= 0x80 && byte != 0xF7) {  // a status byte ends the SysEx without completing it
    inSysEx_ = false;
    return;
  }
  message_.push_back(byte);
  if (byte != 0xF7) return;
  inSysEx_ = false;
  messages_.push_back(message_);
  if (step_ < script_.size() && MatchesPattern(script_[step_].When, message_)) {
    queueMessages(script_[step_].Answer);
    ++step_;
  }
}

void JackInstrument::Play(std::vector<InstrumentStep> script) {
  std::lock_guard guard(lock_);
  script_ = std::move(script);
  step_ = 0;
}

std::size_t JackInstrument::StepsPlayed() const {
  std::lock_guard guard(lock_);
  return step_;
}

std::vector<std::vector<std::uint8_t>> JackInstrument::ReceivedMessages() const {
  std::lock_guard guard(lock_);
  return messages_;
}

std::size_t JackInstrument::CountReceived(const std::string& pattern) const {
  std::lock_guard guard(lock_);
  return static_cast<std::size_t>(std::count_if(messages_.begin(), messages_.end(),
                                                [&](const auto& m) { return MatchesPattern(pattern, m); }));
}

void JackInstrument::SendEvents(const std::vector<std::vector<std::uint8_t>>& events) {
  std::lock_guard guard(lock_);
  for (const auto& event : events) pending_.push_back(event);
}

void JackInstrument::SetEventsPerCycle(std::size_t count) {
  std::lock_guard guard(lock_);
  eventsPerCycle_ = count;
}

void JackInstrument::Send(const std::vector<std::vector<std::uint8_t>>& messages) {
  std::lock_guard guard(lock_);
  queueMessages(messages);
}

void JackInstrument::queueMessages(const std::vector<std::vector<std::uint8_t>>& messages) {
  for (const auto& message : messages) {
    for (std::size_t at = 0; at < message.size(); at += kPieceSize) {
      std::size_t n = std::min(kPieceSize, message.size() - at);
      pending_.emplace_back(message.begin() + at, message.begin() + at + n);
    }
  }
}

bool JackInstrument::WaitUntilSent(std::chrono::milliseconds timeout) {
  std::unique_lock guard(lock_);
  return changed_.wait_for(guard, timeout, [this] { return pending_.empty(); });
}

std::chrono::steady_clock::time_point JackInstrument::LastSendTime() const {
  std::lock_guard guard(lock_);
  return lastSend_;
}

std::vector<std::uint8_t> JackInstrument::WaitForBytes(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock guard(lock_);
  changed_.wait_for(guard, timeout, [&] { return received_.size() >= count; });
  return received_;
}

std::chrono::steady_clock::time_point JackInstrument::LastReceiveTime() const {
  std::lock_guard guard(lock_);
  return lastReceive_;
}

std::vector<std::uint8_t> JackInstrument::Received() const {
  std::lock_guard guard(lock_);
  return received_;
}

void JackInstrument::ClearReceived() {
  std::lock_guard guard(lock_);
  received_.clear();
  messages_.clear();
}

int DeviceNamed(const std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}
