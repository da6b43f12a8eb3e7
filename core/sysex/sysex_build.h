// Builds the SysEx messages of a bank or of one sound from a bank type's template, cut by the
// bank type's dump mode:
//   0 one message with the whole bank, 1 one message per sound, 2 per sound one message per
//   split group, 3 the whole bank as one stream cut into split-group messages.
// Every header and trailer is converted to bytes while the chain is built, so a bad template
// raises EConvertError before anything is sent or written.
#pragma once

#include <cstdint>
#include <string>

#include "core/sysex/SysExMessage.h"

class TSET;
struct SoundNode;

// The messages of a whole bank. List nullptr builds them without sound data (requests, expected
// headers): each message still has the data size the real dump would have. The four flags ask
// for the bank type's preamble, before-sound and after-sound (modes 1 and 2 only) and trailer
// messages. A dump mode outside 0..3 gives no chain.
MessageChain BuildBankDump(const TSET& bankType, const SoundNode* list, const std::string& templ,
                           bool withPreamble, bool withBeforeSound, bool withAfterSound, bool withTrailer);

// The messages of one sound (nullptr: an empty slot), addresses from TSET.SingleStartAddress,
// Number filling 'n'; no extra messages.
MessageChain BuildSoundDump(const TSET& bankType, const SoundNode* node, const std::string& templ,
                            std::int32_t number);

// The per-sound checksum byte that follows a sound in the bank data of modes 0 and 3.
std::uint8_t PerSoundChecksumByte(const TSET& bankType, const std::uint8_t* sound, std::size_t size);
// True when the bank data of modes 0 and 3 carries a per-sound checksum after each sound.
bool HasPerSoundChecksum(const TSET& bankType);
