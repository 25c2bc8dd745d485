/*
 * Takes the player from a stored or chosen login method to the main menu. Each login passes Begin,
 * which lets one run at a time, then loads or fetches a profile, puts it in the save store, marks
 * the login record and calls LoadLobby. Failures along the way mostly end in Fail, which frees the
 * manager for another try. On the first lobby load of an old install, the legacy preferences are
 * merged into the profile and synced before the menu opens.
 */
#include "core/login/LoginManager.h"

#include <variant>

#include "core/backend/QuayManager.h"
#include "core/dialogs/DialogSystem.h"
#include "core/facades/ServiceFacades.h"
#include "core/legacy/PlayerPrefsUtility.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/startup/SplashScene.h"
#include "platform/services/Preferences.h"
#include "platform/services/SecureStore.h"
#include "platform/ui/TextMetrics.h"

namespace {

using Method = LoginInfo::LoginMethod;
using services::Preferences;

// The store with a login record (loaded from its file, else a fresh one); null without a store.
SaveManager* StoreWithRecord() {
  SaveManager* sm = SM::sm();
  if (!sm) return nullptr;
  // A record already in memory is kept, so a method changed there is not replaced by the file's.
  // The second test covers a load that produced nothing.
  if (!sm->loginInfo) sm->LoadLoginInfo();
  if (!sm->loginInfo) sm->loginInfo = std::make_shared<LoginInfo>();
  return sm;
}

void ResetMethodInMemory() {
  if (SaveManager* sm = SM::sm(); sm && sm->loginInfo) sm->loginInfo->loginMethod = Method::None;
}

std::string ErrorText(const ServerErrorPtr& error) {
  // The error can be null, for instance when a call reports success but brings no profile.
  return error ? error->ToString() : std::string("Unknown error");
}

// Old keys that never go into the profile: the earlier version's player name, and its sign-in
// password, which would otherwise end up in the profile file and the cloud copy.
bool ImportsKey(const std::string& key) {
  return key != "PlayerName" && key != LoginManager::kRememberedPasswordItem;
}

}  // namespace

void LoginManager::Awake() {
  SingletonComponent<LoginManager>::Awake();
  DialogSystem::Init();
  engine::Application::setTargetFrameRate(60);
}

void LoginManager::Start() {
  SaveManager* sm = StoreWithRecord();
  if (!sm) return;
  // Before consent nothing logs in: the stored method is dropped in memory only.
  if (Preferences::GetInt("Privacy") != 1) sm->loginInfo->loginMethod = Method::None;
  switch (sm->loginInfo->loginMethod) {
    case Method::Guest: LoginAsGuest(); break;
    case Method::Vornak:
      // A missing name or password is passed on as empty text, and the account login then decides.
      LoginAsVornak(sm->loginInfo->usernameForVornakLoginMethod.value_or(""),
                    sm->loginInfo->GetPassword().value_or(""));
      break;
    case Method::Facebook: LoginAsFacebook(); break;
    case Method::None: break;
  }
  // Old values are imported only while RestoreOldProfile is 0 and an old player name exists.
  // LoadLobby reads this flag and later sets the preference to 1, which ends the import for later
  // starts.
  restoreOldProfile_ =
      Preferences::GetInt("RestoreOldProfile") == 0 && !Preferences::GetString("PlayerName").empty();
}

// Claims the manager for one login. A refused call is not queued: the caller returns at once and
// has to be made again. Fail releases the claim, while a successful login keeps it on the way to
// the menu.
bool LoginManager::Begin(const char* what) {
  if (busy_) {
    engine::Debug::Log(std::string("A login is running; ") + what + " waits for it to end");
    return false;
  }
  busy_ = true;
  return true;
}

void LoginManager::Fail(const std::string& text, bool resetMethod) {
  if (resetMethod) ResetMethodInMemory();
  // Released before the message appears, so the player can try again straight away.
  busy_ = false;
  DialogSystem::HideLoading();
  DialogSystem::Notify(text);
}

std::string LoginManager::SocialUserName(const std::string& socialName) {
  std::string name;
  // Going byte by byte is fine in UTF-8, where a space byte never occurs inside a longer
  // character. "Ann Lee" gives "AnnLee"; the cut after the loop counts code points, so it does not
  // split a letter.
  for (char c : socialName) {
    if (c != ' ') name += c;
  }
  return ui::TextMetrics::FirstCodePoints(name, kMaxSocialUserName);
}

// ---- guest ----

