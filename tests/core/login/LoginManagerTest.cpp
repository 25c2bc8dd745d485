#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/legacy/PlayerPrefsUtility.h"
#include "platform/services/SecureStore.h"
#include "tests/core/StartFixture.h"

using namespace starttest;
using backend::ErrorCode;

namespace {

constexpr const char* kSignIn = StartSceneBuilder::kSignIn;
constexpr const char* kSignUp = StartSceneBuilder::kSignUp;

int IntIn(const Profile& p, const std::string& key) {
  for (const auto& e : p.playerData.value_or(Profile::EntryList{})) {
    if (e && e->key == key) return e->GetValueAsInt().value_or(-1);
  }
  return -1;
}

bool HasKeyIn(const Profile& p, const std::string& key) {
  for (const auto& e : p.playerData.value_or(Profile::EntryList{})) {
    if (e && e->key == key) return true;
  }
  return false;
}

}  // namespace

TEST(LoginManager, ASocialNameLosesItsBlanksThenKeepsFifteenWholeCharacters) {
  struct Case {
    const char* name;
    const char* user;
  };
  for (const Case& c : {Case{"Blue Sky Team Alpha One", "BlueSkyTeamAlph"},
                        Case{"Alpha Bravo Charlie Delta", "AlphaBravoCharl"}, Case{"Ali Veli", "AliVeli"},
                        Case{"\xC3\x9C"
                             "mit \xC3\x87"
                             "elik \xC5\x9E"
                             "ahin Y\xC4\xB1lmaz",
                             "\xC3\x9C"
                             "mit\xC3\x87"
                             "elik\xC5\x9E"
                             "ahinY"},
                        Case{"", ""}}) {
    EXPECT_EQ(LoginManager::SocialUserName(c.name), c.user) << c.name;
  }
}

TEST_F(StartTest, TheStoredMethodLogsInByItselfOnlyAfterConsent) {
  struct Case {
    Method method;
    int consent;
  };
  const Case cases[] = {{Method::Guest, 1}, {Method::Vornak, 1}, {Method::Facebook, 1}, {Method::None, 1},
                        {Method::Guest, 0}, {Method::Vornak, 0}, {Method::Facebook, 0}};
  c->RegisterAccount("autouser", "secret12");
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(k.method) << " consent " << k.consent);
    testsupport::TempDir folder;
    {
      // An earlier start that stored the method.
      StartClient& first = Restart(folder.path());
      SaveManager* sm = nullptr;
      {
        engine::Engine::ConstructionScope scope(first.engine);
        sm = first.engine.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
      }
      if (k.method == Method::Guest) sm->loginInfo->GuestLogin();
      if (k.method == Method::Vornak) sm->loginInfo->VornakLogin("autouser", "secret12");
      if (k.method == Method::Facebook) sm->loginInfo->FacebookLogin();
      Preferences::SetInt("Privacy", k.consent);
    }
    StartClient& next = Restart(folder.path());
    next.Start();
    const bool logsIn = k.consent == 1 && k.method != Method::None;
    EXPECT_EQ(next.ReachMenu(), logsIn);
    if (logsIn) {
      EXPECT_EQ(next.StoredMethod(), k.method);
    } else {
      EXPECT_EQ(next.Panels(), k.consent ? "login" : "privacy");
      if (k.method == Method::None) {
        c.reset();
        continue;
      }
      EXPECT_EQ(next.StoredMethod(), Method::None) << "the method is dropped in memory";
      const std::string file = folder.Read(SaveManager::kLoginFileName);
      EXPECT_NE(file.find("\"loginMethod\":" + std::to_string(static_cast<int>(k.method))), std::string::npos)
          << "and kept in the file: " << file;
    }
    c.reset();
  }
}

