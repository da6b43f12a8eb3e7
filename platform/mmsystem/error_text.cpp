// Our own English texts for the multimedia error codes; the numbering is the public one.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/mmsystem/mmsystem.h"

namespace {

struct ErrorEntry {
  MMRESULT code;
  std::string_view text;
};

// Searched from the top by code, so the order is free, but a code entered twice would only give
// its first text.
constexpr ErrorEntry kErrorTexts[] = {
    {MMSYSERR_NOERROR, "No error."},
    {MMSYSERR_ERROR, "The MIDI system reported an unspecified error."},
    {MMSYSERR_BADDEVICEID, "The MIDI device number is out of range."},
    {MMSYSERR_ALLOCATED, "The MIDI device is already in use by this program."},
    {MMSYSERR_INVALHANDLE, "The MIDI device handle is not open."},
    {MMSYSERR_NOMEM, "There is not enough memory for the MIDI operation."},
    {MMSYSERR_BADERRNUM, "The error number is not known."},
    {MMSYSERR_INVALFLAG, "The open flags are not supported."},
    {MMSYSERR_INVALPARAM, "A parameter of the MIDI call is not valid."},
    {MIDIERR_UNPREPARED, "The MIDI buffer header has not been prepared."},
    {MIDIERR_STILLPLAYING, "MIDI buffers are still queued on the device."},
    {MIDIERR_NODEVICE, "The MIDI port is no longer available."},
};

// Copies the text for a code, cut to fit and always terminated once the buffer check has passed. A
// cut text still counts as success, so the caller is not told about it.
MMRESULT copyErrorText(MMRESULT code, char* text, UINT textSize) {
  if (text == nullptr || textSize == 0) return MMSYSERR_INVALPARAM;
  const auto* entry = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                   [code](const ErrorEntry& e) { return e.code == code; });
  if (entry == std::end(kErrorTexts)) {
    // An unknown code still leaves a valid empty string in the buffer.
    text[0] = '\0';
    return MMSYSERR_BADERRNUM;
  }
  // One byte is kept for the terminator. "No error." has 9 characters, so a size of 10 holds it
  // whole, 5 gives "No e" and 1 gives only the terminator. The zero check above keeps the
  // subtraction from wrapping.
  std::size_t n = std::min<std::size_t>(entry->text.size(), textSize - 1);
  std::memcpy(text, entry->text.data(), n);
  text[n] = '\0';
  return MMSYSERR_NOERROR;
}

}  // namespace

MMRESULT midiOutGetErrorText(MMRESULT code, char* text, UINT textSize) {
  return copyErrorText(code, text, textSize);
}

MMRESULT midiInGetErrorText(MMRESULT code, char* text, UINT textSize) {
  return copyErrorText(code, text, textSize);
}
