// pwconvert: imports foreign dump files into bank files and exports bank files as SysEx or MIDI
// files, through the bank types of a bank-type file.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "tools/pwconvert/convert_arguments.h"
#include "tools/pwconvert/convert_commands.h"

int main(int argc, char** argv) {
  const ParsedArguments parsed = ParseConvertArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.Arguments) {
    std::cerr << "pwconvert: " << parsed.Error << "\n" << kConvertUsage;
    return 2;
  }
  try {
    RunConvertCommand(*parsed.Arguments, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "pwconvert: out of memory\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "pwconvert: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
