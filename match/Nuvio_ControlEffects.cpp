// Nuvio_Control: the short visual feedback of the HUD: the hit-direction arrow, the blood overlay with
// the low-health alarm, the hit marker, the kill banners, the best-team badge and the floating texts.
#include <algorithm>
#include <cmath>

#include "core/sound/SoundController.h"
#include "match/HudWidgets.h"
#include "match/Nuvio_Control.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"

using H = HudWidgets;
using net::Net;

namespace {

// 180 divided by pi, for turning the result of atan2 into degrees: 1.5708 radians gives about 90.
constexpr float kRadiansToDegrees = 57.29578f;
// Ten steps of 0.05 s make a fade of half a second. The count is tied to the 0.1 taken off per
// step in IndicatorFade: 10 x 0.1 brings the alpha from 1 to 0.
constexpr int kFadeSteps = 10;
constexpr float kFadeStepSeconds = 0.05f;

// Scale and alpha restart together, so a banner that pops again mid-way plays both from the
// beginning.
void PopBanner(const engine::Ref<engine::GameObject>& banner) {
  engine::GameObject* go = banner.get();
  H::RestartOn<ui::TweenScale>(go);
  H::RestartOn<ui::TweenAlpha>(go);
}

}  // namespace

// ---- the hit-direction arrow -----------------------------------------------------------------------------

void Nuvio_Control::ShowDamageIndicator(const engine::Vec3& target,
                                        const engine::Transform* playerTransform) {
  if (!playerTransform) return;
  // In the player's own space x is to the right and z ahead, so the arrow follows the way the
  // player faces. Height plays no part.
  const engine::Vec3 local = playerTransform->InverseTransformPoint(target);
  // With x first, 0 means straight ahead: a local point (3, 0, 3) gives 45, (3, 0, 0) gives 90 and
  // (-3, 0, 0) gives -90. aciTest is then added as a fixed offset.
  const float angle = std::atan2(local.x, local.z) * kRadiansToDegrees;
  if (engine::GameObject* arrow = IndicatorTransform.get())
    arrow->transform().setLocalEulerAngles(engine::Vec3(0.f, 180.f, angle + aciTest));
  // The earlier fade must stop first. Otherwise two fades would lower the same alpha together and
  // a second hit would vanish too soon.
  StopRoutine(IndicatorSpriteReferance);
  IndicatorSpriteReferance = StartRoutine(IndicatorFade());
}

engine::Routine Nuvio_Control::IndicatorFade() {
  if (ui::Sprite* sprite = indicatorSprite.get()) sprite->setAlpha(1.f);
  for (int i = 0; i < kFadeSteps; ++i) {
    co_await engine::WaitSeconds(kFadeStepSeconds);
    // The sprite is fetched again after each wait, because it may have gone while the routine was
    // suspended.
    if (ui::Sprite* sprite = indicatorSprite.get()) sprite->setAlpha(sprite->alpha() - 0.1f);
  }
}

// ---- blood overlay and low-health alarm ------------------------------------------------------------------

void Nuvio_Control::StartKanEfectCheck() {
  // The routine loops without an end of its own, so one call is enough; another would run a second
  // check beside the first.
  StartRoutine(EkranKanEffectCheck());
}

// Checks the local player's health about once a second, half a second into each pass.
// kanEffectEkranAktif remembers whether the overlay is on, so showing it happens on the change to
// low health and not on every pass.
engine::Routine Nuvio_Control::EkranKanEffectCheck() {
  for (;;) {
    co_await engine::WaitSeconds(0.5f);
    // If "PlayerHP" is absent or not a 32-bit integer, HP keeps its last value and the test below
    // works on that.
    if (const net::Value* hp = Net::LocalPlayer().Get("PlayerHP")) {
      if (const std::int32_t* value = hp->Get<std::int32_t>()) HP = *value;
    }
    // Health equal to kLowHealth still counts as healthy. Hiding may repeat on each pass without
    // harm, but showing again would restart the alpha tween every second.
    if (HP >= kLowHealth) {
      KanEffectKapat();
      kanEffectEkranAktif = false;
    } else if (!kanEffectEkranAktif) {
      kanEffectEkranAktif = true;
      KanEffectGoster();
    }
    co_await engine::WaitSeconds(0.5f);
  }
}

void Nuvio_Control::KanEffectGoster() {
  H::Show(healthAlarm, true);
  H::Show(kanEffectEkranGo, true);
  H::Restart(kanEffectEkran_TweenAlpha);
}

void Nuvio_Control::KanEffectKapat() {
  H::Show(healthAlarm, false);
  H::Show(kanEffectEkranGo, false);
}

// ---- hit marker ------------------------------------------------------------------------------------------

