// The soldier's death across three whole clients: the master's counts, the killer's pay and feed line,
// the victim's kill camera and respawn countdown, the revival at the respawn; a head kill and a body
// kill, free-for-all, a master hand-over in the frame of a kill, a fall, a trap with killer 99 (and a
// client that is actor 99), a bot's kill.
#include <gtest/gtest.h>

#include "ai/Enemy_Attack.h"

#include "ai/Enemy_Health.h"
#include "core/settings/GameSettings.h"
#include "economy/QuestController.h"
#include "platform/net/NetView.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "player/SoldierAnimation.h"
#include "tests/player/DamageWorld.h"

using namespace damagetest;
using enemytest::kGunID;

namespace {

// Reads head, torso and then limbs, so the tags of all the hit boxes can be compared in one go
// with All().
std::vector<std::string> Tags(const PlayerNetwork& s) {
  std::vector<std::string> out;
  for (const auto* list : {&s.headHitBoxes, &s.torsoHitBoxes, &s.limbsHitBoxes}) {
    for (const auto& c : *list) out.push_back(c->gameObject().tag());
  }
  return out;
}

// How many of the body's ragdoll pieces fall under gravity.
std::size_t Falling(const PlayerNetwork& s) {
  // A piece counts only when physics drives it and gravity pulls it, so 0 means a standing body
  // and the full number a ragdoll.
  std::size_t n = 0;
  for (const auto& piece : s.soldierAnimation->ragdollObjeleri)
    n += !piece->isKinematic() && piece->useGravity();
  return n;
}

// Six is the number of the soldier's head, torso and limb boxes together, so a comparison with
// Tags() also fails when a collider is missing or extra.
std::vector<std::string> All(const std::string& tag) {
  return std::vector<std::string>(6, tag);
}

// An unbound label gives a text that no check expects, so the test reports a mismatch instead of
// reading through a null reference.
std::string Text(const engine::Ref<ui::Label>& label) {
  return label ? label->text() : "(none)";
}

// Hands the master role to `to` in the Update of the frame in which the master marks `victim` dead,
// after the death call has gone out.
class HandOverOnKill : public engine::Component {
 public:
  engine::Ref<PlayerNetwork> victim;
  int to = 0;
  bool done = false;
  void Update() override {
    // Polls the copy of the victim in the component's own scene. `done` is needed because that
    // copy stays dead in later frames and would set off the hand-over again.
    if (done || !victim || !victim->playerKilled) return;
    done = true;
    Net::SetMasterClient(Net::FindPlayer(to));
  }
};

}  // namespace

