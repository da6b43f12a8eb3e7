#include "app/bank/bank_rules.h"

#include <algorithm>
#include <cstddef>

#include "core/banktype/TSET.h"
#include "core/params/name_chars.h"
#include "core/sounds/SoundNode.h"

namespace {

constexpr int kPanelWidth = 90;
constexpr int kPanelHeight = 20;
constexpr int kPanelPitchX = 95;
constexpr int kPanelPitchY = 24;
constexpr int kGridLeft = 5;
constexpr int kGridTop = 8;
// The sixth panel of the first row sits one pixel further right than those below it.
constexpr std::array<int, kGridColumns> kFirstRowLefts{5, 100, 195, 291, 386, 481};
constexpr std::array<int, kGridColumns> kLaterRowLefts{5, 100, 195, 291, 386, 480};

constexpr std::array<const char*, 12> kNoteNames{"A ", "A#", "B ", "C ", "C#", "D ",
                                                 "D#", "E ", "F ", "F#", "G ", "G#"};

bool SameLayout(const TSET* a, const TSET* b) {
  if (!a || !b) return false;
  return a->SoundSize == b->SoundSize && a->NameOffset == b->NameOffset &&
         GetNameLength(*a) == GetNameLength(*b) && a->NameEncoding == b->NameEncoding;
}

std::size_t BlockSize(const TSET& type) {
  return static_cast<std::size_t>(std::max<std::int16_t>(type.SoundSize, 0));
}

// Gives Node a block of exactly Size bytes: the bytes it had, cut or followed by zeros.
void FitBlock(SoundNode& node, std::size_t size) {
  node.Data.resize(size, 0);
}

// A node of a bank that is no library holds a block of the bank type's size.
void FitToBank(SoundNode& node, const TSET& bank) {
  if (!bank.IsLibrary) FitBlock(node, BlockSize(bank));
}

std::string DoubleFirstAmpersand(std::string name) {
  if (name.find("&&") != std::string::npos) return name;
  if (const std::size_t at = name.find('&'); at != std::string::npos) name.insert(at, 1, '&');
  return name;
}

std::string NoteNumber(std::uint8_t numbering, int index) {
  const int base = numbering - 3;
  const int v = base % 12 + index;
  const int octave = v / 12 + 3 - base / 12;
  return std::string(kNoteNames[static_cast<std::size_t>(v % 12)]) + std::to_string(octave);
}

}  // namespace

TRect PanelBounds(int panel) {
  const int k = panel - 1;
  const int row = k / kGridColumns;
  const int column = k % kGridColumns;
  const int left = (row == 0 ? kFirstRowLefts : kLaterRowLefts)[static_cast<std::size_t>(column)];
  const int top = kGridTop + kPanelPitchY * row;
  return {left, top, left + kPanelWidth, top + kPanelHeight};
}

GridGeometry GridFor(const TSET& bankType) {
  GridGeometry grid;
  grid.Rows = std::min<int>(bankType.PanelRows, kGridRows);
  grid.Columns = std::min<int>(bankType.PanelColumns, kGridColumns);
  grid.ClientHeight = kGridTop + kPanelPitchY * grid.Rows;
  grid.ClientWidth = kGridLeft + kPanelPitchX * grid.Columns;
  const int page = grid.Rows * grid.Columns;
  grid.ScrollBar = page < bankType.SoundsPerBank;
  grid.ScrollMax = grid.ScrollBar ? bankType.SoundsPerBank - page : 0;
  return grid;
}

std::array<int, kSoundPanels> PanelTags(int first, const GridGeometry& grid, int soundsPerBank) {
  std::array<int, kSoundPanels> tags{};
  int i = std::max(first, 0);
  for (int k = 0; k < kSoundPanels; ++k) {
    const bool shown = i < soundsPerBank && k % kGridColumns < grid.Columns && k / kGridColumns < grid.Rows;
    tags[static_cast<std::size_t>(k)] = shown ? i++ : -1;
  }
  return tags;
}

std::string PanelText(std::uint8_t numbering, int index, const std::string& name) {
  const std::string shown = DoubleFirstAmpersand(name);
  switch (numbering) {
    case 0:
      return std::to_string(index) + "." + shown;
    case 1:
      return std::to_string(index + 1) + "." + shown;
    case 2:
      return shown;
    default:
      return NoteNumber(numbering, index) + "." + shown;
  }
}

GridMouseAction MouseActionFor(TMouseButton button, TShiftState shift, bool onSoundPanel) {
  GridMouseAction action;
  action.Header = button == mbRight;
  action.EditSound = onSoundPanel && shift == ssShift;
  action.SingleCopy = onSoundPanel && shift == ssAlt;
  return action;
}

bool CopyOk(const SoundNode* source, const SoundNode* target, const TSET& sourceBank, const TSET& targetBank,
            bool ctrl) {
  if (!source || !target || source == target) return false;
  const bool ls = sourceBank.IsLibrary;
  const bool lt = targetBank.IsLibrary;
  if (ls && lt) return true;
  if (SameLayout(source->BankType, target->BankType)) return true;
  if (source->Empty && lt) return true;
  if (target->Empty && ls) return true;
  if (source->Empty && ls) return true;
  return lt && (target->Empty || !ctrl);
}

void CopySound(const SoundNode& source, const TSET& targetBank, SoundNode& target) {
  target.BankType = targetBank.IsLibrary ? source.BankType : &targetBank;
  if (!source.Empty) {
    const std::size_t size = target.BankType ? BlockSize(*target.BankType) : source.Data.size();
    std::vector<std::uint8_t> block(size, 0);
    std::copy_n(source.Data.begin(), std::min(size, source.Data.size()), block.begin());
    target.Data = std::move(block);
    if (source.StoredName) target.StoredName = source.StoredName;
    target.Empty = 0;
  } else {
    if (targetBank.IsLibrary) {
      target.Data.clear();
      target.StoredName.reset();
    }
    target.Empty = 1;
  }
  FitToBank(target, targetBank);
}

void SwapSounds(SoundNode& source, const TSET& sourceBank, SoundNode& target, const TSET& targetBank) {
  if (&source == &target) return;
  const TSET* sourceType = source.BankType;
  const TSET* targetType = target.BankType;
  std::swap(source.Data, target.Data);
  std::swap(source.StoredName, target.StoredName);
  std::swap(source.Empty, target.Empty);
  target.BankType = targetBank.IsLibrary ? sourceType : &targetBank;
  source.BankType = sourceBank.IsLibrary ? targetType : &sourceBank;
  FitToBank(target, targetBank);
  FitToBank(source, sourceBank);
}

int AppendSounds(SoundNode* list, const TSET& bankType, SoundNode* source) {
  int moved = 0;
  for (SoundNode* slot = list; slot && source; slot = slot->Next.get()) {
    if (!slot->Empty) continue;
    slot->BankType = bankType.IsLibrary && source->BankType ? source->BankType : &bankType;
    // An empty source leaves the slot its own block.
    if (!source->Empty || bankType.IsLibrary) {
      slot->Data = std::move(source->Data);
      slot->StoredName = std::move(source->StoredName);
      slot->Empty = source->Empty;
      moved += source->Empty ? 0 : 1;
    }
    source->Data.clear();
    source->StoredName.reset();
    source->Empty = 1;
    FitToBank(*slot, bankType);
    source = source->Next.get();
  }
  return moved;
}
