// The cloud sync: its refusals, the guest short cut, the order of callback and local write, and the
// periodic schedule.
#include <gtest/gtest.h>

#include "core/save/CloudProfileSync.h"
#include "tests/core/CoreFixture.h"

using coretest::CoreTest;
using Method = LoginInfo::LoginMethod;

namespace {

// A backend that answers when the test says so.
class FakeCloud : public CloudProfileSync {
 public:
  // HasSession returns this, so a test can end the backend session between two syncs.
  bool session = true;
  // One copy of the profile data per SaveProfile call, taken at the moment of the call. Its size
  // is therefore the number of uploads the store has started.
  std::vector<Profile::DataDictionary> sent;
  std::vector<std::function<void(bool)>> pending;

  bool HasSession() const override { return session; }
  void SaveProfile(const std::shared_ptr<Profile>& profile, std::function<void(bool)> done) override {
    sent.push_back(profile->Data());
    pending.push_back(std::move(done));
  }
  void Answer(bool ok) {
    // Needs at least one pending call, because front() on an empty vector is undefined. The entry
    // is taken out before it runs, so a callback that starts another sync can add to the list
    // without disturbing this one.
    auto done = pending.front();
    pending.erase(pending.begin());
    if (done) done(ok);
  }
};

}  // namespace

class SaveManagerSync : public CoreTest {
 protected:
  std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
  std::vector<bool> answers;
  std::function<void(bool)> Record() {
    return [this](bool ok) { answers.push_back(ok); };
  }
  // Gives a store with the fake backend, a login method and the profile "ali", the state from
  // which an unforced sync goes out. Tests of the refusals take one of these conditions away
  // again.
  SaveManager* AccountStore(Method m = Method::Vornak) {
    CloudProfileSync::Install(cloud);
    SaveManager* sm = AddStore();
    SetMethod(sm, m);
    sm->LoadProfile("ali");
    return sm;
  }
  // Registers a scene 1 and loads it, as the menu would be loaded after login.
  void EnterMenuScene() {
    engine.scenes().Register(1, "Menu", [](engine::Engine&) {});
    engine::SceneManager::LoadScene(1);
    Step();  // the load happens at the end of this frame
    // The scene changes at the end of the frame before, so this is the first whole frame with
    // scene 1 loaded.
    Step();
  }
};

TEST_F(SaveManagerSync, RefusalsAnswerFalseWithoutCallingTheBackend) {
  SaveManager* sm = AccountStore();
  struct Case {
    const char* what;
    std::function<void()> setup;
    bool force;
  };
  const Case cases[] = {
      {"sync inactive", [&] { sm->syncActive = false; }, false},
      {"no login method", [&] { SetMethod(sm, Method::None); }, false},
      {"no backend session", [&] { cloud->session = false; }, false},
      {"no login record, forced", [&] { sm->loginInfo = nullptr; }, true},
  };
  // Each round puts back the flag, the method and the session before it breaks one condition. The
  // login record is not put back, so the case that clears it stands last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sm->syncActive = true;
    SetMethod(sm, Method::Vornak);
    cloud->session = true;
    c.setup();
    answers.clear();
    // Nobody calls Answer here, so a refusal has to reach the callback before SyncWithWebServer
    // returns.
    sm->SyncWithWebServer(Record(), c.force);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(cloud->sent.empty());
  }
}

TEST_F(SaveManagerSync, AGuestSyncIsAForcedLocalWrite) {
  SaveManager* sm = AccountStore(Method::Guest);
  // The answer is true without any backend call, and the file is already there on return although
  // force is false.
  sm->SyncWithWebServer(Record(), false);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(cloud->sent.empty());
  EXPECT_TRUE(dir.Has("UserProfile_ali.json"));
}

TEST_F(SaveManagerSync, SuccessAnswersFirstThenWritesLocally) {
  SaveManager* sm = AccountStore();
  sm->SyncWithWebServer(
      [&](bool ok) {
        // Runs inside Answer(true), so the check below sees the directory as it is between the
        // callback and the local write. The file is looked for again once Answer has returned.
        answers.push_back(ok);
        EXPECT_FALSE(dir.Has("UserProfile_ali.json")) << "the callback comes before the local write";
      },
      false);
  ASSERT_EQ(cloud->sent.size(), 1u);
  EXPECT_EQ(cloud->sent[0][0].first, "username");
  cloud->Answer(true);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(dir.Has("UserProfile_ali.json"));
}

