// A bank window as the core sees it: the state that bank files and snapshots store and the few
// window operations their reader calls. This class keeps everything in plain fields; the window
// layer derives from it and overrides the operations that also have to update widgets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/sounds/SoundNode.h"

class TSET;

class BankWindow {
 public:
  BankWindow() = default;
  virtual ~BankWindow() = default;
  BankWindow(const BankWindow&) = delete;
  BankWindow& operator=(const BankWindow&) = delete;

  // The bank name edit. Setting it runs the edit's change handler, which renews the caption.
  virtual std::string BankName() const { return bankName_; }
  virtual void SetBankName(const std::string& name);

  // The header panel with bank name, bank type and the go-to-bank list.
  virtual bool NamesVisible() const { return namesVisible_; }
  virtual void SetNamesVisible(bool visible) { namesVisible_ = visible; }

  virtual std::int16_t Left() const { return left_; }
  virtual std::int16_t Top() const { return top_; }
  virtual void SetPosition(std::int16_t left, std::int16_t top);

  virtual bool Minimized() const { return minimized_; }
  virtual void SetMinimized(bool minimized) { minimized_ = minimized; }

  virtual bool Visible() const { return visible_; }
  virtual void Show() { visible_ = true; }

  // Stores the file name and renews the caption; nothing when the name is the current one.
  virtual void SetFileName(const std::string& name);
  // Refills the bank-type choice with the names of every bank type.
  virtual void SynthNameDropDown();
  // Changes the bank type: gives up the current list (asking DeleteConfirm when there is one),
  // then a type gets a new empty list, Modified 0 and, when the bank has no name, a new name.
  virtual void SetBankType(TSET* bankType);
  // Lays the window out for its current layout.
  virtual void Reset() {}
  // "&Sounds": hides the header panel and shows the sound grid.
  virtual void Sounds1Click();
  // True when the bank may be dropped: not modified, or the user confirmed.
  virtual bool DeleteConfirm();
  // The close handler: false when the user kept unsaved changes and the window stays open.
  virtual bool FormClose();

  // Replaces the sound list; the list held before is freed.
  void ReplaceSoundList(std::unique_ptr<SoundNode> list);

  const std::string& Caption() const { return caption_; }
  const std::vector<std::string>& BankTypeChoices() const { return bankTypeChoices_; }

  TSET* BankType = nullptr;
  std::string BankFileName;
  std::unique_ptr<SoundNode> SoundList;
  std::uint8_t Modified = 0;

 protected:
  void UpdateCaption();

 private:
  std::string bankName_;
  std::string caption_;
  std::vector<std::string> bankTypeChoices_;
  bool namesVisible_ = true;
  bool minimized_ = false;
  bool visible_ = false;
  std::int16_t left_ = 0;
  std::int16_t top_ = 0;
};