TEST_F(StartTest, EveryLoginRoadEndsInTheMenuOrAToastWithTheMethodAsTheTableSays) {
  struct Road {
    const char* what;
    std::function<void(StartClient&)> arrange;
    std::function<void(StartClient&)> act;
    const char* toast;  // nullptr: the road reaches the menu
    Method after;
  };
  auto signIn = [](const char* user, const char* pass) {
    return [user, pass](StartClient& k) {
      k.Fill(kSignIn, {user, pass});
      k.Press(std::string(kSignIn) + "/SignInButton");
    };
  };
  auto signUp = [](const char* user) {
    return [user](StartClient& k) {
      k.Press(std::string(kSignIn) + "/SignUpButton");
      k.For(0.5f);
      k.Fill(kSignUp, {user, "secret12", "secret12"});
      k.Press(std::string(kSignUp) + "/RegisterButton");
    };
  };
  auto social = [](StartClient& k) { k.Press("Canvas/Login/FacebookButton"); };
  auto nothing = [](StartClient&) {};
  auto inject = [](const char* op, ErrorCode code) {
    return [op, code](StartClient&) { backend::BackendClient::Current().InjectFailure(op, code); };
  };
  c->RegisterAccount("memberone", "secret12");
  const Road roads[] = {
      {"guest", nothing, [](StartClient& k) { k.Press("Canvas/Login/GuestButton"); }, nullptr, Method::Guest},
      {"own account", nothing, signIn("memberone", "secret12"), nullptr, Method::Vornak},
      {"wrong password", nothing, signIn("memberone", "wrong123"), "InvalidUsernameOrPassword", Method::None},
      {"no such account", nothing, signIn("nobody", "secret12"), "InvalidUsernameOrPassword", Method::None},
      {"backend unreachable", inject("LoginWithUsername", ErrorCode::ConnectionError),
       signIn("memberone", "secret12"), "Connection error", Method::None},
      {"profile fetch fails", inject("GetUserData", ErrorCode::ServiceUnavailable),
       signIn("memberone", "secret12"), "Unknown error", Method::None},
      {"registration", nothing, signUp("newmember"), nullptr, Method::Vornak},
      {"registration of a taken name", nothing, signUp("memberone"), "Username is already exist",
       Method::Guest},
      {"social", nothing, social, nullptr, Method::Facebook},
      {"forged social token",
       [](StartClient& k) {
         k.social->SetSigner([](const std::string& id, std::int64_t exp) {
           return backend::SocialToken::Sign(std::string(backend::SocialToken::kKeyBytes, 'x'), id, exp);
         });
       },
       social, "InvalidSocialToken", Method::None},
      {"social service down",
       [](StartClient& k) { k.social->FailNext(services::LocalSocialNetwork::Call::Init, "offline"); },
       social, "Facebook is not initialized", Method::None},
      {"social login cancelled",
       [](StartClient& k) { k.social->CancelNext(services::LocalSocialNetwork::Call::LogIn); }, social,
       "Facebook login error", Method::None},
      {"social profile missing",
       [](StartClient& k) {
         k.social->AnswerNextGraph({"(#100) no such user", "", std::nullopt, std::nullopt});
       },
       social, "No data received from Facebook", Method::None},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.what);
    testsupport::TempDir folder;
    StartClient& k = Restart(folder.path());
    k.ToLoginPanel();
    SM::LoginInfo()->loginMethod = Method::Guest;  // what a failure leaves shows against this
    r.arrange(k);
    r.act(k);
    if (!r.toast) {
      EXPECT_TRUE(k.ReachMenu());
    } else {
      EXPECT_TRUE(k.Until([&] { return k.Toasted(r.toast); }))
          << "toasts: " << testing::PrintToString(k.Toasts());
      EXPECT_FALSE(k.Overlay());
      EXPECT_FALSE(k.InMenu());
    }
    EXPECT_EQ(k.StoredMethod(), r.after);
    EXPECT_FALSE(k.Logged("secret12")) << "a password never reaches the log";
    c.reset();
  }
}

TEST_F(StartTest, AnAccountLoginRemembersItsNameAndPasswordForTheForm) {
  c->RegisterAccount("memberone", "secret12");
  c->ToLoginPanel();
  c->Fill(kSignIn, {"memberone", "secret12"});
  c->Press(std::string(kSignIn) + "/SignInButton");
  ASSERT_TRUE(c->ReachMenu());
  EXPECT_EQ(Preferences::GetString("VornakLoginUser"), "memberone");
  EXPECT_EQ(services::SecureStore::Current().Get(LoginManager::kRememberedPasswordItem), "secret12");
  EXPECT_EQ(dir.Read(SaveManager::kLoginFileName).find("secret12"), std::string::npos);
  EXPECT_TRUE(c->Logged("Successful login : memberone"));

  StartClient& next = Restart(dir.path());
  next.Start();
  ASSERT_TRUE(next.ReachMenu()) << "the next start logs in by itself with the stored password";
  EXPECT_EQ(next.StoredMethod(), Method::Vornak);
}

TEST_F(StartTest, ALoginAskedForWhileOneRunsIsIgnored) {
  c->RegisterAccount("memberone", "secret12");
  c->ToLoginPanel();
  const std::size_t before = backend::BackendClient::Current().calls().size();
  c->Fill(kSignIn, {"memberone", "secret12"});
  c->Press(std::string(kSignIn) + "/SignInButton");
  c->Press(std::string(kSignIn) + "/SignInButton");
  c->Press("Canvas/Login/GuestButton");
  EXPECT_EQ(backend::BackendClient::Current().calls().size(), before + 1);
  EXPECT_TRUE(c->Logged("A login is running"));
  ASSERT_TRUE(c->ReachMenu());
  EXPECT_EQ(c->StoredMethod(), Method::Vornak) << "the ignored guest login never ran";

  // After a failure a new login may start.
  testsupport::TempDir folder;
  StartClient& k = Restart(folder.path());
  k.ToLoginPanel();
  k.Fill(kSignIn, {"memberone", "bad12345"});
  k.Press(std::string(kSignIn) + "/SignInButton");
  ASSERT_TRUE(k.Until([&] { return k.Toasted("InvalidUsernameOrPassword"); }));
  k.Press("Canvas/Login/GuestButton");
  EXPECT_TRUE(k.ReachMenu());
}

