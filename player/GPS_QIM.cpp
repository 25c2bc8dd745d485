/*
 * Keeps one instance alive across scenes and turns the level read in Start into a decimal string,
 * so a SaveDataToCloud that runs before Start stores "0".
 */
#include "player/GPS_QIM.h"

#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"

thread_local engine::Ref<GPS_QIM> GPS_QIM::static_;

GPS_QIM* GPS_QIM::Static() {
  return static_.get();
}

void GPS_QIM::Awake() {
  if (!static_) {
    static_ = this;
  } else if (static_.get() != this) {
    engine().Destroy(&gameObject());
  }
  engine().DontDestroyOnLoad(&gameObject());
}

void GPS_QIM::Start() {
  playerLevel = SaveManager::GetInt("PlayerLVL", 1);
}

void GPS_QIM::SaveDataToCloud() {
  kaydedilecekData = GameDataToString(playerLevel);
}

std::string GPS_QIM::GameDataToString(int data) {
  return std::to_string(data);
}

void GPS_QIM::LoadData(const std::string& data) {
  engine::Debug::Log("Data Loaded: " + data);
}
