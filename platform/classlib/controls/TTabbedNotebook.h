// A tabbed notebook over one QTabWidget. Each page is a TTabPage that controls are placed on;
// OnChange(NewTab, var AllowChange) runs before the user's change of page and may refuse it,
// OnClick after it. Code setting PageIndex raises neither.
#pragma once

#include <vector>

#include "platform/classlib/controls/TWinControl.h"

class QTabWidget;

class TTabPage : public TWinControl {
 public:
  explicit TTabPage(TComponent* owner);
  std::string ClassName() const override { return "TTabPage"; }
  int ClientWidth() const override;
  int ClientHeight() const override;

 protected:
  // The notebook's stack places and shows its pages.
  void ApplyGeometry() override {}
  void ApplyVisibility() override {}
  void CaptionChanged() override;
};

using TTabChangeEvent = TEvent<void(TObject*, int, bool&)>;

class TTabbedNotebook : public TWinControl {
 public:
  explicit TTabbedNotebook(TComponent* owner);
  std::string ClassName() const override { return "TTabbedNotebook"; }

  // Replaces the pages by one per caption.
  void SetPages(const std::vector<std::string>& captions);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabPage* Page(int index) const;  // raises EListError on a bad index
  int PageIndex() const;
  void SetPageIndex(int value);
  std::string ActivePage() const;
  void SetActivePage(const std::string& caption);

  TTabChangeEvent OnChange;

  // The page widget shows a caption change on its tab.
  void PageCaptionChanged(TTabPage& page);

 private:
  QTabWidget* Tabs() const;
  void UserChose(int index);
  std::vector<TTabPage*> pages_;
  int shownIndex_ = -1;
};
