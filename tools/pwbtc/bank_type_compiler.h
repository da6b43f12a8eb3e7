// Compiling bank-type sources into one bank-type file with core's writer, and proving the result
// with core's reader: every type must load, pass the reader's checks and come back field for field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/pwbtc/bank_type_source.h"

// The bank-type file bytes of Types, in source order, in the layout of VersionText. Raises
// CompileError naming the source line of the first type the file cannot carry or the reader refuses.
std::vector<std::uint8_t> CompileBankTypes(std::vector<SourceBankType>& types,
                                           const std::string& versionText);

// Reads every source, compiles them together and writes OutputFile. Raises CompileError.
void CompileBankTypeFiles(const std::vector<std::string>& sourceFiles, const std::string& outputFile,
                          const std::string& versionText);
