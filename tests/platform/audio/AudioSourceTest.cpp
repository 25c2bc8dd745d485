/*
 * Checks sound and effect playback without listening to anything: each play that takes effect is
 * noted by the current AudioRecorder, and the tests compare its entries with the state of the
 * component. Time passes only through engine steps, which is what ends a one-shot or removes a
 * temporary object.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Engine.h"

using audio::AudioRecorder;
using audio::AudioSource;
using audio::MakeClip;

TEST(AudioSource, OneShotsSoundForTheirLengthAndAreRecorded) {
  engine::Engine e;
  auto* source = e.CreateGameObject("Channel0")->AddComponent<AudioSource>();
  source->setVolume(0.5f);
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(MakeClip("click", 0.2f), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  e.StepFor(0.1f, 0.05f);
  EXPECT_TRUE(source->isPlaying());
  // 0.25 s in total, past the clip's 0.2 s.
  e.StepFor(0.15f, 0.05f);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(AudioRecorder::Current().sounds().size(), 1u);
  const auto& p = AudioRecorder::Current().sounds()[0];
  EXPECT_EQ(p.kind, audio::PlayKind::OneShot);
  EXPECT_EQ(p.source, "Channel0");
  EXPECT_EQ(p.clip, "click");
  // The source's volume and the one-shot's own scale multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(p.volume, 0.25f);
}

TEST(AudioSource, ADisabledSourcePlaysNothing) {
  engine::Engine e;
  auto* source = e.CreateGameObject("Music")->AddComponent<AudioSource>();
  source->clip = MakeClip("theme");
  source->setEnabled(false);
  source->Play();
  source->PlayOneShot(MakeClip("click"));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioRecorder::Current().sounds().empty());
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "cannot play"));
}

TEST(AudioSource, LoopsUntilStoppedAndPlaysOnEnable) {
  engine::Engine e;
  auto* go = e.CreateGameObject("Tick");
  auto* source = go->AddComponent<AudioSource>();
  // Disabled first, so that clip, loop and playOnAwake are all in place when enabling starts
  // playback.
  source->setEnabled(false);
  source->clip = MakeClip("tick", 0.5f);
  source->loop = true;
  source->playOnAwake = true;
  source->setEnabled(true);
  e.StepFor(2.f, 0.1f);
  EXPECT_TRUE(source->isPlaying());
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->setEnabled(true);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // One entry for each enabling. The 2 s of looping span four clip lengths but add no further
  // entries.
  EXPECT_EQ(AudioRecorder::Current().CountClip("tick"), 2);
  // The comma operator sets and then reads in one expression; 3 is clamped to 1.
  EXPECT_FLOAT_EQ((source->setVolume(3.f), source->volume()), 1.f);
}

TEST(AudioSource, ClipsAtAPointCleanUpAfterThemselves) {
  engine::Engine e;
  AudioSource::PlayClipAtPoint(MakeClip("step", 0.3f), engine::Vec3(1, 2, 3));
  EXPECT_EQ(AudioRecorder::Current().sounds().at(0).kind, audio::PlayKind::AtPoint);
  EXPECT_NE(e.Find("One shot audio"), nullptr);
  // Longer than the 0.3 s clip, after which the temporary object is gone.
  e.StepFor(0.5f, 0.05f);
  EXPECT_EQ(e.Find("One shot audio"), nullptr);
}

TEST(ParticleSystem, PlaysOnlyOnAnActiveObjectAtItsPose) {
  engine::Engine e;
  auto* go = e.CreateGameObject("Blood");
  auto* fx = go->AddComponent<audio::ParticleSystem>();
  go->SetActive(false);
  fx->Play();
  EXPECT_EQ(AudioRecorder::Current().effects().size(), 0u);
  go->SetActive(true);
  // Moved before playing, because the recorded effect must carry the position at the time of Play.
  go->transform().setPosition(engine::Vec3(4, 0, 1));
  fx->Play();
  EXPECT_TRUE(fx->isPlaying());
  ASSERT_EQ(AudioRecorder::Current().effects().size(), 1u);
  EXPECT_EQ(AudioRecorder::Current().effects()[0].position, engine::Vec3(4, 0, 1));
  // Stop ends playback but leaves the existing particles; it takes Clear to remove them.
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_TRUE(fx->hasParticles());
  fx->Clear();
  EXPECT_FALSE(fx->hasParticles());
  // The Play on the inactive object does not count.
  EXPECT_EQ(fx->playCount(), 1);
}
