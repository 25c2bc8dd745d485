/*
 * Reads and writes the fog settings held by the current engine, so the class keeps no state of its
 * own. The float and colour setters filter out values that are not finite, and the getters return
 * the fields as stored. Both Visibility overloads share one formula.
 */
#include "platform/engine/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
RenderSettingsState& S() {
  return Engine::Current().renderSettings();
}
void SetFinite(float& field, float value) {
  if (std::isfinite(value)) field = value;
}
}  // namespace

bool RenderSettings::fog() {
  return S().fog;
}
void RenderSettings::setFog(bool on) {
  S().fog = on;
}
Vec4 RenderSettings::fogColor() {
  return S().fogColor;
}
void RenderSettings::setFogColor(const Vec4& rgba) {
  if (std::isfinite(rgba.x) && std::isfinite(rgba.y) && std::isfinite(rgba.z) && std::isfinite(rgba.w))
    S().fogColor = rgba;
}
FogMode RenderSettings::fogMode() {
  return S().fogMode;
}
void RenderSettings::setFogMode(FogMode mode) {
  S().fogMode = mode;
}
float RenderSettings::fogDensity() {
  return S().fogDensity;
}
void RenderSettings::setFogDensity(float density) {
  // The argument order matters: NaN < 0 is false, so std::max returns its first argument, the NaN,
  // and SetFinite then drops it.
  SetFinite(S().fogDensity, std::max(density, 0.f));
}
float RenderSettings::fogStartDistance() {
  return S().fogStartDistance;
}
void RenderSettings::setFogStartDistance(float distance) {
  SetFinite(S().fogStartDistance, distance);
}
float RenderSettings::fogEndDistance() {
  return S().fogEndDistance;
}
void RenderSettings::setFogEndDistance(float distance) {
  SetFinite(S().fogEndDistance, distance);
}

float RenderSettings::Visibility(float distance) {
  return Visibility(S(), distance);
}

float RenderSettings::Visibility(const RenderSettingsState& s, float distance) {
  if (!s.fog) return 1.f;
  const float d = std::isnan(distance) ? 0.f : std::max(distance, 0.f);
  switch (s.fogMode) {
    case FogMode::Linear:
      // Testing the end first settles a start at or past the end, and leaves start < d < end for
      // the division, so the divisor is positive. With 0 to 300, d = 75 gives 225 / 300 = 0.75.
      if (d >= s.fogEndDistance) return 0.f;
      if (d <= s.fogStartDistance) return 1.f;
      return std::clamp((s.fogEndDistance - d) / (s.fogEndDistance - s.fogStartDistance), 0.f, 1.f);
    case FogMode::Exponential: return std::exp(-s.fogDensity * d);
    case FogMode::ExponentialSquared: {
      const float x = s.fogDensity * d;
      return std::exp(-x * x);
    }
  }
  return 1.f;
}

}  // namespace engine
