#include "edition/editor/TFEditor.h"

#include <algorithm>

#include "app/menu/TFMenu.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/params/name_chars.h"
#include "core/params/param_values.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/SoundNode.h"
#include "core/sounds/sound_names.h"
#include "edition/controls/TMYGAUGE.h"
#include "edition/controls/TMYNAVIGATOR.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "edition/editor/param_access.h"
#include "edition/envelope/TMYENV.h"
#include "edition/tools/TFQuad.h"
#include "edition/tools/TFvKeyb.h"
#include "edition/tools/random_values.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/controls/TShape.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/menus/TMenuItem.h"
#include "platform/classlib/menus/TPopupMenu.h"

namespace {

const EditionGroup* AsGroup(const TObject* object) {
  return dynamic_cast<const EditionGroup*>(object);
}

TMidiOutput* OutputPort() {
  return GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
}

// The sound's own device when its type names one, else the global one.
void SelectAuditionDevice(TMidiOutput& port, const TSET& type) {
  port.SetDeviceID(type.OutputDevice >= 0 ? type.OutputDevice
                                          : static_cast<std::int16_t>(GlobalSettings->OutDeviceIndex));
}

void ShowInFront(TForm& form) {
  form.Show();
  form.BringToFront();
}

}  // namespace

TFEditor::TFEditor(TComponent* owner) : TForm(owner) {
  SetBounds(143, 190, 400, 168);
  SetHelpContext(3);
  Font().SetColor(clBlack);
  Font().SetHeight(-11);
  Font().SetName("MS Sans Serif");
  SetKeyPreview(true);
  SetMouseTracking(true);  // the window's moves without a button reach feditormousemove
  OnActivate = TNotifyEvent(this, &TFEditor::FormActivate, "FormActivate");
  OnClose = TCloseEvent(this, &TFEditor::FormClose, "FormClose");
  OnCreate = TNotifyEvent(this, &TFEditor::FormCreate, "FormCreate");
  OnDblClick = TNotifyEvent(this, &TFEditor::FormDblClick, "FormDblClick");
  OnDeactivate = TNotifyEvent(this, &TFEditor::FormDeactivate, "FormDeactivate");
  OnKeyDown = TKeyEvent(this, &TFEditor::FormKeyDown, "FormKeyDown");
  OnMouseDown = TMouseEvent(this, &TFEditor::FormMouseDown, "FormMouseDown");
  OnMouseMove = TMouseMoveEvent(this, &TFEditor::feditormousemove, "feditormousemove");
  OnMouseUp = TMouseEvent(this, &TFEditor::feditormouseup, "feditormouseup");
}

TFEditor::~TFEditor() {
  // The form's destructor runs OnDestroy when this part is gone already: run it here.
  FormDestroy(this);
  OnDestroy = nullptr;
  if (ActiveEditor() == this) SetActiveEditor(nullptr);
  // The bank types' lists point at their windows without owning them.
  if (BankTypes)
    for (int i = 0; i < BankTypes->Count(); ++i)
      for (EditionLayout& layout : BankTypes->Objects(i)->EditionWindows.Items)
        if (layout.Window == this) layout.Window = nullptr;
}

// Binding and offsets.

void TFEditor::BindSound(SoundNode* node) {
  if (node == boundSound_) return;
  SavedData.reset();
  SavedName.reset();
  boundSound_ = node;
  if (!node || !node->BankType || !node->HasData()) return;
  SavedData = node->Data;
  if (node->StoredName) {
    SavedName.emplace(17, 0);
    std::copy_n(node->StoredName->begin(), std::min<std::size_t>(node->StoredName->size(), 16),
                SavedName->begin());
  }
}

void TFEditor::SetPartOffset(std::int16_t offset) {
  if (offset == partOffset_) return;
  partOffset_ = offset;
  if (boundSound_) RefreshAll(nullptr, -1);
}

void TFEditor::SetGroupOffset(std::int16_t offset) {
  if (offset == groupOffset_) return;
  groupOffset_ = offset;
  if (boundSound_) RefreshAll(nullptr, -1);
}

void TFEditor::ShowEditor() {
  SetBorderIcons(biSystemMenu);
  Show();
  BringToFront();
}

void TFEditor::RefreshControls() {
  if (boundSound_) RefreshAll(nullptr, -1);
}

void TFEditor::RefillNavigators() {
  ForEachControl(
      [](TControl& control) {
        if (auto* navigator = dynamic_cast<TMYNAVIGATOR*>(&control)) navigator->Refresh(nullptr, -1);
      },
      true);
}

// Parameters.

