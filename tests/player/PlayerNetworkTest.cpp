// The networked soldier between whole clients on the shared in-process room server: the owner's and the
// remote copies' set-up, the state stream with its buffer and interpolation, the checks on what
// arrives, and the effect calls that only the owner may send.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/settings/GameSettings.h"
#include "match/PlayerNetworkInfo.h"
#include "platform/audio/ParticleSystem.h"
#include "player/ComboManager.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/SoldierAnimation.h"
#include "scenes/SoldierTemplateBuilder.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;
using engine::Vec3;
using net::Value;

namespace {

// Stands in for the loadout's slot step: a value outside 1..3 goes back to 1 before a slot is chosen.
class SlotRecorder : public engine::Component {
 public:
  // Holds slot changes, not one entry per frame: a slot that stays the same for ten frames is
  // listed once.
  std::vector<int> slots;
  void Update() override {
    // A reference to the global setting, so the wrap is written back. After 4 becomes 1 here, the
    // next step of the weapon set-up counts on from 1 to 2.
    int& slot = GameSettings::switchWeaponIndex;
    if (slot < 1 || slot > 3) slot = 1;
    if (slots.empty() || slots.back() != slot) slots.push_back(slot);
  }
};

// A message as an owner writes it, with `pos` and the rest given.
std::vector<Value> Message(Vec3 pos, std::int32_t weapon = 0, std::int32_t movement = 0) {
  // Order and types are the contract with OnSerializeView: position at index 0, weapon index at 2,
  // movement state at 4. The tests below overwrite entries by these positions, so a change to the
  // stream's layout has to be repeated here and there.
  return {Value(pos),      Value(Vec3(0.f, 0.f, 100.f)), Value(weapon),          Value(false),
          Value(movement), Value(std::int32_t{900}),     Value(std::int32_t{50})};
}

// Hands a message straight to the copy without the network, so a test can choose any send time,
// even one in the future. The reader takes over the values, which is why they come in by value.
void Feed(PlayerNetwork& pn, std::vector<Value> values, double sentTime) {
  net::NetStream r = net::NetStream::Reader(std::move(values));
  pn.OnSerializeView(r, net::StreamInfo{net::Player(), sentTime, pn.view()});
}

}  // namespace

// ann (team A, "UlkeInt" 7, "ArmorValue" 120) and bob (team B) in one "Ice Town" room; SpawnBoth spawns
// both and steps until each sees the other's soldier set up.
class Soldiers : public ::testing::Test {
 protected:
  // ann's settings are saved while her client is being added, before she joins, because the tests
  // expect her soldier to carry them. bob saves none.
  void SetUp() override {
    a = w.AddClient("ann", [] {
      SaveManager::SetInt("UlkeInt", 7);
      SaveManager::SetInt("ArmorValue", 120);
    });
    w.JoinAndSetUp(a);
    b = w.AddClient("bob");
    w.JoinAndSetUp(b);
    actorA = w.Actor(a);
    actorB = w.Actor(b);
  }
  void SpawnBoth() {
    w.Spawn(a, 1);
    w.Spawn(b, 2);
    const int ra = actorA, rb = actorB;
    // Waiting for thisT as well as for the soldier means waiting until its set-up has run; the
    // object alone can exist earlier.
    w.StepUntil(b, [ra] { return MatchWorld::SoldierOf(ra) && MatchWorld::SoldierOf(ra)->thisT; });
    w.StepUntil(a, [rb] { return MatchWorld::SoldierOf(rb) && MatchWorld::SoldierOf(rb)->thisT; });
  }

  MatchWorld w;
  int a = 0, b = 0, actorA = 0, actorB = 0;
};

// ---- set-up -----------------------------------------------------------------------------------------------