void Nuvio_Control::StartAimHitEffect(bool head) {
  StartRoutine(AimHitEffect(head));
}

// The marker appears first, its sound follows 0.02 s later, and it is hidden after another 0.05 s,
// so it stays up for about 0.07 s.
engine::Routine Nuvio_Control::AimHitEffect(bool head) {
  H::Show(aimHitGO, true);
  co_await engine::WaitSeconds(0.02f);
  if (SoundController* sounds = SoundController::Static()) {
    if (head) {
      sounds->PlayHitMarker_Head();
    } else {
      sounds->PlayHitMarker();
    }
  }
  co_await engine::WaitSeconds(0.05f);
  H::Show(aimHitGO, false);
}

// ---- kill banners ----------------------------------------------------------------------------------------

void Nuvio_Control::ComboTextGoster(int gelenCombo, const std::string& comboText) {
  // 0 stands for the headshot banner, which replaces the whole combo group; comboText is not used
  // for it.
  if (gelenCombo == 0) {
    H::Show(comboKill_Headshot, true);
    H::Show(comboKillGO, false);
    PopBanner(comboKill_Headshot);
    return;
  }
  H::Show(comboKill_Headshot, false);
  H::Show(comboKillGO, true);
  PopBanner(comboKillGO);
  // The order of both arrays is the mapping from number to icon: counts covers 1 to 5 and streaks
  // covers 6 to 9. Reordering an array would show the wrong banner.
  const engine::Ref<engine::GameObject>* counts[] = {&comboKill_one, &comboKill_double, &comboKill_triple,
                                                     &comboKill_quad, &comboKill_penta};
  const engine::Ref<engine::GameObject>* streaks[] = {&comboKill_Mega, &comboKill_Moster, &comboKill_Ultra,
                                                      &comboKill_HolyShit};
  if (gelenCombo >= 1 && gelenCombo <= 5) {
    // Exactly one count icon is left on: for 3, index 2 matches and comboKill_triple shows. The
    // streak icons are cleared because the last banner may have used one.
    for (int i = 0; i < 5; ++i) H::Show(*counts[i], i + 1 == gelenCombo);
    for (const auto* icon : streaks) H::Show(*icon, false);
    H::SetText(combotext, comboText);
    H::SetText(comboKillSayisitext, std::to_string(gelenCombo));
  } else if (gelenCombo >= 6 && gelenCombo <= 9) {
    for (const auto* icon : counts) H::Show(*icon, false);
    // The offset is 6, so 7 matches index 1 and shows comboKill_Moster. The number label is
    // emptied, otherwise a count from an earlier banner would remain.
    for (int i = 0; i < 4; ++i) H::Show(*streaks[i], i + 6 == gelenCombo);
    H::SetText(combotext, comboText);
    H::SetText(comboKillSayisitext, "");
  }
  // Any other value pops the group up again with the previous banner's icons and texts.
}

// Hides the combo group only; the headshot banner is left as it is.
void Nuvio_Control::ComboLabelKapa() {
  H::Show(comboKillGO, false);
}

// ---- best-team badge and floating texts -----------------------------------------------------------------

void Nuvio_Control::MVP(int teamID) {
  // 0 is accepted and hides both badges, 1 shows A and 2 shows B. Other numbers leave the badges
  // unchanged.
  if (teamID < 0 || teamID > 2) return;
  H::Show(mvp_A, teamID == 1);
  H::Show(mvp_B, teamID == 2);
}

void Nuvio_Control::Hud_Text_Goster(const std::string& damage, bool red) {
  // The four arrays form one ring of labels; the shortest decides its size.
  const std::size_t ring =
      std::min({hudTexts.size(), hudTextTweenPos.size(), hudTextTweenAlpha.size(), hudTextTweenScale.size()});
  if (ring == 0) return;
  // The index wraps on use, not when it is raised, so it stays valid even if the arrays have
  // shrunk since. With a ring of 4 the labels go 0, 1, 2, 3 and then 0 again.
  if (hudExtra < 0 || static_cast<std::size_t>(hudExtra) >= ring) hudExtra = 0;
  const auto i = static_cast<std::size_t>(hudExtra);
  H::SetText(hudTexts[i], damage);
  H::SetColor(hudTexts[i], red ? ui::Color(1.f, 0.f, 0.f, 1.f) : ui::Color::white());
  // The fade starts after the colour, so the label begins at the fade's first alpha.
  H::Restart(hudTextTweenPos[i]);
  H::Restart(hudTextTweenAlpha[i]);
  H::Restart(hudTextTweenScale[i]);
  // Moving on lets earlier texts finish their tweens while the next one uses another label; with a
  // single label each text replaces the last.
  hudExtra += 1;
}
