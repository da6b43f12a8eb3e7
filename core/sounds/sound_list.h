// The operations on sound lists.
#pragma once

#include <cstdint>

#include "core/sounds/SoundNode.h"

class TSET;

// TSET.SoundsPerBank nodes (at least one), all marked empty. Unless the type is a library type,
// each node holds zero-filled sound data named "INITIAL DATA".
SoundList NewSoundList(const TSET& bankType);

// Node N counting from 0; N of 0 or below gives the first node. Past the end, or on no list:
// nullptr, which callers must handle.
SoundNode* SoundAt(const SoundList& list, std::int32_t n);
SoundNode* SoundAt(SoundNode* first, std::int32_t n);

// Nodes that hold a sound (not empty, with data), from the first up to, not including, Node; the
// whole list when Node is nullptr or not in the list.
std::int32_t CountFilledSounds(const SoundNode* first, const SoundNode* node);

// Number of nodes in the list.
std::int32_t CountSounds(const SoundNode* first);

// Releases the list and clears the reference.
void FreeSoundList(SoundList& list);

// The last node; nullptr on no list.
SoundNode* LastSound(SoundNode* first);
