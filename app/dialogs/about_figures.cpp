#include "app/dialogs/about_figures.h"

#include "platform/os/system_info.h"

AboutFigures CurrentAboutFigures() {
  // The program keeps no heap of its own beside the system's, so the system's figures are all.
  return {std::to_string(GetFreeSpace(0) / 1024), std::to_string(GlobalCompact(0) / 1024),
          std::to_string(GetFreeSystemResources(GFSR_GDIRESOURCES)),
          std::to_string(GetFreeSystemResources(GFSR_USERRESOURCES))};
}
