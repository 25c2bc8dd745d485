/*
 * Hands the clip to PlayClipAtPoint on entering the state, using the main camera's position as it
 * is at that moment.
 */
#include "core/sound/PlaySoundScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

void PlaySoundScript::OnStateEnter(anim::Animator& /*animator*/, const anim::AnimatorStateInfo& /*state*/) {
  if (!soundClip) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  audio::AudioSource::PlayClipAtPoint(soundClip, cam->transform().position());
}
