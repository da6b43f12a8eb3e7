// Moving sounds between banks: copy, swap and append. A sound landing in a bank that is no
// library ends with a block of the bank type's size (its first bytes, zeros after), so nothing
// reads or writes past a block; in a library a sound keeps its own type and block.
#pragma once

class TSET;
struct SoundNode;

// Copies Source over Target of a bank of type TargetBank.
void CopySound(const SoundNode& source, const TSET& targetBank, SoundNode& target);
// Exchanges the two sounds (blocks, names, empty flags); each side then takes its bank's type,
// or the sound's own in a library, and a side in a bank that is no library is fitted to its size.
void SwapSounds(SoundNode& source, const TSET& sourceBank, SoundNode& target, const TSET& targetBank);
// Moves the sounds of Source into the empty slots of the bank's List, in order; a source left
// over keeps its sound. Gives the number of sounds moved.
int AppendSounds(SoundNode* list, const TSET& bankType, SoundNode* source);
