// Scene-wide render settings of one client: the fog. Nothing is drawn headless; the settings keep what
// the game sets (a graphics-quality switch turns fog on and off) and say how much of a surface at a
// distance would show through it.
//
// Callers may rely on:
// - The settings belong to the active scene: every scene load puts back the defaults (fog off, grey
//   (0.5, 0.5, 0.5, 1), exponential squared, density 0.01, linear from 0 to 300) before the scene's
//   builder runs, so a builder or its components set the fog of their own scene. Per client.
// - fogDensity() is never negative (a negative density is taken as 0); a density, distance or colour
//   channel that is not finite is ignored (the setting keeps its value).
// - Visibility(distance) is the share of a surface's own colour at that distance, 1 (clear) to 0 (all
//   fog): always 1 with fog off; linear fog is 1 up to the start, 0 from the end and straight in
//   between (a start at or past the end fogs everything from the end on); exponential is
//   e^-(density * d), exponential squared e^-((density * d)^2). Negative distances count as 0.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettingsState {
  bool fog = false;
  Vec4 fogColor{0.5f, 0.5f, 0.5f, 1.f};  // linear rgba, 0..1
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.f;
  float fogEndDistance = 300.f;
};

class RenderSettings {
 public:
  static bool fog();
  static void setFog(bool on);
  static Vec4 fogColor();
  static void setFogColor(const Vec4& rgba);
  static FogMode fogMode();
  static void setFogMode(FogMode mode);
  static float fogDensity();
  static void setFogDensity(float density);
  static float fogStartDistance();
  static void setFogStartDistance(float distance);
  static float fogEndDistance();
  static void setFogEndDistance(float distance);

  static float Visibility(float distance);
  static float Visibility(const RenderSettingsState& settings, float distance);
};

}  // namespace engine
