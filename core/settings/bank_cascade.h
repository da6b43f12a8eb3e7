// Run-wide values start-up sets for the bank windows and the main window.
#pragma once

#include <cstdint>
#include <string>

// Where the next new bank window opens; start-up sets step 10, limit 100 and both coordinates 10.
extern std::int16_t BankCascadeX;
extern std::int16_t BankCascadeY;
extern std::int16_t BankCascadeStep;
extern std::int16_t BankCascadeLimit;
void ResetBankCascade();

// The bank type that was current at the last exit, from the settings file; empty when absent.
extern std::string LastBankTypeName;
