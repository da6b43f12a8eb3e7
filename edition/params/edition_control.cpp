#include "edition/params/edition_control.h"

#include "core/settings/TGLOBAL.h"
#include "platform/classlib/controls/TWinControl.h"

EditionControlHost* HostOf(const TComponent& control) {
  return dynamic_cast<EditionControlHost*>(control.Owner());
}

EditionControlHost* InitEditionControl(TControl& control, TComponent* owner, const std::string& kind) {
  control.SetParent(dynamic_cast<TWinControl*>(owner));
  EditionControlHost* host = HostOf(control);
  if (host) {
    control.SetName(host->NewName(kind));
    control.SetHint(control.Name());
  }
  control.SetParentShowHint(true);
  control.SetBounds(5, 5, control.Width(), control.Height());
  if (host) host->BindMouseEvents(control);
  return host;
}

bool ChangeConcerns(const EditionParams& host, const TControl& control, std::int32_t index,
                    std::int32_t lsb) {
  return index == -1 || host.DependsOn(control.Parent(), index, lsb);
}

bool EditionDesignMode() {
  return GlobalSettings && GlobalSettings->DesignMode != 0;
}
