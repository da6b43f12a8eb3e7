#include "app/bank/bank_rules.h"

#include <algorithm>
#include <cstddef>
#include <string>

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
  return SoundListText(numbering, index, DoubleFirstAmpersand(name));
}

std::string SoundListText(std::uint8_t numbering, int index, const std::string& shown) {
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