const TSET* TFEditor::SoundType() const {
  return boundSound_ ? boundSound_->BankType : nullptr;
}

std::int32_t TFEditor::OffsetFor(const TObject* parent) const {
  if (parent == this) return Isolated ? partOffset_ : 0;
  const EditionGroup* group = AsGroup(parent);
  return group && group->WithInc() ? groupOffset_ : 0;
}

std::int32_t TFEditor::GetParam(const TObject* parent, std::int32_t index) const {
  if (!boundSound_) return 0;
  return ReadParam(boundSound_->Data, SoundType(), index, OffsetFor(parent));
}

std::int32_t TFEditor::GetSavedParam(const TObject* parent, std::int32_t index) const {
  if (!boundSound_ || !SavedData) return 0;
  // A copy taken for another sound size reads only what both have.
  std::vector<std::uint8_t> saved(boundSound_->Data.size(), 0);
  CopyCommonPart(*SavedData, saved);
  return ReadParam(saved, SoundType(), index, OffsetFor(parent));
}

void TFEditor::SetParam(TObject* sender, const TObject* parent, std::int32_t index, std::int32_t value) {
  if (!boundSound_ || !BankType) return;
  const std::vector<std::uint8_t> before = boundSound_->Data;
  const std::optional<std::vector<std::int32_t>> refreshed =
      WriteParam(*boundSound_, *BankType, index, value, OffsetFor(parent));
  if (!refreshed) return;
  if (boundSound_->Data != before) MarkModified();
  for (std::int32_t byte : *refreshed) RefreshAll(sender, byte);
}

bool TFEditor::DependsOn(const TObject* parent, std::int32_t index, std::int32_t lsb) const {
  const TSET* type = SoundType();
  if (!type || !BankType) return false;
  if (parent == this && Isolated) index -= partOffset_;
  if (const EditionGroup* group = AsGroup(parent); group && group->WithInc()) index -= groupOffset_;
  return ShowsByte(*type, *BankType, index, lsb);
}

ParamRange TFEditor::DisplayRange(std::int32_t index) const {
  const TSET* type = SoundType();
  if (!type || index < 0) return {0, 0};
  return {GetParamDisplayMin(index, *type), GetParamDisplayMax(index, *type)};
}

void TFEditor::MarkModified() {
  if (ownerBank_) ownerBank_->Modified = 1;
}

// Controls.

template <class F>
void TFEditor::ForEachControl(F&& visit, bool intoGroupsRecursively) const {
  const auto walk = [&](const auto& self, const TWinControl& parent, bool top) -> void {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl* control = parent.Controls(i);
      visit(*control);
      if (!AsGroup(control) || !(top || intoGroupsRecursively)) continue;
      if (auto* group = dynamic_cast<TWinControl*>(control)) self(self, *group, false);
    }
  };
  walk(walk, *this, true);
}

bool TFEditor::NameExists(const std::string& name) const {
  bool found = false;
  ForEachControl([&](TControl& control) { found = found || control.Name() == name; }, false);
  return found;
}

std::string TFEditor::NewName(const std::string& base) const {
  return FirstFreeName(base, [this](const std::string& name) { return NameExists(name); });
}

void TFEditor::BindMouseEvents(TControl& control) {
  control.OnMouseDown = TMouseEvent(this, &TFEditor::Feditormousedown, "Feditormousedown");
  control.OnMouseMove = TMouseMoveEvent(this, &TFEditor::feditormousemove, "feditormousemove");
  control.OnMouseUp = TMouseEvent(this, &TFEditor::feditormouseup, "feditormouseup");
  control.OnDblClick = TNotifyEvent(this, &TFEditor::FEditorDblClick, "FEditorDblClick");
  control.SetMouseTracking(true);
}

void TFEditor::SoundChanged() {
  MarkModified();
}

void TFEditor::RefreshAll(TObject* sender, std::int32_t index) {
  for (int i = 0; i < ControlCount(); ++i) RefreshControl(Controls(i), sender, index);
}

void TFEditor::RefreshControl(TControl* control, TObject* sender, std::int32_t index) {
  auto* edition = dynamic_cast<EditionControl*>(control);
  if (control != sender) {
    if (edition && !edition->RefreshedAsSender()) edition->Refresh(sender, index);
    if (AsGroup(control))
      if (auto* group = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < group->ControlCount(); ++i) RefreshControl(group->Controls(i), sender, index);
  }
  if (auto* envelope = dynamic_cast<TMYENV*>(control)) envelope->RefreshFromSound(sender, index);
  if (edition && edition->RefreshedAsSender()) edition->Refresh(sender, index);
}

// Form events.

