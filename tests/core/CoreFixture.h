// A whole client for core tests: an engine whose data folder is a fresh temporary folder (long enough
// for the save store's rule), with helpers to place a save store and to log in.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/Files.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/TempDir.h"

namespace coretest {

inline engine::EngineConfig ConfigFor(const std::string& dataPath) {
  engine::EngineConfig c;
  c.app.persistentDataPath = dataPath;
  c.app.identifier = "com.torvo.fps.test";
  return c;
}

class CoreTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  engine::Engine engine{ConfigFor(dir.path())};

  // A save store object, as scene 0 holds one (built in a construction scope, then woken).
  SaveManager* AddStore(const std::string& name = "SaveManager", bool keepAlive = true) {
    engine::Engine::ConstructionScope scope(engine);
    auto* go = engine.CreateGameObject(name);
    auto* sm = go->AddComponent<SaveManager>();
    sm->IsDontDestroyOnLoad = keepAlive;
    return sm;
  }
  // Sets the login method in memory, as the login flow's record setters would (without their write).
  static void SetMethod(SaveManager* sm, LoginInfo::LoginMethod m) {
    if (!sm->loginInfo) sm->loginInfo = std::make_shared<LoginInfo>();
    sm->loginInfo->loginMethod = m;
  }
  // A logged-in guest with a loaded profile.
  SaveManager* GuestStore(const std::string& name = "Guest1234") {
    SaveManager* sm = AddStore();
    SetMethod(sm, LoginInfo::LoginMethod::Guest);
    sm->LoadProfile(name);
    return sm;
  }
  std::shared_ptr<testsupport::FaultyFileLayer> InstallFaultyFiles() {
    auto layer = std::make_shared<testsupport::FaultyFileLayer>();
    services::Files::Install(layer);
    return layer;
  }
  void Step(float seconds = 1.f / 60.f) { engine.Step(seconds); }
  bool Logged(const std::string& fragment) { return engine.log().Contains(fragment); }
  int LogCount(const std::string& fragment) { return engine.log().Count(fragment); }
};

}  // namespace coretest
