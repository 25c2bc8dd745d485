#include <gtest/gtest.h>

#include <string>

#include "tests/core/StartFixture.h"

using namespace starttest;

TEST_F(StartTest, LogoutKeepsTheProfilesChangesAndRestartsOnTheLoginPanel) {
  c->Start();
  ASSERT_TRUE(c->Press("Canvas/Privacy/AcceptButton"));
  ASSERT_TRUE(c->ReachMenu());
  const std::string guest = SM::Profile()->Username();
  SaveManager::SetInt("TotalCoin", 77);  // not written yet
  DialogSystem* dialogs = DialogSystem::Instance();

  ASSERT_TRUE(c->Press(kMenuObject));
  c->Step();
  c->Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
  EXPECT_EQ(c->engine.Find(kMenuObject), nullptr) << "the menu's root objects are gone";
  EXPECT_EQ(DialogSystem::Instance(), dialogs) << "objects kept across scenes stay";
  EXPECT_EQ(Preferences::GetInt("readyToLogin"), 1);
  EXPECT_EQ(c->Panels(), "login") << "the login panel, not the privacy notice";
  EXPECT_EQ(c->StoredMethod(), Method::None);
  EXPECT_NE(dir.Read(SaveManager::kLoginFileName).find("\"loginMethod\":0"), std::string::npos);
  EXPECT_NE(dir.Read(SaveManager::ProfileFileName(guest)).find("TotalCoin"), std::string::npos)
      << "the logout wrote the profile before it forgot the login";
  c->For(3.f);
  EXPECT_FALSE(c->InMenu()) << "nothing logs in by itself after a logout";
}

TEST_F(StartTest, LogoutOfAnAccountEndsTheBackendSessionAndTheNextLoginWorks) {
  c->RegisterAccount("memberone", "secret12");
  c->ToLoginPanel();
  c->Fill(StartSceneBuilder::kSignIn, {"memberone", "secret12"});
  c->Press(std::string(StartSceneBuilder::kSignIn) + "/SignInButton");
  ASSERT_TRUE(c->ReachMenu());
  EXPECT_FALSE(QuayManager::quayID.empty());
  c->Press(kMenuObject);
  c->Step();
  c->Step();
  EXPECT_TRUE(QuayManager::quayID.empty());
  EXPECT_FALSE(backend::BackendClient::Current().IsLoggedIn());
  EXPECT_EQ(c->Panels(), "login");
  EXPECT_EQ(c->Input(std::string(StartSceneBuilder::kSignIn) + "/Username")->text(), "memberone");
  c->Press(std::string(StartSceneBuilder::kSignIn) + "/SignInButton");
  EXPECT_TRUE(c->ReachMenu()) << "a second login in the same run";
  EXPECT_EQ(c->StoredMethod(), Method::Vornak);
}
