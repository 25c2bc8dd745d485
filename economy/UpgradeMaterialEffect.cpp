/*
 * Colours a weapon model's rim by its saved upgrade level and pulses the glow for higher levels.
 * Awake takes the material, and each OnEnable resets the glow, reads the level and may start
 * Effect, which writes value through Write at every step.
 */
#include "economy/UpgradeMaterialEffect.h"

#include "core/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/MeshRenderer.h"

namespace {
constexpr int kSteps = 20;
constexpr float kStep = 0.2f;
constexpr float kStepSeconds = 0.05f;
constexpr float kRestSeconds = 2.f;
}  // namespace

ui::Color UpgradeMaterialEffect::RimColor(int level) {
  static const ui::Color table[] = {
      {1.f, 1.f, 1.f, 0.f},     {1.f, 1.f, 1.f, 0.f},        {1.f, 1.f, 1.f, 0.f},
      {1.f, 1.f, 1.f, 0.f},     {1.f, 1.f, 1.f, 0.4f},       {1.f, 0.6f, 0.f, 0.4f},
      {0.94f, 0.6f, 0.f, 0.4f}, {0.47f, 0.92f, 0.11f, 0.4f}, {0.26f, 0.42f, 0.94f, 0.4f},
      {0.4f, 1.f, 0.6f, 0.4f},  {0.94f, 0.f, 0.f, 0.4f},
  };
  // The range test guards the table, which has exactly one entry for each level from 0 to 10;
  // levels 0 to 3 have alpha 0.
  return level >= 0 && level <= 10 ? table[level] : ui::Color::clear();
}

void UpgradeMaterialEffect::Awake() {
  if (auto* renderer = GetComponent<ui::MeshRenderer>()) gunMaterial = renderer->sharedMaterial();
}

void UpgradeMaterialEffect::Write() {
  if (gunMaterial) gunMaterial->SetFloat(propertyName, value);
}

void UpgradeMaterialEffect::OnEnable() {
  value = 0.f;
  // The shared material keeps the value of an interrupted pulse, so it is cleared before the level
  // can end the method early.
  Write();
  silahLevel = SaveManager::GetInt("SilahSeviye" + std::to_string(weaponIndex));
  if (silahLevel < 0 || silahLevel > 10) return;
  if (gunMaterial) gunMaterial->SetColor("_RimColor", RimColor(silahLevel));
  if (Pulses(silahLevel)) StartRoutine(Effect());
}

engine::Routine UpgradeMaterialEffect::Effect() {
  for (;;) {
    for (int i = 0; i < kSteps; ++i) {
      value += kStep;
      Write();
      co_await engine::WaitSeconds(kStepSeconds);
    }
    for (int i = 0; i < kSteps; ++i) {
      value -= kStep;
      Write();
      co_await engine::WaitSeconds(kStepSeconds);
    }
    // Adding and subtracting 0.2 in float leaves a small rest; setting 0 keeps it from building up
    // over the pulses.
    value = 0.f;
    Write();
    co_await engine::WaitSeconds(kRestSeconds);
  }
}
