// One layout in all three forms, each written out by hand from the format's public description:
// the binary stream byte by byte, the tree it means, and its text form. Nested components, a
// prefixed record and every value type appear once at least.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classlib/streaming/component_tree.h"

namespace fixture {

// The bytes are built on the first call and shared by reference from then on. Lengths and type
// codes are told apart only by position: 0x07 is the length of "Caption" in one place and the type
// of an identifier in another. Multi-byte integers have the low byte first, so 0x2C 0x01 is
// 0x012C, or 300. A zero byte likewise depends on its place: it ends a list, a set, a property
// block or a child block, but is also the null value of Ref and the length of the empty Hint.
// Inserting or removing a byte shifts the later @ positions.
inline const std::vector<std::uint8_t>& LayoutBytes() {
  static const std::vector<std::uint8_t> bytes = {
      'T',  'P',  'F',  '0',                                                   // signature
      0x08, 'T',  'F',  'E',  'd',  'i',  't',  'o',  'r',                     // @4 root class "TFEditor"
      0x06, 'E',  'd',  'i',  't',  'o',  'r',                                 // @13 root name "Editor"
      0x04, 'L',  'e',  'f',  't',  0x02, 0x0A,                                // @20 Left = int8 10
      0x03, 'T',  'o',  'p',  0x03, 0x2C, 0x01,                                // @27 Top = int16 300
      0x03, 'T',  'a',  'g',  0x04, 0xA0, 0x86, 0x01, 0x00,                    // @34 Tag = int32 100000
      0x07, 'C',  'a',  'p',  't',  'i',  'o',  'n',                           // @43 Caption =
      0x06, 0x04, 'T',  'o',  'n',  'e',                                       //     string "Tone"
      0x05, 'C',  'o',  'l',  'o',  'r',                                       // @57 Color =
      0x07, 0x09, 'c',  'l',  'B',  't',  'n',  'F',  'a',  'c',  'e',         //  identifier clBtnFace
      0x0A, 'K',  'e',  'y',  'P',  'r',  'e',  'v',  'i',  'e',  'w',  0x09,  // @74 KeyPreview = true
      0x07, 'V',  'i',  's',  'i',  'b',  'l',  'e',  0x08,                    // @86 Visible = false
      0x05, 'S',  'c',  'a',  'l',  'e',                                       // @95 Scale =
      0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F,        // extended 1.0
      0x0A, 'F',  'o',  'n',  't',  '.',  'S',  't',  'y',  'l',  'e',         // @112 Font.Style =
      0x0B,                                                                    //     set:
      0x06, 'f',  's',  'B',  'o',  'l',  'd',                                 //       fsBold
      0x08, 'f',  's',  'I',  't',  'a',  'l',  'i',  'c',                     //       fsItalic
      0x00,                                                                    //       end of set
      0x03, 'R',  'e',  'f',  0x00,                                            // @141 Ref = null
      0x00,                                                                    // end of root properties
      0x08, 'T',  'M',  'Y',  'G',  'R',  'O',  'U',  'P',                     // @147 child class "TMYGROUP"
      0x05, 'G',  'r',  'o',  'u',  'p',                                       //      name "Group"
      0x05, 'W',  'i',  'd',  't',  'h',  0x02, 0xFE,                          //      Width = int8 -2
      0x0D, 'I',  't',  'e',  'm',  's',  '.',  'S',  't',  'r',  'i',  'n',  'g', 's',  // Items.Strings =
      0x01,                                                                              //      list:
      0x06, 0x01, 'a',                                                                   //        string "a"
      0x06, 0x01, 'b',                                                                   //        string "b"
      0x00,                                                                              //        end of list
      0x00,                                                             //      end of Group's properties
      0x07, 'T',  'M',  'Y',  'S',  'P',  'I',  'N',                    // @193 grandchild class "TMYSPIN"
      0x04, 'K',  'n',  'o',  'b',                                      //      name "Knob"
      0x0A, 'G',  'l',  'y',  'p',  'h',  '.',  'D',  'a',  't',  'a',  //  Glyph.Data =
      0x0A, 0x03, 0x00, 0x00, 0x00, 0x01, 0x02, 0xFF,                   //      binary, 3 bytes
      0x04, 'H',  'i',  'n',  't',  0x06, 0x00,                         //      Hint = empty string
      0x00,                                                             //      end of Knob's properties
      0x00,                                                             //      end of Knob's children
      0x00,                                                             //      end of Group's children
      0xF2, 0x02, 0x01,                                                 // @235 prefix: child position int8 1
      0x09, 'T',  'M',  'Y',  'L',  'A',  'B',  'E',  'L',  '2',        //      class "TMYLABEL2"
      0x06, 'L',  'a',  'b',  'e',  'l',  '1',                          //      name "Label1"
      0x07, 'O',  'f',  'f',  's',  'e',  't',  's',                    //      Offsets =
      0x01,                                                             //      list:
      0x02, 0x01,                                                       //        int8 1
      0x01,                                                             //        list:
      0x02, 0x02,                                                       //          int8 2
      0x03, 0x00, 0x01,                                                 //          int16 256
      0x00,                                                             //          end of inner list
      0x00,                                                             //        end of outer list
      0x00,                                                             //      end of Label1's properties
      0x00,                                                             //      end of Label1's children
      0x00,                                                             // end of root children
  };
  return bytes;
}

// The text has to match to the last space and newline, including the closing brackets that share a
// line with the last item. It shows no integer widths, but each integer in the layout uses the
// narrowest type that holds it (10 in int8, 300 in int16, 100000 in int32), so the widths can be
// recovered from the values. The [1] after Label1 is the child position from the record's prefix.
inline const std::string& LayoutText() {
  static const std::string text =
      "object Editor: TFEditor\n"
      "  Left = 10\n"
      "  Top = 300\n"
      "  Tag = 100000\n"
      "  Caption = 'Tone'\n"
      "  Color = clBtnFace\n"
      "  KeyPreview = True\n"
      "  Visible = False\n"
      "  Scale = 1.0\n"
      "  Font.Style = [fsBold, fsItalic]\n"
      "  Ref = nil\n"
      "  object Group: TMYGROUP\n"
      "    Width = -2\n"
      "    Items.Strings = (\n"
      "      'a'\n"
      "      'b')\n"
      "    object Knob: TMYSPIN\n"
      "      Glyph.Data = {\n"
      "        0102FF}\n"
      "      Hint = ''\n"
      "    end\n"
      "  end\n"
      "  object Label1: TMYLABEL2 [1]\n"
      "    Offsets = (\n"
      "      1\n"
      "      (\n"
      "        2\n"
      "        256))\n"
      "  end\n"
      "end\n";
  return text;
}

// The width is given by the caller and not derived from the value or checked against it, so the
// type must be the one that the byte stream uses.
inline PropertyValue Int(ValueType type, std::int32_t value) {
  PropertyValue v;
  v.type = type;
  v.integer = value;
  return v;
}

// Serves strings and identifiers alike: both keep their characters in the same field, and only the
// type tells 'Tone' from clBtnFace.
inline PropertyValue Text(ValueType type, std::string text) {
  PropertyValue v;
  v.type = type;
  v.text = std::move(text);
  return v;
}

// Enough on its own for values that consist of nothing but their type, such as True, False and
// Null. For extended, set and binary values it is a starting point whose payload the caller must
// fill in.
inline PropertyValue Plain(ValueType type) {
  PropertyValue v;
  v.type = type;
  return v;
}

// Items may be lists themselves, which is how the nested Offsets value is made.
inline PropertyValue List(std::vector<PropertyValue> items) {
  PropertyValue v;
  v.type = ValueType::List;
  v.list = std::move(items);
  return v;
}

// Leaves the offset at its default, so the tree describes content only and says nothing about
// where a property stood in the stream.
inline PropertyRecord Prop(std::string name, PropertyValue value) {
  PropertyRecord p;
  p.name = std::move(name);
  p.value = std::move(value);
  return p;
}

// Builds an ordinary record without a prefix. Offset, prefix and child position keep their
// defaults, and a record that needs them has to be completed afterwards.
inline ComponentRecord Record(std::string className, std::string name, std::vector<PropertyRecord> properties,
                              std::vector<ComponentRecord> children = {}) {
  ComponentRecord r;
  r.className = std::move(className);
  r.name = std::move(name);
  r.properties = std::move(properties);
  r.children = std::move(children);
  return r;
}

// Returns a new tree on each call, so a test may change its copy without affecting others. The
// tree is put together from the innermost record outwards, because a record is copied into its
// parent: a change to knob after group has been made would not show up in the result.
inline ComponentRecord LayoutTree() {
  PropertyValue scale = Plain(ValueType::Extended);
  // Same byte order as in the stream. The last two bytes give the exponent 0x3FFF, which is the
  // bias 16383 and so a power of zero; the mantissa's top byte 0x80 stands for 1, and the value is
  // 1.0.
  scale.extended = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F};
  PropertyValue style = Plain(ValueType::Set);
  style.set = {"fsBold", "fsItalic"};
  PropertyValue glyph = Plain(ValueType::Binary);
  glyph.binary = {0x01, 0x02, 0xFF};