// Follows one victim through a wound, a head kill, a respawn and a body kill. Shared properties
// are compared on each client, while pay and statistics belong to one player and are read from the
// shooter's or the victim's own save.
TEST(PlayerNetworkDeath, AHitThenAHeadKillThenABodyKillAcrossThreeClients) {
  DamageWorld w;
  const int bob = w.bob, cat = w.cat;
  const std::vector<int> everyone{w.master, w.shooter, w.victim};
  // What the HUD publishes for bob's gun in hand.
  w.Do(w.shooter, [] { Net::LocalPlayer().SetProperties({{"GunID", 12}, {"GunLv", 3}, {"GunDmg", 400}}); });
  // The gun values must reach the victim's client before the kill, since its kill camera shows
  // them later.
  w.Step(2);

  w.Hit(w.shooter, cat, BodyPart::Torso, 40);
  for (const int c : everyone) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.Prop(c, cat, "PlayerHP"), 980);
    EXPECT_EQ(w.Prop(c, cat, "PlayerArmor"), 130);
  }
  w.WithRc(w.victim, [](RoomController& rc) {
    EXPECT_EQ(rc.currentHP, 980);
    EXPECT_EQ(rc.currentArmor, 130);
  });
  w.OnCopy(w.shooter, cat, [](PlayerNetwork& s) {
    EXPECT_EQ(s.lastBodyPart, 1) << "the shooter notes what it hit with";
    EXPECT_EQ(s.lastWeaponID, kGunID);
  });

  // 400 on the head: 1200, the armour takes its 130 and health the rest.
  w.Hit(w.shooter, cat, BodyPart::Head, 400);
  for (const int c : everyone) {
    SCOPED_TRACE(c);
    // Half of 1200 is more than the 130 armour, so all of that is used up and health goes to 980 -
    // 1070 = -90; it does not stop at 0.
    EXPECT_EQ(w.Prop(c, cat, "PlayerHP"), 980 - 1070);
    EXPECT_EQ(w.Prop(c, cat, "PlayerArmor"), 0);
    EXPECT_EQ(w.Prop(c, cat, "Deaths"), 1);
    EXPECT_EQ(w.Prop(c, cat, "Strike"), 0);
    EXPECT_EQ(w.Prop(c, bob, "Kills"), 1);
    EXPECT_EQ(w.Prop(c, bob, "Strike"), 1) << "the killer's own write";
    EXPECT_EQ(w.RoomInt(c, "TeamAScore"), 1);
    EXPECT_EQ(w.RoomInt(c, "TeamBScore"), 0);
    ASSERT_FALSE(w.KillLines(c).empty());
    EXPECT_EQ(w.KillLines(c).back(), "bob 22 cat") << "the headshot icon";
    w.OnCopy(c, cat, [](PlayerNetwork& s) {
      EXPECT_TRUE(s.playerKilled);
      EXPECT_EQ(Tags(s), All("Death"));
      EXPECT_FALSE(s.characterController->enabled());
      EXPECT_TRUE(s.soldierAnimation->isKilled);
      EXPECT_EQ(Falling(s), s.soldierAnimation->ragdollObjeleri.size()) << "the body falls as a ragdoll";
    });
  }
  // A head kill pays 5 experience, 150 cash and, after a delay, 15 coins, all on the killer's
  // client.
  EXPECT_EQ(w.Saved(w.shooter, "ToplananEXP"), 5);
  EXPECT_EQ(w.Saved(w.shooter, "HeadShots_Stat"), 1);
  EXPECT_EQ(w.Rc<int>(w.shooter, [](RoomController& rc) { return rc.GetCash(); }), 150);
  EXPECT_EQ(w.Saved(w.master, "ToplananEXP"), 0) << "as the HUD's set-up left it";
  EXPECT_EQ(w.Saved(w.victim, "Deaths_Stat"), 1);
  w.WithRc(w.victim, [](RoomController& rc) {
    const Nuvio_Control* hud = Nuvio_Control::Static();
    EXPECT_TRUE(hud->killCamGO->activeSelf());
    EXPECT_EQ(Text(hud->killerName), "bob");
    EXPECT_EQ(Text(hud->gunLevel), "3");
    EXPECT_EQ(Text(hud->armorLevel), "0");
    EXPECT_EQ(Text(hud->damageText), "400");
    // The sliders run against 1000: 400 damage gives 0.4, and the armour of 150 further down gives
    // 0.15.
    EXPECT_FLOAT_EQ(hud->damageSlider->value(), 0.4f);
    EXPECT_EQ(Text(hud->enemyHealth_Text), "1000");
    EXPECT_FLOAT_EQ(hud->enemyHealthSlider->value(), 1.f);
    EXPECT_EQ(Text(hud->enemyArmor_Text), "150");
    EXPECT_FLOAT_EQ(hud->enemyArmorSlider->value(), 0.15f);
    EXPECT_FALSE(hud->playerHealthArmorGO->activeSelf());
    EXPECT_FALSE(hud->canvasObje->activeSelf());
    const PlayerNetwork* me = rc.ourPlayer.get();
    // While alive, the owner sees the first-person view and not its own body. Death swaps the two,
    // and the respawn further down must swap them back.
    EXPECT_FALSE(me->firstPersonView->activeSelf());
    EXPECT_TRUE(me->soldierAnimation->gameObject().activeSelf()) << "the body shows";
    EXPECT_FALSE(me->playerWeapons->enabled());
    EXPECT_FALSE(me->hitBoxForAI->activeSelf());
    EXPECT_TRUE(rc.welcomeCameraTransform->activeSelf()) << "the welcome camera orbits the killer";
    EXPECT_EQ(rc.currentRespawnTime, 2) << "the countdown runs";
  });
  EXPECT_EQ(w.Saved(w.shooter, "TotalCoin"), kNone) << "the grant lands about 1.2 s later";
  // At 20 frames a second each of the grant's 0.02 s waits takes a frame: 1.5 s in all.
  w.StepFor(1.6f);
  EXPECT_EQ(w.Saved(w.shooter, "TotalCoin"), 15);
  w.Do(w.shooter, [] { EXPECT_EQ(Nuvio_Control::Static()->toplamCoin, 15); });
  w.StepFor(0.5f);
  // The waits of 1.6 s and 0.5 s outlast the countdown that stood at 2, and -1 shows that it is
  // over.
  EXPECT_EQ(w.Rc<int>(w.victim, [](RoomController& rc) { return rc.currentRespawnTime; }), -1);

  // The respawn brings every copy back to life.
  w.WithRc(w.victim, [](RoomController& rc) { rc.SpawnPlayer(2); });
  w.Step(3);
  for (const int c : everyone) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.Prop(c, cat, "PlayerHP"), 1000);
    EXPECT_EQ(w.Prop(c, cat, "PlayerArmor"), 150);
    w.OnCopy(c, cat, [&](PlayerNetwork& s) {
      EXPECT_FALSE(s.playerKilled);
      // Only bob's client sees cat as an enemy; for the master, a team-mate, and for cat itself
      // the boxes are tagged "Dost" again.
      EXPECT_EQ(Tags(s), All(c == w.shooter ? "Body" : "Dost"));
    });
  }
  w.OnCopy(w.victim, cat, [](PlayerNetwork& s) {
    EXPECT_TRUE(s.characterController->enabled());
    EXPECT_TRUE(s.hitBoxForAI->activeSelf());
    EXPECT_TRUE(s.firstPersonView->activeSelf());
    EXPECT_FALSE(s.soldierAnimation->gameObject().activeSelf());
    EXPECT_TRUE(s.playerWeapons->enabled());
    EXPECT_EQ(s.currentHP, 1000);
    EXPECT_EQ(s.currentArmor, 150);
  });
  w.OnCopy(w.shooter, cat, [](PlayerNetwork& s) {
    EXPECT_TRUE(s.soldierAnimation->gameObject().activeSelf());
    EXPECT_FALSE(s.soldierAnimation->isKilled);
    EXPECT_EQ(Falling(s), 0u) << "the body stands again";
  });

  // Four torso hits of 400 kill with the body: the gun's icon, 3 experience, 10 coins, 100 cash.
  for (int i = 0; i < 4; ++i) w.Hit(w.shooter, cat, BodyPart::Torso, 400);
  // The first hit leaves 1000 - (400 - 150) = 750, the second 350 and the third -50. The fourth
  // meets a dead soldier and is ignored, so health stays at -50 and the death and the kill are
  // counted once.
  EXPECT_EQ(w.Prop(w.victim, cat, "PlayerHP"), -50);
  for (const int c : everyone) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.Prop(c, cat, "Deaths"), 2);
    EXPECT_EQ(w.Prop(c, bob, "Kills"), 2);
    EXPECT_EQ(w.Prop(c, bob, "Strike"), 2);
    EXPECT_EQ(w.RoomInt(c, "TeamAScore"), 2);
    EXPECT_EQ(w.KillLines(c).back(), "bob " + std::to_string(kGunID) + " cat");
  }
  // The totals add to those of the head kill: 5 + 3 experience and, below, 150 + 100 cash. The
  // headshot count must stay at 1.
  EXPECT_EQ(w.Saved(w.shooter, "ToplananEXP"), 8);
  EXPECT_EQ(w.Saved(w.shooter, "HeadShots_Stat"), 1);
  EXPECT_EQ(w.Rc<int>(w.shooter, [](RoomController& rc) { return rc.GetCash(); }), 250);
  w.StepFor(1.6f);
  EXPECT_EQ(w.Saved(w.shooter, "TotalCoin"), 25);
  EXPECT_EQ(w.Saved(w.victim, "Deaths_Stat"), 2);
  EXPECT_EQ(w.Saved(w.victim, "TotalCoin"), kNone);
}

