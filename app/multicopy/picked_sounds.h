// Multi Copy's two sound lists without the window: the gathered sounds ("Select") and the sounds
// to copy ("Target"). Each item is a sound's text and its own node, which moves with the item.
// The window shows these lists; what moves, what counts as a double and which destination types
// fit are decided here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/sounds/SoundNode.h"

class TSET;
class TSLIST;

struct PickedSound {
  std::string Text;  // SelectItemText of the node
  SoundList Node;    // owned by the list; its Next is unused until the sounds are copied
};
using PickedList = std::vector<PickedSound>;

// The sound's name, " (", the name of the node's own type, ")".
std::string SelectItemText(const SoundNode& node);
// Adds Node at the end of List as an item.
void AddPicked(PickedList& list, SoundList node);

// Whether an item of To has exactly Text (same sound and type names; letter case counts).
bool Exist(const PickedList& to, const std::string& text);
// Moves item I of From to the end of To, unless NoDouble and To already holds its text. Whether it
// moved.
bool MoveOne(PickedList& from, PickedList& to, std::size_t i, bool noDouble);
// Moves the items whose Selected flag is set (flags by index of From as it was), in order.
void MoveSelected(PickedList& from, PickedList& to, const std::vector<bool>& selected, bool noDouble);
// Moves every item of From that may move, in order; refused doubles stay in From. Moved reports
// the number of items that left From after each one (the gauge). Gives that number.
std::size_t MoveAll(PickedList& from, PickedList& to, bool noDouble,
                    const std::function<void(std::size_t moved)>& moved = {});
// Sorts once by text, ignoring case; equal texts keep their order.
void SortPicked(PickedList& list);
// Frees the item at Index and its node; nothing for an index outside the list.
void DeletePicked(PickedList& list, int index);

// The selection index SetItem lands on: 0 for -1, the last index beyond the end, -1 for an empty
// list.
int SetItemIndex(int index, std::size_t count);

// The sound size shared by the types of all sounds of List; 0 when they differ or List is empty.
std::uint16_t CommonSoundSize(const PickedList& list);
// Whether sounds of CommonSize may go into a bank of Type: a library type always, another type
// only when its sound size is CommonSize (and CommonSize is not 0).
bool DestinationTypeFits(const TSET* type, std::uint16_t commonSize);
// The bank types that fit, in the list's order.
std::vector<TSET*> DestinationTypes(const TSLIST& bankTypes, std::uint16_t commonSize);

// Where "&Go ..." sends the target list, with what the destination boxes hold.
enum class Destination { NewWindow = 0, NewFile = 1, Library = 2 };
struct DestinationChoice {
  bool Shown = false;  // the target list has items
  int Item = 0;        // the radio group's index
  const TSET* WindowType = nullptr;
  std::string BankName;
  std::string NewFile;
  const TSET* FileType = nullptr;
  bool LibraryChosen = false;
};
// "&Go ..." is enabled: the destination is complete and its type fits CommonSize.
bool GoEnabled(const DestinationChoice& choice, std::uint16_t commonSize);
