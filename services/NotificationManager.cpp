/*
 * Picks the notification language on waking, then starts and ends the listed managers with its own
 * object.
 */
#include "services/NotificationManager.h"

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/services/NotificationTexts.h"

void NotificationManager::Awake() {
  SetLanguage();
}

void NotificationManager::Start() {
  engine().DontDestroyOnLoad(&gameObject());
  for (const auto& manager : _settingsToInitialize) {
    // An empty slot is skipped and does not count as a refusal.
    if (manager && !manager->Initialize()) return;
  }
}

void NotificationManager::OnDestroy() {
  for (const auto& manager : _settingsToInitialize) {
    if (manager) manager->Destroy();
  }
}

void NotificationManager::SetLanguage() {
  services::NotificationTexts& texts = services::NotificationTexts::Current();
  const std::string& device = services::Device::Current().systemLanguage();
  // Asks the table as it stands, so the texts must be installed before this runs.
  texts.setLanguage(texts.HasLanguage(device) ? device : "English");
}
