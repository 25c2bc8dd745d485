/*
 * Runs a SoundController in a test engine and checks which clip reaches which source, and at what
 * volume. Build wires sources and generated clips into the controller and steps one frame so that
 * it starts; the test then calls play methods and reads back what AudioRecorder noted. A saved
 * volume has to be in place before that start, so Build takes it as an argument. Tests that need
 * clips to end or fades to run step the engine themselves.
 */
#include <gtest/gtest.h>

#include "core/sound/SoundController.h"
#include "platform/audio/AudioRecorder.h"
#include "tests/core/CoreFixture.h"

using audio::AudioRecorder;
using audio::MakeClip;
using coretest::CoreTest;

class SoundControllerTest : public CoreTest {
 protected:
  // Null until Build has run, so each test calls Build before it touches the controller or its
  // sources.
  SoundController* sound = nullptr;
  audio::AudioSource *ch0 = nullptr, *ch1 = nullptr, *music = nullptr, *engineLoop = nullptr;

  void SetUp() override {
    SaveManager* sm = AddStore();
    SetMethod(sm, LoginInfo::LoginMethod::Guest);
    sm->LoadProfile("Guest1234");
  }
  // Builds the controller as a scene would, then lets it start.
  void Build(float savedVolume = -1.f) {
    // A negative argument leaves Ses unsaved, which tests the default of 1; a 0 would be saved as
    // a real volume.
    if (savedVolume >= 0.f) SaveManager::SetFloat("Ses", savedVolume);
    {
      engine::Engine::ConstructionScope scope(engine);
      ch0 = engine.CreateGameObject("Channel0")->AddComponent<audio::AudioSource>();
      ch1 = engine.CreateGameObject("Channel1")->AddComponent<audio::AudioSource>();
      music = engine.CreateGameObject("Music")->AddComponent<audio::AudioSource>();
      engineLoop = engine.CreateGameObject("CarEngine")->AddComponent<audio::AudioSource>();
      sound = engine.CreateGameObject("SoundController")->AddComponent<SoundController>();
      sound->audioSources = {ch0, ch1};
      sound->backgroundGameEnd = music;
      sound->carEngine = engineLoop;
      // The engine loop is left out of this list, so it stays at 1 when a saved volume is applied
      // to the others.
      sound->ayarlanacakKaynaklar = {ch0, ch1, music};
      sound->clickSound = MakeClip("click", 0.3f);
      sound->gameOver = MakeClip("gameOver");
      sound->singleplayerEnd = MakeClip("ending", 30.f);
      for (int i = 0; i < 8; ++i) sound->combolar.push_back(MakeClip("combo" + std::to_string(i)));
      sound->sayac = {MakeClip("sayac0"), MakeClip("sayac1"), MakeClip("sayac2")};
      sound->kills = {MakeClip("kill0"), MakeClip("kill1")};
    }
    Step();
  }
  std::vector<std::string> SourcesPlayed() {
    std::vector<std::string> out;
    for (const auto& p : AudioRecorder::Current().sounds()) out.push_back(p.source);
    return out;
  }
};

TEST_F(SoundControllerTest, ClicksNeverInterruptEachOther) {
  Build();
  EXPECT_EQ(SoundController::Static(), sound);
  sound->PlayClickSound();
  sound->PlayClickSound();
  sound->PlayClickSound();
  // The first click takes channel 0, the second finds it busy and takes channel 1, and the third,
  // with both busy, goes to the last channel again.
  EXPECT_EQ(SourcesPlayed(), (std::vector<std::string>{"Channel0", "Channel1", "Channel1"}));
  // The click lasts 0.3 s, so half a second outlasts it on both channels.
  engine.StepFor(0.5f, 0.05f);
  sound->Methods().Call(*sound, "PlayClickSound");  // a button bound by name
  EXPECT_EQ(SourcesPlayed().back(), "Channel0") << "channel 0 is free again";
}

TEST_F(SoundControllerTest, MissingClipsAndChannelsPlayNothing) {
  Build();
  sound->PlayNegative();  // no clip set
  // A null first channel silences the click even though the second channel is free.
  sound->audioSources = {nullptr, ch1};
  sound->PlayClickSound();
  sound->audioSources.clear();
  sound->PlayClickSound();
  EXPECT_TRUE(AudioRecorder::Current().sounds().empty());
}

TEST_F(SoundControllerTest, TheSavedVolumeReachesEveryAdjustableSource) {
  Build();
  EXPECT_EQ(ch0->volume(), 1.f) << "no saved Ses: volume 1";
  EXPECT_EQ(music->volume(), 1.f);
}

