// What the quadratic mixture may read and write. The mixture window keeps plain pointers to the
// edited sound and its sources; before each use they are found again among the sounds alive now,
// so a bank closed, or a list replaced, while the window is open is never read.
#pragma once

#include <optional>
#include <vector>

#include "core/banks/bank_editors.h"
#include "edition/tools/mixture_rules.h"

class BankWindow;
struct SoundNode;

struct MixtureTarget {
  BankWindow* Bank = nullptr;
  SoundNode* Sound = nullptr;
};

// The edited sound and its bank, when the bank is open (in the bank-window table) and the sound is
// one of its list's sounds, not empty, with data and a bank type; nullopt otherwise.
std::optional<MixtureTarget> LiveMixtureTarget(BankWindow* bank, SoundNode* sound);

// The sounds the mixture's four lists offer, in bank order under their names: the target bank's
// filled sounds (no library sound) of the edited sound's type and data size, the edited one too.
std::vector<SoundChoice> MixtureSources(const MixtureTarget& target);

// Whether Source is one of those sounds now.
bool IsLiveSource(const MixtureTarget& target, const SoundNode* source);

struct MixtureNodes {
  const SoundNode* Right = nullptr;
  const SoundNode* Left = nullptr;
  const SoundNode* Top = nullptr;
  const SoundNode* Bottom = nullptr;
};

// Mixes the sources' data as it is now into the target's, byte by byte, leaving the bytes of the
// name field as they are (and the stored name, which the data does not hold), and marks the bank
// modified. False, writing nothing, when a source is no live source.
bool MixIntoTarget(const MixtureTarget& target, const MixtureNodes& sources, const MixWeights& weights);
