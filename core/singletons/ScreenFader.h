// The full-screen fade to black and back, over 0.4 s unless the caller gives another duration.
//
// Callers may rely on:
// - While the fader is dark or fading it catches every touch; only a fade to transparent that
//   completes, or that finds the image already transparent, lets touches through again.
// - A new fade cancels the running one without completing it: the cancelled fade's completion action
//   never runs. A fade always takes its full duration, whatever distance is left.
// - A fade whose image is already at its target (alpha >= 0.99 for black, <= 0.01 for transparent)
//   runs its completion action before the call returns.
// - A duration under 0.0001 s, or none, means the default 0.4 s.
// - Without a fader in the scene there is nothing to fade: the completion action runs at once.
#pragma once

#include <functional>
#include <optional>

#include "core/singletons/SingletonComponent.h"
#include "platform/ui/Image.h"

class ScreenFader : public SingletonComponent<ScreenFader> {
 public:
  engine::Ref<ui::Image> fadeImage;

  static void FadeToBlack(std::function<void()> onCompleted = {});
  static void FadeToTransparent(std::function<void()> onCompleted = {});
  static void Fade(bool isToBlack, std::function<void()> onCompleted = {});
  static void Fade(std::optional<float> duration, bool isToBlack, std::function<void()> onCompleted = {});

  float duration() const { return duration_; }
  float defaultDuration() const { return defaultDuration_; }

  void Awake() override;

 private:
  void InstanceFade(std::optional<float> duration, bool isToBlack, std::function<void()> onCompleted);

  float defaultDuration_ = 0.4f;
  float duration_ = 0.4f;
};
