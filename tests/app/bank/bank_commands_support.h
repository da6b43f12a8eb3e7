// The bank-window command tests: the bank-window fixture with the shipped bank types loaded, a
// folder for files, and helpers that answer the file dialogs and the import dialog.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/bank/TFBank.h"
#include "app/controls/TCombobox2.h"
#include "app/dialogs/TFImport.h"
#include "core/banktype/banktype_file.h"
#include "core/sounds/SoundNode.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/mmsystem/loopback.h"
#include "tests/app/bank/bank_window_fixture.h"
#include "widget_test_support.h"

namespace banktest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline std::string SysExFixture(const std::string& name) {
  const char* root = std::getenv("PW_SOURCE_DIR");
  return std::string(root ? root : ".") + "/../shared/fixtures/sysex/" + name;
}

inline std::string BinFile(const std::string& name) {
  const char* bin = std::getenv("PW_BIN_DIR");
  return std::string(bin ? bin : ".") + "/" + name;
}

inline int SoundsIn(const SoundNode* list) {
  int count = 0;
  for (; list; list = list->Next.get()) count += list->Empty ? 0 : 1;
  return count;
}

struct BankCommandsFixture : BankWindowFixture {
  void SetUp() override {
    BankWindowFixture::SetUp();
    // The ports of these tests are the loopback's unless a test selects another system.
    LoopbackInstall(LoopbackMode::Deterministic, 2, 2);
    ASSERT_GT(LoadBankTypes(BinFile("PWUSER.INI"), *BankTypes).Added, 0);
  }
  void TearDown() override {
    Services().modal->OnModal(nullptr);
    BankWindowFixture::TearDown();
  }
  TSET* Shipped(const std::string& name) { return FindBankType(name, *BankTypes); }
  // The next file dialog chooses File.
  static void Choose(const std::string& file) { Services().fileDialogs->Push(FileDialogAnswer{file, 1}); }
  static const FileDialogRequest& LastDialog() { return Services().fileDialogs->requests.back(); }
  // The import dialog, when it shows, takes the format at Place and chooses File.
  static void AnswerImport(int place, const std::string& file) {
    Services().modal->OnModal([place, file](TForm& form) {
      auto* dialog = dynamic_cast<TFImport*>(&form);
      if (!dialog) return;
      dialog->FormActivate(dialog);
      dialog->format->SetItemIndex(place);
      dialog->formatChange(dialog->format);
      Choose(file);
      dialog->chooseimportClick(dialog->Chooseimport);
    });
  }
  // A header-layout bank window of Type that imported File through its format named Format.
  TFBank* Imported(TSET* type, const std::string& format, const std::string& file) {
    TFBank* bank = Open(type, "", false);
    int place = 0;
    while (place < type->ImportFormats.Count() && type->ImportFormats.Strings(place) != format) ++place;
    AnswerImport(place, file);
    bank->ImportClick(nullptr);
    return bank;
  }
  TempFolder Files;
};

}  // namespace banktest
