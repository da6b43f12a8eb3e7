// Walking over the slots of a refused record, so a snapshot can go on with the next record.
#pragma once

class TSET;
class TStream;
struct BankRecordHeader;

// Moves the stream past the slot entries that follow Header. RecordType is the record's bank type
// when it is still known (its stored sizes may differ from today's). False, with the stream
// somewhere inside the record, when a slot's length cannot be known: a type that no longer exists,
// or a record that ends early.
bool SkipRecordSlots(TStream& stream, const BankRecordHeader& header, const TSET* recordType);
