// One toast of the dialog system's pool: a short message that slides up from the lower middle of the
// screen, stays 2 s and slides on while it fades.
//
// Callers may rely on:
// - PlayAnim(content) shows the toast at the anchored y DownPosY (357), transparent, with its width
//   50 canvas units more than the text's; it then moves to MidPosY (438) in 0.35 s while fading in
//   over 0.45 s, waits 2 s, moves to UpPosY (551) in 0.23 s while fading out over 0.13 s, and closes
//   itself: 2.68 s in all. Positions move the anchored y only. A toast played again starts afresh.
// - Close() frees the toast for reuse and hides it; it is showing exactly while isUseable is false.
// - CacheComponents() takes the toast's rectangle and group opacity from its own object.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sequence.h"

class Notify : public engine::Component {
 public:
  static constexpr float DownPosY = 357.f;
  static constexpr float MidPosY = 438.f;
  static constexpr float UpPosY = 551.f;
  static constexpr float AppearAnimDuration = 0.35f;
  static constexpr float AppearDurationOnDisplay = 2.f;
  static constexpr float DisappearAnimDuration = 0.23f;
  static constexpr float kWidthPadding = 50.f;

  engine::Ref<ui::RectTransform> _rectTransform;
  engine::Ref<ui::CanvasGroup> _canvasGroup;
  engine::Ref<ui::Label> Content;
  bool isUseable = true;

  void Close();
  void CacheComponents();
  void PlayAnim(const std::string& content);

 private:
  ui::Sequence anim_;
};
