#include "app/bank/bank_window_services.h"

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