  // The empty Hint is kept as a property with an empty string, matching the stream, where it is
  // written out and not left away.
  ComponentRecord knob =
      Record("TMYSPIN", "Knob", {Prop("Glyph.Data", glyph), Prop("Hint", Text(ValueType::String, ""))});
  ComponentRecord group =
      Record("TMYGROUP", "Group",
             {Prop("Width", Int(ValueType::Int8, -2)),
              Prop("Items.Strings", List({Text(ValueType::String, "a"), Text(ValueType::String, "b")}))},
             {knob});
  // The inner list holds an int8 and an int16 side by side, so items of one list need not share a
  // type. The bytes 0x00 0x01 of the second are 0x0100, or 256.
  ComponentRecord label = Record(
      "TMYLABEL2", "Label1",
      {Prop("Offsets",
            List({Int(ValueType::Int8, 1), List({Int(ValueType::Int8, 2), Int(ValueType::Int16, 256)})}))});
  // The prefix byte stands where another record has its class name length, and the position
  // follows it as a typed value, here 0x02 0x01 for int8 1. That agrees with the order of the
  // children, where Group is 0 and Label1 is 1. Both fields must be set before label is copied
  // into the root below.
  label.prefix = 0xF2;
  label.childPosition = Int(ValueType::Int8, 1);

  // Properties and children are listed in stream order, the order that both the bytes and the text
  // follow.
  return Record("TFEditor", "Editor",
                {Prop("Left", Int(ValueType::Int8, 10)), Prop("Top", Int(ValueType::Int16, 300)),
                 Prop("Tag", Int(ValueType::Int32, 100000)), Prop("Caption", Text(ValueType::String, "Tone")),
                 Prop("Color", Text(ValueType::Ident, "clBtnFace")),
                 Prop("KeyPreview", Plain(ValueType::True)), Prop("Visible", Plain(ValueType::False)),
                 Prop("Scale", scale), Prop("Font.Style", style), Prop("Ref", Plain(ValueType::Null))},
                {group, label});
}

}  // namespace fixture
