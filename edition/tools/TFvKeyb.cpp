#include "edition/tools/TFvKeyb.h"

#include <algorithm>

#include "app/controls/TCombobox2.h"
#include "core/settings/TGLOBAL.h"
#include "edition/tools/keyboard_notes.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/graphics/resources.h"

TFvKeyb* FvKeyb = nullptr;

namespace {

constexpr int kKeyboardHeight = 42;

}  // namespace

TFvKeyb::TFvKeyb(TComponent* owner) : TForm(owner) {
  SetName("FvKeyb");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetClientWidth(588);
  SetClientHeight(84);
  SetCaption("Virtual keyboard");
  Font().SetName("Times New Roman");
  BuildControls();
  OnCreate = TNotifyEvent(this, &TFvKeyb::FormCreate, "FormCreate");
  FvKeyb = this;
}

TFvKeyb::~TFvKeyb() {
  if (FvKeyb == this) FvKeyb = nullptr;
}

void TFvKeyb::BuildControls() {
  Channel = MakeControl<TCombobox2>(*this, *this, "Channel", {8, 10, 49, 21});
  Channel->SetStyle(csDropDownList);
  for (int channel = 1; channel <= 16; ++channel) Channel->Items().Add(std::to_string(channel));

  Velocity = MakeControl<TScrollBar>(*this, *this, "Velocity", {72, 13, 313, 16});
  Velocity->SetKind(sbHorizontal);
  Velocity->SetParams(120, 0, 127);

  Keyb = MakeControl<TPanel>(*this, *this, "Keyb", {0, 84 - kKeyboardHeight, 588, kKeyboardHeight});
  Keyb->SetBevelOuter(bvNone);
  Keyb->OnMouseDown = TMouseEvent(this, &TFvKeyb::Image1MouseDown, "Image1MouseDown");
  Keyb->OnMouseUp = TMouseEvent(this, &TFvKeyb::KeybMouseUp, "KeybMouseUp");
  for (std::size_t i = 0; i < Images.size(); ++i) {
    const int octave = static_cast<int>(i);
    Images[i] = MakeControl<TImage>(*this, *Keyb, "Image" + std::to_string(octave + 1),
                                    {octave * kOctaveWidth, 0, kOctaveWidth, kKeyboardHeight});
    Images[i]->Picture().Bitmap().Assign(*LoadBitmapResource("Octave" + std::to_string(octave + 1)));
    Images[i]->SetEnabled(false);
  }

  Allnotesoff = MakeControl<TButton>(*this, *this, "Allnotesoff", {400, 8, 97, 25});
  Allnotesoff->SetCaption("All notes off");
  Allnotesoff->OnClick = TNotifyEvent(this, &TFvKeyb::AllnotesoffClick, "AllnotesoffClick");
  Hide = MakeControl<TButton>(*this, *this, "Hide", {504, 8, 76, 25});
  Hide->SetCaption("Hide");
  Hide->SetCancel(true);
  Hide->OnClick = TNotifyEvent(this, &TFvKeyb::HideClick, "HideClick");
  SetActiveControl(Hide);
}

void TFvKeyb::FormCreate(TObject*) {
  Channel->SetItemIndex(0);
}

int TFvKeyb::ChannelIndex() const {
  return std::clamp(Channel->ItemIndex(), 0, 15);
}

// A short message whose status carries its channel, when the program has an output port.
void TFvKeyb::Send(const std::array<std::uint8_t, 3>& message) const {
  TMidiOutput* port = GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
  if (!port) return;
  port->SendShort(message[0], static_cast<std::uint8_t>((message[0] & 0x0F) + 1), message[1], message[2]);
}

void TFvKeyb::Image1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
  Send(NoteOnBytes(ChannelIndex(), KeyboardNote(x, y, Keyb->Height()), Velocity->Position()));
}

void TFvKeyb::KeybMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  Send(AllNotesOffBytes(ChannelIndex()));
}
void TFvKeyb::AllnotesoffClick(TObject*) {
  Send(AllNotesOffBytes(ChannelIndex()));
}
void TFvKeyb::HideClick(TObject*) {
  Close();
}
