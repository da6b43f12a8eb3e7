#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_import_sounds: eight control bytes (options, bank type, header
size, gap, trailer skip, input, sound size, sounds per bank), then the data. The data are pieces
of the real dumps in the shared fixtures and small hand-made messages."""
import os
import sys

STRIP, DECODE, LENGTH, SIGN, EVEN, ODD, RAW, COLLAPSE = 1, 2, 4, 8, 16, 32, 64, 128
FILE, CONFIRM = 0x80, 0x40

here = os.path.dirname(os.path.abspath(__file__))
fixtures = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "..", "shared", "fixtures", "sysex")


def fixture(name, limit=None):
    with open(os.path.join(fixtures, name), "rb") as f:
        data = f.read()
    return data[:limit] if limit else data


def seed(name, controls, data):
    with open(os.path.join(here, "corpus", name), "wb") as f:
        f.write(bytes(controls) + data)


os.makedirs(os.path.join(here, "corpus"), exist_ok=True)
small = bytes.fromhex("F07D05010203 04F7 F07D0505060708F7".replace(" ", ""))
seed("prophet-strip-decode", [STRIP | DECODE, 0, 0, 0, 0, 0, 0, 0], fixture("dsi-prophet08-programs.syx", 446 * 8))
seed("prophet-raw-file", [STRIP | DECODE | RAW, 0, 0, 0, 0, FILE | 0x3F, 0, 0], fixture("dsi-prophet08-programs.syx", 446 * 4))
seed("m1-strip-decode", [STRIP | DECODE, 1, 0, 0, 0, FILE | CONFIRM | 0x3F, 0, 0], fixture("korg-m1-programs.syx"))
seed("dx7-strip", [STRIP, 2, 0, 0, 0, 0, 0, 0], fixture("yamaha-dx7-rom2b.syx"))
seed("dx7-header", [0, 2, 6, 0, 0, FILE, 0, 0], fixture("yamaha-dx7-rom2b.syx"))
seed("d50-raw", [STRIP | RAW, 3, 0, 0, 0, 0, 0, 0], fixture("roland-d50-testbank.syx", 74 * 14))
seed("jx8p-gap", [STRIP, 4, 0, 3, 0, FILE, 0, 0], fixture("roland-jx8p-bank.syx"))
seed("dw8000-raw", [STRIP | RAW | COLLAPSE, 5, 0, 0, 0, 0, 0, 0], fixture("korg-dw8000-bank-a.syx"))
seed("small-decode-even", [STRIP | DECODE | EVEN, 6 + 7, 0, 0, 1, 0, 4, 2], small)
seed("small-odd-sign", [ODD | SIGN | DECODE, 6 + 14 + 5, 1, 1, 0, FILE | 1, 3, 2], small)
seed("small-length", [STRIP | LENGTH | DECODE, 6 + 28 + 11, 0, 0, 0, 0, 2, 3], bytes.fromhex("F0068101F7F0 8106 7D 0102 03F7"))
seed("small-negative", [STRIP, 6, 0xFE, 0xFF, 0x80, 0, 4, 2], small)
seed("small-checksums", [STRIP | DECODE, 6 + 56 + 1, 0, 0, 0, 0, 3, 4], small * 3)
