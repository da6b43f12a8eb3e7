#!/usr/bin/env python3
"""Writes the seed corpus: small bank-type files laid out here by hand, valid and damaged."""
import pathlib
import struct

HERE = pathlib.Path(__file__).parent / "corpus"


def text(s):
    b = s.encode("latin-1")
    return bytes([len(b)]) + b


def record(version, name):
    dev = version in ("Patchwright 1.2.", "Patchwright 1.3.0")
    out = text(name) + text("") + struct.pack("<HIHBB", 8, 4, 1, 3, 0) + struct.pack("<i", 0x80)
    out += bytes([5]) + b"Arial" + bytes(26) + struct.pack("<BhBB", 0, -11, 0, 0)
    out += struct.pack("<i", 0xC0C0C0) + bytes([4, 2, 1, 1, 0, 0]) + text("SYX")
    out += text("F043") + text("") + text("F043dd") + text("") + text("")
    out += bytes([1, 3, 1, 0, 0, 0]) + struct.pack("<ii", 0, 4) + struct.pack("<8i", 4, 0, 0, 0, 0, 0, 0, 0)
    out += bytes([0, 0]) + text("*** Icon03") + bytes([0]) + text("") + text("") + text("")
    out += struct.pack("<iBB", 0, 1, 0) + bytes([32, 65, 97, 48, 49, 45]) + struct.pack("<hhBhBB", 0, 0, 0, 10, 0, 0)
    out += text("C:\\SYNTH") + text("") + text("") + text("") + bytes([0]) + text("") + text("")
    if dev:
        out += struct.pack("<hBBBh", -1, 0, 0, 1, 0)
    if version == "Patchwright 1.3.0":
        out += bytes(10)
    out += struct.pack("<H", 4) + b"".join(text("p") + struct.pack("<hhhB", 0, 127, 0, 7) for _ in range(4))
    out += struct.pack("<H", 1) + struct.pack("<H", 1) + b"v" + struct.pack("<iBBiBB", 0, 4, 0, 1, 3, 0)
    if version != "Patchwright 1.0":
        out += struct.pack("<iBB", -1, 0, 0)
    out += struct.pack("<iii", 0, 0, 127)
    layout = b"TPF0" + text("TFEditor") + text("Edit") + text("Caption") + b"\x06" + text("Edit")
    layout += b"\x00" + text("TMYLABEL2") + text("L1") + text("Left") + b"\x02\x05" + b"\x00\x00" + b"\x00"
    out += struct.pack("<H", 1) + layout
    out += struct.pack("<H", 1) + text("Raw SysEx File") + bytes([0, 1]) + struct.pack("<iii", 0, 0, 0)
    out += bytes(5) + text("SYX") + struct.pack("<i", 0) + text("")
    if version != "Patchwright 1.0":
        out += bytes([0, 0, 0, 0])
    return out


def file(version, names):
    return text(version) + struct.pack("<H", len(names)) + b"".join(record(version, n) for n in names)


def main():
    HERE.mkdir(exist_ok=True)
    valid = file("Patchwright 1.3.0", ["Synth B", "Synth A"])
    seeds = {
        "valid_130.ini": valid,
        "valid_10.ini": file("Patchwright 1.0", ["Old"]),
        "valid_12dot.ini": file("Patchwright 1.2.", ["Mid"]),
        "truncated.ini": valid[: len(valid) * 2 // 3],
        "count_too_big.ini": valid[:18] + struct.pack("<H", 3) + valid[20:],
        "bad_layout.ini": valid.replace(b"TPF0", b"TPF1", 1),
        "empty.ini": b"",
    }
    for name, data in seeds.items():
        (HERE / name).write_bytes(data)


if __name__ == "__main__":
    main()
