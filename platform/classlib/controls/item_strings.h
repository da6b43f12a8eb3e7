// The Items of list controls (combo box, list box, radio group, outline): a string list whose
// every change is mirrored into the control's widget at once.
#pragma once

#include "platform/classlib/base/lists.h"

class TItemStrings : public TStrings {
 public:
  // What the owning control does with each change.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void ItemInserted(int index, const std::string& text) = 0;
    virtual void ItemDeleted(int index) = 0;
    virtual void ItemChanged(int index, const std::string& text) = 0;
    virtual void ItemsCleared() = 0;
    // After a re-sort: the whole list again.
    virtual void ItemsReloaded();
  };

  explicit TItemStrings(Sink& sink) : sink_(sink) {}
  std::string ClassName() const override { return "TStrings"; }

  int Count() const override { return list_.Count(); }
  std::string Strings(int index) const override { return list_.Strings(index); }
  TObject* Objects(int index) const override { return list_.Objects(index); }
  void SetStrings(int index, const std::string& text) override;
  void SetObjects(int index, TObject* object) override { list_.SetObjects(index, object); }
  void InsertObject(int index, const std::string& text, TObject* object) override;
  int AddObject(const std::string& text, TObject* object) override;
  void Delete(int index) override;
  void Clear() override;
  int IndexOf(const std::string& text) const override { return list_.IndexOf(text); }

  bool Sorted() const { return list_.Sorted(); }
  void SetSorted(bool sorted);

 private:
  friend class Sink;
  TStringList list_;
  Sink& sink_;
};
