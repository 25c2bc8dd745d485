/*
 * Checks that PlaySoundScript plays its clip at the main camera whenever its animator state is
 * entered, and stays silent without a camera or a clip. ReloadBody builds an animator with two
 * states: a trigger leads from Idle to Reload, and Reload returns by itself when it has played
 * out. Tests set the trigger, let a second pass and read the audio recorder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/sound/PlaySoundScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// A body whose "Reload" state plays a sound each time it is entered from "Idle".
struct ReloadBody {
  Engine e;
  anim::Animator* animator = nullptr;
  std::shared_ptr<PlaySoundScript> script = std::make_shared<PlaySoundScript>();

  ReloadBody() {
    auto c = std::make_shared<anim::AnimatorController>("Body");
    const int reload = c->AddParameter({"Reload", anim::ParameterType::Trigger});
    c->AddState({"Idle", nullptr, 1.f, true});
    c->AddState({"Reload", nullptr, 0.5f, false});
    anim::AnimatorTransition toReload;
    // The numbers are the states in the order they were added: Idle is 0 and Reload is 1.
    toReload.from = 0;
    toReload.to = 1;
    toReload.conditions.push_back({reload, anim::ConditionMode::If, 0.f});
    c->AddTransition(toReload);
    anim::AnimatorTransition back;
    back.from = 1;
    back.to = 0;
    // There is no condition on the way back, so the body leaves Reload when the 0.5 s state has
    // run its time.
    back.hasExitTime = true;
    c->AddTransition(back);
    animator = e.CreateGameObject("Soldier")->AddComponent<anim::Animator>();
    animator->setController(c);
    script->soundClip = audio::MakeClip("reload_click", 0.3f);
    animator->AddStateBehaviour("Reload", script);
    // One frame with the finished controller, so the body stands in Idle before a test sets the
    // trigger.
    e.Step(0.02f);
  }
};

}  // namespace

TEST(PlaySoundScript, PlaysItsClipAtTheMainCameraOnEveryEntry) {
  ReloadBody body;
  GameObject* cam = body.e.CreateGameObject("Main Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform().setPosition({3, 4, 5});

  for (int i = 0; i < 2; ++i) {
    body.animator->SetTrigger("Reload");
    // One second covers the 0.5 s reload and the return, so the second trigger enters the state
    // anew.
    body.e.StepFor(1.f, 0.02f);  // enter, play out, return to Idle
  }
  const auto& sounds = audio::AudioRecorder::Current().sounds();
  // Also makes sure that the list is not empty before back() is used.
  ASSERT_EQ(audio::AudioRecorder::Current().CountClip("reload_click"), 2);
  EXPECT_EQ(sounds.back().kind, audio::PlayKind::AtPoint);
}

TEST(PlaySoundScript, NothingPlaysWithoutACameraOrAClip) {
  ReloadBody body;
  body.animator->SetTrigger("Reload");
  body.e.StepFor(1.f, 0.02f);
  EXPECT_EQ(audio::AudioRecorder::Current().CountClip("reload_click"), 0);

  GameObject* cam = body.e.CreateGameObject("Main Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<Camera>();
  // The animator holds the same script object through its shared pointer, so clearing the clip
  // here reaches the running state. The camera now exists, which leaves the missing clip as the
  // only reason for silence.
  body.script->soundClip.reset();
  body.animator->SetTrigger("Reload");
  body.e.StepFor(1.f, 0.02f);
  EXPECT_TRUE(audio::AudioRecorder::Current().sounds().empty());
}
