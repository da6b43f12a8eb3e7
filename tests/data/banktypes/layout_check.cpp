#include "tests/data/banktypes/layout_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "edition/controls/link_text.h"
#include "platform/classlib/base/text.h"
#include "platform/classlib/streaming/component_tree.h"

namespace {

const PropertyRecord* Find(const ComponentRecord& record, const std::string& name) {
  for (const PropertyRecord& p : record.properties)
    if (SameText(p.name, name)) return &p;
  return nullptr;
}

std::optional<std::int32_t> Integer(const ComponentRecord& record, const std::string& name) {
  const PropertyRecord* p = Find(record, name);
  if (!p || !IsIntegerType(p->value.type)) return std::nullopt;
  return p->value.integer;
}

bool Boolean(const ComponentRecord& record, const std::string& name) {
  const PropertyRecord* p = Find(record, name);
  return p && p->value.type == ValueType::True;
}

std::string Text(const ComponentRecord& record, const std::string& name) {
  const PropertyRecord* p = Find(record, name);
  return p && (p->value.type == ValueType::String || p->value.type == ValueType::Ident) ? p->value.text : "";
}

int ItemCount(const ComponentRecord& record) {
  const PropertyRecord* p = Find(record, "Items.Strings");
  return p && p->value.type == ValueType::List ? static_cast<int>(p->value.list.size()) : 0;
}

bool Is(const ComponentRecord& record, const char* className) {
  return SameText(record.className, className);
}

// The data bytes and virtual parameters a control names, with the property that names each.
std::vector<std::pair<std::string, std::int32_t>> ParameterIndexes(const ComponentRecord& record,
                                                                   const TSET& type) {
  std::vector<std::pair<std::string, std::int32_t>> found;
  for (const PropertyRecord& p : record.properties) {
    if (!IsIntegerType(p.value.type)) continue;
    const std::string& n = p.name;
    const bool lsb =
        SameText(n, "Lsb") || (n.size() == 4 && SameText(n.substr(0, 3), "Lsb")) ||
        ((n.size() == 5) && (SameText(n.substr(0, 4), "xLsb") || SameText(n.substr(0, 4), "yLsb")));
    if (lsb) found.emplace_back(n, p.value.integer);
  }
  if (Is(record, "TMYEDIT")) {
    const std::int32_t start = Integer(record, "start").value_or(-1);
    const std::int32_t length = Integer(record, "Length").value_or(10);
    if (start >= 0)
      for (std::int32_t k = 0; k < length; ++k) {
        const std::int32_t at = type.NameEncoding == 0   ? start + k
                                : type.NameEncoding == 1 ? start + 1 + 2 * k
                                                         : start + 2 * k;
        found.emplace_back("start+" + std::to_string(k), at);
      }
  }
  return found;
}

// The part and group offsets a window can be shown with: those of its operator choices and of
// the links that lead to it.
struct Offsets {
  std::set<std::int32_t> Part{0};
  std::set<std::int32_t> Group{0};
};

void CollectChoices(const ComponentRecord& window, Offsets& offsets) {
  for (const ComponentRecord& c : window.children) {
    if (!Is(c, "TMYCOMBOINC")) continue;
    const std::int32_t step = Integer(c, "OffsetInc").value_or(0);
    for (int i = 0; i < ItemCount(c); ++i) {
      if (Boolean(c, "WithIsolated")) offsets.Part.insert(i * step);
      offsets.Group.insert(i * step);
    }
  }
}

template <class F>
void ForEachControl(const ComponentRecord& record, F&& visit, bool inIncGroup = false, int depth = 0) {
  for (const ComponentRecord& c : record.children) {
    visit(c, inIncGroup, depth);
    const bool incGroup = Is(c, "TMYGROUP") && Boolean(c, "WithInc");
    ForEachControl(c, visit, Is(c, "TMYGROUP") ? incGroup : inIncGroup, depth + 1);
  }
}

bool IsLink(const ComponentRecord& c) {
  return (Is(c, "TMYBUTTON") || Is(c, "TMYMIDIBTN")) &&
         Integer(c, "Kind").value_or(Is(c, "TMYMIDIBTN") ? 3 : 0) == 8;
}

std::string LinkText(const ComponentRecord& c) {
  const std::string caption = Text(c, "Caption");
  return caption.find('|') == std::string::npos ? CompleteLinkText(caption) : caption;
}

const TSET& LinkType(const LinkParts& link, const TSET& own, const TSLIST& types) {
  if (link.BankTypeName && !link.BankTypeName->empty())
    if (const TSET* named = FindBankType(*link.BankTypeName, types)) return *named;
  return own;
}

bool HasWindow(const TSET& type, const std::string& caption) {
  for (const EditionLayout& layout : type.EditionWindows.Items)
    if (layout.Caption == caption) return true;
  return false;
}

// A condition's target: a control on the window, or directly in one of its containers.
bool FindsTarget(const ComponentRecord& window, const std::string& name) {
  for (const ComponentRecord& c : window.children) {
    if (c.name == name) return true;
    if (Is(c, "TMYGROUP"))
      for (const ComponentRecord& g : c.children)
        if (g.name == name) return true;
  }
  return false;
}

std::string Number(std::int64_t n) {
  return std::to_string(n);
}

class Checker {
 public:
  Checker(const TSET& type, const TSLIST& types) : type_(type), types_(types) {}

