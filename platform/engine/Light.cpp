/*
 * Guards the stored intensity; isfinite runs first because NaN passes the negative check.
 */
#include "platform/engine/Light.h"

#include <cmath>

namespace engine {

void Light::setIntensity(float value) {
  if (!std::isfinite(value)) return;
  intensity_ = value < 0.f ? 0.f : value;
}

}  // namespace engine
