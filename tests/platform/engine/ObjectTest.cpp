// What destroyRequested() reports before, during and after the engine destroys an object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Notes, in its OnDestroy, how it sees itself, its object and a sibling.
class Watcher : public Component {
 public:
  explicit Watcher(std::shared_ptr<std::vector<std::string>> notes) : notes_(std::move(notes)) {}
  Component* sibling = nullptr;
  void OnDestroy() override {
    notes_->push_back(gameObject().name() + (destroyRequested() ? " self" : " -") +
                      (gameObject().destroyRequested() ? " object" : " -") +
                      (sibling && sibling->destroyRequested() ? " sibling" : " -"));
  }

 private:
  std::shared_ptr<std::vector<std::string>> notes_;
};

GameObject* Watched(Engine& e, const std::string& name,
                    const std::shared_ptr<std::vector<std::string>>& notes) {
  GameObject* go = e.CreateGameObject(name);
  auto* first = go->AddComponent<Watcher>(notes);
  auto* second = go->AddComponent<Watcher>(notes);
  first->sibling = second;
  second->sibling = first;
  return go;
}

}  // namespace

TEST(Object, DestroyRequestedIsSetOnlyWhileTheEngineTearsTheObjectDown) {
  auto notes = std::make_shared<std::vector<std::string>>();
  {
    Engine e;
    GameObject* now = Watched(e, "Now", notes);
    GameObject* later = Watched(e, "Later", notes);
    Watched(e, "Kept", notes);  // alive when the engine goes
    e.Step(0.02f);

    // Asked for, not begun: the objects live on as before.
    e.Destroy(now);
    e.Destroy(later, 0.5f);
    EXPECT_FALSE(now->destroyRequested());
    EXPECT_FALSE(now->GetComponent<Watcher>()->destroyRequested());
    EXPECT_EQ(e.Find("Now"), now);
    EXPECT_NE(now->GetComponent<Watcher>(), nullptr);
    e.Step(0.02f);
    // Components go one by one: the first does not see its sibling going yet, the second sees the first.
    EXPECT_EQ(*notes, (std::vector<std::string>{"Now self object -", "Now self object sibling"}));
    e.StepFor(0.3f, 0.1f);
    EXPECT_FALSE(later->destroyRequested());
    EXPECT_EQ(e.Find("Later"), later);
    e.StepFor(0.3f, 0.1f);
    EXPECT_EQ(notes->size(), 4u);
    EXPECT_EQ(notes->back(), "Later self object sibling");
  }
  EXPECT_EQ(notes->size(), 6u);
  EXPECT_EQ(notes->back(), "Kept self object sibling");
}
