#include "app/bank/bank_window_services.h"

#include "midi/player/TMediaPlayer.h"

namespace {

std::unique_ptr<BankWindowServices>& Installed() {
  static std::unique_ptr<BankWindowServices> services = std::make_unique<PlainBankWindowServices>();
  return services;
}

}  // namespace

std::unique_ptr<BankWindowServices> SetBankWindowServices(std::unique_ptr<BankWindowServices> services) {
  std::swap(Installed(), services);
  return services;
}

BankWindowServices& CurrentBankWindowServices() {
  if (!Installed()) Installed() = std::make_unique<PlainBankWindowServices>();
  return *Installed();
}

TMediaPlayer& PlainBankWindowServices::MediaPlayer() {
  if (!player_) player_ = std::make_shared<TMediaPlayer>(nullptr);
  return *player_;
}
