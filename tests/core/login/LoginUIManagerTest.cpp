#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login/LoginUIManager.h"
#include "platform/services/SecureStore.h"
#include "tests/core/StartFixture.h"

using namespace starttest;

namespace {

const std::string kSignIn = StartSceneBuilder::kSignIn;
const std::string kSignUp = StartSceneBuilder::kSignUp;

std::size_t BackendCalls() {
  return backend::BackendClient::Current().calls().size();
}

}  // namespace

TEST(LoginUIManager, UserNamesAreAsciiLettersDigitsUnderscoresAndBlanks) {
  struct Case {
    const char* name;
    bool ok;
  };
  for (const Case& c : {Case{"Ali Veli_7", true}, Case{"a", true}, Case{"ali-veli", false}, Case{"", false},
                        Case{"\xC3\xBC"
                             "mit",
                             false},
                        Case{"tab\there", false}}) {
    EXPECT_EQ(LoginUIManager::IsUsername(c.name), c.ok) << c.name;
  }
  EXPECT_EQ(LoginUIManager::FilterUsername("ab-c d_e\xC3\xBC!"), "abc de")
      << "the filter keeps no underscore";
}

TEST_F(StartTest, SignInChecksComeInOrderAndOnlyAValidFormReachesTheBackend) {
  c->ToLoginPanel();
  struct Case {
    const char* user;
    const char* pass;
    const char* toast;  // nullptr: the login starts
  };
  const Case cases[] = {
      {"", "", "Username can't be empty, please write your username"},
      {"memberone", "", "Password can't be empty, please write your password"},
      {"memberone", "12345", "Your password must be at least <b>6</b> characters"},
      {" memberone ", "123456", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.user + std::string("/") + k.pass);
    const std::size_t before = BackendCalls();
    c->Fill(kSignIn, {k.user, k.pass});
    ASSERT_TRUE(c->Press(kSignIn + "/SignInButton"));
    if (k.toast) {
      EXPECT_TRUE(c->Toasted(k.toast)) << testing::PrintToString(c->Toasts());
      EXPECT_EQ(BackendCalls(), before);
      EXPECT_EQ(c->Input(kSignIn + "/Username")->text(), k.user) << "the fields keep what was typed";
    } else {
      EXPECT_EQ(BackendCalls(), before + 1) << "six characters go through, untrimmed";
    }
  }
  EXPECT_TRUE(c->Logged("User name can't be empty, please write your username"));
}

TEST_F(StartTest, SignUpChecksComeInOrder) {
  c->ToLoginPanel();
  ASSERT_TRUE(c->Press(kSignIn + "/SignUpButton"));
  c->For(0.5f);
  struct Case {
    const char* user;
    const char* pass;
    const char* again;
    const char* toast;
  };
  const Case cases[] = {
      {"", "", "", "Username is empty"},
      {"newmember", "", "", "Password is empty"},
      {"newmember", "secret12", "", "Re-password is empty"},
      {"newmember", "12345", "12345", "Your password must be at least <b>6</b> characters"},
      {"newmember", "secret12", "secret13", "Passwords doesn't match."},
      {"abc", "secret12", "secret12", "Username need have at least 4 or more characters length."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.toast);
    const std::size_t before = BackendCalls();
    c->Fill(kSignUp, {k.user, k.pass, k.again});
    ASSERT_TRUE(c->Press(kSignUp + "/RegisterButton"));
    EXPECT_TRUE(c->Toasted(k.toast)) << testing::PrintToString(c->Toasts());
    EXPECT_EQ(BackendCalls(), before);
  }
  // The per-frame filter takes out what IsUsername would refuse but "_", which it keeps out too.
  c->Fill(kSignUp, {"ne-w_member", "secret12", "secret12"});
  c->Step();
  EXPECT_EQ(c->Input(kSignUp + "/Username")->text(), "newmember");
  const std::size_t before = BackendCalls();
  ASSERT_TRUE(c->Press(kSignUp + "/RegisterButton"));
  EXPECT_EQ(BackendCalls(), before + 1);
  EXPECT_TRUE(c->ReachMenu());
}

