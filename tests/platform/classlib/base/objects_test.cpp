#include "platform/classlib/base/objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/base/exceptions.h"

namespace {

// Records its destruction so the test sees who freed whom, and in which order.
class Tracked : public TComponent {
 public:
  Tracked(TComponent* owner, std::vector<std::string>* log, std::string name) : TComponent(owner), log_(log) {
    SetName(std::move(name));
  }
  ~Tracked() override { log_->push_back(Name()); }

 private:
  std::vector<std::string>* log_;
};

}  // namespace

// An owner's own destructor runs first; then what it owns goes, newest first.
TEST(TComponent, FreesWhatItOwnsNewestFirst) {
  std::vector<std::string> log;
  {
    TComponent owner(nullptr);
    auto* a = CreateComponent<Tracked>(owner, &log, "A");
    CreateComponent<Tracked>(*a, &log, "A1");
    CreateComponent<Tracked>(owner, &log, "B");
    EXPECT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), &owner);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "A1"}));
}

TEST(TComponent, FindComponentIgnoresCaseAndDuplicateNamesAreAllowed) {
  std::vector<std::string> log;
  TComponent owner(nullptr);
  auto* first = CreateComponent<Tracked>(owner, &log, "OkButton");
  CreateComponent<Tracked>(owner, &log, "okbutton");  // a duplicate name never throws
  EXPECT_EQ(owner.FindComponent("OKBUTTON"), first);
  EXPECT_EQ(owner.FindComponent("Missing"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(TComponent, ComponentsRaisesListErrorOnBadIndex) {
  TComponent owner(nullptr);
  EXPECT_THROW(owner.Components(0), EListError);
  EXPECT_THROW(owner.Components(-1), EListError);
}

TEST(TComponent, RemoveComponentHandsOwnershipBack) {
  std::vector<std::string> log;
  TComponent owner(nullptr);
  auto* a = CreateComponent<Tracked>(owner, &log, "A");
  std::unique_ptr<TComponent> taken = owner.RemoveComponent(a);
  ASSERT_EQ(taken.get(), a);
  EXPECT_EQ(taken->Owner(), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_TRUE(log.empty());
  taken.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

TEST(TPersistent, AssignOfUnrelatedClassRaisesConvertError) {
  TPersistent a, b;
  EXPECT_THROW(a.Assign(b), EConvertError);
}

TEST(TComponent, DestroyComponentsEmptiesTheOwnerBeforeItGoes) {
  std::vector<std::string> log;
  TComponent owner(nullptr);
  CreateComponent<Tracked>(owner, &log, "A");
  CreateComponent<Tracked>(owner, &log, "B");
  owner.DestroyComponents();
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(owner.FindComponent("A"), nullptr);
}