// First ann kills cat, a team-mate, which credits ann but no team. Then bob leaves and the master
// names bob as the killer: with no such player in the room, the point goes to the side opposite
// the victim's.
TEST(PlayerNetworkDeath, InFreeForAllAKillScoresNoTeamButAKillerWhoLeftScoresForTheOtherTeam) {
  DamageWorld w({.mode = "FFA"});
  const int bob = w.bob, cat = w.cat;
  w.Hit(w.master, cat, BodyPart::Torso, 2000);  // a team-mate's copy may be hit in free-for-all
  EXPECT_EQ(w.Prop(w.victim, cat, "Deaths"), 1);
  EXPECT_EQ(w.Prop(w.victim, w.ann, "Kills"), 1);
  EXPECT_EQ(w.RoomInt(w.victim, "TeamAScore"), 0);
  EXPECT_EQ(w.RoomInt(w.victim, "TeamBScore"), 0);

  w.WithRc(w.victim, [](RoomController& rc) { rc.SpawnPlayer(2); });
  w.Do(w.shooter, [] { Net::LeaveRoom(); });
  // Covers both calls above: a second death needs cat alive again, and bob must be gone from the
  // other clients before being named.
  w.Step(3);
  // The master's death call names a killer no longer in the room.
  w.OnCopy(w.master, cat, [bob](PlayerNetwork& s) { s.view()->RPC("KillPlayer", net::RpcTarget::All, bob); });
  w.Step(3);
  EXPECT_EQ(w.Prop(w.victim, cat, "Deaths"), 2);
  EXPECT_EQ(w.RoomInt(w.victim, "TeamAScore"), 1) << "team B's victim: a point for team A";
  EXPECT_EQ(w.RoomInt(w.victim, "TeamBScore"), 0);
}

