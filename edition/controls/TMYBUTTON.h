// An action button of an edition window: a click runs one of its window's popup actions (Kind 0 to
// 7) or goes to the edition window its link names (Kind 8); WithBitmap shows the kind's picture of
// the main window as its glyph.
#pragma once

#include <cstdint>
#include <string>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TSpeedButton.h"

class EditionWindow;

class TMYBUTTON : public TSpeedButton {
 public:
  explicit TMYBUTTON(TComponent* owner);
  std::string ClassName() const override { return "TMYBUTTON"; }

  // Published, with OnClick.
  std::uint8_t Kind() const { return kind_; }
  void SetKind(std::uint8_t value);
  bool WithBitmap() const { return withBitmap_; }
  void SetWithBitmap(bool value);

  // A go-to button's whole link, "caption|edition caption|bank-type name¤number", taken from the
  // stored caption once the layout is read.
  std::string LinkText;

  void DoAction(TObject* sender);
  // Runs once, for a go-to button on the window or directly in one of its containers.
  void CompleteLink();
  // A go-to button's caption part; any other button's caption.
  std::string LinkCaption() const;
  EditionWindow* FindLinkedEdition() const;
  // From the link's number; the group offset raises ERangeError when it does not fit 16 bits.
  std::int16_t LinkPartOffset() const;
  std::int16_t LinkGroupOffset() const;

  // Takes another button's caption, Kind and WithBitmap.
  virtual void CopyFrom(const TMYBUTTON& other);

  void Loaded() override;

 protected:
  // Clears the button's down state when a click's handler ends, however it ends.
  class ReleaseOnExit {
   public:
    explicit ReleaseOnExit(TMYBUTTON& button) : button_(button) {}
    ~ReleaseOnExit() { button_.SetDown(false); }
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

   private:
    TMYBUTTON& button_;
  };

  EditionControlHost* OwnerWindow = nullptr;

 private:
  void GoToLinkedEdition();
  bool PlacedOnWindowOrInItsContainer() const;

  std::uint8_t kind_ = 0;
  bool withBitmap_ = false;
  bool linkCompleted_ = false;
};
