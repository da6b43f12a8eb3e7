// References from one component to another that read as nullptr once the target is destroyed
// (a label's FocusControl, a control's PopupMenu, a form's ActiveControl or Menu).
#pragma once

#include <memory>

// Base of everything another component may point at: a token that dies with the object.
class TLifeToken {
 public:
  std::weak_ptr<const int> LifeToken() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

template <class T>
class TGuarded {
 public:
  TGuarded() = default;
  TGuarded(T* target) { Reset(target); }  // NOLINT: assigned like a plain pointer
  TGuarded& operator=(T* target) {
    Reset(target);
    return *this;
  }
  T* Get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  void Reset(T* target) {
    target_ = target;
    life_ = target ? target->LifeToken() : std::weak_ptr<const int>();
  }
  T* target_ = nullptr;
  std::weak_ptr<const int> life_;
};