TEST_F(SaveManagerSync, AFailedSyncWritesNothingLocally) {
  SaveManager* sm = AccountStore();
  sm->SyncWithWebServer(Record(), false);
  cloud->Answer(false);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(dir.Has("UserProfile_ali.json"));
}

TEST_F(SaveManagerSync, AForcedSyncSkipsTheSessionChecks) {
  SaveManager* sm = AccountStore();
  cloud->session = false;
  sm->syncActive = false;
  // The same two conditions refuse an unforced sync in the table above. Force passes over them,
  // but it does not help when the login record is absent.
  sm->SyncWithWebServer(Record(), true);
  EXPECT_EQ(cloud->sent.size(), 1u);
}

TEST_F(SaveManagerSync, UntilTheBackendClientExistsEverySyncFails) {
  // No backend is installed in this test, so even a forced sync answers false before it returns
  // and leaves no local file.
  SaveManager* sm = AddStore();
  SetMethod(sm, Method::Facebook);
  sm->LoadProfile("ali");
  sm->SyncWithWebServer(Record(), true);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(dir.Has("UserProfile_ali.json"));
}

TEST_F(SaveManagerSync, ThePeriodicSyncRunsEveryNinetySecondsOfRealTimeOutsideSceneZero) {
  engine.scenes().Register(0, "Start", [](engine::Engine&) {});
  engine::SceneManager::LoadScene(0);
  Step();
  SaveManager* sm = AccountStore();
  SaveManager::SetInt("x", 1);
  // 120 s is past the 90 s period, so only the scene holds the upload back. The change stays
  // marked and waits for the next scene.
  engine.StepFor(120.f, 0.25f);
  EXPECT_TRUE(cloud->sent.empty()) << "never in scene 0";
  EXPECT_TRUE(sm->anyChange);

  EnterMenuScene();
  ASSERT_EQ(cloud->sent.size(), 1u) << "more than 90 s have passed since the start";
  // The mark is cleared when the upload starts, not when it succeeds, as the backend has not
  // answered yet.
  EXPECT_FALSE(sm->anyChange);
  // The failure does not raise the mark again, which is why the next 100 s bring no second upload.
  cloud->Answer(false);

  engine.StepFor(100.f, 0.25f);
  EXPECT_EQ(cloud->sent.size(), 1u) << "a failed sync is retried only after the next change";
  SaveManager::SetInt("x", 2);
  Step();
  EXPECT_EQ(cloud->sent.size(), 2u) << "over 90 s since the last sync: the change goes out at once";
  SaveManager::SetInt("x", 3);
  engine.StepFor(80.f, 0.25f);
  EXPECT_EQ(cloud->sent.size(), 2u) << "under 90 s since the last sync";
  // 80 s and 11 s make 91 s since the second upload. That upload was never answered, so an open
  // answer does not hold back the next one.
  engine.StepFor(11.f, 0.25f);
  EXPECT_EQ(cloud->sent.size(), 3u);
}

TEST_F(SaveManagerSync, ThePeriodicSyncFollowsRealTimeNotGameTime) {
  EnterMenuScene();
  AccountStore();
  // With a time scale of 0 game time stands still, so a timer that counted it would never reach 90
  // s.
  engine::Time::setTimeScale(0.f);
  SaveManager::SetInt("x", 1);
  engine.StepFor(91.f, 0.25f);
  EXPECT_EQ(cloud->sent.size(), 1u);
}

TEST_F(SaveManagerSync, SaveWritesAtOnceAndSyncs) {
  AccountStore();
  SaveManager::SetInt("TotalCoin", 10);
  // No frame is stepped and the backend has not answered, yet both the file and the upload must be
  // there. Unlike a plain account sync, Save does not wait for success before it writes locally.
  SaveManager::Save();
  EXPECT_NE(dir.Read("UserProfile_ali.json").find("TotalCoin"), std::string::npos);
  EXPECT_EQ(cloud->sent.size(), 1u);
}