void LoginManager::LoginAsGuest() {
  if (!Begin("the guest login")) return;
  // The guest, account and social logins clear this preference as they start; registration leaves
  // it alone.
  Preferences::SetInt("readyToLogin", 0);
  // Called for its side effect, so that the login record exists before the routine runs.
  StoreWithRecord();
  DialogSystem::ShowLoading("Logging in as guest");
  StartRoutine(GuestLogin());
}

engine::Routine LoginManager::GuestLogin() {
  co_await engine::WaitSeconds(engine::Random::Range(1.5f, 2.2f));
  std::string name = Preferences::GetString("GuestName");
  // Also covers the first guest login, where no name is stored: 0 code points is not above 3, so a
  // name such as "Guest1001" is made up.
  if (ui::TextMetrics::CodePointCount(name) <= 3)
    name = "Guest" + std::to_string(engine::Random::Range(1001, 999999));
  // Fetched after the wait and not before it, because the scene may have changed in between.
  SaveManager* sm = StoreWithRecord();
  if (!sm) {
    // No store in the scene: nothing can be logged into.
    busy_ = false;
    DialogSystem::HideLoading();
    co_return;
  }
  engine::Debug::Log("GuestLogin : " + name);
  sm->LoadProfile(name);
  if (!sm->loginInfo || !sm->profile) {
    Fail("The guest profile could not be read", true);
    co_return;
  }
  engine::Debug::Log("Successful login : " + sm->profile->Username());
  sm->loginInfo->GuestLogin();
  // Stores the name the loaded profile carries, so the next guest login asks for the same profile.
  Preferences::SetString("GuestName", sm->profile->Username());
  LoadLobby();
}

// ---- own account ----

void LoginManager::LoginAsVornak(const std::string& username, const std::string& password) {
  if (!Begin("the account login")) return;
  Preferences::SetInt("readyToLogin", 0);
  DialogSystem::ShowLoading("Logging in as Vornak");
  AccountRoad(false, username, password);
}

void LoginManager::RegisterAsVornak(const std::string& username, const std::string& password) {
  if (!Begin("the registration")) return;
  DialogSystem::ShowLoading("Registering as Vornak");
  AccountRoad(true, username, password);
}

// A failed registration leaves the login method as it was; a failed login makes it None.
void LoginManager::AccountRoad(bool registration, const std::string& username, const std::string& password) {
  // The answers may come after this component is gone, so each callback tests self before touching
  // it.
  engine::Ref<LoginManager> self(this);
  const bool resetOnFailure = !registration;
  // First step, shared by login and registration: once the account is accepted, the profile is
  // fetched or created by user name. The credentials are captured because FinishAccountLogin needs
  // them at the very end.
  auto loggedIn = [self, registration, resetOnFailure, username, password](bool ok, ServerErrorPtr error) {
    if (!self) return;
    if (!ok) return self->Fail(ErrorText(error), resetOnFailure);
    engine::Debug::Log((registration ? "Successful : " : "Successful login : ") + username);
    StoreWithRecord();
    QuayManager::GetOrCreateProfileForLogin(
        Method::Vornak, username,
        [self, resetOnFailure, username, password](bool ok, ServerErrorPtr error,
                                                   std::shared_ptr<Profile> profile) {
          if (!self) return;
          // Success without a profile counts as a failure, since the next step dereferences it.
          if (!ok || !profile) return self->Fail(ErrorText(error), resetOnFailure);
          self->FinishAccountLogin(username, password, profile);
        });
  };
  if (registration) {
    QuayManager::RegisterWithVornak(username, password, std::move(loggedIn));
  } else {
    QuayManager::LoginWithVornak(username, password, std::move(loggedIn));
  }
}

void LoginManager::FinishAccountLogin(const std::string& username, const std::string& password,
                                      const std::shared_ptr<Profile>& profile) {
  SaveManager* sm = StoreWithRecord();
  if (!sm) return Fail("No save store", true);
  // The profile and the login record must both be in place before LoadLobby, which may import into
  // that profile and sync the store.
  sm->profile = profile->CreateInstance();
  sm->loginInfo->VornakLogin(username, password);
  Preferences::SetString("VornakLoginUser", username);
  // Kept under the same item name that ImportsKey refuses, so the legacy import cannot bring an
  // old password into the profile.
  services::SecureStore::Current().Set(kRememberedPasswordItem, password);
  LoadLobby();
}

// ---- social ----

