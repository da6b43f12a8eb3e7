#!/usr/bin/env python3
"""Reads a MIDI file with mido and checks it against the SysEx file of the same chain.

Usage: check_midi_file.py MIDI_FILE SYSEX_FILE DELAY
Exits 0 when the MIDI file is a format-0 file with one track named PATCHWRIGHT, 384 ticks per
quarter note, and one SysEx event per message of the SysEx file, same bodies, each DELAY ticks
after the one before, closed by the end of track 1262 ticks later.
"""
import sys

import mido


def sysex_bodies(path):
    data = open(path, 'rb').read()
    bodies, start = [], None
    for i, b in enumerate(data):
        if b == 0xF0:
            start = i
        elif b == 0xF7 and start is not None:
            bodies.append(list(data[start + 1:i]))
            start = None
    return bodies


def main():
    midi_path, sysex_path, delay = sys.argv[1], sys.argv[2], int(sys.argv[3])
    problems = []
    midi = mido.MidiFile(midi_path)
    if midi.type != 0:
        problems.append(f'type {midi.type}')
    if midi.ticks_per_beat != 384:
        problems.append(f'ticks per beat {midi.ticks_per_beat}')
    if len(midi.tracks) != 1:
        problems.append(f'{len(midi.tracks)} tracks')
    track = midi.tracks[0]
    if track.name != 'PATCHWRIGHT':
        problems.append(f'track name {track.name!r}')
    events = [m for m in track if m.type == 'sysex']
    bodies = [list(m.data) for m in events]
    expected = sysex_bodies(sysex_path)
    if bodies != expected:
        problems.append(f'{len(bodies)} SysEx bodies differ from the {len(expected)} of the SysEx file')
    times = {m.time for m in events}
    if events and times != {delay}:
        problems.append(f'delta times {sorted(times)} instead of {delay}')
    end = track[-1]
    if end.type != 'end_of_track' or end.time != 1262:
        problems.append(f'last event {end}')
    if len(events) == 0:
        problems.append('no SysEx event')
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