TEST_F(Soldiers, TheOwnersCopySetsItselfUpWritesItsPropertiesOnceAndAnnouncesTheMainCamera) {
  std::vector<net::PropertyChange> batches;
  std::vector<engine::Camera*> announced;
  // Subscribed before the spawn, since the property write and the camera announcement both happen
  // during set-up and a later subscriber would miss them.
  w.Do(a, [&] {
    Net::Events().playerPropertiesChanged.Subscribe([&](const net::Player& p, const net::PropertyChange& c) {
      // Keeps only ann's own changes that carry a real health value; batches with -1 are left out.
      // The count test has to come before at(), which throws on a missing key.
      if (p.isLocal() && c.values.count("PlayerHP") && *c.values.at("PlayerHP").Get<std::int32_t>() != -1)
        batches.push_back(c);
    });
    PlayerNetwork::OnPlayerSpawn.Subscribe([&](engine::Camera* cam) { announced.push_back(cam); });
  });
  SpawnBoth();
  w.Step(5);
  w.WithRc(a, [&](RoomController& rc) {
    PlayerNetwork* pn = rc.ourPlayer.get();
    ASSERT_NE(pn, nullptr);
    EXPECT_EQ(pn, MatchWorld::SoldierOf(actorA));
    EXPECT_EQ(pn->gameObject().name(), "ann");
    EXPECT_EQ(pn->gameObject().tag(), "Player");
    EXPECT_EQ(pn->gameObject().layer(), 2);
    EXPECT_EQ(pn->view()->synchronization(), net::ViewSync::Unreliable);
    // The view must stream this component and nothing else, since its OnSerializeView is what
    // writes and reads the messages.
    EXPECT_EQ(pn->view()->observed(), std::vector<net::NetBehaviour*>{pn});
    EXPECT_TRUE(pn->firstPersonView->activeSelf());
    EXPECT_FALSE(pn->soldierAnimation->gameObject().activeSelf()) << "the owner sees no body of its own";
    EXPECT_FALSE(pn->nameLabelTransform->activeSelf());
    EXPECT_TRUE(pn->hitBoxForAI->activeSelf());
    EXPECT_TRUE(pn->fpsController->enabled());
    EXPECT_EQ(pn->fpsController->pn.get(), pn);
    EXPECT_EQ(pn->playerWeapons->playerNetwork.get(), pn);
    EXPECT_EQ(pn->cameraMouseLook.get(), pn->playerWeapons->playerCamera->GetComponent<FPSMouseLook>());
    EXPECT_EQ(pn->originWalkSpeed, 9.f);
    EXPECT_EQ(pn->originRunSpeed, 11.f);

    // 120 comes from the "ArmorValue" saved in SetUp. It must show up in three places: the
    // soldier's maximum, its current armour and the published property.
    EXPECT_EQ(pn->playerArmor, 120);
    EXPECT_EQ(pn->currentHP, 1000);
    EXPECT_EQ(pn->currentArmor, 120);
    const net::Player me = Net::LocalPlayer();
    EXPECT_EQ(*me.Get("PlayerHP"), Value(1000));
    EXPECT_EQ(*me.Get("PlayerArmor"), Value(120));
    EXPECT_EQ(*me.Get("Strike"), Value(0));

    const PlayerNetworkInfo* card = pn->_playerNetworkInfo.get();
    EXPECT_EQ(card->teamID, 1);
    EXPECT_EQ(card->playerID, actorA);
    EXPECT_EQ(card->playerName, "ann");
    EXPECT_EQ(card->countryID, 7);
    EXPECT_EQ(pn->ulkeInt, 7);

    engine::Camera* weaponCamera = pn->playerWeapons->playerCamera->GetComponent<engine::Camera>();
    // The main camera lookup gives the weapon camera only because the welcome camera has been
    // switched off; with both active the result could be the wrong one.
    EXPECT_EQ(engine::Camera::main(), weaponCamera) << "the welcome camera is off once the soldier stands";
    EXPECT_EQ(pn->mainCamera.get(), weaponCamera);
    EXPECT_FALSE(rc.welcomeCameraTransform->activeSelf());
  });
  // The count catches a repeated health write, and the key list catches a split one: health,
  // armour and strike have to travel in the same batch, so other clients never see one without the
  // others.
  ASSERT_EQ(batches.size(), 1u) << "one write at set-up";
  EXPECT_EQ(batches[0].keys, (std::vector<std::string>{"PlayerArmor", "PlayerHP", "Strike"}));
  ASSERT_EQ(announced.size(), 1u);
  // Only the addresses are compared, so the pointer kept from the event is not dereferenced
  // outside ann's client.
  EXPECT_EQ(announced[0], w.Get<engine::Camera*>(a, [] { return engine::Camera::main(); }));
}

