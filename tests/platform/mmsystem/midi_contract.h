// The fixture of the contract tests: a rig, a recorder as the callback, and buffers.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "platform/mmsystem/mmsystem.h"
#include "tests/platform/mmsystem/midi_rig.h"

// A MIDIHDR with its own bytes.
struct Buffer {
  // The header points into `bytes`, so `bytes` must not be resized or replaced while the header is
  // in use. A copy would still point at the first object's bytes, hence the deleted copy
  // operations.
  explicit Buffer(Bytes content) : bytes(std::move(content)) {
    header.lpData = reinterpret_cast<char*>(bytes.data());
    header.dwBufferLength = static_cast<DWORD>(bytes.size());
  }
  // Zero-filled space for input to be recorded into.
  explicit Buffer(std::size_t size) : Buffer(Bytes(size, 0)) {}
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  // The part that was filled, from the start up to dwBytesRecorded, which must not exceed the
  // buffer's size.
  Bytes Recorded() const { return Bytes(bytes.begin(), bytes.begin() + header.dwBytesRecorded); }

  Bytes bytes;
  MIDIHDR header;
};

struct OpenedHandles {
  std::vector<HMIDIOUT> outputs;
  std::vector<HMIDIIN> inputs;
};

class MidiContract : public ::testing::TestWithParam<RigKind> {
 protected:
  void SetUp() override {
    rig = MakeRig(GetParam());
    // A rig that cannot run here skips the test, unless it must run: then the same problem is a
    // failure.
    if (std::string problem = rig->Problem(); !problem.empty()) {
      if (rig->MustRun()) FAIL() << problem;
      GTEST_SKIP() << problem;
    }
  }

  HMIDIOUT OpenOut() {
    HMIDIOUT h = 0;
    EXPECT_EQ(
        midiOutOpen(&h, rig->OutputDevice(), recorder.Function(), recorder.Instance(), CALLBACK_FUNCTION),
        MMSYSERR_NOERROR);
    return h;
  }
  HMIDIIN OpenIn() {
    HMIDIIN h = 0;
    EXPECT_EQ(midiInOpen(&h, rig->InputDevice(), recorder.Function(), recorder.Instance(), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    return h;
  }
  // The services keep pointers to the headers, so a buffer must stay where it is. Growing a deque
  // at its end does not move its elements.
  Buffer& NewBuffer(Bytes content) { return buffers.emplace_back(std::move(content)); }
  Buffer& NewBuffer(std::size_t size) { return buffers.emplace_back(size); }

  // Sends one long message through a fresh prepared buffer.
  MIDIHDR& SendLong(HMIDIOUT h, Bytes content) {
    Buffer& b = NewBuffer(std::move(content));
    EXPECT_EQ(midiOutPrepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutLongMsg(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
    return b.header;
  }

  // Waits until `n` callbacks of kind `msg` came.
  bool AwaitCount(UINT msg, std::size_t n) {
    return rig->Await(recorder, [&](const std::vector<MidiEvent>& events) {
      std::size_t seen = 0;
      for (const MidiEvent& e : events) seen += e.msg == msg;
      // More than `n` is accepted, so a test that needs an exact number checks it afterwards.
      return seen >= n;
    });
  }

  CallbackRecorder recorder;
  std::deque<Buffer> buffers;
  OpenedHandles opened;  // closed before the recorder and the buffers go
  // Declared last and so destroyed first, while the recorder and the buffers still exist.
  std::unique_ptr<MidiRig> rig;
};

// Runs a suite once for each kind that ContractRigs returns, with the rig's name in the test's
// name.
#define PW_INSTANTIATE_CONTRACT(Suite)                                       \
  INSTANTIATE_TEST_SUITE_P(Rigs, Suite, ::testing::ValuesIn(ContractRigs()), \
                           [](const ::testing::TestParamInfo<RigKind>& i) { return RigName(i.param); })

std::vector<RigKind> ContractRigs();
