#include "platform/classlib/menus/TMenuItem.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <string>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

TMenuItem::~TMenuItem() {
  for (TMenuItem* child : items_) child->parent_ = nullptr;
  if (parent_) parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) {
  Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Changed(true);
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  Changed(true);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TMenu* TMenuItem::Menu() const {
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->menu_;
}

void TMenuItem::SetCaption(const std::string& value) {
  bool wasSeparator = IsSeparator();
  caption_ = value;
  if (parent_ && wasSeparator != IsSeparator()) parent_->Changed(true);
  Changed(false);
}

void TMenuItem::SetShortCut(TShortCut value) {
  shortCut_ = value;
  Changed(false);
}

void TMenuItem::SetEnabled(bool value) {
  enabled_ = value;
  Changed(false);
}

void TMenuItem::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  if (parent_) parent_->Changed(true);
}

void TMenuItem::SetChecked(bool value) {
  checked_ = value;
  Changed(false);
}

void TMenuItem::ApplyToAction() {
  if (!action_) return;
  action_->setText(ToQString(Count() == 0 ? ActionText() : caption_));
  action_->setEnabled(enabled_);
  action_->setCheckable(checked_);
  action_->setChecked(checked_);
}

std::string TMenuItem::ActionText() const {
  std::string text = caption_;
  if (std::string keys = ShortCutToText(shortCut_); !keys.empty()) text += "\t" + keys;
  return text;
}

// Item properties update the shown action in place. Sub-menus are filled each time they open,
// so only a change of the top row (or of a top item's kind, command or menu) rebuilds the bar.
void TMenuItem::Changed(bool structure) {
  ApplyToAction();
  if (!structure) return;
  bool isRoot = parent_ == nullptr;
  bool isTopItem = parent_ && parent_->parent_ == nullptr;
  if (!isRoot && !(isTopItem && Count() <= 1)) return;
  if (TMenu* menu = Menu()) menu->MenuChanged();
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  for (TMenuItem* item : items_) {
    if (item->shortCut_ == shortCut && shortCut != 0) return item;
    if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
  }
  return nullptr;
}

void TMenuItem::BuildInto(QMenu& menu) {
  menu.clear();
  for (TMenuItem* item : items_) {
    if (!item->visible_) continue;
    if (item->IsSeparator())
      menu.addSeparator();
    else
      item->AddTo(menu);
  }
}

void TMenuItem::AddTo(QWidget& container) {
  TGuarded<TMenuItem> guard = this;
  if (Count() == 0) {
    action_ = new QAction(&container);
    container.addAction(action_);
    ApplyToAction();
    QObject::connect(action_, &QAction::triggered, action_, [guard] {
      RunHandler([&] {
        if (TMenuItem* i = guard.Get(); i && i->Enabled()) i->Click();
      });
    });
    return;
  }
  auto* sub = new QMenu(&container);
  action_ = sub->menuAction();
  container.addAction(action_);
  ApplyToAction();
  QPointer<QMenu> shown = sub;
  QObject::connect(sub, &QMenu::aboutToShow, sub, [guard, shown] {
    RunHandler([&] {
      if (TMenuItem* i = guard.Get()) i->Click();  // before the menu opens, so it can change its items
      if (TMenuItem* i = guard.Get(); i && shown) i->BuildInto(*shown);
    });
  });
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
  items_->SetMenu(this);
}

TMenu::~TMenu() = default;

bool TMenu::DispatchShortCut(TShortCut shortCut) {
  TMenuItem* item = items_->FindShortCut(shortCut);
  if (!item || !item->Enabled()) return false;
  item->Click();
  return true;
}
