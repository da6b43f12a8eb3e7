// A bank in memory: a singly linked list of sound slots, slot 0 first. The list owns its nodes
// through the Next links; a list is given by its first node, and an empty pointer is no list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TSET;

struct SoundNode {
  SoundNode() = default;
  SoundNode(const SoundNode&) = delete;
  SoundNode& operator=(const SoundNode&) = delete;
  // Unlinks the rest of the list one node at a time, so a long list never recurses deeply.
  ~SoundNode();

  bool HasData() const { return !Data.empty(); }

  // TSET.SoundSize bytes of the node's bank type; empty for a slot that never held data.
  std::vector<std::uint8_t> Data;
  // At most 16 characters; used only by bank types that keep names outside the data.
  std::optional<std::string> StoredName;
  // 1: the slot holds no sound.
  std::uint8_t Empty = 1;
  // Every node of a bank carries the bank's type; a library's node the type of its sound.
  const TSET* BankType = nullptr;
  std::unique_ptr<SoundNode> Next;
};

using SoundList = std::unique_ptr<SoundNode>;
