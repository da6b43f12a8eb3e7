#include "app/menu/delayed_sound_send.h"

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/banktype/edition_window.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "core/sysex/sysex_build.h"
#include "core/sysex/sysex_template.h"
#include "midi/output/sysex_send.h"
#include "midi/ports/system_ports.h"
#include "platform/os/delay.h"

namespace {

// "Sending ..." in the edition window's caption for as long as the send runs.
class SendingCaption {
 public:
  explicit SendingCaption(EditionWindow& editor) : editor_(editor), kept_(editor.EditorCaption()) {
    editor_.SetEditorCaption("Sending ...");
  }
  ~SendingCaption() { editor_.SetEditorCaption(kept_); }
  SendingCaption(const SendingCaption&) = delete;
  SendingCaption& operator=(const SendingCaption&) = delete;

 private:
  EditionWindow& editor_;
  std::string kept_;
};

// Before each send, as every sender of a bank type does; the port stays there afterwards.
void PointAtDevice(TMidiOutput& port, const TSET& type) {
  port.SetDeviceID(SendDevice(type, GlobalSettings->OutDeviceIndex));
}

// The before or after message: its channel and number filled in, sent whole, then the delay.
void SendFramingMessage(const std::string& templ, const TSET& type, std::int32_t number, TMidiOutput& port) {
  if (templ.empty()) return;
  const std::string text =
      InsertNumber(InsertChannel(templ, type.MidiChannel), static_cast<std::uint32_t>(number),
                   type.NumberWidth, type.NumberReversed != 0, nullptr, false);
  PointAtDevice(port, type);
  port.SendHexString(text);
  Delay(type.MessageDelay);
}

}  // namespace

void SendActiveEditorSound() {
  EditionWindow* editor = ActiveEditor();
  if (!editor || !GlobalSettings || GlobalSettings->DesignMode != 0) return;
  TMidiOutput* port = OutputOf(*GlobalSettings);
  if (!port) return;
  SoundNode* sound = editor->BoundSound();
  BankWindow* bank = editor->OwnerBank();
  // A bank that gives up its list unbinds its edition windows; one closed since the timer was
  // armed is no longer in the table.
  if (!sound || !bank || !IsOpenBankWindow(bank)) return;
  const TSET* type = sound->BankType;
  if (!type || type->AutoSendSound == 0) return;

  SendingCaption sending(*editor);
  const std::int32_t number = CountFilledSounds(bank->SoundList.get(), sound) + type->FirstNumberSingle;
  SendFramingMessage(type->BeforeSingleTemplate, *type, number, *port);
  MessageChain chain = BuildSoundDump(*type, sound, type->SingleSoundTemplate, number);
  PointAtDevice(*port, *type);
  SendSysExChain(chain.get(), *port);
  SendFramingMessage(type->AfterSingleTemplate, *type, number, *port);
}
