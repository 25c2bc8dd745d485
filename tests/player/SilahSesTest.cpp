// A weapon model's magazine sounds, called by its reload clip's animation events.
#include <gtest/gtest.h>

#include "core/sound/SoundController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/engine/Engine.h"
#include "player/SilahSes.h"

TEST(SilahSes, TheReloadClipPlaysMagazineOutInAndBoltThroughTheSoundService) {
  engine::Engine e;
  {
    engine::Engine::ConstructionScope scope(e);
    auto* sounds = e.CreateGameObject("SoundController")->AddComponent<SoundController>();
    // Two channels serve the three sounds of the reload.
    sounds->audioSources = {e.CreateGameObject("Channel0")->AddComponent<audio::AudioSource>(),
                            e.CreateGameObject("Channel1")->AddComponent<audio::AudioSource>()};
  }
  anim::AnimationLibrary lib;
  lib.LoadFile(engine::DataPath("anim/weapons.json"));
  engine::GameObject* gun = e.CreateGameObject("Gun");
  auto* magazine = gun->AddComponent<SilahSes>();
  magazine->sarjozCikar = audio::MakeClip("magazineOut", 0.2f);
  magazine->sarjorTak = audio::MakeClip("magazineIn", 0.2f);
  magazine->sarjorKilit = audio::MakeClip("bolt", 0.2f);
  auto* clips = gun->AddComponent<anim::ClipPlayer>();
  // Automatic play is off so that the step before `Play` cannot already fire the clip's events.
  clips->setPlayAutomatically(false);
  clips->AddClip(lib.clip("fps_reload"));
  e.Step(0.05f);
  clips->Play("fps_reload");
  e.StepFor(2.5f, 0.05f);
  // The whole list is compared, so a missing, repeated or swapped event fails as well as a wrong
  // name.
  EXPECT_EQ(audio::AudioRecorder::Current().ClipNames(),
            (std::vector<std::string>{"magazineOut", "magazineIn", "bolt"}));
  // An event that names a method the model does not have would leave this message in the log.
  EXPECT_FALSE(e.log().Contains("has no receiver"));
}

// No `SoundController` exists in this engine, so each method has to cope with a missing service.
// Two of the three clips are left unset as well.
TEST(SilahSes, WithoutASoundServiceNothingPlays) {
  engine::Engine e;
  auto* magazine = e.CreateGameObject("Gun")->AddComponent<SilahSes>();
  magazine->sarjozCikar = audio::MakeClip("magazineOut");
  magazine->PlaySarjorCikar();
  magazine->PlaySarjorTak();
  magazine->PlaySarjorKilit();
  EXPECT_TRUE(audio::AudioRecorder::Current().sounds().empty());
}
