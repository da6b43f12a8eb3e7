// pwapp: the program's entry point.
#include <cstdlib>
#include <cstring>

#include "app/main/program_main.h"

int main(int argc, char** argv) {
  ProgramOptions options;
  // Lets the start-up tests run the real program without a user to close it.
  const char* quit = std::getenv("PW_QUIT_AFTER_START");
  options.QuitAfterStart = quit && std::strcmp(quit, "1") == 0;
  return ProgramMain(argc, argv, options);
}
