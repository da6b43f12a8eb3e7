#!/usr/bin/env python3
"""Seeds for the picture-data fuzzer: the program's own resources, raw and as stored Data values."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, '..', '..', 'resources', 'graphics')


def read(name):
    with open(os.path.join(RESOURCES, name), 'rb') as f:
        return f.read()


def short_string(text):
    return bytes([len(text)]) + text.encode('ascii')


def main():
    bmp, ico = read('SpinUp.bmp'), read('Icon00.ico')
    seeds = {
        'spin_up.bmp': bmp,
        'icon.ico': ico,
        'picture_bitmap.bin': short_string('TBitmap') + struct.pack('<I', len(bmp)) + bmp,
        'picture_icon.bin': short_string('TIcon') + ico,
        'picture_truncated.bin': short_string('TBitmap') + struct.pack('<I', len(bmp)) + bmp[:40],
        'picture_unknown.bin': short_string('TJpegImage') + b'\x00' * 8,
    }
    for name, data in seeds.items():
        with open(os.path.join(HERE, 'corpus', name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
