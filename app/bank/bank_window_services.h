// What a bank window asks of the program's other windows: the main window's last bank type and
// media player, the usage hint, the rename dialog and Multi Copy. The program installs the windows
// that answer; until then (and in tests) a plain stand-in keeps the bank type, has a player of its
// own, answers the dialog with "&Cancel" and shows no Multi Copy.
#pragma once

#include <memory>
#include <optional>
#include <string>

class BankWindow;
class TMediaPlayer;
class TSET;

class BankWindowServices {
 public:
  virtual ~BankWindowServices() = default;
  // The bank type a new bank window selects first; nullptr when none was set.
  virtual TSET* LastBankType() const = 0;
  virtual void SetLastBankType(TSET* bankType) = 0;
  // The usage hint of one kind (2: the sound grid), shown unless the user turned it off.
  virtual void ShowUsageHint(int kind) = 0;
  virtual void HideUsageHint() = 0;
  // "New name": the edited name on "&Ok", nothing on "&Cancel". MaxLength is in characters.
  virtual std::optional<std::string> AskNewName(const std::string& name, int maxLength) = 0;
  // The player of "Create &MIDI file and send".
  virtual TMediaPlayer& MediaPlayer() = 0;
  // Multi Copy for Calling, shown modally.
  virtual void ShowMultiCopy(BankWindow& calling) = 0;
};

class PlainBankWindowServices : public BankWindowServices {
 public:
  TSET* LastBankType() const override { return lastBankType_; }
  void SetLastBankType(TSET* bankType) override { lastBankType_ = bankType; }
  void ShowUsageHint(int) override {}
  void HideUsageHint() override {}
  std::optional<std::string> AskNewName(const std::string&, int) override { return std::nullopt; }
  TMediaPlayer& MediaPlayer() override;
  void ShowMultiCopy(BankWindow&) override {}

 private:
  TSET* lastBankType_ = nullptr;
  std::shared_ptr<TMediaPlayer> player_;
};

// Installs the services and gives back the previous ones.
std::unique_ptr<BankWindowServices> SetBankWindowServices(std::unique_ptr<BankWindowServices> services);
BankWindowServices& CurrentBankWindowServices();
