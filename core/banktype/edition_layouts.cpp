#include "core/banktype/TWINDOWS.h"

#include <algorithm>

#include "core/banktype/TSET.h"
#include "core/banktype/block_counts.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/base/text.h"
#include "platform/classlib/streaming/component_reader.h"

namespace {

std::string StoredCaption(const ComponentRecord& root) {
  for (const PropertyRecord& property : root.properties)
    if (SameText(property.name, "Caption") && property.value.type == ValueType::String)
      return property.value.text;
  return {};
}

EditionWindowFactory& InstalledFactory() {
  static EditionWindowFactory factory;
  return factory;
}

}  // namespace

void TWINDOWS::LoadFromStream(TStream& stream) {
  const int count = ReadBlockCount(stream, "edition windows");
  for (int k = 0; k < count; ++k) {
    const std::int64_t start = stream.Position();
    EditionLayout layout;
    try {
      layout.Layout = ReadComponentStream(stream);
    } catch (const EStreamError& error) {
      throw EReadError("Edition window " + std::to_string(k + 1) + " starting at byte offset " +
                       std::to_string(start) + " cannot be read: " + error.what());
    }
    layout.Caption = StoredCaption(layout.Layout);
    Items.push_back(std::move(layout));
  }
}

std::vector<EditionWindow*> TWINDOWS::BuiltWindows() const {
  std::vector<EditionWindow*> windows;
  for (const EditionLayout& layout : Items)
    if (layout.Window) windows.push_back(layout.Window);
  return windows;
}

bool TWINDOWS::HasWindows() const {
  return std::any_of(Items.begin(), Items.end(), [](const EditionLayout& layout) { return layout.Window; });
}

void SetEditionWindowFactory(EditionWindowFactory factory) {
  InstalledFactory() = std::move(factory);
}

std::vector<std::string> BuildEditionWindows(TSET& bankType) {
  std::vector<std::string> problems;
  const EditionWindowFactory& factory = InstalledFactory();
  if (!factory) return problems;
  std::vector<EditionLayout>& items = bankType.EditionWindows.Items;
  for (size_t k = 0; k < items.size();) {
    try {
      BuiltEditionWindow built = factory(items[k], bankType);
      items[k].Window = built.Window;
      for (const std::string& warning : built.Warnings)
        problems.push_back("edition window '" + items[k].Caption + "': " + warning);
      ++k;
    } catch (const std::exception& error) {
      problems.push_back("edition window '" + items[k].Caption + "' cannot be built: " + error.what());
      items.erase(items.begin() + static_cast<long>(k));
    }
  }
  return problems;
}
