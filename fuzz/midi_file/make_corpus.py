#!/usr/bin/env python3
"""Writes the seed corpus: small MIDI files laid out here by hand, valid and damaged."""
import pathlib
import struct

HERE = pathlib.Path(__file__).parent / "corpus"


def header(fmt, tracks, division):
    return b"MThd" + struct.pack(">IHHH", 6, fmt, tracks, division)


def track(events):
    return b"MTrk" + struct.pack(">I", len(events)) + events


END = bytes([0x00, 0xFF, 0x2F, 0x00])
NOTES = bytes([0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00, 0x00, 0xC1, 0x05, 0x10, 0xE2, 0x00, 0x40])
SYSEX = bytes([0x00, 0xF0, 0x05, 0x41, 0x10, 0x42, 0x12, 0xF7, 0x83, 0x60, 0xF7, 0x02, 0x01, 0xF7])
TEMPO = bytes([0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x01, 0x02, 0x68, 0x69])

SEEDS = {
    "format0_notes": header(0, 1, 384) + track(NOTES + END),
    "format0_sysex_tempo": header(0, 1, 96) + track(TEMPO + SYSEX + END),
    "format1_three_tracks": header(1, 3, 480) + track(TEMPO + END) + track(NOTES + END) + track(SYSEX + END),
    "alien_chunk": header(0, 1, 384) + b"XFIH" + struct.pack(">I", 2) + b"ab" + track(NOTES + END),
    "long_header": b"MThd" + struct.pack(">IHHHH", 8, 0, 1, 384, 0) + track(END),
    "no_end_of_track": header(0, 1, 384) + track(NOTES),
    "chunk_past_end": header(0, 1, 384) + b"MTrk" + struct.pack(">I", 100) + NOTES,
    "five_byte_delta": header(0, 1, 384) + track(bytes([0xFF, 0xFF, 0xFF, 0xFF, 0x00]) + END),
    "smpte": header(0, 1, 0xE728) + track(END),
    "format2": header(2, 1, 96) + track(END),
    "empty_escape": header(0, 1, 96) + track(bytes([0x00, 0xF7, 0x00, 0x00, 0xE1, 0x05, 0x41]) + END),
    "huge_deltas": header(0, 1, 1) + track(bytes([0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF]) * 4 + END),
}


def main():
    HERE.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (HERE / name).write_bytes(data)


if __name__ == "__main__":
    main()
