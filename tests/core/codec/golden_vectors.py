#!/usr/bin/env python3
"""Golden vectors for the sound-data codec, written from the public descriptions of the ways
instruments carry 8-bit data in 7-bit SysEx payloads, independently of the C++ code:

  * ASCII hex: binascii.hexlify, upper case; low-digit-first swaps the two characters.
  * Nibbles: a byte as two 4-bit bytes, high nibble first or low nibble first.
  * Low 7 bits and top bit as two bytes, in either order.
  * Packed MS bit (DSI/Sequential, Korg): groups of up to 7 bytes with one byte holding their
    top bits (bit j for byte j of the group), before the group or after it.
  * The continuous 7-bit stream: the data as one big integer, read out 7 bits at a time from the
    top and padded with zero bits at the end; per sound of a bank when asked.
  * The used-bits stream: each byte's lowest B bits, least or most significant first, joined into
    one bit string and cut into 4-bit payload bytes.

Usage: golden_vectors.py [OUTPUT]   (writes to standard output without OUTPUT)
"""
import binascii
import random
import sys

SIZES = [0, 1, 2, 6, 7, 8, 9, 13, 14, 15, 16, 31, 64, 255]


def hex_high_first(data):
    return binascii.hexlify(bytes(data)).upper()


def hex_low_first(data):
    text = hex_high_first(data)
    return b"".join(text[i + 1:i + 2] + text[i:i + 1] for i in range(0, len(text), 2))


def nibbles(data, high_first):
    out = []
    for d in data:
        pair = [d // 16, d % 16]
        out += pair if high_first else pair[::-1]
    return bytes(out)


def low_and_top(data, low_first):
    out = []
    for d in data:
        pair = [d % 128, d // 128]
        out += pair if low_first else pair[::-1]
    return bytes(out)


def packed_ms_bit(data, top_first):
    out = []
    for start in range(0, len(data), 7):
        group = data[start:start + 7]
        top = sum((d >> 7) << j for j, d in enumerate(group))
        body = [d & 0x7F for d in group]
        out += [top] + body if top_first else body + [top]
    return bytes(out)


def seven_bit_stream(data):
    if not data:
        return b""
    count = (8 * len(data) + 6) // 7
    value = int.from_bytes(bytes(data), "big") << (7 * count - 8 * len(data))
    return bytes((value >> (7 * (count - 1 - i))) & 0x7F for i in range(count))


def seven_bit_stream_per_sound(data, sounds):
    part = len(data) // sounds
    packed_part = part + (part + 6) // 7 if part else 1
    out = b""
    for j in range(sounds):
        piece = seven_bit_stream(data[j * part:(j + 1) * part])
        out += piece + bytes(packed_part - len(piece))
    return out


def used_bits_stream(data, bits, lsb_first):
    stream = ""
    for k, d in enumerate(data):
        b = bits[k % len(bits)]
        field = format(d & ((1 << b) - 1), "0%db" % b)  # most significant first
        stream += field[::-1] if lsb_first else field
    stream += "0" * (-len(stream) % 4)
    if not stream:
        stream = "0000"
    chunks = [stream[i:i + 4] for i in range(0, len(stream), 4)]
    return bytes(int(c[::-1] if lsb_first else c, 2) for c in chunks)


def vectors():
    rng = random.Random(20240611)
    bits = [7, 8, 1, 4, 5, 2, 3, 6, 8, 7]
    for size in SIZES:
        data = bytes(rng.randrange(256) for _ in range(size))
        limited = bytes(d & ((1 << bits[k % len(bits)]) - 1) for k, d in enumerate(data))
        yield 1, 1, [], data, data
        yield 2, 1, [], data, hex_high_first(data)
        yield 3, 1, [], data, hex_low_first(data)
        yield 4, 1, bits, limited, used_bits_stream(limited, bits, True)
        yield 5, 1, bits, limited, used_bits_stream(limited, bits, False)
        yield 6, 1, [], data, low_and_top(data, True)
        yield 7, 1, [], data, low_and_top(data, False)
        yield 8, 1, [], data, packed_ms_bit(data, True)
        yield 9, 1, [], data, packed_ms_bit(data, False)
        yield 10, 1, [], data, seven_bit_stream(data)
        yield 11, 1, [], data, nibbles(data, True)
        yield 13, 1, [], data, nibbles(data, True)
        yield 14, 1, [], data, nibbles(data, False)
        for sounds in (1, 4):
            whole = data[:len(data) // sounds * sounds]
            yield 12, sounds, [], whole, seven_bit_stream_per_sound(whole, sounds)


def text_of(block):
    return block.hex().upper() if block else "-"


def main():
    lines = ["# format sounds-per-bank bit-counts data payload (hex; - for none). Made by golden_vectors.py"]
    for fmt, sounds, bits, data, payload in vectors():
        bit_text = ",".join(map(str, bits)) if bits else "-"
        lines.append("%d %d %s %s %s" % (fmt, sounds, bit_text, text_of(data), text_of(payload)))
    text = "\n".join(lines) + "\n"
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