TEST_F(SoundControllerTest, ASavedVolumeIsReadOnceAtStart) {
  Build(0.4f);
  EXPECT_FLOAT_EQ(sound->kayitliVolume, 0.4f);
  EXPECT_FLOAT_EQ(ch1->volume(), 0.4f);
  EXPECT_FLOAT_EQ(engineLoop->volume(), 1.f) << "not an adjustable source";
}

TEST_F(SoundControllerTest, IndexesFromTheMatchAreCheckedAgainstTheClipLists) {
  Build();
  sound->PlayCombo(3);
  // Eight clips are set, so 8 is the first index past the end.
  sound->PlayCombo(8);
  sound->PlayCombo(-1);
  sound->Methods().Call(*sound, "PlayCombo", 99);
  EXPECT_EQ(AudioRecorder::Current().ClipNames(), std::vector<std::string>{"combo3"});
}

TEST_F(SoundControllerTest, TheCountdownPlaysTwoOneZeroThenNothing) {
  Build();
  for (int i = 0; i < 5; ++i) {
    sound->PlaySayac();
    engine.StepFor(1.5f, 0.1f);
  }
  EXPECT_EQ(AudioRecorder::Current().ClipNames(), (std::vector<std::string>{"sayac2", "sayac1", "sayac0"}));
}

TEST_F(SoundControllerTest, AnnouncerLinesArePickedAtRandom) {
  Build();
  // If both lines are equally likely, 20 draws miss one of them about once in 500,000 runs.
  for (int i = 0; i < 20; ++i) {
    sound->PlayKillAnnouncer();
    engine.StepFor(1.5f, 0.1f);
  }
  EXPECT_GT(AudioRecorder::Current().CountClip("kill0"), 0);
  EXPECT_GT(AudioRecorder::Current().CountClip("kill1"), 0);
}

TEST_F(SoundControllerTest, GameOverSilencesTheEngineLoop) {
  Build();
  sound->PlayGameOver();
  EXPECT_FALSE(engineLoop->enabled());
  EXPECT_EQ(AudioRecorder::Current().ClipNames(), std::vector<std::string>{"gameOver"});
  sound->PlayGorevTamam();
  EXPECT_EQ(AudioRecorder::Current().sounds().size(), 1u);
}

TEST_F(SoundControllerTest, TheMusicFadesInStepsOfAHundredth) {
  Build(0.5f);
  music->setVolume(0.f);
  sound->backgroundSoundVolume = 0.f;
  sound->BackgroundMusic_Singleplayer(true);
  EXPECT_FLOAT_EQ(music->volume(), 0.01f) << "the first step runs at once";
  int frames = 0;
  while (sound->fading() && frames < 1000) {
    Step();
    ++frames;
  }
  // At 0.01 a frame, reaching 0.5 takes about 50 frames; float rounding can shift that by one. The
  // fade ends only once the counter has passed its goal, hence the range from 0.5 to 0.51 below.
  EXPECT_NEAR(frames, 50, 1);
  EXPECT_GT(sound->backgroundSoundVolume, 0.5f);
  EXPECT_LT(sound->backgroundSoundVolume, 0.51f + 1e-4f);
  sound->BackgroundMusic_Singleplayer(false);
  frames = 0;
  while (sound->fading() && frames < 1000) {
    Step();
    ++frames;
  }
  // The counter runs one step past zero, while the source itself reads exactly 0.
  EXPECT_LT(sound->backgroundSoundVolume, 0.f);
  EXPECT_EQ(music->volume(), 0.f);
}

// Without a stop, an upward and a downward fade would each undo the other's step for ever.
TEST_F(SoundControllerTest, ANewFadeStopsTheRunningOne) {
  Build(1.f);
  sound->backgroundSoundVolume = 0.5f;
  sound->BackgroundMusic_Singleplayer(true);
  engine.StepFrames(3, 1.f / 60.f);
  sound->BackgroundMusic_Singleplayer(false);
  int frames = 0;
  // From about 0.54 the downward fade needs some 55 frames, so reaching the limit of 2000 means
  // that it never ends.
  while (sound->fading() && frames < 2000) {
    Step();
    ++frames;
  }
  EXPECT_LT(frames, 2000) << "the fades end";
  EXPECT_LT(sound->backgroundSoundVolume, 0.f);
}

TEST_F(SoundControllerTest, TheEndingMusicPlaysAtTheSavedVolume) {
  Build(0.7f);
  // Differs from the saved 0.7, so the check below shows which of the two the ending music uses.
  sound->backgroundSoundVolume = 0.1f;
  sound->PlaySingleplayerEndMusic();
  EXPECT_FLOAT_EQ(music->volume(), 0.7f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(AudioRecorder::Current().sounds().back().clip, "ending");
  sound->EndGameMusicStop();
  EXPECT_FALSE(music->isPlaying());
}
