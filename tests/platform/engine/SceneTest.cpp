#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Reads a field a builder sets, as an editor value, when it wakes.
class Wired : public Component {
 public:
  int value = 0;
  int seenAtAwake = -1;
  void Awake() override { seenAtAwake = value; }
};

struct SceneFixture : ::testing::Test {
  Journal j;  // outlives the engine, whose teardown still reports to it
  Engine e;
  std::vector<std::string> loaded;

  void SetUp() override {
    e.scenes().Register(0, "Start", [this](Engine& en) {
      GameObject* keeper = en.CreateGameObject("SaveManager");
      keeper->AddComponent<Recorder>(j, "keeper");
      en.DontDestroyOnLoad(keeper);
      GameObject* local = en.CreateGameObject("Splash");
      local->AddComponent<Recorder>(j, "splash");
    });
    e.scenes().Register(1, "Menu", [this](Engine& en) {
      GameObject* gm = en.CreateGameObject("GameManager");
      GameObject* bots = en.CreateGameObject("BotSystem", &gm->transform());
      GameObject* spawner = en.CreateGameObject("Spawner", &bots->transform());
      spawner->setTag("Respawn");
      spawner->AddComponent<Wired>()->value = 7;
      spawner->AddComponent<Recorder>(j, "menu");
    });
    e.scenes().Register(2, "Ice Town", [](Engine& en) { en.CreateGameObject("Map"); });
    e.scenes().sceneLoaded.Subscribe(
        [this](const SceneInfo& s) { loaded.push_back(std::to_string(s.buildIndex) + ":" + s.name); });
  }
};

}  // namespace

TEST_F(SceneFixture, LoadingReplacesTheSceneButKeepsKeptObjects) {
  SceneManager::LoadScene(0);
  EXPECT_FALSE(SceneManager::GetActiveScene().isValid());  // loads at the end of the frame
  e.Step(0.02f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
  EXPECT_EQ(j.Join(), "keeper.Awake keeper.OnEnable splash.Awake splash.OnEnable");
  Ref<GameObject> keeper(e.Find("SaveManager"));
  Ref<GameObject> splash(e.Find("Splash"));

  j.Clear();
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "keeper.Start splash.Start");
  j.Clear();
  SceneManager::LoadScene("Menu");
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "splash.OnDisable splash.OnDestroy menu.Awake menu.OnEnable");
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(splash);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  EXPECT_EQ(loaded, (std::vector<std::string>{"0:Start", "1:Menu"}));
}

TEST_F(SceneFixture, BuilderWiringIsVisibleInAwake) {
  SceneManager::LoadScene(1);
  e.Step(0.02f);
  GameObject* spawner = e.Find("GameManager/BotSystem/Spawner");
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->GetComponent<Wired>()->seenAtAwake, 7);
}

TEST_F(SceneFixture, AsynchronousLoadReportsProgress) {
  auto op = SceneManager::LoadSceneAsync("Ice Town");
  EXPECT_FLOAT_EQ(op->progress, 0.f);
  bool completed = false;
  op->completed.Subscribe([&] { completed = true; });
  e.Step(0.02f);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_FALSE(SceneManager::GetActiveScene().isValid());
  e.Step(0.02f);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Ice Town");

  auto held = SceneManager::LoadSceneAsync(1);
  held->allowSceneActivation = false;
  e.StepFrames(5, 0.02f);
  EXPECT_FLOAT_EQ(held->progress, 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
  held->allowSceneActivation = true;
  e.Step(0.02f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneFixture, UnknownScenesLoadNothing) {
  SceneManager::LoadScene("Nowhere");
  SceneManager::LoadScene(42);
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  e.Step(0.02f);
  EXPECT_FALSE(SceneManager::GetActiveScene().isValid());
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(e.log().Count("not in the build list"), 3);
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
  EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(2), "Ice Town");
}

TEST_F(SceneFixture, FindByNamePathTagAndType) {
  SceneManager::LoadScene(1);
  e.Step(0.02f);
  GameObject* spawner = e.Find("Spawner");
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(e.Find("/GameManager/BotSystem/Spawner"), spawner);
  EXPECT_EQ(e.Find("BotSystem/Spawner"), nullptr);  // a path starts at a root
  EXPECT_EQ(e.FindWithTag("Respawn"), spawner);
  EXPECT_EQ(FindObjectOfType<Wired>(), spawner->GetComponent<Wired>());

  GameObject* second = e.CreateGameObject("Other");
  second->setTag("Respawn");
  EXPECT_EQ(e.FindGameObjectsWithTag("Respawn").size(), 2u);
  e.Find("GameManager")->SetActive(false);  // inactive objects are not found
  EXPECT_EQ(e.Find("Spawner"), nullptr);
  EXPECT_EQ(e.FindWithTag("Respawn"), second);
  EXPECT_EQ(FindObjectOfType<Wired>(), nullptr);
  EXPECT_NE(FindObjectOfType<Wired>(true), nullptr);
}

TEST(Templates, InstancesAreNamedCloneAndPlaced) {
  Engine e;
  e.RegisterTemplate("Soldier", [](Engine& en) {
    GameObject* root = en.CreateGameObject("whatever");
    en.CreateGameObject("Gun", &root->transform());
    root->AddComponent<Wired>()->value = 3;
    return root;
  });
  GameObject* parent = e.CreateGameObject("Players");
  parent->transform().setPosition({100, 0, 0});
  GameObject* a = Instantiate("Soldier", Vec3(1, 2, 3), Euler(0, 90, 0));
  GameObject* b = Instantiate("Soldier", &parent->transform());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "Soldier(Clone)");
  EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
  EXPECT_NEAR(a->transform().eulerAngles().y, 90.f, 1e-3f);
  EXPECT_EQ(a->GetComponent<Wired>()->seenAtAwake, 3);
  EXPECT_NE(a->transform().Find("Gun"), nullptr);
  EXPECT_EQ(b->transform().parent(), &parent->transform());
  EXPECT_EQ(b->transform().position(), Vec3(100, 0, 0));
  EXPECT_EQ(Instantiate("Nothing"), nullptr);
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "Nothing"));
}

TEST_F(SceneFixture, TheActiveSceneChangeComesBeforeTheLoadedNotice) {
  std::vector<std::string> seen;
  e.scenes().activeSceneChanged.Subscribe([&](const SceneInfo& from, const SceneInfo& to) {
    seen.push_back("changed " + std::to_string(from.buildIndex) + "->" + std::to_string(to.buildIndex) +
                   (e.Find("Map") ? " (map built)" : ""));
  });
  SceneManager::sceneLoaded().Subscribe([&](const SceneInfo& s) { seen.push_back("loaded " + s.name); });
  SceneManager::LoadScene(2);
  e.Step(0.02f);
  const int firstHandle = SceneManager::GetActiveScene().handle;
  SceneManager::LoadScene(2);  // a reload is a change too
  e.Step(0.02f);
  SceneManager::LoadScene(0);
  e.Step(0.02f);
  EXPECT_NE(SceneManager::GetActiveScene().handle, firstHandle);
  EXPECT_EQ(seen, (std::vector<std::string>{"changed -1->2 (map built)", "loaded Ice Town",
                                            "changed 2->2 (map built)", "loaded Ice Town", "changed 2->0",
                                            "loaded Start"}));
}
