// Plays a sound as an animation state is entered (a reload's click, a step, a shout), attached to the
// animator state in the body's controller.
//
// Callers may rely on: each entry of the state plays `soundClip` once at the main camera's position,
// so the sound is heard at full level wherever the body stands; with no clip or no main camera
// nothing plays.
#pragma once

#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/audio/AudioClip.h"

class PlaySoundScript : public anim::AnimatorStateBehaviour {
 public:
  audio::ClipRef soundClip;

  void OnStateEnter(anim::Animator& animator, const anim::AnimatorStateInfo& state) override;
};