TEST(PlayerNetworkDeath, AMasterHandOverInTheFrameOfAKillCountsEachOnce) {
  DamageWorld w;
  const int bob = w.bob, cat = w.cat;
  w.Do(w.master, [&] {
    auto* handOver = Engine::Current().CreateGameObject("HandOver")->AddComponent<HandOverOnKill>();
    handOver->victim = MatchWorld::SoldierOf(cat);
    handOver->to = bob;
  });
  const std::vector<int> everyone{w.master, w.shooter, w.victim};
  std::map<int, int> posted;
  for (const int c : everyone) posted[c] = w.Posted(c);
  w.Hit(w.shooter, cat, BodyPart::Head, 2000);
  w.Step(3);
  // If the role had not moved, the counts below would prove nothing about a hand-over, so a
  // failure here ends the test.
  ASSERT_TRUE(w.IsMaster(w.shooter)) << "the role moved in the frame of the kill";
  for (const int c : everyone) {
    SCOPED_TRACE(c);
    // A count of 2 would mean that the old and the new master had both resolved the same death,
    // and 0 that neither had.
    EXPECT_EQ(w.Prop(c, cat, "Deaths"), 1);
    EXPECT_EQ(w.Prop(c, bob, "Kills"), 1);
    EXPECT_EQ(w.Prop(c, bob, "Strike"), 1);
    EXPECT_EQ(w.RoomInt(c, "TeamAScore"), 1);
    EXPECT_EQ(w.Posted(c), posted[c] + 1) << "one feed line";
    w.OnCopy(c, cat, [](PlayerNetwork& s) { EXPECT_TRUE(s.playerKilled); });
  }
  EXPECT_EQ(w.Saved(w.shooter, "ToplananEXP"), 5);
  EXPECT_EQ(w.Saved(w.victim, "Deaths_Stat"), 1);

  // The new master resolves the next life's kill.
  w.WithRc(w.victim, [](RoomController& rc) { rc.SpawnPlayer(2); });
  w.Step(3);
  w.Hit(w.shooter, cat, BodyPart::Torso, 2000);
  // `w.master` is still the client that began as master; reading from it shows that the new
  // master's counts arrive there.
  EXPECT_EQ(w.Prop(w.master, cat, "Deaths"), 2);
  EXPECT_EQ(w.Prop(w.master, bob, "Kills"), 2);
  EXPECT_EQ(w.RoomInt(w.master, "TeamAScore"), 2);
}

