// The store's cloud sync and its lifecycle: creation, the periodic sync, focus, quit, destruction.
#include "core/save/CloudProfileSync.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"

namespace {
constexpr float kCloudSyncPeriod = 90.f;  // real seconds
constexpr float kFocusGuard = 2.f;        // game seconds after start
}  // namespace

void SaveManager::Awake() {
  SingletonComponent<SaveManager>::Awake();
  LoadLoginInfo();
}

void SaveManager::SyncWithWebServer(std::function<void(bool)> callback, bool force) {
  auto answer = [&](bool ok) {
    if (callback) callback(ok);
  };
  if (!syncActive && !force) return answer(false);
  using Method = LoginInfo::LoginMethod;
  CloudProfileSync& cloud = CloudProfileSync::Current();
  if (!force) {
    if (!Logined()) return answer(false);
    const Method m = loginInfo->loginMethod;
    if ((m == Method::Facebook || m == Method::Vornak) && !cloud.HasSession()) return answer(false);
  }
  if (!loginInfo) return answer(false);
  if (loginInfo->loginMethod == Method::Guest) {
    SaveLocal(true);
    return answer(true);
  }
  if (!profile) return answer(false);
  engine::Ref<SaveManager> self(this);
  cloud.SaveProfile(profile, [self, callback](bool success) {
    if (callback) callback(success);
    if (success && self) self->SaveLocal(true);
  });
}

void SaveManager::Update() {
  if (engine::SceneManager::GetActiveScene().buildIndex == 0 || !anyChange) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (now - lastChangeDate < kCloudSyncPeriod) return;
  SyncWithWebServer(nullptr, false);
  anyChange = false;
  lastChangeDate = now;
}

// The lifecycle writes are not held back by the 0.5 s throttle: on a phone, losing focus may be the
// last chance to write before the app is killed, and a change made just after a write would be lost.
void SaveManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || engine::Time::time() < kFocusGuard || !Logined()) return;
  WriteLocal(false, false);
}

void SaveManager::OnApplicationQuit() {
  if (Logined()) WriteLocal(false, false);
}

void SaveManager::OnDestroy() {
  if (Logined()) WriteLocal(false, false);
}