void TFEditor::FormCreate(TObject*) {
  ownerBank_ = nullptr;
  BindSound(nullptr);
  SavedData.reset();
  SavedName.reset();
  SetPartOffset(0);
  SetGroupOffset(0);
}

void TFEditor::FormActivate(TObject*) {
  designMode_ = GlobalSettings ? GlobalSettings->DesignMode : 0;
  Isolated = true;
  SetShowHint(false);
  ForEachControl(
      [](TControl& control) {
        if (auto* edition = dynamic_cast<EditionControl*>(&control)) edition->SetDesignMode(false);
        if (auto* envelope = dynamic_cast<TMYENV*>(&control)) envelope->SetEditMode(false);
      },
      true);
  PointPopupAtThis();
  SetActiveEditor(this);
  if (boundSound_) {
    if (!boundSound_->HasData() && boundSound_->BankType) {
      boundSound_->Data.assign(
          static_cast<std::size_t>(std::max<std::int16_t>(boundSound_->BankType->SoundSize, 0)), 0);
      SetSoundName(*boundSound_, "INITIAL DATA");
      MarkModified();
    }
    boundSound_->Empty = 0;
    RefreshAll(nullptr, -1);
  }
  SetActiveEditor(this);
  RectPaint(this);
}

void TFEditor::PointPopupAtThis() {
  if (!FMenu || !FMenu->ExecPopupMenu2) return;
  SetPopupMenu(FMenu->ExecPopupMenu2);
  const auto point = [this](TMenuItem* item, void (TFEditor::*action)(), const char* name) {
    if (item) item->OnClick = TNotifyEvent([this, action](TObject*) { (this->*action)(); }, name);
  };
  point(FMenu->Save2, &TFEditor::SaveSound, "SaveSound");
  point(FMenu->Restore2, &TFEditor::RestoreSound, "RestoreSound");
  point(FMenu->StartStopsequence2, &TFEditor::StartStopAudition, "StartStopAudition");
  point(FMenu->Randomize2, &TFEditor::RandomizeSound, "RandomizeSound");
  point(FMenu->Quadraticmixture2, &TFEditor::QuadraticMixture, "QuadraticMixture");
  point(FMenu->Virtualkeyboard2, &TFEditor::ShowVirtualKeyboard, "ShowVirtualKeyboard");
  point(FMenu->Sendwholebank2, &TFEditor::SendWholeBank, "SendWholeBank");
  point(FMenu->Exit3, &TFEditor::CloseWindow, "CloseWindow");
}

void TFEditor::FormDeactivate(TObject*) {
  StopAudition();
}

void TFEditor::FormClose(TObject*, TCloseAction& action) {
  StopAudition();
  // The bank window shows its page again, so a changed name shows.
  if (ownerBank_) ownerBank_->ScrollBar1Scroll(ownerBank_->FirstShown);
  action = caHide;
}

void TFEditor::FormDestroy(TObject*) {
  BindSound(nullptr);
}

void TFEditor::FormMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
  Feditormousedown(sender, button, shift, x, y);
}

void TFEditor::Feditormousedown(TObject* sender, TMouseButton button, TShiftState, int, int) {
  if (!sender || sender == this) return;
  if (auto* field = dynamic_cast<TMYNUMEDIT*>(sender)) {
    if (field->Tag == 0 && field->IncOnClick) StepNumericField(*field, button);
    field->Tag = 0;  // the click that focused the field (Tag 1) does not step it
  } else if (auto* gauge = dynamic_cast<TMYGAUGE*>(sender); gauge && gauge->IncOnClick) {
    StepGauge(*gauge, button);
  }
}

void TFEditor::StepNumericField(TControl& control, TMouseButton button) {
  auto& field = static_cast<TMYNUMEDIT&>(control);
  const TSET* type = SoundType();
  if (!type || (button != mbLeft && button != mbRight)) return;
  const std::int64_t upper = UpperStepLimit(field.Lsb, 65500, *type);
  const std::int64_t lower = LowerStepLimit(field.Lsb, -65500, *type);
  const std::int64_t value = field.GetValue();
  const std::int64_t stepped = button == mbRight ? value + field.Step : value - field.Step;
  if (button == mbRight ? stepped > upper : stepped < lower) return;
  field.SetText(std::to_string(stepped));  // its change handler writes it, as typed text
}

void TFEditor::StepGauge(TControl& control, TMouseButton button) {
  auto& gauge = static_cast<TMYGAUGE&>(control);
  if (button != mbLeft && button != mbRight) return;
  const std::int64_t stepped =
      static_cast<std::int64_t>(gauge.Progress()) + (button == mbRight ? gauge.Step : -gauge.Step);
  if (stepped == gauge.Progress()) return;
  gauge.SetProgress(static_cast<int>(std::clamp<std::int64_t>(stepped, INT32_MIN, INT32_MAX)));
  gauge.ValueChange(&gauge);
}

