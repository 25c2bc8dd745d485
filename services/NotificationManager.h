// The scene component of scene 0 that brings up the scriptable managers (the notification manager
// asset among them) and keeps itself across scene loads.
//
// Callers may rely on:
// - Creation (Awake): SetLanguage picks the notifications' language (services::NotificationTexts, not
//   the interface kit's, so the player's "Language" is never replaced): the device language when the
//   notification texts have it, else "English".
// - Start: the object is kept across scene loads, then Initialize() runs on every asset of
//   _settingsToInitialize in list order; the first that refuses (a manager whose live copy exists
//   already, which logs its error) ends the step, and the assets after it are not initialised.
// - OnDestroy: Destroy() on every asset of the list, in list order.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "services/AbstractScriptableManagerBase.h"

class NotificationManager : public engine::Component {
 public:
  std::vector<std::shared_ptr<Moskel::UtiltiySystems::AbstractScriptableManagerBase>> _settingsToInitialize;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void SetLanguage();
};