TEST(PlayerNetworkDeath, AFallIsNoKillItPostsTheDownLineAndPaysNothing) {
  DamageWorld w;
  const int cat = w.cat;
  w.Hit(w.shooter, cat, BodyPart::Torso, 40);  // bob's hit before the fall credits nothing either
  // A 120 m drop: {-1200, -35, -1, 1} from the soldier's own movement.
  w.OnCopy(w.victim, cat, [](PlayerNetwork& s) {
    // The part -35 marks a fall, so the damage counts as a plain 1200, neither tripled nor cut to
    // two thirds. The armour's 130 goes first and health ends at 980 - 1070 = -90, the value the
    // kill camera shows below.
    s.ApplyDamage({-1200, -35, -1, 1}, s.transform().position());
  });
  w.Step(3);
  for (const int c : {w.master, w.shooter, w.victim}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.Prop(c, cat, "PlayerHP"), 980 - (1200 - 130));
    EXPECT_EQ(w.Prop(c, cat, "Deaths"), 1);
    EXPECT_EQ(w.Prop(c, cat, "Kills"), 0);
    EXPECT_EQ(w.Prop(c, w.bob, "Kills"), 0);
    EXPECT_EQ(w.RoomInt(c, "TeamAScore"), 0);
    EXPECT_EQ(w.RoomInt(c, "TeamBScore"), 0);
    EXPECT_EQ(w.KillLines(c), std::vector<std::string>{"cat " + std::to_string(kGunID) + " down"})
        << "the icon of cat's own gun in hand";
  }
  EXPECT_EQ(w.Saved(w.victim, "Deaths_Stat"), 1);
  EXPECT_EQ(w.Saved(w.victim, "ToplananEXP"), 0) << "as the HUD's set-up left it";
  EXPECT_EQ(w.Saved(w.victim, "HeadShots_Stat"), kNone);
  EXPECT_EQ(w.Prop(w.victim, cat, "Strike"), 0) << "the master's reset stands: no streak for a fall";
  EXPECT_EQ(w.Rc<int>(w.victim, [](RoomController& rc) { return rc.GetCash(); }), 0);
  w.Do(w.victim, [] {
    const Nuvio_Control* hud = Nuvio_Control::Static();
    EXPECT_TRUE(hud->killCamGO->activeSelf());
    EXPECT_EQ(Text(hud->killerName), "cat") << "its own name and values";
    EXPECT_EQ(Text(hud->enemyHealth_Text), "-90");
    EXPECT_EQ(Text(hud->enemyArmor_Text), "0");
  });
  // A kill's coins land about 1.2 s later, so only after this wait does an unchanged total show
  // that no grant was started.
  w.StepFor(1.5f);
  EXPECT_EQ(w.Saved(w.victim, "TotalCoin"), kNone);
}

// The trap names 99 as its killer. While no player has that number the death counts for cat alone;
// once a client really holds it, that client is treated as the killer and paid.
TEST(PlayerNetworkDeath, ATrapKillCreditsNobodyUnlessAClientIsActor99) {
  DamageWorld w;
  const int cat = w.cat;
  const std::vector<int> everyone{w.master, w.shooter, w.victim};
  std::map<int, int> posted;
  for (const int c : everyone) posted[c] = w.Posted(c);
  // A trap of 2000 hits through cat's own soldier: {2000, 2000, 2000, 1}, (2000 / 3) x 2 = 1332.
  w.OnCopy(w.victim, cat, [](PlayerNetwork& s) { s.DamageGhost({2000.f}, engine::Vec3(1.f, 0.f, 0.f)); });
  w.Step(3);
  for (const int c : everyone) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.Prop(c, cat, "PlayerHP"), 1000 - (1332 - 150));
    EXPECT_EQ(w.Prop(c, cat, "Deaths"), 1);
    EXPECT_EQ(w.RoomInt(c, "TeamAScore"), 0);
    EXPECT_EQ(w.RoomInt(c, "TeamBScore"), 0);
    EXPECT_EQ(w.Posted(c), posted[c]) << "no line: killer 99 is nobody";
    w.OnCopy(c, cat, [](PlayerNetwork& s) {
      EXPECT_TRUE(s.playerKilled);
      EXPECT_FALSE(s.hitBoxForAI->activeSelf()) << "a bot-road death hides the bots' target everywhere";
    });
  }
  for (const int c : everyone) EXPECT_EQ(w.Saved(c, "ToplananEXP"), 0) << "as the HUD's set-up left it";

  // A client the room server pins to actor 99 takes the killer's part of every such death.
  w.server.WithServer([](net::RoomServer& s) { s.TestPinNextActor(99); });
  // The pin is for the next actor to join, so dan must be the first client made after it.
  const int dan = w.Client("dan");
  ASSERT_EQ(w.Actor(dan), 99);
  w.SetTeam(dan, 1);
  w.Soldier(dan);
  // cat must live again before a second trap can kill, and the rosters are filled after that, with
  // dan's soldier already in the match.
  w.WithRc(w.victim, [](RoomController& rc) { rc.SpawnPlayer(2); });
  w.SeeEachOther();
  w.CardAll();  // every roster holds dan's soldier
  for (const int c : everyone) posted[c] = w.Posted(c);
  w.OnCopy(w.victim, cat, [](PlayerNetwork& s) { s.DamageGhost({2000.f}, engine::Vec3(1.f, 0.f, 0.f)); });
  w.Step(3);
  EXPECT_EQ(w.Prop(w.master, cat, "Deaths"), 2);
  // The noted part is 2000 and not 0, so this pays as a body kill: 3 experience, 100 cash and
  // later 10 coins.
  EXPECT_EQ(w.Saved(dan, "ToplananEXP"), 3) << "its note of the hit reads the damage as the body part";
  EXPECT_EQ(w.Rc<int>(dan, [](RoomController& rc) { return rc.GetCash(); }), 100);
  EXPECT_EQ(w.RoomInt(w.master, "TeamAScore"), 1) << "the roster entry 99 is dan's soldier";
  // The master's bot line for the roster entry and dan's own line.
  const std::vector<std::string> lines = w.KillLines(w.shooter);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"dan 5 cat", "dan " + std::to_string(kGunID) + " cat"}));
  w.StepFor(1.6f);
  EXPECT_EQ(w.Saved(dan, "TotalCoin"), 10);
}

