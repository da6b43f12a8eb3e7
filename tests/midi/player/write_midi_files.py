#!/usr/bin/env python3
"""Writes the player's test files into a folder, each NAME.mid with NAME.expected beside it.

The files are written by mido, and the expected events are what mido itself reads back: each line
the time in microseconds from the start, then the bytes that go out in hex; a last line "end" and
the time the file ends. One file is laid out by hand, because mido writes no F7 escape events.
"""
import pathlib
import struct
import sys

import mido

OUT = pathlib.Path(sys.argv[1])


def expected_by_mido(path):
    lines, now = [], 0.0
    for msg in mido.MidiFile(path):
        now += msg.time
        if not msg.is_meta:
            lines.append("%d %s" % (round(now * 1e6), msg.hex().replace(" ", "")))
    lines.append("end %d" % round(now * 1e6))
    return lines


def save(name, midi_file, expected=None):
    path = OUT / (name + ".mid")
    midi_file.save(path)
    (OUT / (name + ".expected")).write_text("\n".join(expected or expected_by_mido(path)) + "\n")


def format0():
    """One track: running status (mido repeats no status byte), every channel-message kind, a
    SysEx, meta events to skip and a tempo change halfway."""
    f = mido.MidiFile(type=0, ticks_per_beat=384)
    t = mido.MidiTrack()
    f.tracks.append(t)
    t.append(mido.MetaMessage("track_name", name="PLAYER", time=0))
    t.append(mido.Message("program_change", channel=2, program=5, time=0))
    t.append(mido.Message("note_on", channel=0, note=60, velocity=100, time=96))
    t.append(mido.Message("note_on", channel=0, note=64, velocity=90, time=0))
    t.append(mido.Message("note_on", channel=0, note=60, velocity=0, time=384))
    t.append(mido.MetaMessage("text", text="halfway", time=0))
    t.append(mido.MetaMessage("set_tempo", tempo=250000, time=0))
    t.append(mido.Message("sysex", data=[0x41, 0x10, 0x42, 0x12, 0x01, 0x02], time=192))
    t.append(mido.Message("control_change", channel=15, control=7, value=127, time=48))
    t.append(mido.Message("aftertouch", channel=15, value=33, time=48))
    t.append(mido.Message("pitchwheel", channel=15, pitch=-8192, time=1))
    t.append(mido.Message("note_off", channel=0, note=64, velocity=64, time=383))
    t.append(mido.MetaMessage("end_of_track", time=384))
    save("format0", f)


def format1():
    """A tempo track and two tracks whose events meet at the same ticks."""
    f = mido.MidiFile(type=1, ticks_per_beat=96)
    tempo = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=600000, time=0),
                            mido.MetaMessage("set_tempo", tempo=400000, time=192)])
    one = mido.MidiTrack([mido.Message("sysex", data=[0x7E, 0x7F, 0x09, 0x01], time=0),
                          mido.Message("note_on", channel=0, note=48, velocity=80, time=96),
                          mido.Message("note_on", channel=0, note=48, velocity=0, time=192)])
    two = mido.MidiTrack([mido.Message("note_on", channel=9, note=36, velocity=127, time=96),
                          mido.Message("note_on", channel=9, note=38, velocity=127, time=192),
                          mido.MetaMessage("end_of_track", time=96)])
    f.tracks += [tempo, one, two]
    save("format1", f)


def escapes():
    """A SysEx sent in two parts (F0 without its F7, then an F7 event with the rest) and an F7
    escape holding a short message, by hand: 480 ticks per quarter, 500,000 us per quarter."""
    def vlq(v):
        out = [v & 0x7F]
        v >>= 7
        while v:
            out.insert(0, 0x80 | (v & 0x7F))
            v >>= 7
        return bytes(out)

    track = (vlq(0) + bytes([0xF0, 3, 0x43, 0x10, 0x01])
             + vlq(240) + bytes([0xF7, 3, 0x02, 0x03, 0xF7])
             + vlq(960) + bytes([0xF7, 3, 0x90, 0x3C, 0x40])
             + vlq(480) + bytes([0xFF, 0x2F, 0x00]))
    data = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + track
    (OUT / "escapes.mid").write_bytes(data)
    (OUT / "escapes.expected").write_text("0 F0431001\n250000 0203F7\n1250000 903C40\nend 1750000\n")


format0()
format1()
escapes()
