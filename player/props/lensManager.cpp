/*
 * Drives the alpha back and forth by exchanging the two ends after each sweep.
 */
#include "player/props/lensManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"

void lensManager::Start() {
  valueToGo = originValue + engine::Random::Range(0.3f, 0.6f);
  t = engine::Random::Range(0.1f, 1.f);
}

void lensManager::Update() {
  if (!lightMaterial) {
    missing_.Report(*this, "lensManager", "light material");
    return;
  }
  const float k = std::clamp(t, 0.f, 1.f);
  col.a = originValue + (valueToGo - originValue) * k;
  lightMaterial->color = col;
  t += engine::Time::deltaTime();
  // A sweep 0.4 to 0.8 is followed by 0.8 to 0.4; with t at 0, the next frame shows exactly 0.8.
  if (t > 1.f) {
    tmp = valueToGo;
    valueToGo = originValue;
    originValue = tmp;
    t = 0.f;
  }
}
