// The bank types of the receive tests (data/receive-test-types.pwbt, compiled by the build) and
// the shipped ones, found by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/banktype/TSLIST.h"
#include "tests/support/sysex_fixtures/sysex_fixtures.h"

class TSET;
using Bytes = std::vector<std::uint8_t>;

// Loads both files once; a missing one fails the test that asks for a type of it.
const TSET& ReceiveTestType(const std::string& name);
const TSET& ShippedType(const std::string& name);

// Bytes of hex digit pairs ("F0 7D 30" or "F07D30").
Bytes HexBytes(const std::string& text);
