/*
 * Runs one toast: PlayAnim fills and shows it, then slides and fades it in, holds it and takes it
 * away, ending in Close, which frees it for reuse. CacheComponents must run before PlayAnim.
 */
#include "core/dialogs/Notify.h"

#include "core/util/Extension.h"
#include "platform/ui/TweenService.h"

void Notify::Close() {
  isUseable = true;
  gameObject().SetActive(false);
}

void Notify::CacheComponents() {
  _rectTransform = GetComponent<ui::RectTransform>();
  _canvasGroup = GetComponent<ui::CanvasGroup>();
}

void Notify::PlayAnim(const std::string& content) {
  ui::RectTransform* rect = _rectTransform.get();
  ui::CanvasGroup* group = _canvasGroup.get();
  if (Content) Content->setText(content);
  // Transparency and start position are set before activation, so the toast never flashes up where
  // its last run ended.
  if (group) group->alpha = 0.f;
  if (rect) Extension::SetAnchorPosY(*rect, DownPosY);
  gameObject().SetActive(true);
  if (rect && Content) Extension::SetSizeDeltaX(*rect, Content->preferredWidth() + kWidthPadding);
  // An earlier run of this toast must not close it in the middle of this one.
  anim_.Kill();
  // Without both components the text is shown unanimated and stays until Close is called.
  if (!rect || !group) return;
  engine::Ref<Notify> self(this);
  anim_ = ui::TweenService::Current().NewSequence(&gameObject());
  // Each fade runs alongside its slide.
  anim_.Append(ui::DOAnchorPosY(*rect, MidPosY, AppearAnimDuration))
      .Join(ui::DOFade(*group, 1.f, AppearAnimDuration + 0.1f))
      .AppendInterval(AppearDurationOnDisplay)
      .Append(ui::DOAnchorPosY(*rect, UpPosY, DisappearAnimDuration))
      .Join(ui::DOFade(*group, 0.f, DisappearAnimDuration - 0.1f))
      .OnComplete([self] {
        if (self) self->Close();
      });
}