TEST_F(Soldiers, ARemoteCopySwitchesTheOwnersPartsOffShowsItsBodyAndJoinsOtherPlayers) {
  SpawnBoth();
  w.Step(12);  // past the hit boxes' half second
  w.WithRc(b, [&](RoomController& rc) {
    PlayerNetwork* pn = MatchWorld::SoldierOf(actorA);
    ASSERT_NE(pn, nullptr);
    EXPECT_FALSE(pn->isMine());
    EXPECT_EQ(pn->gameObject().name(), "ann");
    EXPECT_EQ(pn->gameObject().tag(), "Player") << "the roster finds remote soldiers by the template's tag";
    EXPECT_EQ(pn->gameObject().layer(), 2);
    EXPECT_FALSE(pn->firstPersonView->activeSelf());
    EXPECT_TRUE(pn->soldierAnimation->gameObject().activeSelf());
    EXPECT_EQ(pn->soldierAnimation->playerNetwork.get(), pn);
    EXPECT_FALSE(pn->hitBoxForAI->activeSelf());
    // These four belong to the owner's control of the soldier. The remote copy keeps the
    // components but disabled, and its position comes from the stream instead.
    for (const engine::Component* c :
         std::vector<const engine::Component*>{pn->fpsController.get(), pn->localMouseLook.get(),
                                               pn->comboManagerScript.get(), pn->playerWeapons.get()})
      EXPECT_FALSE(c->enabled());
    // The list holds only ann's copy; bob's own soldier is kept apart in ourPlayer.
    ASSERT_EQ(rc.otherPlayers.size(), 1u);
    EXPECT_EQ(rc.otherPlayers[0].get(), pn);
    EXPECT_EQ(pn->_playerNetworkInfo->countryID, 7) << "from the owner's \"UlkeInt\"";
    EXPECT_EQ(engine::Camera::main(),
              rc.ourPlayer->playerWeapons->playerCamera->GetComponent<engine::Camera>())
        << "a remote copy's camera is never the main one";
    // Rebuilds the team lists, which unlike otherPlayers include the local soldier: ann is the one
    // entry in team A, bob the one in team B.
    rc.RefreshPlayerList_AI();
    EXPECT_EQ(rc.teamAPlayersAll.size(), 1u);
    EXPECT_EQ(rc.teamBPlayersAll.size(), 1u);
  });
}

TEST_F(Soldiers, TheLookIsPlayerIdModuloThreeOfTheTeamAndTeamZeroTakesTeamB) {
  SpawnBoth();
  // A third soldier whose owner has no team: created straight through the service.
  const int c = w.Joined("cid");
  const int actorC = w.Actor(c);
  // Going through the service directly skips the team choice of a normal spawn, so this soldier's
  // team stays 0.
  w.Do(c, [] { Net::Instantiate(SoldierTemplateBuilder::kTemplateName, Vec3(0.f), engine::IdentityQuat()); });
  w.StepUntil(a, [actorC] { return MatchWorld::SoldierOf(actorC) && MatchWorld::SoldierOf(actorC)->thisT; });
  w.Step(2);
  // Each of the three clients must reach the same result for each soldier, its own included, since
  // looks are derived locally from actor number and team.
  const std::map<int, int> teams{{actorA, 1}, {actorB, 2}, {actorC, 0}};
  for (const int client : {a, b, c}) {
    w.Do(client, [&] {
      for (const auto& [actor, team] : teams) {
        SCOPED_TRACE("client " + std::to_string(client) + ", soldier of actor " + std::to_string(actor));
        PlayerNetwork* pn = MatchWorld::SoldierOf(actor);
        ASSERT_NE(pn, nullptr);
        EXPECT_EQ(pn->playerTeam, team);
        // The raw team stays 0 on the soldier while its card reports 2, so code that reads the
        // card sees a soldier without a team as team B.
        EXPECT_EQ(pn->_playerNetworkInfo->teamID, team == 1 ? 1 : 2);
        const auto& shown = team == 1 ? pn->teamALookGO : pn->teamBLookGO;
        const auto& hidden = team == 1 ? pn->teamBLookGO : pn->teamALookGO;
        // Each team has three looks and exactly one of the six may be active. Actor 2 gets look 2,
        // and actor 3 wraps round to look 0.
        for (std::size_t i = 0; i < 3; ++i) {
          EXPECT_EQ(shown[i]->activeSelf(), i == static_cast<std::size_t>(actor % 3)) << "look " << i;
          EXPECT_FALSE(hidden[i]->activeSelf()) << "look " << i;
        }
        EXPECT_EQ(pn->soldierBody0, shown[static_cast<std::size_t>(actor % 3)]);
      }
    });
  }
}

