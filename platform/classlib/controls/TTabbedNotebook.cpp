#include "platform/classlib/controls/TTabbedNotebook.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <string>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

TTabPage::TTabPage(TComponent* owner) : TWinControl(owner, new QWidget) {
  Widget()->setFocusPolicy(Qt::NoFocus);
}

int TTabPage::ClientWidth() const {
  return Widget()->width();
}

int TTabPage::ClientHeight() const {
  return Widget()->height();
}

void TTabPage::CaptionChanged() {
  if (auto* notebook = dynamic_cast<TTabbedNotebook*>(Parent())) notebook->PageCaptionChanged(*this);
}

TTabbedNotebook::TTabbedNotebook(TComponent* owner) : TWinControl(owner, new QTabWidget) {
  clicksFromMouse_ = false;
  SetTabStop(true);
  QObject::connect(Tabs(), &QTabWidget::currentChanged, Tabs(),
                   [this](int index) { RunHandler([&] { UserChose(index); }); });
  SetBounds(0, 0, 300, 250);
}

QTabWidget* TTabbedNotebook::Tabs() const {
  return static_cast<QTabWidget*>(Widget());
}

void TTabbedNotebook::SetPages(const std::vector<std::string>& captions) {
  QSignalBlocker block(Tabs());
  for (TTabPage* page : pages_)
    if (TComponent* owner = page->Owner()) owner->RemoveComponent(page);  // destroys it
  pages_.clear();
  for (const std::string& caption : captions) {
    TTabPage* page = CreateComponent<TTabPage>(*this);
    page->SetParent(this);
    Tabs()->addTab(page->Widget(), ToQString(caption));
    page->SetCaption(caption);
    pages_.push_back(page);
  }
  shownIndex_ = pages_.empty() ? -1 : 0;
  Tabs()->setCurrentIndex(shownIndex_);
}

TTabPage* TTabbedNotebook::Page(int index) const {
  if (index < 0 || index >= PageCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return pages_[static_cast<size_t>(index)];
}

int TTabbedNotebook::PageIndex() const {
  return shownIndex_;
}

void TTabbedNotebook::SetPageIndex(int value) {
  if (value < 0 || value >= PageCount() || value == shownIndex_) return;
  shownIndex_ = value;
  QSignalBlocker block(Tabs());
  Tabs()->setCurrentIndex(value);
}

std::string TTabbedNotebook::ActivePage() const {
  return shownIndex_ < 0 ? std::string() : pages_[static_cast<size_t>(shownIndex_)]->Caption();
}

void TTabbedNotebook::SetActivePage(const std::string& caption) {
  for (int i = 0; i < PageCount(); ++i)
    if (SameText(pages_[static_cast<size_t>(i)]->Caption(), caption)) return SetPageIndex(i);
}

void TTabbedNotebook::PageCaptionChanged(TTabPage& page) {
  for (int i = 0; i < PageCount(); ++i)
    if (pages_[static_cast<size_t>(i)] == &page) Tabs()->setTabText(i, ToQString(page.Caption()));
}

void TTabbedNotebook::UserChose(int index) {
  if (index == shownIndex_) return;
  bool allow = true;
  OnChange(this, index, allow);
  if (!allow) {
    QSignalBlocker block(Tabs());
    Tabs()->setCurrentIndex(shownIndex_);
    return;
  }
  shownIndex_ = index;
  Click();
}
