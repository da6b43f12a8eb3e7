// An edition window: a sound editor laid out by the maker of a bank type. It is built hidden at
// start-up from a stored layout, bound to a sound when a bank window opens one, and its controls
// read and write that sound through it. Each change refreshes the controls that show it; their
// refreshes restart the main window's delayed send. Closing only hides the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/banktype/edition_window.h"
#include "edition/params/edition_control_host.h"
#include "platform/classlib/forms/TForm.h"

class TSET;

class TFEditor : public TForm, public EditionWindow, public EditionControlHost {
 public:
  explicit TFEditor(TComponent* owner);
  ~TFEditor() override;
  std::string ClassName() const override { return "TFEditor"; }

  // The bank type whose file held the layout; set once the layout is read.
  TSET* BankType = nullptr;
  // Whether PartOffset applies to the controls placed directly on the window; every activation
  // sets it (to the last offset chooser's WithIsolated, 1 without one).
  bool Isolated = false;
  // Copies of the sound's data and stored name (17 bytes), taken when it was bound or saved.
  std::optional<std::vector<std::uint8_t>> SavedData;
  std::optional<std::vector<std::uint8_t>> SavedName;

  // EditionWindow.
  BankWindow* OwnerBank() const override { return ownerBank_; }
  void SetOwnerBank(BankWindow* bank) override { ownerBank_ = bank; }
  void BindSound(SoundNode* node) override;
  SoundNode* BoundSound() const override { return boundSound_; }
  void RefreshControls() override;
  std::int16_t PartOffset() const override { return partOffset_; }
  void SetPartOffset(std::int16_t offset) override;
  std::int16_t GroupOffset() const override { return groupOffset_; }
  void SetGroupOffset(std::int16_t offset) override;
  bool EditorShown() const override { return Visible(); }
  void ShowEditor() override;
  void CloseEditor() override { Close(); }
  std::string EditorCaption() const override { return Caption(); }
  void SetEditorCaption(const std::string& caption) override { SetCaption(caption); }
  void RefillNavigators() override;

  // EditionParams and EditionControlHost.
  bool HasSound() const override { return boundSound_ != nullptr; }
  std::int32_t GetParam(const TObject* parent, std::int32_t index) const override;
  void SetParam(TObject* sender, const TObject* parent, std::int32_t index, std::int32_t value) override;
  bool DependsOn(const TObject* parent, std::int32_t index, std::int32_t lsb) const override;
  ParamRange DisplayRange(std::int32_t index) const override;
  std::string NewName(const std::string& base) const override;
  std::int32_t GetSavedParam(const TObject* parent, std::int32_t index) const override;
  void SoundChanged() override;
  void SetIsolated(bool isolated) override { Isolated = isolated; }
  void BindMouseEvents(TControl& control) override;
  EditionWindow& Window() override { return *this; }
  const TSET* WindowBankType() const override { return BankType; }
  void Reactivate() override { FormActivate(this); }

  // Whether a control placed on the window, or directly in one of its containers, has this name.
  bool NameExists(const std::string& name) const;
  // Brings the controls up to date after a change of data byte Index (-1: every parameter).
  void RefreshAll(TObject* sender, std::int32_t index);
  void RefreshControl(TControl* control, TObject* sender, std::int32_t index);

  // The eight actions of the main window's popup menu.
  void SaveSound();
  void RestoreSound();
  void StartStopAudition();
  void RandomizeSound();
  void QuadraticMixture();
  void ShowVirtualKeyboard();
  void SendWholeBank();
  void CloseWindow() { Close(); }
  void StartAudition();
  void StopAudition();

  // Published methods, in declared order.
  void Feditormousedown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void feditormousemove(TObject* sender, TShiftState shift, int x, int y);
  void feditormouseup(TObject*, TMouseButton, TShiftState, int, int) {}
  void FEditorDblClick(TObject*) {}
  int Xclient(const TControl& control, int x) const;
  int Yclient(const TControl& control, int y) const;
  void Control_Move(TObject*) {}
  void Control_Width(TObject*) {}
  void Control_Height(TObject*) {}
  void RectPaint(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void FormKeyDown(TObject*, std::uint16_t&, TShiftState) {}
  void FormCreate(TObject* sender);
  void FormDblClick(TObject*) {}
  void FormDestroy(TObject* sender);
  void FormDeactivate(TObject* sender);
  void FormMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void FormActivate(TObject* sender);

 private:
  // The offset a control under Parent adds: the part offset on the isolated window, the group
  // offset in a container with WithInc, else 0.
  std::int32_t OffsetFor(const TObject* parent) const;
  const TSET* SoundType() const;
  // Every control on the window and, one level down, in its containers, in control order.
  template <class F>
  void ForEachControl(F&& visit, bool intoGroupsRecursively) const;
  // The bound sound's bank has changes to save.
  void MarkModified();
  void PointPopupAtThis();
  void StepNumericField(TControl& field, TMouseButton button);
  void StepGauge(TControl& gauge, TMouseButton button);

  SoundNode* boundSound_ = nullptr;
  std::int16_t partOffset_ = 0;
  std::int16_t groupOffset_ = 0;
  BankWindow* ownerBank_ = nullptr;
  std::uint8_t designMode_ = 0;
};

// Reads a stored layout into Window (already created, hidden): its controls, the window centred on
// the screen, the combo items split into values and texts, and the window closed. Raises the
// builder's errors, EReadError for an edition window nested in the layout and EConvertError for
// a combo item that is no hexadecimal value; gives the builder's warnings.
std::vector<std::string> LoadEditionWindow(const struct EditionLayout& layout, TFEditor& window);
