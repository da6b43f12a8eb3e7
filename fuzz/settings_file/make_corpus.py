#!/usr/bin/env python3
"""Writes the seed files of the settings-file fuzzer, laid out by hand from the field table."""
import pathlib
import struct

here = pathlib.Path(__file__).parent / "corpus"
here.mkdir(exist_ok=True)


def settings(version, events=(), tail=True, language=b"E", snapshot=b""):
    out = bytes([len(version)]) + version
    out += bytes([2, 1]) + bytes(11)
    out += struct.pack("<hh", 120, -4) + language
    out += bytes([len(snapshot)]) + snapshot + bytes(255 - len(snapshot))
    out += bytes([1, len(events)])
    for time, status, d1, d2 in events:
        out += struct.pack("<IBBBB", time, status, d1, d2, 0)
    if tail:
        out += struct.pack("<hh", 30, 400) + bytes([6]) + b"DW8000" + bytes([1, 0, 1])
    return out


notes = [(0, 0x90, 60, 100), (500, 0x80, 60, 0), (500, 0x90, 64, 90), (900, 0x80, 64, 0)]
full = settings(b"Patchwright 1.3.0", notes, snapshot=b"/home/me/all.snp", language=b"F")
seeds = {
    "empty.ini": b"",
    "current.ini": full,
    "v12_dot.ini": settings(b"Patchwright 1.2.", notes),
    "v12_no_dot.ini": settings(b"Patchwright 1.2", notes, tail=False),
    "cut_in_sequence.ini": full[:300],
    "count_too_big.ini": settings(b"Patchwright 1.3.0", tail=False)[:-1] + bytes([200]),
}
for name, data in seeds.items():
    (here / name).write_bytes(data)
