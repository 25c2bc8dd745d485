// The game-services facade: kept across scene loads from scene 0, one per run; its sign-in, cloud
// save, overlay, score and leaderboard operations reach no service.
//
// Callers may rely on:
// - Static() is the first live instance; a later one destroys its own object at creation (Static()
//   still names the first). The object survives scene loads.
// - Start: playerLevel = the saved "PlayerLVL" (default 1). SaveDataToCloud only sets
//   kaydedilecekData to it in decimal; LoadData logs "Data Loaded: " + the data.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class GPS_QIM : public engine::Component {
 public:
  static GPS_QIM* Static();

  int playerLevel = 0;
  std::string kaydedilecekData;

  void Awake() override;
  void Start() override;

  void SaveDataToCloud();
  static std::string GameDataToString(int data);
  void LoadData(const std::string& data);
  void OnSignIn() {}
  void SignOut() {}
  void LoadDataFromCloud() {}
  void ShowVideoOverlay() {}
  void PostScore(std::int64_t /*score*/) {}
  void ShowLeaderboard() {}

 private:
  static thread_local engine::Ref<GPS_QIM> static_;
};
