// What a player sees and hears of another soldier, on whole clients of the in-process room server: the
// name tag by own team, mode, the soldier's team and life, in friend or foe colour; the footsteps' clip
// draw; and a bot's name tag turning to whichever camera is the main one.
#include <gtest/gtest.h>

#include "match/RakipIsimB.h"
#include "match/RakipSkinChange.h"
#include "player/FPSController.h"
#include "player/SoldierAnimation.h"
#include "tests/match/HudWorld.h"

using namespace hudtest;

namespace {

// The tags are compared with these by exact equality, so the label has to hold exactly these
// components; a slightly different shade fails.
const ui::Color kGreen{0.f, 1.f, 0.f, 1.f};
const ui::Color kRed{1.f, 0.f, 0.f, 1.f};

}  // namespace

// Every case builds its own room, and the checks read ann's copy of bob's soldier, not the one on
// bob's client.
TEST(PlayerNetworkPresentation, TheNameTagShowsTeamMatesInGreenAndHidesOpponentsAndTheDead) {
  struct Case {
    const char* what;
    const char* mode;
    int annTeam;  // 0: ann has no side
    int bobTeam;
    bool bobDead;
    bool shown;
    // Checked even when the tag is hidden: a dead team-mate keeps green, so the colour follows
    // side and mode alone, while life only affects visibility.
    ui::Color color;
  };
  // The free-for-all row puts both on team 1 and still expects red and hidden, so the mode
  // outweighs equal team numbers. In the last row ann has side 0 and bob side 2: the numbers
  // differ, yet bob is shown in green.
  const Case cases[] = {
      {"a team-mate", "TDM", 1, 1, false, true, kGreen},
      {"an opponent", "TDM", 1, 2, false, false, kRed},
      {"a dead team-mate", "TDM", 1, 1, true, false, kGreen},
      {"free for all", "FFA", 1, 1, false, false, kRed},
      {"no side of one's own: nobody is an opponent", "TDM", 0, 2, false, true, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchWorld w;
    RoomRequest r;
    r.mode = c.mode;
    const int ann = w.Joined("ann", r);
    // The brackets look like colour markup. A label that parsed them would lose part of the text
    // and no longer match the object's name below.
    const int bob = w.Joined("bob<[ff0000]", r);
    // With team 0 ann is never spawned, yet her client still receives bob's soldier.
    if (c.annTeam != 0) w.Spawn(ann, c.annTeam);
    w.Spawn(bob, c.bobTeam);
    const int bobActor = w.Actor(bob);
    ASSERT_TRUE(w.StepUntil(ann, [&] { return MatchWorld::SoldierOf(bobActor) != nullptr; }));
    // The flag is set on ann's copy only, so the tag has to react to that copy's own state.
    w.Do(ann, [&] {
      if (c.bobDead) MatchWorld::SoldierOf(bobActor)->playerKilled = true;
    });
    w.StepFor(2.5f);  // a label pass
    w.Do(ann, [&] {
      const PlayerNetwork* copy = MatchWorld::SoldierOf(bobActor);
      ASSERT_NE(copy, nullptr);
      ASSERT_TRUE(copy->nameLabelTransform && copy->nameLabel);
      EXPECT_EQ(copy->nameLabelTransform->activeSelf(), c.shown);
      EXPECT_EQ(copy->nameLabel->color(), c.color);
      EXPECT_EQ(copy->nameLabel->plainText(), copy->gameObject().name()) << "the name reads as written";
    });
  }
}

// With 3 clips, indices 0 and 1 can be drawn; with 1 clip, index 0 is played although it is also
// the last.
TEST(PlayerNetworkPresentation, AFootstepDrawsAnyClipButTheLastAndAnEmptyListPlaysNothing) {
  struct Case {
    int clips;
    bool plays;
  };
  MatchWorld w;
  const int a = OfflineHud(w);
  w.Spawn(a, 1);
  w.WithRc(a, [](RoomController& rc) {
    PlayerNetwork& soldier = *rc.ourPlayer;
    ASSERT_TRUE(soldier.walkingAudio && soldier.fpsController);
    // Moving, movement state 0 and dry ground are the same for all three cases, so the clip list
    // is the only thing that differs between them.
    soldier.fpsController->isMoving = true;
    soldier.movementStateLocal = 0;
    soldier.onWater = false;
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}}) {
      SCOPED_TRACE(c.clips);
      soldier.walkingSounds.clear();
      for (int i = 0; i < c.clips; ++i)
        soldier.walkingSounds.push_back(
            audio::MakeClip("step" + std::to_string(c.clips) + "_" + std::to_string(i), 0.1f));
      // Source and clip are reset per case, so sound left from an earlier case cannot count as a
      // play in this one.
      soldier.walkingAudio->Stop();
      soldier.walkingAudio->clip = nullptr;
      // The draw is random, so it is repeated. If all three clips were equally likely, 40 draws
      // would miss the last one with a chance of (2/3)^40, below one in ten million.
      for (int k = 0; k < 40; ++k) {
        soldier.PlayWalkingSoundInvoke();
        if (c.clips == 3) {
          EXPECT_NE(soldier.walkingAudio->clip, soldier.walkingSounds[2]) << "the last is never drawn";
        }
      }
      EXPECT_EQ(soldier.walkingAudio->isPlaying(), c.plays);
      if (c.clips == 1) {
        EXPECT_EQ(soldier.walkingAudio->clip, soldier.walkingSounds[0]);
      }
    }
  });
}

