/*
 * Ends the session in a fixed order: connections first, then the save store, and last the scene,
 * so the save calls come before any scene object is destroyed.
 */
#include "core/login/LogoutButton.h"

#include "core/backend/QuayManager.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "platform/net/Net.h"
#include "platform/services/Preferences.h"

void LogoutButton::OnClickButton() {
  services::Preferences::SetInt("readyToLogin", 1);
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
  if (net::Net::IsConnected()) net::Net::Disconnect();
  QuayManager::LogOut();
  SaveManager* sm = SM::sm();
  // Without a save store the writes and the reset are skipped, but the scene is still cleared and
  // reloaded.
  if (sm) {
    // Written while still logged in: the reset below leaves only the login file to write.
    sm->SaveLocal(true);
    if (LoginInfo* info = SM::LoginInfo()) info->ResetLogin();
    sm->SaveLocal(true);
  }
  engine::Engine& e = engine();
  const int active = engine::SceneManager::GetActiveScene().handle;
  for (engine::GameObject* root : e.RootObjects()) {
    if (root->sceneHandle() == active) e.Destroy(root);
  }
  engine::SceneManager::LoadScene(0);
}
