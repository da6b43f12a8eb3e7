#!/usr/bin/env python3
"""Writes the seed corpus: bank records, a library and snapshots laid out here by hand from the
record layout, valid and damaged. The bank types are the fuzz target's Synth8, Stored4 and MyLib."""
import pathlib
import struct

HERE = pathlib.Path(__file__).parent / "corpus"


def field(text, size):
    b = text.encode("latin-1")
    return bytes([len(b)]) + b + bytes(size - 1 - len(b))


def header(file_name, type_name, bank_name, size, per_bank, modified=0, names=1, left=0, top=0, mini=0):
    return (field(file_name, 256) + bytes([modified, names]) + field(type_name, 26) + field(bank_name, 21)
            + struct.pack("<hhB", left, top, mini) + struct.pack("<ii", size, per_bank))


def empty():
    return bytes(26)


def synth8(data):
    return field("Synth8", 26) + data


def stored4(data, name):
    n = name.encode("latin-1")
    return field("Stored4", 26) + data + n + bytes(17 - len(n))


SYNTH_BANK = header("/b/synth.bnk", "Synth8", "Synth", 8, 2, modified=1, left=10, top=20) + synth8(b"LEAD\x01\x02\x03\x04") + empty()
STORED_BANK = (header("", "Stored4", "Stored", 4, 3, names=0, left=-5, top=300, mini=1)
               + stored4(b"\xde\xad\xbe\xef", "Pad One") + empty() + stored4(b"\x01\x02\x03\x04", "ABCDEFGHIJKLMNOP"))
LIBRARY = (header("/l/lib.lib", "MyLib", "Libr", 0, 3) + synth8(b"BASS\xaa\xbb\xcc\xdd")
           + stored4(b"\x11\x22\x33\x44", "Strings") + empty())
SIZE_CHANGED = header("", "Synth8", "Old", 9, 2) + synth8(b"LEAD\x01\x02\x03\x04\x05") + empty()
UNKNOWN_TYPE = header("", "Synth9", "Gone", 8, 2) + field("Synth9", 26) + bytes(8) + empty()

SEEDS = {
    "synth_bank.bnk": SYNTH_BANK,
    "stored_bank.bnk": STORED_BANK,
    "library.lib": LIBRARY,
    "size_changed.bnk": SIZE_CHANGED,
    "unknown_type.bnk": UNKNOWN_TYPE,
    "cut_in_slot.bnk": STORED_BANK[:340],
    "long_lengths.bnk": SYNTH_BANK[:258] + b"\xff" + SYNTH_BANK[259:284] + b"\xff" + SYNTH_BANK[285:],
    "name_unterminated.bnk": STORED_BANK[:-17] + b"QRSTUVWXYZabcdefg",
    "snapshot_three.snp": bytes([3]) + SYNTH_BANK + STORED_BANK + LIBRARY,
    "snapshot_resumes.snp": bytes([3]) + SYNTH_BANK + SIZE_CHANGED + LIBRARY,
    "snapshot_stops.snp": bytes([3]) + SYNTH_BANK + UNKNOWN_TYPE + LIBRARY,
    "snapshot_nine.snp": bytes([9]) + SYNTH_BANK * 9,
    "snapshot_empty.snp": bytes([0]),
}

if __name__ == "__main__":
    HERE.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (HERE / name).write_bytes(data)
