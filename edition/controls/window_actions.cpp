#include "edition/controls/window_actions.h"

namespace {

class NoWindowActions : public EditionWindowActions {
 public:
  void RunAction(EditionControlHost&, EditionAction) override {}
  void RefreshControl(EditionControlHost&, TControl&, TObject*, std::int32_t) override {}
};

std::unique_ptr<EditionWindowActions>& Installed() {
  static std::unique_ptr<EditionWindowActions> actions = std::make_unique<NoWindowActions>();
  return actions;
}

}  // namespace

std::unique_ptr<EditionWindowActions> SetEditionWindowActions(std::unique_ptr<EditionWindowActions> actions) {
  if (!actions) actions = std::make_unique<NoWindowActions>();
  Installed().swap(actions);
  return actions;
}

EditionWindowActions& CurrentEditionWindowActions() {
  return *Installed();
}
