// Singly linked lists whose nodes own the rest of the list through a std::unique_ptr Next.
#pragma once

#include <memory>

// Frees the nodes after a node one at a time, so that destroying a long list never recurses deeply.
template <class Node>
void FreeRestOfList(std::unique_ptr<Node>& next) {
  std::unique_ptr<Node> rest = std::move(next);
  while (rest) rest = std::move(rest->Next);
}

// Builds a list front to back in constant time per node.
template <class Node>
class ListBuilder {
 public:
  void Append(std::unique_ptr<Node> node) {
    Node* added = node.get();
    if (last_)
      last_->Next = std::move(node);
    else
      first_ = std::move(node);
    last_ = added;
  }
  // The list built so far; the builder starts again empty.
  std::unique_ptr<Node> Take() {
    last_ = nullptr;
    return std::move(first_);
  }

 private:
  std::unique_ptr<Node> first_;
  Node* last_ = nullptr;
};
