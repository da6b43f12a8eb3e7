#!/usr/bin/env python3
"""Writes the seed corpus: a type-choice byte followed by dump-like data."""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus')

SEEDS = {
    'dx7_bank': bytes([0x00]) + bytes.fromhex('F0430009 2000') + bytes(16) + bytes.fromhex('00F7'),
    'roland_dt1': bytes([0x01]) + bytes.fromhex('F04110161203020 07F6407017F11F7'.replace(' ', '')),
    'dw8000_pair': bytes([0x02]) + bytes.fromhex('F04230034000011F020103F7F042300311 00F7'.replace(' ', '')),
    'prophet_two': bytes([0x03]) + bytes.fromhex('F00123020000010203F7F00123020001040506F7'),
    'nibbles_checksums': bytes([0x0C]) + bytes.fromhex('F0410014120000000C010203040506070809F7'),
    'midi_file_lengths': bytes([0x05]) + bytes.fromhex('F08105440000000102F7F00744000001F7'),
    'doubled_f0': bytes([0x11]) + bytes.fromhex('F000F04300092000F0F0F7'),
    'empty_after_choice': bytes([0x07]),
    'truncated_header': bytes([0x01]) + bytes.fromhex('F04110'),
}

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)
