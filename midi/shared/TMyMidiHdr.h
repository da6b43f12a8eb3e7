// One long-message buffer: a MIDIHDR and its data block, both in shared memory. The output port
// makes one per message sent; the input port keeps a few for SysEx input.
#pragma once

#include <cstdint>

#include "midi/shared/shared_memory.h"
#include "platform/classlib/base/objects.h"
#include "platform/mmsystem/mmsystem.h"

class TMyMidiHdr : public TObject {
 public:
  // A buffer of Size bytes; with Size 0 the object holds neither block. Raises EOutOfMemory when
  // a block cannot be had.
  explicit TMyMidiHdr(std::uint32_t size);
  ~TMyMidiHdr() override;
  TMyMidiHdr(const TMyMidiHdr&) = delete;
  TMyMidiHdr& operator=(const TMyMidiHdr&) = delete;
  std::string ClassName() const override { return "TMyMidiHdr"; }

  MIDIHDR* Header() const { return header_; }
  std::uint8_t* DataBlock() const { return data_; }

 private:
  void release();

  SharedHandle headerHandle_ = 0;
  MIDIHDR* header_ = nullptr;
  SharedHandle dataHandle_ = 0;
  std::uint8_t* data_ = nullptr;
};
