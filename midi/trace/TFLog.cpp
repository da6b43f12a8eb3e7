#include "midi/trace/TFLog.h"

#include "midi/trace/midi_trace.h"
#include "platform/classlib/forms/screen.h"

TFLog* FLog = nullptr;

namespace {

constexpr int kLinesKept = 101;
// Rows of 14 pixels, the cell height of the list's font.
constexpr int kRowHeight = 14;

void useCourier(TFont& font, TColor color) {
  font.SetName("Courier New");
  font.SetColor(color);
}

}  // namespace

TFLog::TFLog(TComponent* owner) : TForm(owner) {
  BuildControls();
  OnCreate = TNotifyEvent(this, &TFLog::FormCreate, "FormCreate");
  FLog = this;
  SetMidiTraceSink([this](std::string_view text, const void* data, std::int32_t size, std::int32_t message) {
    Trace(text, data, size, message);
  });
}

TFLog::~TFLog() {
  if (FLog == this) {
    FLog = nullptr;
    SetMidiTraceSink(nullptr);
  }
}

void TFLog::BuildControls() {
  SetName("FLog");
  SetCaption("MIDI Trace");
  useCourier(Font(), clBlack);
  MidiList = CreateComponent<TListBox>(*this);
  MidiList->SetName("MidiList");
  MidiList->SetParent(this);
  MidiList->SetAlign(alClient);
  MidiList->SetColor(clBlack);
  useCourier(MidiList->Font(), clWhite);
  MidiList->Font().SetHeight(kRowHeight);
  MidiList->SetItemHeight(kRowHeight);
  MidiList->SetExtendedSelect(false);
}

void TFLog::FormCreate(TObject*) {
  SetBounds(4, 4, Screen().Width() / 3, Screen().Height() - 32);
}

void TFLog::Trace(std::string_view text, const void* data, std::int32_t size, std::int32_t shortMessage) {
  if (!Visible()) return;
  TStrings& lines = MidiList->Items();
  if (lines.Count() >= kLinesKept) lines.Delete(0);
  lines.Add(TraceLine(text, data, size, shortMessage));
  MidiList->SetItemIndex(lines.Count() - 1);
}
