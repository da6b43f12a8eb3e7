// A bank window as the core sees it, in two halves: the plain state that bank files and snapshots
// store (BankState), and the window operations that the core, the receive window and the edition
// layer call (BankWindow). The window layer's form derives from TForm and BankWindow, so the
// operations' names keep clear of the form's own (Left, Top, Visible, Show, Caption, ...).
//
// The rules every bank window shares (the bank-type change, the close question, the caption) are
// written here once; a window supplies what it shows through the protected hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/sounds/SoundNode.h"

class TSET;
class EditionWindow;

struct BankState {
  TSET* BankType = nullptr;              // nil while no type is chosen
  std::string BankFileName;              // the bank file's full name; empty when the bank has none
  std::unique_ptr<SoundNode> SoundList;  // owned; nil exactly when BankType is nil
  std::uint8_t Modified = 0;             // 1: changes not yet saved
  std::int16_t FirstShown = 0;           // the sound on the first panel of the page
};

class BankWindow : public BankState {
 public:
  BankWindow() = default;
  virtual ~BankWindow() = default;
  BankWindow(const BankWindow&) = delete;
  BankWindow& operator=(const BankWindow&) = delete;

  // The bank name edit. Setting it runs the edit's change handler, which renews the caption.
  virtual std::string BankName() const = 0;
  virtual void SetBankName(const std::string& name) = 0;

  // The header panel with bank name, bank type and the go-to-bank list.
  virtual bool NamesVisible() const = 0;
  virtual void SetNamesVisible(bool visible) = 0;

  // The window's place on the screen and its minimised state, as bank records store them.
  virtual std::int16_t WindowLeft() const = 0;
  virtual std::int16_t WindowTop() const = 0;
  virtual void MoveWindow(std::int16_t left, std::int16_t top) = 0;
  virtual bool WindowMinimized() const = 0;
  virtual void SetWindowMinimized(bool minimized) = 0;

  virtual bool WindowShown() const = 0;
  virtual void ShowWindow() = 0;
  // The bank name, " - " and the bank file name in lower case.
  virtual std::string WindowCaption() const = 0;

  // Refills the bank-type choice with the names of every bank type.
  virtual void SynthNameDropDown() = 0;
  // Lays the window out for its current layout (header or grid).
  virtual void Reset() = 0;
  // "&Sounds": hides the header panel and shows the sound grid.
  virtual void Sounds1Click() = 0;
  // Shows the page whose first sound is sound Position.
  virtual void ScrollBar1Scroll(std::int16_t position) = 0;
  // Opens Node of this bank in Window (its type's first window when nullptr), or in the rename
  // dialog when its type has no edition window.
  virtual void EditSound(SoundNode* node, EditionWindow* window) = 0;
  // An edition window's "Send whole bank": the bank's Direct send (a plain window sends nothing).
  virtual void DirectSendClick() {}

  // Stores the file name and renews the caption; nothing when the name is the current one.
  void SetFileName(const std::string& name);
  // Changes the bank type: gives up the current list (asking DeleteConfirm when there is one,
  // and closing the edition windows bound to it), then a type gets a new empty list, Modified 0
  // and, when the bank has no name, a new name. Nothing when the user kept the bank.
  void SetBankType(TSET* bankType);
  // True when the bank may be dropped: not modified, the exit snapshot saved it, or the user
  // confirmed.
  bool DeleteConfirm();
  // The close handler: false when the user kept unsaved changes and the window stays open.
  // Releasing the window is the caller's (CloseBankWindow, or the form's own close).
  bool FormClose();
  // Replaces the sound list; the edition windows bound to the old one are unbound first, and
  // the old list is freed.
  void ReplaceSoundList(std::unique_ptr<SoundNode> list);
  // Moves the sounds of Source into the bank's empty slots (a bank without a list gets a new one
  // first) and marks the bank modified; the sounds left over stay in Source. Gives the number of
  // sounds moved.
  int Append(SoundNode* source);

 protected:
  // Renews the caption from the bank name and the file name.
  void UpdateCaption();
  virtual void ShowCaption(const std::string& caption) = 0;
  // The bank has got Type (its icon, its name in the type choice, the "&Sounds" item).
  virtual void ShowBankType(const TSET& type) = 0;
  // The bank has no type any more.
  virtual void ShowNoBankType() = 0;
  // A type change was refused: the type choice shows the bank's own type again.
  virtual void ShowKeptBankType() = 0;
  // A close was refused: the window stays, in its normal state, with the focus.
  virtual void KeepOpen() = 0;
  // A close went through: the window's own controls are cleared (go-to list, usage hint).
  virtual void ClearForClose() = 0;
};

// The window the core makes when no window layer is installed (tests, tools): every operation
// keeps plain fields.
class PlainBankWindow : public BankWindow {
 public:
  std::string BankName() const override { return bankName_; }
  void SetBankName(const std::string& name) override;
  bool NamesVisible() const override { return namesVisible_; }
  void SetNamesVisible(bool visible) override { namesVisible_ = visible; }
  std::int16_t WindowLeft() const override { return left_; }
  std::int16_t WindowTop() const override { return top_; }
  void MoveWindow(std::int16_t left, std::int16_t top) override;
  bool WindowMinimized() const override { return minimized_; }
  void SetWindowMinimized(bool minimized) override { minimized_ = minimized; }
  bool WindowShown() const override { return shown_; }
  void ShowWindow() override { shown_ = true; }
  std::string WindowCaption() const override { return caption_; }
  void SynthNameDropDown() override;
  void Reset() override {}
  void Sounds1Click() override;
  void ScrollBar1Scroll(std::int16_t position) override { FirstShown = position; }
  void EditSound(SoundNode* node, EditionWindow* window) override;

  const std::vector<std::string>& BankTypeChoices() const { return bankTypeChoices_; }

 protected:
  void ShowCaption(const std::string& caption) override { caption_ = caption; }
  void ShowBankType(const TSET&) override {}
  void ShowNoBankType() override {}
  void ShowKeptBankType() override {}
  void KeepOpen() override {}
  void ClearForClose() override {}

 private:
  std::string bankName_;
  std::string caption_;
  std::vector<std::string> bankTypeChoices_;
  bool namesVisible_ = true;
  bool minimized_ = false;
  bool shown_ = false;
  std::int16_t left_ = 0;
  std::int16_t top_ = 0;
};