TEST(PlayerNetworkPresentation, ABotsNameTagTakesItsColourAtWakeAndTurnsToTheCurrentMainCamera) {
  MatchWorld w;
  const int a = OfflineHud(w);
  // The player's team 2 is the reference for the bots below: a bot of team 2 is green, one of team
  // 1 red.
  w.Spawn(a, 2);
  w.Do(a, [] {
    Engine& e = Engine::Current();
    const auto bot = [&](int team, bool campaign) {
      engine::GameObject* go = e.CreateGameObject("Bot");
      // The object stays inactive while its fields are filled, so the wake-up at SetActive(true)
      // already finds team, mode and label. Activating it earlier would colour the tag from unset
      // values.
      go->SetActive(false);
      auto* tag = go->AddComponent<RakipIsimB>();
      tag->teamID = team;
      tag->singleMode = campaign;
      tag->nameText = e.CreateGameObject("Name", &go->transform())->AddComponent<ui::Label>();
      tag->nameLabelTransform = &tag->nameText->gameObject();
      go->SetActive(true);
      return tag;
    };
    EXPECT_EQ(bot(2, false)->nameText->color(), kGreen);
    EXPECT_EQ(bot(1, false)->nameText->color(), kRed);
    RakipIsimB* enemy = bot(1, true);
    EXPECT_EQ(enemy->nameText->text(), "Enemy");
    EXPECT_EQ(enemy->nameText->color(), kRed);
  });
  w.Step(2);
  w.Do(a, [] {
    // Three bots are alive by now; the lookup returns one of them, and they share the same main
    // camera.
    RakipIsimB* tag = Engine::Current().FindObjectOfType<RakipIsimB>();
    ASSERT_NE(tag, nullptr);
    const engine::Camera* first = tag->mainCamera.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, engine::Camera::main());
    // Another camera becomes the main one: the tag follows it once the cached one is off.
    engine::GameObject* other = Engine::Current().CreateGameObject("OtherCamera");
    other->setTag("MainCamera");
    other->transform().setPosition({50.f, 3.f, 50.f});
    other->AddComponent<engine::Camera>();
    // Switching off the cached camera is what makes the tag look again; the new camera carries the
    // main tag and is then the one to be found.
    const_cast<engine::Camera*>(first)->gameObject().SetActive(false);
  });
  w.Step(3);
  w.Do(a, [] {
    RakipIsimB* tag = Engine::Current().FindObjectOfType<RakipIsimB>();
    EXPECT_EQ(tag->mainCamera->gameObject().name(), "OtherCamera");
  });
}

TEST(PlayerNetworkPresentation, ANationMatchNamesAndDressesEachSideWithItsCountry) {
  struct Case {
    const char* what;
    int own, rival;
    int flag;  // the emblem's country for the opponent
  };
  for (const Case& c : {Case{"known countries", 3, 5, 5}, Case{"a rival outside the table", 3, 999, 0}}) {
    SCOPED_TRACE(c.what);
    MatchWorld w;
    // Both clients save the same own and rival country, and the spawns below put bob on the other
    // side, so ann's client must dress him as the rival.
    const auto nation = [&] {
      SaveManager::SetInt("NationMatch", 1);
      SaveManager::SetInt("UlkeInt", c.own);
      SaveManager::SetInt("GelenUlke", c.rival);
      // Only indices 0 to 3 get names. The tag picks the name by bob's actor number, so that
      // number has to stay below 4 for the check to hold.
      for (int i = 0; i < 4; ++i) {
        SaveManager::SetString("dost" + std::to_string(i), "Friend" + std::to_string(i));
        SaveManager::SetString("rakip" + std::to_string(i), "Rival[-]" + std::to_string(i));
      }
    };
    const int ann = w.AddClient("ann", nation);
    w.JoinAndSetUp(ann);
    const int bob = w.AddClient("bob", nation);
    w.JoinAndSetUp(bob);
    w.Spawn(ann, 1);
    w.Spawn(bob, 2);
    const int bobActor = w.Actor(bob);
    ASSERT_TRUE(w.StepUntil(ann, [&] { return MatchWorld::SoldierOf(bobActor) != nullptr; }));
    w.StepFor(3.5f);  // a nation pass
    w.Do(ann, [&] {
      PlayerNetwork* copy = MatchWorld::SoldierOf(bobActor);
      ASSERT_NE(copy, nullptr);
      ASSERT_TRUE(copy->rakipSkinChangeScript);
      EXPECT_EQ(copy->nameLabel->plainText(), "Rival[-]" + std::to_string(bobActor)) << "by actor number";
      EXPECT_EQ(copy->nameLabel->color(), kRed);
      const RakipSkinChange& skins = *copy->rakipSkinChangeScript;
      ASSERT_FALSE(skins.dusmanMaterials.empty());
      EXPECT_EQ(skins.dusmanMaterials[0]->mainTexture, copy->formaTextureB) << "the rival's uniform";
      // Guards the index below. Rival 5 expects texture 5, while 999 lies outside the table and
      // falls back to texture 0.
      ASSERT_GT(copy->bayrakTextures.size(), static_cast<std::size_t>(c.flag));
      EXPECT_EQ(skins.dusmanArmaMaterial->mainTexture,
                copy->bayrakTextures[static_cast<std::size_t>(c.flag)]);
    });
  }
}
