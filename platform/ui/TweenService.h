// The value-tweening service of one client: it runs every tween (Tween.h) and sequence (Sequence.h)
// once per frame, in the AfterUpdate phase, and finds and stops tweens by target.
//
// The DO... helpers tween one value of a widget or transform; the object is the tween's owner (its
// destruction stops the tween) and the component or transform its target (for Kill). Position tweens
// move only the named component and never snap to whole units.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Tween.h"

namespace ui {

class Widget;
class CanvasGroup;
class RectTransform;
class Sequence;

class TweenService {
 public:
  TweenService();  // an engine service; joins the frame through an AfterUpdate hook
  TweenService(const TweenService&) = delete;
  TweenService& operator=(const TweenService&) = delete;
  static TweenService& Current();

  // Default easing is OutQuad, as in the usual tween libraries; pass SetEase(Ease::Linear) for fades.
  Tween To(const void* target, const std::function<float()>& getter, std::function<void(float)> setter,
           float to, float duration, engine::Object* owner = nullptr);
  // An empty sequence that runs from the next frame once it holds something (Sequence.h).
  Sequence NewSequence(engine::Object* owner = nullptr);
  // Stops every running tween on the target; returns how many.
  int Kill(const void* target, bool complete = false);
  bool IsTweening(const void* target) const;
  std::size_t runningCount() const;

  // Runs one step (the hook calls it; exposed for tests that drive the service directly).
  void Step();

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

// Tweens a widget's alpha; the widget is target and owner.
Tween DOFade(Widget& widget, float to, float duration);
// Tweens a canvas group's opacity.
Tween DOFade(CanvasGroup& group, float to, float duration);
// Tweens the vertical anchored position of a UI rectangle.
Tween DOAnchorPosY(RectTransform& rect, float to, float duration);
// Tweens the local x of a transform; the transform is the target, its object the owner.
Tween DOLocalMoveX(engine::Transform& transform, float to, float duration);

}  // namespace ui
