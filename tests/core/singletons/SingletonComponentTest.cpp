/*
 * Checks how SingletonComponent fills, guards and empties its slot, with a small counting class
 * and with SaveManager. The first instance takes the slot, and later ones never replace it while
 * it lives. A duplicate that asks to be kept alive is destroyed at the end of the frame. The slot
 * exists once per thread, and so does the counter.
 */
#include <gtest/gtest.h>

#include "core/singletons/SingletonComponent.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;

namespace singletontest {

// A singleton whose creation step counts how often the rest of it ran.
class Counted : public SingletonComponent<Counted> {
 public:
  static inline thread_local int restOfCreation = 0;
  void Awake() override {
    // The base step returns normally for a duplicate too, so the line after it still runs.
    // Creation code in a derived class must therefore expect to run on an object that is about to
    // go.
    SingletonComponent<Counted>::Awake();
    ++restOfCreation;
  }
};

}  // namespace singletontest

using singletontest::Counted;

class SingletonTest : public CoreTest {
 protected:
  // The counter is static and outlives each test, so it starts from 0 every time.
  void SetUp() override { Counted::restOfCreation = 0; }
  Counted* Make(const std::string& name, bool keepAlive) {
    engine::Engine::ConstructionScope scope(engine);
    auto* c = engine.CreateGameObject(name)->AddComponent<Counted>();
    // Set inside the scope, because the creation step reads the flag when the scope closes.
    c->IsDontDestroyOnLoad = keepAlive;
    return c;
  }
  void LoadScene(int index) {
    engine.scenes().Register(index, "Scene" + std::to_string(index), [](engine::Engine&) {});
    engine::SceneManager::LoadScene(index);
    // The scene is loaded at the end of the frame, so without this step the old scene's objects
    // would still be there.
    Step();
  }
};

TEST_F(SingletonTest, AKeptAliveDuplicateWarnsRunsItsCreationOnceAndIsGoneAfterTheFrame) {
  Counted* first = Make("First", true);
  Counted* second = Make("Second", true);
  EXPECT_EQ(engine.log().Count("[SingletonComponent] Instance already set for type singletontest::Counted"),
            1);
  EXPECT_EQ(Counted::restOfCreation, 2) << "the duplicate's creation step still ran, once";
  EXPECT_EQ(Counted::Instance(), first);
  EXPECT_NE(engine.Find("Second"), nullptr) << "destruction waits for the end of the frame";
  // The reference turns false once its object is destroyed. The raw pointer would dangle after the
  // step and must not be used there.
  engine::Ref<Counted> dup(second);
  Step();
  EXPECT_FALSE(dup);
  EXPECT_EQ(engine.Find("Second"), nullptr);
  EXPECT_EQ(Counted::Instance(), first);
}

TEST_F(SingletonTest, ADuplicateWithoutTheFlagLivesOnUnregistered) {
  Counted* first = Make("First", false);
  Make("Second", false);
  Step();
  EXPECT_NE(engine.Find("Second"), nullptr);
  EXPECT_EQ(Counted::Instance(), first);
}

TEST_F(SingletonTest, TheSlotEmptiesWhenItsObjectGoesWithTheScene) {
  LoadScene(0);
  EXPECT_FALSE(Counted::Exists());
  Make("Scene bound", false);
  EXPECT_TRUE(Counted::Exists());
  LoadScene(1);
  EXPECT_FALSE(Counted::Exists());
  // This instance can register only because the scene change emptied the slot. It survives the
  // next load, so the slot stays filled.
  Counted* kept = Make("Kept", true);
  LoadScene(2);
  EXPECT_EQ(Counted::Instance(), kept);
}

TEST_F(SingletonTest, TwoSaveStoresInOneScene) {
  // The duplicate's own flag decides its end: Store B passes true and is removed, while Store A
  // passes false and keeps the slot.
  SaveManager* first = AddStore("Store A", false);
  SaveManager* second = AddStore("Store B", true);
  EXPECT_EQ(engine.log().Count("Instance already set for type SaveManager"), 1);
  EXPECT_NE(second->loginInfo, nullptr) << "the rest of the duplicate's creation step ran";
  Step();
  EXPECT_EQ(engine.Find("Store B"), nullptr);
  EXPECT_EQ(SaveManager::Instance(), first);
}

TEST_F(SingletonTest, SlotsArePerClientThread) {
  Counted* here = Make("Here", false);
  // A second thread with its own engine starts with an empty slot and fills it, without touching
  // the instance held here.
  std::thread other([] {
    engine::Engine e;
    EXPECT_FALSE(Counted::Exists());
    e.CreateGameObject("There")->AddComponent<Counted>();
    EXPECT_TRUE(Counted::Exists());
  });
  other.join();
  EXPECT_EQ(Counted::Instance(), here);
}
