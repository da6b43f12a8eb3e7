// A menu item: caption ("&" marks the accelerator, "-" is a separator), shortcut, Enabled,
// Visible, Checked and OnClick, and its sub-items. Items are owned as components (by the form);
// the tree only points at them, and a destroyed item leaves its menu.
#pragma once

#include <QPointer>
#include <vector>

#include "platform/classlib/base/objects.h"
#include "platform/classlib/controls/events.h"
#include "platform/classlib/controls/guarded.h"
#include "platform/classlib/menus/shortcuts.h"

class QAction;
class QMenu;
class QWidget;
class TMenu;

class TMenuItem : public TComponent, public TLifeToken {
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  ~TMenuItem() override;
  std::string ClassName() const override { return "TMenuItem"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value) { groupIndex_ = value; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;  // raises EListError on a bad index
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  void Delete(int index) { Remove(Items(index)); }
  int IndexOf(const TMenuItem* item) const;
  TMenuItem* Parent() const { return parent_; }
  int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
  bool IsSeparator() const { return caption_ == "-"; }

  // Runs OnClick (the handler may be re-pointed at any time).
  virtual void Click() { OnClick(this); }
  TNotifyEvent OnClick;

  // The first item, in menu order, whose shortcut this is, enabled or not (a disabled one keeps
  // the shortcut from the items after it); nullptr when none.
  TMenuItem* FindShortCut(TShortCut shortCut);
  // Fills a Qt menu with the visible sub-items; sub-menus are filled when they open, after
  // their item's OnClick.
  void BuildInto(QMenu& menu);
  // Shows the item in a Qt menu or menu bar: a command clicked while enabled, or a sub-menu
  // whose item's OnClick runs before it opens and fills it.
  void AddTo(QWidget& container);
  // The menu this item's tree hangs from (set on the root item).
  void SetMenu(TMenu* menu) { menu_ = menu; }
  TMenu* Menu() const;

 private:
  void Changed(bool structure);
  std::string ActionText() const;
  void ApplyToAction();
  std::string caption_;
  TShortCut shortCut_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  int groupIndex_ = 0;
  int helpContext_ = 0;
  std::string hint_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;
  QPointer<QAction> action_;  // while shown in a Qt menu
};

// The root of a main or popup menu: its items.
class TMenu : public TComponent, public TLifeToken {
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  TMenuItem& Items() { return *items_; }
  // Clicks the item with this shortcut; false when the menu has none (or it is disabled).
  bool DispatchShortCut(TShortCut shortCut);
  // The menu's tree changed; an attached menu bar is rebuilt.
  virtual void MenuChanged() {}

 private:
  std::unique_ptr<TMenuItem> items_;
};
