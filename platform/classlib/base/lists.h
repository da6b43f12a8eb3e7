// TList (a list of untyped pointers) and TStrings/TStringList (texts with one non-owned object each).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/base/objects.h"

class TList : public TObject {
 public:
  std::string ClassName() const override { return "TList"; }

  int Count() const { return static_cast<int>(items_.size()); }
  void* Items(int index) const;  // raises EListError on a bad index
  void SetItems(int index, void* item);
  int Add(void* item);
  void Insert(int index, void* item);  // index == Count appends
  void Delete(int index);
  int Remove(void* item);  // deletes the first occurrence; its index, or -1
  int IndexOf(void* item) const;
  void Exchange(int index1, int index2);
  void Clear() { items_.clear(); }
  // Stable: equal items keep their order. Compare returns <0, 0, >0.
  void Sort(const std::function<int(void*, void*)>& compare);

 private:
  void CheckIndex(int index, int limit) const;
  std::vector<void*> items_;
};

// The abstract string list: a control's items implement the storage; TStringList is the plain one.
// Objects are never owned. Look-up ignores case (Windows-1252 folding).
class TStrings : public TPersistent {
 public:
  std::string ClassName() const override { return "TStrings"; }

  virtual int Count() const = 0;
  virtual std::string Strings(int index) const = 0;  // raises EListError on a bad index
  virtual TObject* Objects(int index) const = 0;     // raises EListError on a bad index
  virtual void SetStrings(int index, const std::string& text) = 0;
  virtual void SetObjects(int index, TObject* object) = 0;
  virtual void InsertObject(int index, const std::string& text, TObject* object) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // Appends (a sorted list places the text instead); returns the new item's index.
  virtual int AddObject(const std::string& text, TObject* object);
  int Add(const std::string& text) { return AddObject(text, nullptr); }
  void Insert(int index, const std::string& text) { InsertObject(index, text, nullptr); }
  void AddStrings(const TStrings& source);
  virtual int IndexOf(const std::string& text) const;  // first match ignoring case, or -1
  int IndexOfObject(const TObject* object) const;

  // The items joined with CR LF after each; setting splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(const std::string& text);

  // Copies the texts and objects of another string list.
  void Assign(const TPersistent& source) override;
};

class TStringList : public TStrings {
 public:
  TStringList() = default;
  TStringList(const TStringList& other) : TStrings() { Assign(other); }
  TStringList& operator=(const TStringList& other) {
    if (this != &other) Assign(other);
    return *this;
  }

  std::string ClassName() const override { return "TStringList"; }

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Strings(int index) const override;
  TObject* Objects(int index) const override;
  // Raises EListError on a sorted list: the text would break the order.
  void SetStrings(int index, const std::string& text) override;
  void SetObjects(int index, TObject* object) override;
  // Raises EListError on a sorted list; use Add.
  void InsertObject(int index, const std::string& text, TObject* object) override;
  void Delete(int index) override;
  void Clear() override { items_.clear(); }

  // On a sorted list the text goes after the items that compare equal to it.
  int AddObject(const std::string& text, TObject* object) override;
  int IndexOf(const std::string& text) const override;

  bool Sorted() const { return sorted_; }
  // Setting true sorts the items once, stably, ignoring case.
  void SetSorted(bool sorted);
  void Sort();

 private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  void CheckIndex(int index, int limit) const;
  std::vector<Item> items_;
  bool sorted_ = false;
};