void LoginManager::LoginAsFacebook() {
  if (!Begin("the social login")) return;
  Preferences::SetInt("readyToLogin", 0);
  DialogSystem::ShowLoading("Logging in as Facebook");
  ServiceFacades& social = ServiceFacades::Current();
  social.FacebookLogout();  // a social login left from before is dropped first
  engine::Ref<LoginManager> self(this);
  // Five answers follow one another: initialise, log in, read the user's profile, log in to the
  // backend, get the game profile. A failure in any of them resets the method and stops the chain.
  // An answer may arrive inside the call: with the default facades, FacebookInit answers false at
  // once and Fail has run before this method returns.
  social.FacebookInit([self](bool initialised) {
    if (!self) return;
    if (!initialised) return self->Fail("Facebook is not initialized", true);
    ServiceFacades::Current().FacebookLogin([self](bool loggedIn) {
      if (!self) return;
      if (!loggedIn) return self->Fail("Facebook login error", true);
      StoreWithRecord();
      ServiceFacades::Current().FacebookGetUserProfile([self](bool ok, std::optional<std::string> name,
                                                              std::optional<std::string>) {
        if (!self) return;
        if (!ok || !name) return self->Fail("No data received from Facebook", true);
        // The name is worked out here and captured, as both the log line and the profile request
        // need it. The id that comes with the profile is ignored; the backend login uses
        // FacebookGetUniqueID.
        const std::string username = SocialUserName(*name);
        QuayManager::LoginWithFB(
            ServiceFacades::Current().FacebookGetUniqueID(), [self, username](bool ok, ServerErrorPtr error) {
              if (!self) return;
              if (!ok) return self->Fail(ErrorText(error), true);
              engine::Debug::Log("Successful login : " + username);
              QuayManager::GetOrCreateProfileForLogin(
                  Method::Facebook, username,
                  [self](bool ok, ServerErrorPtr error, std::shared_ptr<Profile> profile) {
                    if (!self) return;
                    if (!ok || !profile) return self->Fail(ErrorText(error), true);
                    SaveManager* sm = StoreWithRecord();
                    if (!sm) return self->Fail("No save store", true);
                    sm->profile = profile->CreateInstance();
                    sm->loginInfo->FacebookLogin();
                    self->LoadLobby();
                  });
            });
      });
    });
  });
}

// ---- lobby ----

void LoginManager::ImportLegacyPreferences() {
  // Merges the old file into the current profile's entries. An old value replaces the profile's
  // value under the same key, and other entries stay untouched. If the file repeats a key, the
  // second one finds the entry added by the first and overwrites it, so the last wins.
  Profile* profile = SM::Profile();
  if (!profile) return;
  if (!profile->playerData) profile->playerData = Profile::EntryList{};
  Profile::EntryList& entries = *profile->playerData;
  for (const PlayerPrefsUtility::PlayerPrefsKeyInfo& old : PlayerPrefsUtility::GetAllStoredPlayerPrefs()) {
    if (!ImportsKey(old.key)) continue;
    Profile::Entry target;
    for (const Profile::Entry& e : entries) {
      // The list may hold null entries, so the pointer is tested before its key.
      if (e && e->key == old.key) {
        target = e;
        break;
      }
    }
    if (!target) {
      target = std::make_shared<SaveSystemData>();
      entries.push_back(target);
    }
    // The visitor hands Set the value in its own type, so an old integer arrives as an int and not
    // as text.
    std::visit([&](const auto& v) { target->Set(old.key, v); }, old.value);
  }
}

// Runs twice when an import is due: the first pass imports and starts the sync, and the sync's
// success calls it again to open the menu.
void LoginManager::LoadLobby() {
  DialogSystem::HideLoading();
  SaveManager* sm = SM::sm();
  if (restoreOldProfile_) {
    engine::Debug::Log("RESTORING");
    ImportLegacyPreferences();
    // Cleared before the sync, or the second pass would import and sync again without end.
    restoreOldProfile_ = false;
    if (!sm) return;
    engine::Ref<LoginManager> self(this);
    sm->SyncWithWebServer(
        [self](bool synced) {
          if (!self) return;
          if (synced) return self->LoadLobby();
          DialogSystem::HideLoading();
          // RestoreOldProfile is still 0 here, so the next start can try the import again.
          DialogSystem::ShowDialog(true, "Error", "The game data is not synced", "OK",
                                   [] { engine::Application::Quit(); });
        },
        true);
    return;
  }
  if (sm) sm->anyChange = false;
  // Reached only when no import was due or its sync succeeded, so the import is marked done no
  // earlier than that.
  Preferences::SetInt("RestoreOldProfile", 1);
  if (SplashScene* splash = SplashScene::Instance()) splash->LoadMainMenu();
}