TEST_F(StartTest, TheFormsSwapHalfWayThroughAFourTenthSecondSlide) {
  Preferences::SetString("VornakLoginUser", "memberone");
  services::SecureStore::Current().Set(LoginManager::kRememberedPasswordItem, "secret12");
  c->ToLoginPanel();
  EXPECT_EQ(c->Input(kSignIn + "/Username")->text(), "memberone") << "the form is prefilled";
  EXPECT_EQ(c->Input(kSignIn + "/Password")->text(), "secret12");
  engine::GameObject* panel = c->engine.Find("Canvas/Login/VornakLogin");
  auto x = [&] { return panel->transform().localPosition().x; };

  c->Fill(kSignIn, {"memberone", "secret12"});
  c->Input(kSignIn + "/Username")->setText("memberone");
  ASSERT_TRUE(c->Press(kSignIn + "/SignUpButton"));
  EXPECT_EQ(Preferences::GetString("VornakLoginUser"), "") << "the remembered values are forgotten";
  EXPECT_FALSE(services::SecureStore::Current().Has(LoginManager::kRememberedPasswordItem));
  c->engine.StepFrames(3, 0.05f);  // 0.1 s after the press: half way out
  EXPECT_LT(x(), -10.f);
  EXPECT_GT(x(), -125.f);
  EXPECT_TRUE(c->Shown(StartSceneBuilder::kSignIn));
  c->engine.StepFrames(2, 0.05f);  // 0.2 s: out, swapped
  EXPECT_FALSE(c->Shown(StartSceneBuilder::kSignIn));
  EXPECT_TRUE(c->Shown(StartSceneBuilder::kSignUp));
  c->engine.StepFrames(2, 0.05f);  // back on the way in
  ASSERT_TRUE(c->Press(kSignUp + "/BackButton"));
  const float from = x();
  c->engine.StepFrames(1, 0.05f);
  EXPECT_LT(x(), from) << "a new slide starts from where the cancelled one left the panel";
  c->engine.StepFrames(5, 0.05f);
  EXPECT_TRUE(c->Shown(StartSceneBuilder::kSignIn));
  EXPECT_FALSE(c->Shown(StartSceneBuilder::kSignUp));
  c->For(0.3f);
  EXPECT_FLOAT_EQ(x(), 0.f);
  EXPECT_EQ(c->Input(kSignIn + "/Username")->text(), "memberone") << "the sign-in fields keep what they held";
}

TEST_F(StartTest, AnEarlierVersionsClearPasswordMovesIntoTheSecureStoreAtEveryStart) {
  Preferences::SetInt("Privacy", 1);
  Preferences::SetString(LoginUIManager::kLegacyPasswordPreference, "oldsecret");
  c->engine.StepFrames(1, kFrame);
  c->Start();
  EXPECT_FALSE(Preferences::HasKey(LoginUIManager::kLegacyPasswordPreference));
  EXPECT_EQ(services::SecureStore::Current().Get(LoginManager::kRememberedPasswordItem), "oldsecret");
  EXPECT_EQ(c->Input(kSignIn + "/Password")->text(), "oldsecret");
  c->For(0.1f);
  EXPECT_EQ(dir.Read(services::PreferenceStore::kFileName).find("oldsecret"), std::string::npos);

  // Also when the privacy notice hides the login panel.
  testsupport::TempDir folder;
  StartClient& k = Restart(folder.path());
  Preferences::SetString(LoginUIManager::kLegacyPasswordPreference, "other");
  k.Start();
  EXPECT_EQ(k.Panels(), "privacy");
  EXPECT_EQ(services::SecureStore::Current().Get(LoginManager::kRememberedPasswordItem), "other");
}
