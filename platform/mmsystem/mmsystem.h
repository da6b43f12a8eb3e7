// The multimedia MIDI services: midiOut*/midiIn* over the selected backend (see backend_select.h).
//
// Devices are numbered from 0 and keep their numbers for the run. Handles are never reused and 0
// is never valid. Callbacks run on a backend thread (or, with the deterministic loopback, when the
// test pumps), one at a time per handle; reset and close deliver the buffers they return before
// they return, and no callback comes after close.
#pragma once

#include <cstdint>

#include "platform/os/messages.h"

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using MMRESULT = UINT;
using MMVERSION = UINT;
using HMIDI = std::uintptr_t;
using HMIDIIN = HMIDI;
using HMIDIOUT = HMIDI;

// void callback(handle, message, instance, first parameter, second parameter)
using MIDICALLBACK = void (*)(HMIDI, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR);

inline constexpr DWORD CALLBACK_NULL = 0x00000000;
inline constexpr DWORD CALLBACK_FUNCTION = 0x00030000;

inline constexpr UINT MM_MIM_OPEN = 0x03C1;
inline constexpr UINT MM_MIM_CLOSE = 0x03C2;
inline constexpr UINT MM_MIM_LONGDATA = 0x03C4;
inline constexpr UINT MM_MIM_ERROR = 0x03C5;
inline constexpr UINT MM_MIM_LONGERROR = 0x03C6;
inline constexpr UINT MM_MOM_OPEN = 0x03C7;
inline constexpr UINT MM_MOM_CLOSE = 0x03C8;
// MM_MIM_DATA and MM_MOM_DONE come from platform/os/messages.h.

inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMSYSERR_ERROR = 1;
inline constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
inline constexpr MMRESULT MMSYSERR_ALLOCATED = 4;
inline constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
inline constexpr MMRESULT MMSYSERR_NOMEM = 7;
inline constexpr MMRESULT MMSYSERR_BADERRNUM = 9;
inline constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
inline constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
inline constexpr MMRESULT MIDIERR_UNPREPARED = 64;
inline constexpr MMRESULT MIDIERR_STILLPLAYING = 65;
inline constexpr MMRESULT MIDIERR_NODEVICE = 68;

inline constexpr UINT MAXERRORLENGTH = 128;
inline constexpr UINT MAXPNAMELEN = 32;

inline constexpr DWORD MHDR_DONE = 0x00000001;
inline constexpr DWORD MHDR_PREPARED = 0x00000002;
inline constexpr DWORD MHDR_INQUEUE = 0x00000004;

inline constexpr WORD MOD_MIDIPORT = 1;

struct MIDIHDR {
  char* lpData = nullptr;
  DWORD dwBufferLength = 0;
  DWORD dwBytesRecorded = 0;
  DWORD_PTR dwUser = 0;  // the caller's
  DWORD dwFlags = 0;
  MIDIHDR* lpNext = nullptr;
  DWORD_PTR reserved = 0;
};

struct MIDIOUTCAPS {
  WORD wMid = 0;
  WORD wPid = 0;
  MMVERSION vDriverVersion = 0;
  char szPname[MAXPNAMELEN] = {};  // Windows-1252
  WORD wTechnology = 0;
  WORD wVoices = 0;
  WORD wNotes = 0;
  WORD wChannelMask = 0;
  DWORD dwSupport = 0;
};

struct MIDIINCAPS {
  WORD wMid = 0;
  WORD wPid = 0;
  MMVERSION vDriverVersion = 0;
  char szPname[MAXPNAMELEN] = {};
  DWORD dwSupport = 0;
};

UINT midiOutGetNumDevs();
MMRESULT midiOutGetDevCaps(UINT_PTR deviceId, MIDIOUTCAPS* caps, UINT capsSize);
MMRESULT midiOutGetErrorText(MMRESULT code, char* text, UINT textSize);
MMRESULT midiOutOpen(HMIDIOUT* handle, UINT deviceId, DWORD_PTR callback, DWORD_PTR instance, DWORD flags);
MMRESULT midiOutClose(HMIDIOUT handle);
MMRESULT midiOutPrepareHeader(HMIDIOUT handle, MIDIHDR* header, UINT headerSize);
MMRESULT midiOutUnprepareHeader(HMIDIOUT handle, MIDIHDR* header, UINT headerSize);
MMRESULT midiOutShortMsg(HMIDIOUT handle, DWORD message);
MMRESULT midiOutLongMsg(HMIDIOUT handle, MIDIHDR* header, UINT headerSize);
MMRESULT midiOutReset(HMIDIOUT handle);

UINT midiInGetNumDevs();
MMRESULT midiInGetDevCaps(UINT_PTR deviceId, MIDIINCAPS* caps, UINT capsSize);
MMRESULT midiInGetErrorText(MMRESULT code, char* text, UINT textSize);
MMRESULT midiInOpen(HMIDIIN* handle, UINT deviceId, DWORD_PTR callback, DWORD_PTR instance, DWORD flags);
MMRESULT midiInClose(HMIDIIN handle);
MMRESULT midiInPrepareHeader(HMIDIIN handle, MIDIHDR* header, UINT headerSize);
MMRESULT midiInUnprepareHeader(HMIDIIN handle, MIDIHDR* header, UINT headerSize);
MMRESULT midiInAddBuffer(HMIDIIN handle, MIDIHDR* header, UINT headerSize);
MMRESULT midiInStart(HMIDIIN handle);
MMRESULT midiInStop(HMIDIIN handle);
MMRESULT midiInReset(HMIDIIN handle);