TEST_F(StartTest, AGuestNameOfThreeCharactersIsReplacedAndTheNewOneKept) {
  Preferences::SetString("GuestName", "Ali");
  Preferences::SetInt("Privacy", 1);
  c->Start();
  c->Press("Canvas/Login/GuestButton");
  ASSERT_TRUE(c->ReachMenu());
  const std::string name = Preferences::GetString("GuestName");
  EXPECT_EQ(name.rfind("Guest", 0), 0u) << name;
  EXPECT_EQ(SM::Profile()->Username(), name);
  EXPECT_TRUE(c->Logged("GuestLogin : " + name));
}

namespace {

const char* kLegacyXml =
    "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
    "  <int name=\"TotalCoin\" value=\"500\" />\n"
    "  <string name=\"PlayerName\">Old%20Name</string>\n"
    "  <string name=\"VornakLoginPass\">hunter22</string>\n"
    "  <float name=\"Ses\" value=\"0,5\" />\n"
    "  <int name=\"Tutor\" value=\"1\" />\n"
    "</map>\n";

}  // namespace

TEST_F(StartTest, TheLegacyImportRunsOnceOldValuesWinAndThePasswordStaysOut) {
  dir.Write(engine::Application::identifier() + ".xml", kLegacyXml);
  // An earlier session of this version: a guest with 100 coins.
  c->ToLoginPanel();
  Preferences::SetInt("RestoreOldProfile", 1);
  c->Press("Canvas/Login/GuestButton");
  ASSERT_TRUE(c->ReachMenu());
  SaveManager::SetInt("TotalCoin", 100);
  SM::sm()->SaveLocal(true);
  const std::string guest = SM::Profile()->Username();

  StartClient& k = Restart(dir.path());
  Preferences::SetInt("RestoreOldProfile", 0);
  Preferences::SetString("PlayerName", "Old Name");
  k.Start();
  ASSERT_TRUE(k.ReachMenu());
  EXPECT_TRUE(k.Logged("RESTORING"));
  EXPECT_EQ(Preferences::GetInt("RestoreOldProfile"), 1);
  const Profile& p = *SM::Profile();
  EXPECT_EQ(IntIn(p, "TotalCoin"), 500) << "old values win";
  EXPECT_EQ(IntIn(p, "Tutor"), 1);
  EXPECT_FLOAT_EQ(SaveManager::GetFloat("Ses"), 0.5f);
  EXPECT_FALSE(HasKeyIn(p, "PlayerName"));
  EXPECT_FALSE(HasKeyIn(p, "VornakLoginPass"));
  EXPECT_EQ(dir.Read(SaveManager::ProfileFileName(guest)).find("hunter22"), std::string::npos);
  EXPECT_NE(dir.Read(SaveManager::ProfileFileName(guest)).find("500"), std::string::npos)
      << "the import was synced (a guest's sync is a local write)";

  StartClient& third = Restart(dir.path());
  third.Start();
  ASSERT_TRUE(third.ReachMenu());
  EXPECT_EQ(third.engine.log().Count("RESTORING"), 0) << "once per install";
}

TEST_F(StartTest, AnImportWhoseSyncFailsEndsInTheErrorDialogAndItsButtonQuits) {
  c->RegisterAccount("memberone", "secret12");
  c->ToLoginPanel();
  c->Fill(kSignIn, {"memberone", "secret12"});
  c->Press(std::string(kSignIn) + "/SignInButton");
  ASSERT_TRUE(c->ReachMenu());
  SaveManager::SetInt("TotalCoin", 100);
  std::optional<bool> synced;
  SM::sm()->SyncWithWebServer([&](bool ok) { synced = ok; }, true);
  ASSERT_TRUE(c->Until([&] { return synced.has_value(); }));
  ASSERT_TRUE(*synced) << "the account's cloud copy now holds entries";

  dir.Write(engine::Application::identifier() + ".xml", kLegacyXml);
  StartClient& k = Restart(dir.path());
  Preferences::SetInt("RestoreOldProfile", 0);
  Preferences::SetString("PlayerName", "Old Name");
  backend::BackendClient::Current().InjectFailure("UpdateUserData", ErrorCode::ServiceUnavailable, 5);
  k.Start();
  DialogSystem* ds = nullptr;
  ASSERT_TRUE(k.Until([&] {
    ds = DialogSystem::Instance();
    return ds && ds->IsAnyActiveDialog();
  }));
  Dialog* d = nullptr;
  for (const auto& entry : ds->DialogList) {
    if (entry && !entry->isUseable) d = entry.get();
  }
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Title->text(), "Error");
  EXPECT_EQ(d->Body->text(), "The game data is not synced");
  EXPECT_EQ(d->Button1Text->text(), "OK");
  EXPECT_FALSE(k.Overlay());
  k.For(7.f);
  EXPECT_FALSE(k.InMenu());
  EXPECT_FALSE(k.engine.isQuitting());
  ASSERT_TRUE(d->Button1->GetComponent<ui::Button>()->Press());
  EXPECT_TRUE(k.engine.isQuitting());
  EXPECT_TRUE(d->isUseable) << "the dialog closes itself";
}
