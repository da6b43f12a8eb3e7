#!/usr/bin/env python3
"""Writes the seed corpus of the component-stream fuzzer: a few valid layouts in the binary and
the text form, and a few damaged ones. Run from this folder; the files are committed."""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def pstr(text):
    data = text.encode("cp1252")
    return bytes([len(data)]) + data


def prop(name, value):
    return pstr(name) + value


def record(cls, name, props=b"", children=b"", prefix=b""):
    return prefix + pstr(cls) + pstr(name) + props + b"\0" + children + b"\0"


INT8 = lambda v: b"\x02" + struct.pack("<b", v)
INT16 = lambda v: b"\x03" + struct.pack("<h", v)
INT32 = lambda v: b"\x04" + struct.pack("<i", v)
STRING = lambda s: b"\x06" + pstr(s)
IDENT = lambda s: b"\x07" + pstr(s)
EXT_ONE = b"\x05" + bytes([0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F])
BINARY = lambda b: b"\x0a" + struct.pack("<I", len(b)) + b
SET = lambda *m: b"\x0b" + b"".join(pstr(x) for x in m) + b"\0"
LIST = lambda *v: b"\x01" + b"".join(v) + b"\0"

knob = record("TMYSPIN", "Knob", prop("Glyph.Data", BINARY(bytes(range(40)))) + prop("Hint", STRING("")))
group = record("TMYGROUP", "Group", prop("Width", INT8(-2)) + prop("Items.Strings", LIST(STRING("a"), STRING("b"))), knob)
label = record("TMYLABEL2", "Label1", prop("Offsets", LIST(INT8(1), LIST(INT8(2), INT16(256)))), prefix=b"\xf2\x02\x01")
root_props = (prop("Left", INT8(10)) + prop("Top", INT16(300)) + prop("Tag", INT32(100000)) +
              prop("Caption", STRING("Tone")) + prop("Color", IDENT("clBtnFace")) + prop("KeyPreview", b"\x09") +
              prop("Visible", b"\x08") + prop("Scale", EXT_ONE) + prop("Font.Style", SET("fsBold", "fsItalic")))
layout = b"TPF0" + record("TFEditor", "Editor", root_props, group + label)
minimal = b"TPF0" + record("TFEditor", "")

TEXT = b"""object Editor: TFEditor
  Left = 10
  Caption = 'a''b'#13'c'
  Scale = 2.5E-3
  Font.Style = [fsBold]
  object Group: TMYGROUP [2]
    Items.Strings = (
      'a'
      ( 1 $FF -70000 ))
    Glyph.Data = {
      0102FF}
  end
end
"""

seeds = {
    "valid_layout.bin": layout,
    "valid_minimal.bin": minimal,
    "valid_followed_by_data.bin": layout + b"\x01\x00more",
    "valid_text.txt": TEXT,
    "broken_signature.bin": b"TPF1" + layout[4:],
    "broken_value_type.bin": layout[:31] + b"\x0c" + layout[32:],
    "broken_binary_length.bin": b"TPF0" + record("T", "n", prop("B", b"\x0a\xff\xff\xff\x7f\x00")),
    "broken_truncated.bin": layout[: len(layout) // 2],
    "broken_deep.bin": b"TPF0" + b"\x01C\x00\x00" * 70 + b"\x00" * 70,
    "broken_text.txt": TEXT.replace(b"end\nend", b"end\n"),
}

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
