#!/bin/sh
# The callback library's dynamic symbols that it defines itself are PW_MIDI_HANDLER alone, and
# the program needs the library at load time.
# usage: check_exports.sh path/to/libpwhook.so path/to/pwapp
set -u
lib=$1
app=$2
own=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sort -u)
if [ "$own" != "PW_MIDI_HANDLER" ]; then
  echo "libpwhook.so defines other dynamic symbols than PW_MIDI_HANDLER:"
  echo "$own"
  exit 1
fi
if ! readelf -d "$app" | grep -q 'NEEDED.*\[libpwhook\.so\]'; then
  echo "pwapp does not have libpwhook.so as NEEDED:"
  readelf -d "$app" | grep NEEDED
  exit 1
fi
if ! nm -D --undefined-only "$app" | grep -q ' PW_MIDI_HANDLER$'; then
  echo "pwapp does not import PW_MIDI_HANDLER"
  exit 1
fi
echo "ok"
