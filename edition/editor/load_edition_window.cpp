#include <cstddef>
#include <string>

#include "core/banktype/TWINDOWS.h"
#include "edition/controls/TMYCOMBO.h"
#include "edition/editor/TFEditor.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/text.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/streaming/builder.h"

namespace {

// An edition window cannot sit inside another one.
void RefuseNestedWindows(const ComponentRecord& record) {
  for (const ComponentRecord& child : record.children) {
    if (SameText(child.className, "TFEditor"))
      throw EReadError("an edition window (" + child.name + ") is nested in the layout, at byte offset " +
                       std::to_string(child.offset));
    RefuseNestedWindows(child);
  }
}

// The records in the order the builder made their components.
void CollectRecords(const ComponentRecord& record, std::vector<const ComponentRecord*>& records) {
  for (const ComponentRecord& child : record.children) {
    records.push_back(&child);
    CollectRecords(child, records);
  }
}

void LoadComboValues(TControl& control, std::size_t offset) {
  auto* combo = dynamic_cast<TMYCOMBO*>(&control);
  if (!combo) return;
  try {
    combo->LoadItemValues();
  } catch (const EConvertError& error) {
    throw EConvertError(std::string(error.what()) + ", at byte offset " + std::to_string(offset));
  }
}

}  // namespace

std::vector<std::string> LoadEditionWindow(const EditionLayout& layout, TFEditor& window) {
  RefuseNestedWindows(layout.Layout);
  BuildResult built = BuildComponents(window, layout.Layout);
  std::vector<const ComponentRecord*> records;
  CollectRecords(layout.Layout, records);
  const auto offsetOf = [&](const TComponent& component) -> std::size_t {
    for (std::size_t i = 0; i < built.created.size() && i < records.size(); ++i)
      if (built.created[i] == &component) return records[i]->offset;
    return layout.Layout.offset;
  };

  window.SetBounds((Screen().Width() - window.Width()) / 2, (Screen().Height() - window.Height()) / 2,
                   window.Width(), window.Height());
  // The combo boxes on the window and directly in its containers learn their items' values.
  for (int i = 0; i < window.ControlCount(); ++i) {
    TControl& control = *window.Controls(i);
    LoadComboValues(control, offsetOf(control));
    if (!dynamic_cast<EditionGroup*>(&control)) continue;
    if (auto* group = dynamic_cast<TWinControl*>(&control))
      for (int j = 0; j < group->ControlCount(); ++j)
        LoadComboValues(*group->Controls(j), offsetOf(*group->Controls(j)));
  }
  window.Close();
  return built.warnings;
}
