// Writing a generic tree as the class library's binary component stream ("TPF0").
#pragma once

#include <cstdint>
#include <vector>

#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_tree.h"

// The stream bytes of Root: every value keeps the type stored in the tree (an Int16 stays 16-bit),
// so a tree read from a stream gives back exactly its bytes. A tree that the format cannot carry
// (a name or string over 255 characters, an integer outside its stored type, an empty set member
// or a null inside a list, which would end them early) raises EWriteError.
std::vector<std::uint8_t> ComponentStreamBytes(const ComponentRecord& root);
void WriteComponentStream(TStream& stream, const ComponentRecord& root);

// The smallest of Int8, Int16 and Int32 that holds Value, as the class library's writer chooses.
ValueType SmallestIntegerType(std::int32_t value);
PropertyValue SmallestIntegerValue(std::int32_t value);
