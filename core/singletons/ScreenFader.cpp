/*
 * Fades one image through a tween, with the static calls all ending in the Fade overload that
 * finds the instance and hands over to InstanceFade. InstanceFade cancels the running tween, reads
 * the alpha it left behind, and then either finishes at once or starts a linear tween. The
 * completion action is passed along by move until one of these endings runs it or a tween callback
 * keeps it.
 */
#include "core/singletons/ScreenFader.h"

#include "platform/ui/TweenService.h"

void ScreenFader::FadeToBlack(std::function<void()> onCompleted) {
  Fade(std::nullopt, true, std::move(onCompleted));
}

void ScreenFader::FadeToTransparent(std::function<void()> onCompleted) {
  Fade(std::nullopt, false, std::move(onCompleted));
}

void ScreenFader::Fade(bool isToBlack, std::function<void()> onCompleted) {
  Fade(std::nullopt, isToBlack, std::move(onCompleted));
}

void ScreenFader::Fade(std::optional<float> duration, bool isToBlack, std::function<void()> onCompleted) {
  ScreenFader* fader = Instance();
  if (!fader) {
    if (onCompleted) onCompleted();
    return;
  }
  fader->InstanceFade(duration, isToBlack, std::move(onCompleted));
}

void ScreenFader::Awake() {
  SingletonComponent<ScreenFader>::Awake();
  duration_ = defaultDuration_;
  if (ui::Image* image = fadeImage.get()) {
    image->setAlpha(0.f);
    image->setRaycastTarget(false);
  }
}

void ScreenFader::InstanceFade(std::optional<float> duration, bool isToBlack,
                               std::function<void()> onCompleted) {
  duration_ = duration && *duration >= 0.0001f ? *duration : defaultDuration_;
  ui::Image* image = fadeImage.get();
  if (!image) {
    if (onCompleted) onCompleted();
    return;
  }
  // Comes before the alpha is read, so the new fade starts from the level where the old one
  // stopped.
  ui::TweenService::Current().Kill(static_cast<ui::Widget*>(image), false);  // DOFade targets the widget
  const float a = image->alpha();
  // The callbacks hold this reference and test it, because the image may be gone when the tween
  // ends.
  engine::Ref<ui::Image> img(image);
  if (isToBlack) {
    image->setRaycastTarget(true);
    if (a >= 0.99f) {
      if (onCompleted) onCompleted();
      return;
    }
    ui::DOFade(*image, 1.f, duration_).SetEase(ui::Ease::Linear).OnComplete([img, onCompleted] {
      if (img) img->setRaycastTarget(true);
      if (onCompleted) onCompleted();
    });
    return;
  }
  if (a <= 0.01f) {
    image->setRaycastTarget(false);
    if (onCompleted) onCompleted();
    return;
  }
  image->setRaycastTarget(true);
  ui::DOFade(*image, 0.f, duration_).SetEase(ui::Ease::Linear).OnComplete([img, onCompleted] {
    // Touches are released before the completion action runs; in the other order, a fade to black
    // started from that action would have its touch blocking switched off again.
    if (img) img->setRaycastTarget(false);
    if (onCompleted) onCompleted();
  });
}
