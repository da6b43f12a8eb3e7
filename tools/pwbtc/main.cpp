// pwbtc: compiles bank-type sources into a bank-type file (PWUSER.INI).
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "core/banktype/banktype_version.h"
#include "tools/pwbtc/bank_type_compiler.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: pwbtc [--file-version TEXT] -o OUTPUT SOURCE...\n"
               "  --file-version TEXT  the version text that chooses the file layout (default \"%s\";\n"
               "                       also \"Patchwright 1.0\", \"Patchwright v1.1\", \"Patchwright 1.2\",\n"
               "                       \"Patchwright 1.2.\")\n",
               std::string(kCurrentBankTypeVersion).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  std::string version(kCurrentBankTypeVersion);
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "-o" || arg == "--file-version") && i + 1 < argc)
      (arg == "-o" ? output : version) = argv[++i];
    else if (!arg.empty() && arg[0] == '-')
      return Usage();
    else
      sources.push_back(arg);
  }
  if (output.empty() || sources.empty()) return Usage();
  try {
    CompileBankTypeFiles(sources, output, version);
  } catch (const CompileError& error) {
    std::fprintf(stderr, "pwbtc: %s\n", error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "pwbtc: out of memory\n");
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pwbtc: %s\n", error.what());
    return 1;
  }
  return 0;
}