TEST_F(Soldiers, TheWeaponSetUpStepsThroughTheSlotsAndEndsOnThePrimary) {
  SlotRecorder* recorder = nullptr;
  w.Do(a, [&] {
    GameSettings::switchWeaponIndex = 1;  // as the buy menu's set-up leaves it
    // Created before the spawn, so it is already in place when the set-up starts to step through
    // the slots.
    recorder = Engine::Current().CreateGameObject("Loadout")->AddComponent<SlotRecorder>();
  });
  w.Spawn(a, 1);
  // 40 steps of 0.01 s cover 0.4 s. The recorder samples once per frame, so the fine step matters:
  // two slot changes within one frame would be seen as one.
  w.h.StepAll(0.01f, 40);
  w.Do(a, [&] {
    // Starting from 1, the six increments give 2, 3, 4, 2, 3, 4, and each 4 is recorded as 1. The
    // list opens with 2 because the recorder's first Update comes after the first increment.
    EXPECT_EQ(recorder->slots, (std::vector<int>{2, 3, 1, 2, 3, 1}))
        << "six steps from slot 1, the loadout wrapping 4 to 1";
  });
}

// ---- the stream ---------------------------------------------------------------------------------------------

TEST_F(Soldiers, TheRemoteCopyFollowsTheOwner037SecondsBehindWithItsAimWeaponFiringAndState) {
  SpawnBoth();
  Vec3 start{0.f};
  Vec3 ownerForward{0.f};
  w.Do(a, [&] {
    PlayerNetwork* pn = RoomController::Static()->ourPlayer.get();
    start = pn->transform().position();
    ownerForward = pn->transform().forward();
    // The stream carries what is set here, not what the loadout's trigger step would make of it.
    pn->playerWeapons->setEnabled(false);
    pn->playerWeapons->globalWeaponIndex = 7;
    pn->playerWeapons->isFiring = true;
    pn->fpsController->setEnabled(false);  // its next step would write the grounded state
    pn->fpsController->movementState = 3;
  });
  // The owner walks along x at 1 m/s on the network clock.
  const double t0 = w.Get<double>(a, [] { return Net::Time(); });
  // 40 frames of 0.05 s make two seconds of walking, long enough to pass the 0.37 s delay and to
  // fill the 20 slots of the buffer.
  for (int frame = 0; frame < 40; ++frame) {
    w.Do(a, [&] {
      RoomController::Static()->ourPlayer->transform().setPosition(
          start + Vec3(static_cast<float>(Net::Time() - t0), 0, 0));
    });
    w.Step();
  }
  w.Do(b, [&] {
    PlayerNetwork* pn = MatchWorld::SoldierOf(actorA);
    // About 2.0 - 0.37 = 1.63 s of the walk should be visible. The tolerance of 0.06 m leaves room
    // for the extra frame, which is 0.05 m at this speed.
    const double shown = Net::Time() - t0 - 0.37;
    // What the owner wrote a frame before it was sent: one frame of lag on top of the 0.37 s.
    EXPECT_NEAR(pn->transform().position().x, start.x + static_cast<float>(shown), 0.06f);
    EXPECT_NEAR(pn->transform().position().z, start.z, 1e-4f);
    EXPECT_EQ(pn->m_TimestampCount, 20) << "ten messages a second for two seconds fill the buffer";
    EXPECT_GT(pn->m_BufferedState[0].timestamp, pn->m_BufferedState[1].timestamp) << "newest first";
    EXPECT_TRUE(pn->soldierAnimation->isMoving);
    EXPECT_EQ(pn->previousWeaponIndex, 7);
    EXPECT_EQ(pn->playerWeapons->globalWeaponIndex, 7) << "the weapon switch is replayed";
    EXPECT_TRUE(pn->isFiringRemote);
    EXPECT_EQ(pn->soldierAnimation->movementState, 3);
    EXPECT_EQ(pn->currentHP_remote, 1000);
    EXPECT_EQ(pn->currentArmor_remote, 120);
    // For unit vectors a dot product above 0.99 means the two directions differ by less than about
    // 8 degrees.
    EXPECT_GT(glm::dot(pn->transform().forward(), ownerForward), 0.99f) << "turned to the owner's aim";
  });
}

