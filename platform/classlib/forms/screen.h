// The Screen object: its size, the screen-wide cursor, and the active form, which the layer tracks
// itself so that OnActivate/OnDeactivate run on every change of active form inside the program and
// never when the program as a whole gains or loses the focus.
#pragma once

#include <vector>

class TForm;

class TScreen {
 public:
  int Width() const;
  int Height() const;
  // A cursor other than crDefault overrides every control's until it is set back to crDefault.
  int Cursor() const { return cursor_; }
  void SetCursor(int cursor);

  TForm* ActiveForm() const { return forms_.empty() ? nullptr : activeForm_; }
  // Every form, the most recently active first.
  const std::vector<TForm*>& Forms() const { return forms_; }
  int FormCount() const { return static_cast<int>(forms_.size()); }
  // Every form in stacking order, the topmost first: stay-on-top forms above the others, and
  // within each band the form raised last first. Showing, activating and BringToFront raise a
  // form; SendToBack lowers it.
  std::vector<TForm*> StackingOrder() const;
  void BringToFront(TForm* form);
  void SendToBack(TForm* form);

  // Makes Form the active one: OnDeactivate on the previous form, then OnActivate on this one.
  // Nothing happens when it is active already.
  void Activate(TForm* form);
  // A hidden or closing form gives the activation to the most recent visible form.
  void FormHidden(TForm* form);

  void AddForm(TForm* form);
  void RemoveForm(TForm* form);

 private:
  std::vector<TForm*> forms_;
  std::vector<TForm*> stacking_;  // the form raised last first, bands aside
  TForm* activeForm_ = nullptr;
  int cursor_ = 0;
};

TScreen& Screen();

// Sets Screen.Cursor for a scope and puts the previous one back on every way out.
class TScreenCursor {
 public:
  explicit TScreenCursor(int cursor) : previous_(Screen().Cursor()) { Screen().SetCursor(cursor); }
  ~TScreenCursor() { Screen().SetCursor(previous_); }
  TScreenCursor(const TScreenCursor&) = delete;
  TScreenCursor& operator=(const TScreenCursor&) = delete;

 private:
  int previous_;
};