  std::vector<LayoutProblem> Run() {
    for (const EditionLayout& layout : type_.EditionWindows.Items)
      CollectChoices(layout.Layout, offsets_[layout.Caption]);
    CollectLinkOffsets();
    std::set<std::string> captions;
    for (const EditionLayout& layout : type_.EditionWindows.Items) {
      window_ = layout.Caption;
      if (layout.Caption.empty()) Add("", "the window has no caption");
      if (!captions.insert(layout.Caption).second) Add("", "another window of the type has the same caption");
      CheckControls(layout.Layout, offsets_[layout.Caption]);
    }
    return std::move(problems_);
  }

 private:
  void Add(const std::string& control, const std::string& what) {
    problems_.push_back({type_.Name, window_, control, what});
  }

  void CollectLinkOffsets() {
    for (const EditionLayout& layout : type_.EditionWindows.Items)
      ForEachControl(layout.Layout, [&](const ComponentRecord& c, bool, int) {
        if (!IsLink(c)) return;
        const LinkParts link = ParseLink(LinkText(c));
        if (!link.Leads) return;
        const TSET& target = LinkType(link, type_, types_);
        if (&target != &type_) return;
        const std::int32_t n = link.Number;
        offsets_[link.EditionCaption].Part.insert(n % 32768);
        offsets_[link.EditionCaption].Group.insert(n / 32768);
      });
  }

  void CheckControls(const ComponentRecord& window, const Offsets& offsets) {
    ForEachControl(window, [&](const ComponentRecord& c, bool inIncGroup, int depth) {
      const bool onWindow = depth == 0;
      const std::set<std::int32_t> none{0};
      const std::set<std::int32_t>& shifts = onWindow ? offsets.Part : inIncGroup ? offsets.Group : none;
      for (const auto& [property, index] : ParameterIndexes(c, type_))
        CheckIndex(c.name, property, index, shifts);
      if (Is(c, "TMYNAVIGATOR")) CheckNavigator(c);
      if (IsLink(c)) CheckLink(c);
      if (Is(c, "TMYVCOND") && !FindsTarget(window, Text(c, "CtlName")))
        Add(c.name, "the condition's control '" + Text(c, "CtlName") + "' is not on the window");
      if (Is(c, "TMYCOMBOINC") && ItemCount(c) > 0 && Integer(c, "OffsetInc").value_or(0) < 1)
        Add(c.name, "an operator choice with items needs an OffsetInc of 1 or more");
    });
  }

  void CheckIndex(const std::string& control, const std::string& property, std::int32_t index,
                  const std::set<std::int32_t>& shifts) {
    if (index == -1) return;
    const std::int64_t size = type_.SoundSize;
    const std::int64_t last = size + type_.VirtualParams.Count();
    const std::string named = property + " " + Number(index);
    if (index < 0 || index >= last) {
      Add(control, named + " names no parameter of the type (" + Number(size) + " bytes, " +
                       Number(type_.VirtualParams.Count()) + " virtual parameters)");
      return;
    }
    for (const std::int32_t shift : shifts) {
      if (index < size) {
        if (index + shift < 0 || index + shift >= size)
          Add(control, named + " with the offset " + Number(shift) + " lies outside the sound");
        continue;
      }
      const TVIRTUAL& v = type_.VirtualParams.Items[static_cast<std::size_t>(index - size)];
      for (const std::int32_t field : v.Offset)
        if (field >= 0 && (field + shift < 0 || field + shift >= size))
          Add(control, named + " with the offset " + Number(shift) + " has a bit field outside the sound");
    }
  }

  void CheckNavigator(const ComponentRecord& c) {
    const std::int32_t kind = Integer(c, "NavType").value_or(0);
    if (kind == 0 && type_.EditionWindows.Items.size() < 2)
      Add(c.name, "the window navigator has no other window of the type to go to");
    if (kind != 0 && kind != 1) Add(c.name, "NavType " + Number(kind) + " lists nothing");
  }

  void CheckLink(const ComponentRecord& c) {
    const LinkParts link = ParseLink(LinkText(c));
    if (!link.Leads) {
      Add(c.name, "the link '" + Text(c, "Caption") + "' leads nowhere");
      return;
    }
    if (link.BankTypeName && !link.BankTypeName->empty() && !FindBankType(*link.BankTypeName, types_))
      Add(c.name, "the link names the bank type '" + *link.BankTypeName + "', which does not exist");
    const TSET& target = LinkType(link, type_, types_);
    if (!HasWindow(target, link.EditionCaption))
      Add(c.name, "the link finds no window '" + link.EditionCaption + "' in '" + target.Name + "'");
    if (link.Number / 32768 > INT16_MAX || link.Number / 32768 < INT16_MIN)
      Add(c.name, "the link's group offset does not fit 16 bits");
  }

  const TSET& type_;
  const TSLIST& types_;
  std::string window_;
  std::map<std::string, Offsets> offsets_;
  std::vector<LayoutProblem> problems_;
};

}  // namespace

std::string LayoutProblem::Text() const {
  std::string text = "bank type '" + BankType + "'";
  if (!Window.empty()) text += ", window '" + Window + "'";
  if (!Control.empty()) text += ", control '" + Control + "'";
  return text + ": " + What;
}

std::vector<LayoutProblem> CheckLayoutRecords(const TSET& bankType, const TSLIST& types) {
  return Checker(bankType, types).Run();
}

std::vector<LayoutProblem> BuildLayoutWindows(TSET& bankType) {
  std::vector<LayoutProblem> problems;
  for (std::string& message : BuildEditionWindows(bankType))
    problems.push_back({bankType.Name, "", "", message});
  return problems;
}