TEST(PlayerNetworkDeath, ABotsKillIsCreditedToTheBotAndShownOnTheKillCamera) {
  DamageWorld w;
  const int cat = w.cat;
  // Slot 0 gives the bot the id AIPlayerIDBase and the room counts ending in 0; its weapon index 4
  // gives the feed icon 4 + 5 = 9.
  w.Bot(w.master, "SoldierA", 0, "Bot Zero", 4);
  // A bot's hit is refused when the roster does not carry the bot, so the rosters are filled
  // before it shoots.
  w.CardAll();
  constexpr int kBot = AIPlayerIDBase;
  // The bot's shot on the master: {1500, 1500, 0, 1}, (1500 / 3) x 2 = 1000.
  w.OnCopy(w.master, cat, [](PlayerNetwork& s) { s.DamageAI({1500.f, kBot, 0.f}, kBot, {}); });
  w.Step(3);
  // The first shot does not kill: the 150 armour is less than half of 1000, so it is used up and
  // health keeps 150.
  EXPECT_EQ(w.Prop(w.victim, cat, "PlayerHP"), 1000 - (1000 - 150));
  // The second shot meets no armour and takes the whole 1000, from 150 down to -850.
  w.OnCopy(w.master, cat, [](PlayerNetwork& s) { s.DamageAI({1500.f, kBot, 0.f}, kBot, {}); });
  w.Step(3);
  for (const int c : {w.master, w.shooter, w.victim}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.Prop(c, cat, "Deaths"), 1);
    EXPECT_EQ(w.RoomInt(c, "TeamAScore"), 1) << "the bot's team";
    EXPECT_EQ(w.RoomInt(c, "AIKillCount0"), 1);
    EXPECT_EQ(w.RoomInt(c, "AIStrikeCount0"), 1);
    EXPECT_EQ(w.KillLines(c).back(), "Bot Zero 9 cat") << "its weapon index + 5";
  }
  w.Do(w.victim, [] {
    const Nuvio_Control* hud = Nuvio_Control::Static();
    EXPECT_EQ(Text(hud->killerName), "Bot Zero");
    EXPECT_EQ(Text(hud->gunLevel), "0");
    EXPECT_EQ(Text(hud->armorLevel), "0");
    EXPECT_EQ(Text(hud->damageText),
              std::to_string(EnemyWorld::Fighter(kBot)->GetComponent<Enemy_Attack>()->AttackDamage))
        << "the damage of the bot's attack";
    // The expected health, like the damage above, is read from the bot in the victim's own scene,
    // so the check holds for whatever values the bot was made with.
    EXPECT_EQ(Text(hud->enemyHealth_Text), std::to_string(EnemyWorld::Fighter(kBot)->enemyHealth));
    EXPECT_EQ(Text(hud->enemyArmor_Text), "0");
  });
  EXPECT_EQ(w.Saved(w.victim, "Deaths_Stat"), 1);
}