void TFEditor::feditormousemove(TObject*, TShiftState, int, int) {
  if (Screen().Cursor() != crDefault) Screen().SetCursor(crDefault);
}

int TFEditor::Xclient(const TControl& control, int x) const {
  return ScreenToClient(control.ClientToScreen({x, 0})).X;
}

int TFEditor::Yclient(const TControl& control, int y) const {
  return ScreenToClient(control.ClientToScreen({0, y})).Y;
}

void TFEditor::RectPaint(TObject*) {
  if (FMenu && FMenu->Rct) FMenu->Rct->Hide();
}

// Actions.

void TFEditor::SaveSound() {
  if (!boundSound_ || !boundSound_->HasData()) return;
  SavedData = boundSound_->Data;
  if (boundSound_->StoredName) {
    if (!SavedName) SavedName.emplace(17, 0);
    std::fill(SavedName->begin(), SavedName->end(), 0);
    const std::string& name = *boundSound_->StoredName;
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), 16), SavedName->begin());
  }
}

void TFEditor::RestoreSound() {
  if (!boundSound_ || !boundSound_->HasData()) return;
  const std::vector<std::uint8_t> before = boundSound_->Data;
  const std::optional<std::string> beforeName = boundSound_->StoredName;
  if (SavedData) CopyCommonPart(*SavedData, boundSound_->Data);
  if (SavedName && boundSound_->StoredName) {
    const auto end = std::find(SavedName->begin(), SavedName->begin() + 16, 0);
    boundSound_->StoredName = std::string(SavedName->begin(), end);
  }
  if (boundSound_->Data != before || boundSound_->StoredName != beforeName) MarkModified();
  RefreshAll(nullptr, -1);
}

void TFEditor::RandomizeSound() {
  if (!boundSound_ || !boundSound_->HasData() || !boundSound_->BankType) return;
  const TSET& type = *boundSound_->BankType;
  std::vector<std::uint8_t>& data = boundSound_->Data;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    data[i] = RandomNear(GetParamMin(index, type) & 0xFF, GetParamMax(index, type) & 0xFF);
  }
  if (const int length = GetNameLength(type); length > 0)
    SetSoundName(*boundSound_, RandomSoundName(static_cast<std::uint8_t>(length), type.NameCase));
  MarkModified();
  RefreshAll(nullptr, -1);
}

void TFEditor::QuadraticMixture() {
  if (!FQuad) return;
  FQuad->SetEditor(ActiveEditor());
  ShowInFront(*FQuad);
}

void TFEditor::ShowVirtualKeyboard() {
  if (!FvKeyb) return;
  TMidiOutput* port = OutputPort();
  const SoundNode* sound = boundSound_;
  if (!port || !sound || !sound->BankType || sound->BankType->OutputDevice < 0) {
    ShowInFront(*FvKeyb);
    return;
  }
  // The keyboard plays on the device current when a key is played.
  const std::int16_t remembered = port->DeviceID();
  port->SetDeviceID(sound->BankType->OutputDevice);
  ShowInFront(*FvKeyb);
  port->SetDeviceID(remembered);
}

void TFEditor::SendWholeBank() {
  // "Send whole bank" is the owner bank's own Direct send, with its question and its checks.
  if (IsOpenBankWindow(ownerBank_)) ownerBank_->DirectSendClick();
}

void TFEditor::StartStopAudition() {
  if (Tag == 0)
    StartAudition();
  else if (Tag == 1)
    StopAudition();
}

void TFEditor::StartAudition() {
  TMidiOutput* port = OutputPort();
  if (!port || !boundSound_ || !boundSound_->BankType) return;
  SendDelayedNow();
  StopAudition();
  const TSET& type = *boundSound_->BankType;
  SelectAuditionDevice(*port, type);
  if (GlobalSettings->UseSequence == 0)
    port->SendShort(0x90, type.MidiChannel, 69, 127);
  else
    AuditionSequence().Play(type.MidiChannel);
  Tag = 1;
}

void TFEditor::StopAudition() {
  TMidiOutput* port = OutputPort();
  if (port && boundSound_ && boundSound_->BankType) {
    const TSET& type = *boundSound_->BankType;
    SelectAuditionDevice(*port, type);
    AuditionSequence().Stop();
    port->SendShort(0xB0, type.MidiChannel, 123, 0);
  }
  Tag = 0;
}