TEST_F(Soldiers, InterpolationPlacesTheCopyBetweenBufferedStatesOrAtTheNewest) {
  SpawnBoth();
  struct Case {
    const char* name;
    std::vector<std::pair<double, float>> states;  // send time before the render time, x; oldest first
    float x;
  };
  // Times are relative to the render time, 0.37 s behind the network clock.
  const std::vector<Case> cases = {
      {"between two states", {{-0.1, 0.f}, {0.1, 10.f}}, 5.f},
      {"a quarter of the way", {{-0.3, 0.f}, {-0.05, 4.f}, {0.15, 8.f}}, 5.f},
      {"newest older than the render time", {{-0.3, 0.f}, {-0.2, 10.f}}, 10.f},
      {"every state newer than the render time", {{0.1, 2.f}, {0.2, 10.f}}, 2.f},
      {"a span of 0.0001 s or less", {{-0.00004, 3.f}, {0.00005, 10.f}}, 3.f},
  };
  w.Do(b, [&] {
    PlayerNetwork* pn = MatchWorld::SoldierOf(actorA);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Setting the count to 0 is enough to empty the buffer: entries past the count are not used,
      // so states of the previous case play no part.
      pn->m_TimestampCount = 0;
      const double render = Net::Time() - pn->interpolationBackTime;
      // Fed oldest first, because each new message takes slot 0 and pushes the others back. The
      // reverse order would break the newest-first rule that the search relies on.
      for (const auto& [dt, x] : c.states) Feed(*pn, Message(Vec3(x, 0, 0)), render + dt);
      // First case: the render time is 0.1 s into a span of 0.2 s, so x is halfway from 0 to 10.
      // Second: 0.05 of 0.2 s gives 4 + 0.25 * 4 = 5. If all states are newer, the oldest is used.
      // In the last case the span is only 0.00009 s, so no fraction is computed and the older
      // state's 3 stands.
      pn->InterpolatePosition();
      EXPECT_NEAR(pn->transform().position().x, c.x, 1e-3f);
    }

    pn->m_TimestampCount = 0;
    const double now = Net::Time();
    // Positions 0 to 24 go into 20 slots, so 5 to 24 remain. The last slot then holds message 5,
    // sent at now + 5 * 0.1.
    for (int i = 0; i < 25; ++i) Feed(*pn, Message(Vec3(static_cast<float>(i), 0, 0)), now + i * 0.1);
    EXPECT_EQ(pn->m_TimestampCount, 20);
    EXPECT_EQ(pn->m_BufferedState[0].pos.x, 24.f);
    EXPECT_EQ(pn->m_BufferedState[19].pos.x, 5.f) << "the five oldest fell out";
    EXPECT_DOUBLE_EQ(pn->m_BufferedState[19].timestamp, now + 0.5);
  });
}

