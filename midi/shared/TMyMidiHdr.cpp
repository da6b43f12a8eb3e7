#include "midi/shared/TMyMidiHdr.h"

#include <memory>

#include "platform/classlib/base/exceptions.h"

TMyMidiHdr::TMyMidiHdr(std::uint32_t size) {
  if (size == 0) return;
  void* header = AllocSharedLocked(sizeof(MIDIHDR), headerHandle_);
  if (header) header_ = std::construct_at(static_cast<MIDIHDR*>(header));
  data_ = static_cast<std::uint8_t*>(AllocSharedLocked(size, dataHandle_));
  if (!header_ || !data_) {
    release();
    throw EOutOfMemory("Out of memory");
  }
  header_->lpData = reinterpret_cast<char*>(data_);
  header_->dwBufferLength = size;
}

TMyMidiHdr::~TMyMidiHdr() {
  release();
}

void TMyMidiHdr::release() {
  if (header_) std::destroy_at(header_);
  FreeSharedLocked(headerHandle_, header_);
  FreeSharedLocked(dataHandle_, data_);
  header_ = nullptr;
  data_ = nullptr;
  headerHandle_ = dataHandle_ = 0;
}
