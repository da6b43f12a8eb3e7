#include "core/settings/bank_cascade.h"

std::int16_t BankCascadeX = 0;
std::int16_t BankCascadeY = 0;
std::int16_t BankCascadeStep = 0;
std::int16_t BankCascadeLimit = 0;
std::string LastBankTypeName;

void ResetBankCascade() {
  BankCascadeStep = 10;
  BankCascadeLimit = static_cast<std::int16_t>(10 * BankCascadeStep);
  BankCascadeY = BankCascadeStep;
  BankCascadeX = BankCascadeStep;
}