TEST_F(Soldiers, WhatArrivesIsCheckedBeforeItActs) {
  SpawnBoth();
  w.Do(b, [&] {
    PlayerNetwork* pn = MatchWorld::SoldierOf(actorA);
    const int weapons = pn->playerWeapons->weaponCount();
    // Valid weapon indices are therefore 0 to 21. The cases use 21 as the last good value and the
    // count itself, 22, as the first bad one.
    ASSERT_EQ(weapons, 22) << "five pistols, sixteen primaries, the knife";
    struct Case {
      const char* name;
      std::vector<Value> values;
      int weapon;    // currentWeaponIndex afterwards (it starts at 4)
      int movement;  // the animation's movement state afterwards (it starts at 1)
      bool stored;   // the message reached the buffer
    };
    // The three malformed messages carry position 9 where they have one, a value no check expects,
    // so a message applied in part before it is refused would be noticed.
    std::vector<Value> shortOne = Message(Vec3(9.f), 2);
    shortOne.pop_back();
    std::vector<Value> foreign = Message(Vec3(9.f), 2);
    foreign[0] = Value(std::string("not a position"));
    std::vector<Value> floatWeapon = Message(Vec3(9.f));
    // 2.f equals a valid index as a number, but the field has to be an integer. A wrong type
    // refuses the whole message and is not converted.
    floatWeapon[2] = Value(2.f);
    // Two kinds of bad input are treated differently. A well-formed message with a value out of
    // range is still stored: the weapon index is ignored and 4 stays, while the movement state is
    // clamped, 9 to 4 and -3 to 0. A message of the wrong length or types changes nothing at all.
    const std::vector<Case> cases = {
        {"a weapon of the loadout", Message(Vec3(1.f), 21, 2), 21, 2, true},
        {"a weapon index below 0", Message(Vec3(1.f), -1, 2), 4, 2, true},
        {"a weapon index past the loadout", Message(Vec3(1.f), weapons, 2), 4, 2, true},
        {"a movement state above 4", Message(Vec3(1.f), 4, 9), 4, 4, true},
        {"a movement state below 0", Message(Vec3(1.f), 4, -3), 4, 0, true},
        {"a short message", shortOne, 4, 1, false},
        {"a foreign message", foreign, 4, 1, false},
        {"a float for the weapon index", floatWeapon, 4, 1, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Every case starts from the same known values, none of which a stored message would leave
      // in place for the position, so "unchanged" and "applied" can be told apart.
      pn->currentWeaponIndex = 4;
      pn->soldierAnimation->movementState = 1;
      pn->playerPos = Vec3(-1.f);
      // Three is well below the limit of 20, where the count stops growing and a stored message
      // could no longer be told from a refused one.
      const int count = pn->m_TimestampCount = 3;
      Feed(*pn, c.values, Net::Time());
      EXPECT_EQ(pn->currentWeaponIndex, c.weapon);
      EXPECT_EQ(pn->soldierAnimation->movementState, c.movement);
      EXPECT_EQ(pn->m_TimestampCount, c.stored ? count + 1 : count);
      EXPECT_EQ(pn->playerPos, c.stored ? Vec3(1.f) : Vec3(-1.f));
    }
  });
}

// ---- effect calls -----------------------------------------------------------------------------------------

TEST_F(Soldiers, EffectCallsActOnlyWhenTheOwnerSentThem) {
  SpawnBoth();
  // cid joins but never spawns. The client only needs its own copy of ann's soldier, whose view is
  // used for the forged calls.
  const int c = w.Joined("cid");
  const int actorC = w.Actor(c);
  // The calls below go through this copy's view, so it has to exist and be set up on cid's client
  // first.
  w.StepUntil(c, [this] { return MatchWorld::SoldierOf(actorA) && MatchWorld::SoldierOf(actorA)->thisT; });
  const std::vector<std::string> calls = {"FireRemoteRPC", "DoReloadRemote", "RecoveryParticleRPC",
                                          "PoolSpawnRPC"};
  // cid forges every call on ann's soldier; bob's copy logs each and does nothing.
  w.Do(c, [&] {
    for (const std::string& call : calls)
      MatchWorld::SoldierOf(actorA)->view()->RPC(call, net::RpcTarget::Others);
  });
  // Gives the calls time to travel through the room server before bob's side is read.
  w.Step(3);
  w.Do(b, [&] {
    PlayerNetwork* pn = MatchWorld::SoldierOf(actorA);
    // The log line names the call, the soldier and the sender's actor number, so a refused call
    // can be traced to the client it came from.
    for (const std::string& call : calls) {
      EXPECT_TRUE(Engine::Current().log().Contains("PlayerNetwork: \"" + call + "\" on ann from actor " +
                                                   std::to_string(actorC) + " ignored"))
          << call;
    }
    // The log alone would not prove that nothing happened; the recovery effect is the one whose
    // absence is checked on the object itself.
    EXPECT_FALSE(pn->recoveryGO->activeSelf());
    EXPECT_EQ(pn->recoveryParticle->playCount(), 0);
  });
  // ann's own call plays the effect on every other copy, not on her own.
  w.Do(a, [] { RoomController::Static()->ourPlayer->RecoveryParticleRemote(); });
  w.Step(3);
  // cid is included: having sent forged calls does not stop that client from showing ann's real
  // one. A count of exactly 1 also shows that no forged call was played late.
  for (const int client : {b, c}) {
    w.Do(client, [&] {
      PlayerNetwork* pn = MatchWorld::SoldierOf(actorA);
      EXPECT_TRUE(pn->recoveryGO->activeSelf());
      EXPECT_EQ(pn->recoveryParticle->playCount(), 1);
    });
  }
  // The call goes to the other clients only, so ann's own particle system never starts.
  w.Do(a, [] { EXPECT_EQ(RoomController::Static()->ourPlayer->recoveryParticle->playCount(), 0); });
}
