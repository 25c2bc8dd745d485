// PlayerNetwork: death on every client, the victim's kill camera, the master's counts, the killer's
// rewards and feed line, the credit of a human who killed a bot, and the respawn of the reused soldier.
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Health.h"
#include "ai/Spawner.h"
#include "core/save/Profile.h"
#include "core/save/SM.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "core/sound/SoundController.h"
#include "economy/QuestController.h"
#include "economy/RewardSystem.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/ColorMarkup.h"
#include "player/BuyMenu.h"
#include "player/ComboManager.h"
#include "player/FPSController.h"
#include "player/FPSMouseLook.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"

using net::Net;

namespace {

// Placeholder shown as the killed name in the feed when the last hit was a fall, so KillerSteps
// never posts the victim's own nickname for it.
constexpr const char* kFallName = "down";
constexpr const char* kNamelessVictim = "Player122567";
constexpr int kGhostWeaponIcon = 5;
// Divisor for the kill camera bars: a value of 250 fills its bar to 0.25. Nothing here caps the
// result, so 1500 would be passed on as 1.5.
constexpr float kKillCamScale = 1000.f;

// Tolerates a reference whose object is gone, so the death and respawn steps can switch optional
// parts without testing each one first.
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
  if (engine::GameObject* g = go.get()) g->SetActive(show);
}

void Enable(engine::Component* c, bool on) {
  if (c) c->setEnabled(on);
}

// Saturating increment for counters that are published as 32-bit properties. The sum is made in 64
// bits, so 7 gives 8 while INT32_MAX stays INT32_MAX instead of overflowing.
std::int32_t Next(long long count) {
  return static_cast<std::int32_t>(std::min<long long>(count + 1, INT32_MAX));
}

// Keeps "no such number in the room" apart from a stored zero. MasterCredit relies on this
// difference to decide whether a score may be created.
std::optional<std::int32_t> RoomInt(const char* key) {
  const net::Value* v = Net::RoomProperty(key);
  const std::int32_t* i = v ? v->Get<std::int32_t>() : nullptr;
  if (!i) return std::nullopt;
  return *i;
}

// Adds in 64 bits and clamps before saving, so a total near the int limit stops there rather than
// wrapping to a negative one. A key without a saved value starts from the fallback 0.
void AddToSaved(const char* key, int amount) {
  const long long sum = static_cast<long long>(SaveManager::GetInt(key, 0)) + amount;
  SaveManager::SetInt(key, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

// Only team 1 maps to 2. Everything else maps to 1, including the fallbacks 0 and -1 that callers
// pass when a player has no Team property.
int OtherTeam(int team) {
  return team == 1 ? 2 : 1;
}

bool InTDM() {
  return GameSettings::currentGameMode == "TDM";
}

// The roster entry whose identity card carries `playerID` (the last one, as the roster is read).
PlayerNetworkInfo* RosterCard(int playerID) {
  RoomController* rc = GameSettings::rc.get();
  if (!rc) return nullptr;
  PlayerNetworkInfo* found = nullptr;
  // The scan runs to the end on purpose of the last-match rule: a break at the first hit would
  // pick a different entry if two cards shared an id.
  for (const auto& entry : rc->playersAI) {
    engine::GameObject* go = entry.get();
    PlayerNetworkInfo* card = go ? go->GetComponent<PlayerNetworkInfo>() : nullptr;
    if (card && card->playerID == playerID) found = card;
  }
  return found;
}

// ---- the kill camera -------------------------------------------------------------------------------------

void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (ui::Label* l = label.get()) l->setText(text);
}

void SetBar(const engine::Ref<ui::ProgressBar>& bar, float value) {
  if (ui::ProgressBar* b = bar.get()) b->setValue(value);
}

// A number of the killer on a label and, when given, its bar (on the scale of 1000).
void ShowNumber(std::optional<std::int32_t> value, const engine::Ref<ui::Label>& label,
                const engine::Ref<ui::ProgressBar>* bar = nullptr) {
  // A missing property leaves the label and bar as they were, which is different from showing
  // zero.
  if (!value) return;
  SetText(label, std::to_string(*value));
  if (bar) SetBar(*bar, static_cast<float>(*value) / kKillCamScale);
}

// Run as the last step of both kill cameras, after the killer's details are filled in, to take the
// living player's own display off the screen.
void HideForKillCamera(Nuvio_Control& hud) {
  Show(hud.playerHealthArmorGO, false);
  Show(hud.canvasObje, false);
  hud.AimKapat();
}

// Fills the panel from the properties the killer has published, so it needs no access to the
// killer's soldier. Each number is optional and is skipped on its own when absent.
void PlayerKillCamera(Nuvio_Control& hud, const net::Player& killer) {
  Show(hud.killCamGO, true);
  // The nickname is text from another player, so it goes through Escape before it reaches a label,
  // to be shown as written rather than read as colour markup.
  SetText(hud.killerName, ui::ColorMarkup::Escape(killer.nickname()));
  ShowNumber(PlayerNetwork::PropInt(killer, "GunLv"), hud.gunLevel);
  if (const auto gun = PlayerNetwork::PropInt(killer, "GunID")) hud.KillCam_Order(*gun);
  ShowNumber(PlayerNetwork::PropInt(killer, "ArmorLv"), hud.armorLevel);
  ShowNumber(PlayerNetwork::PropInt(killer, "GunDmg"), hud.damageText, &hud.damageSlider);
  ShowNumber(PlayerNetwork::PropInt(killer, "PlayerHP"), hud.enemyHealth_Text, &hud.enemyHealthSlider);
  ShowNumber(PlayerNetwork::PropInt(killer, "PlayerArmor"), hud.enemyArmor_Text, &hud.enemyArmorSlider);
  HideForKillCamera(hud);
}

// The bot counterpart of PlayerKillCamera. The numbers come from components on the bot's own
// object instead of player properties, and gun level, armor level and armor are written as zero so
// that values from an earlier killer do not linger.
void BotKillCamera(Nuvio_Control& hud, const PlayerNetworkInfo& bot) {
  Show(hud.killCamGO, true);
  SetText(hud.killerName, ui::ColorMarkup::Escape(bot.playerName));
  SetText(hud.gunLevel, "0");
  // Bot weapons are numbered from zero in their own list. The base shifts them to their place
  // among the icons, the same shift that the bot feed lines use.
  hud.KillCam_Order(bot.weaponIndex + PlayerNetwork::kBotWeaponIconBase);
  SetText(hud.armorLevel, "0");
  if (const Enemy_Attack* attack = bot.GetComponent<Enemy_Attack>())
    ShowNumber(attack->AttackDamage, hud.damageText, &hud.damageSlider);
  if (const Enemy_Health* health = bot.GetComponent<Enemy_Health>())
    ShowNumber(health->enemyHealth, hud.enemyHealth_Text, &hud.enemyHealthSlider);
  SetBar(hud.enemyArmorSlider, 0.f);
  SetText(hud.enemyArmor_Text, "0");
  HideForKillCamera(hud);
}

// The victim's name in a ghost-mode line: the profile's user name.
std::string GhostVictimName() {
  const Profile* profile = SM::Profile();
  const std::string name = profile ? profile->Username() : "";
  // Covers both a missing profile and a profile with an empty user name, so a ghost line always
  // has a victim to show.
  return name.empty() ? kNamelessVictim : name;
}

}  // namespace

// ---- death ------------------------------------------------------------------------------------------------

bool PlayerNetwork::FromMaster(const net::RpcInfo& info, const char* call) const {
  // Gate for the calls that change kills, deaths and rewards. Handlers test it before they touch
  // any state, so a refused call leaves nothing but the log line.
  if (info.senderWasMaster) return true;
  engine::Debug::LogWarning(std::string("PlayerNetwork: \"") + call + "\" on " + gameObject().name() +
                            " from actor " + std::to_string(info.sender.actorNumber()) +
                            " ignored: only the master sends it");
  return false;
}

// The part of a death that every client applies to its copy of the soldier. The playerKilled flag
// also makes NameTagFrame hide the tag, and PoolSpawnRPC clears it again.
void PlayerNetwork::LayDown() {
  playerKilled = true;
  Enable(characterController.get(), false);
  // The boxes keep this tag until PoolSpawnRPC gives them the friend or body tag once more.
  TagBoxes("Death");
}

// Runs on the victim's own client only. It swaps the first-person view for the full body, which
// PoolSpawnRPC keeps switched off for the owner during play, then stops look and weapons and asks
// for the respawn.
void PlayerNetwork::VictimSteps(std::int32_t killerID) {
  AddToSaved("Deaths_Stat", 1);
  if (SoldierAnimation* body = soldierAnimation.get()) body->gameObject().SetActive(true);
  Show(firstPersonView, false);
  Enable(localMouseLook.get(), false);
  if (PlayerWeapons* weapons = playerWeapons.get()) {
    weapons->setEnabled(false);
    // Disabling the component does not reset its fields, so a trigger held at the moment of death
    // would otherwise still read as firing after the respawn.
    weapons->isFiring = false;
  }
  // A death is asked for with the killer's id negated; ids that reach here are positive.
  if (RoomController* rc = GameSettings::rc.get())
    rc->PrepareRespawn(-std::clamp(killerID, 1, INT32_MAX), false);
}

// Death by a human, or by a fall, where killerID is an actor number. One call reaches the clients
// and each takes the parts that fit it: victim, master or killer. These roles can meet on one
// machine, so the parts are separate tests rather than alternatives.
void PlayerNetwork::KillPlayer(std::int32_t killerID, const net::RpcInfo& info) {
  if (!FromMaster(info, "KillPlayer")) return;
  LayDown();
  if (isMine()) {
    Show(hitBoxForAI, false);
    const net::Player killer = Net::FindPlayer(killerID);
    // A killer who has already left has no properties to show. The camera is skipped then, but
    // VictimSteps still runs, since the respawn depends on it.
    if (Nuvio_Control* hud = Nuvio_Control::Static(); hud && killer) PlayerKillCamera(*hud, killer);
    VictimSteps(killerID);
    RoomController* rc = GameSettings::rc.get();
    if (ghostMode && rc) {
      // Without a Team property no ghost line is sent from here, whereas the bot version below
      // falls back to -1 and still reports.
      if (const auto team = PlayerNetwork::PropInt(Net::LocalPlayer(), "Team"))
        rc->GhostReportKill(ghostRakip0Isim, GhostVictimName(), kGhostWeaponIcon, *team, OtherTeam(*team), 0);
    }
  }
  MasterCredit(killerID, false);
  KillerSteps(killerID, false);
  // Played after VictimSteps, which has switched the body on for the victim, so that on this
  // client too the animation starts on an active object.
  if (SoldierAnimation* body = soldierAnimation.get()) body->PlayKillAnimation();
}

// Death by a bot. Here killerID is a roster playerID, so the killer is looked up with RosterCard
// and not among the network players.
void PlayerNetwork::KillPlayerYeni(std::int32_t killerID, const net::RpcInfo& info) {
  if (!FromMaster(info, "KillPlayerYeni")) return;
  LayDown();
  Show(hitBoxForAI, false);
  if (isMine()) {
    const PlayerNetworkInfo* bot = RosterCard(killerID);
    // An id without a roster entry opens no camera and posts no ghost line, yet the victim still
    // gets the death steps and the respawn.
    if (Nuvio_Control* hud = Nuvio_Control::Static(); hud && bot) BotKillCamera(*hud, *bot);
    VictimSteps(killerID);
    RoomController* rc = GameSettings::rc.get();
    if (ghostMode && rc && bot) {
      const int team = PlayerNetwork::PropInt(Net::LocalPlayer(), "Team").value_or(-1);
      rc->GhostReportKill(ghostRakip0Isim, GhostVictimName(), bot->weaponIndex + kBotWeaponIconBase, team,
                          OtherTeam(team), 0);
    }
  }
  MasterCredit(killerID, true);
  KillerSteps(killerID, true);
  if (SoldierAnimation* body = soldierAnimation.get()) body->PlayKillAnimation();
}

// ---- the master's counts ------------------------------------------------------------------------------

void PlayerNetwork::MasterCredit(std::int32_t killerID, bool byBot) {
  // Every client runs the death handler, so the shared counts are written by one of them alone.
  // Without this test a single death would be counted once per client.
  if (!Net::IsMasterClient()) return;
  const net::NetView* v = view();
  const net::Player victim = v ? v->owner() : net::Player();
  // The owner may have left before the call arrived. There is nobody to charge the death to then,
  // and neither the killer nor the team is credited.
  if (!victim) return;
  // Counted before the test for a fall, so a soldier who kills himself in ghost mode adds to this
  // number as well.
  if (ghostMode) {
    if (Spawner* ghost = Spawner::Static()) ghost->ghostKill += 1;
  }
  // Both changes go out in one update: a player with 3 deaths gets 4, one without the property
  // gets 1, and the running streak ends.
  net::Properties deaths;
  deaths["Deaths"] = Next(PlayerNetwork::PropInt(victim, "Deaths").value_or(0));
  deaths["Strike"] = std::int32_t{0};
  victim.SetProperties(deaths);
  if (killerID == victim.actorNumber()) return;  // a fall
  RoomController* rc = GameSettings::rc.get();
  const int victimTeam = PlayerNetwork::PropInt(victim, "Team").value_or(byBot ? -1 : 0);
  net::Properties room;
  // Collects score changes in the room set instead of sending them. With onlyExisting a key the
  // room lacks is left out; otherwise it starts at 1. A present score of 12 becomes 13 either way.
  const auto score = [&room](const char* key, bool onlyExisting) {
    const auto now = RoomInt(key);
    if (onlyExisting && !now) return;
    room[key] = Next(now.value_or(0));
  };
  if (byBot) {
    // Killer 99 (a trap, a ghost bullet) matches no entry: no score, no credit, no line.
    PlayerNetworkInfo* bot = RosterCard(killerID);
    if (!bot) return;
    if (InTDM() && (bot->teamID == 1 || bot->teamID == 2))
      score(bot->teamID == 1 ? "TeamAScore" : "TeamBScore", true);
    // Sent before the test of the room controller, so the team keeps its point even when there is
    // no controller to update the bot's entry.
    if (!room.empty()) Net::SetRoomProperties(room);
    if (!rc) return;
    // Each call reads the entry as the one before left it (their copies reach this client at once).
    rc->AddAIKill(killerID, bot->killCount);
    rc->UpdateStrikeForAI(killerID, bot->strike);
    rc->GhostReportKill(bot->playerName, victim.nickname(), bot->weaponIndex + kBotWeaponIconBase, victimTeam,
                        OtherTeam(victimTeam), bot->strike);
    return;
  }
  const net::Player killer = Net::FindPlayer(killerID);
  // The master raises only Kills here. The streak for a human victim is raised by the killer's own
  // client in KillerSteps.
  if (killer) {
    const std::int32_t kills = Next(PlayerNetwork::PropInt(killer, "Kills").value_or(0));
    killer.SetProperties({{"Kills", kills}});
    if (rc) rc->AddKillForPlayer(killerID, kills);
    // A killer without a team gets 0, which passes neither test below: the kill counts for the
    // player but for no side.
    const int team = PlayerNetwork::PropInt(killer, "Team").value_or(0);
    if (InTDM() && (team == 1 || team == 2)) score(team == 1 ? "TeamAScore" : "TeamBScore", false);
  } else if (victimTeam == 1 || victimTeam == 2) {
    // A killer who has left scores for the victim's other team, in every mode.
    score(victimTeam == 1 ? "TeamBScore" : "TeamAScore", false);
  }
  // Outside TDM the set is usually empty, and an empty update is not sent.
  if (!room.empty()) Net::SetRoomProperties(room);
}

// ---- the killer's client --------------------------------------------------------------------------------

void PlayerNetwork::PayKill(bool head) {
  // Runs on the killer's client. A head kill saves 5 to ToplananEXP and passes 15 to
  // OdulVerOyunIci, while any other kill gives 3 and 10. The caller decides what a head is,
  // because the two kill paths use different body part codes.
  Nuvio_Control* hud = Nuvio_Control::Static();
  QuestController* quests = QuestController::instance();
  if (head) {
    if (RewardSystem* rewards = RewardSystem::Static())
      rewards->headshotSayisi = Next(rewards->headshotSayisi);
    if (SoundController* sounds = SoundController::Static()) sounds->PlayHeadShot();
    AddToSaved("HeadShots_Stat", 1);
    AddToSaved("ToplananEXP", 5);
    if (hud) hud->ComboTextGoster(0, "HEADSHOT !");
    // Both callers run ComboCheck after this method, so the flag has to be set here for the
    // current kill; the other branch clears it for the same reason.
    ComboManager::headShotAktif = true;
    if (hud) hud->OdulVerOyunIci(15);
    if (quests) quests->KillEkle(mapIndex, true);
    return;
  }
  AddToSaved("ToplananEXP", 3);
  ComboManager::headShotAktif = false;
  if (hud) hud->OdulVerOyunIci(10);
  if (quests) quests->KillEkle(mapIndex, false);
}

void PlayerNetwork::ComboCheck() {
  // The live combo counter is the one on the local soldier.
  RoomController* rc = GameSettings::rc.get();
  // On this path the object itself is often the victim's soldier, so its own comboManagerScript
  // would be the wrong one to advance.
  PlayerNetwork* local = rc ? rc->ourPlayer.get() : nullptr;
  if (ComboManager* combos = local ? local->comboManagerScript.get() : nullptr) combos->ComboCheck();
}

void PlayerNetwork::KillerSteps(std::int32_t killerID, bool byBot) {
  const net::Player local = Net::LocalPlayer();
  // From here on this is the killer's machine, while the object is still the victim's soldier.
  // That is why the weapon and body part are read from its last-hit fields.
  if (killerID != local.actorNumber()) return;
  const net::NetView* v = view();
  const net::Player victim = v ? v->owner() : net::Player();
  // A human kill needs the victim's name and team for its line. The bot path may go on without an
  // owner, using an empty name and team -1.
  if (!byBot && !victim) return;
  RoomController* rc = GameSettings::rc.get();
  int weaponIcon = lastWeaponID;
  std::string killedName = victim ? victim.nickname() : "";
  int killedTeam = PlayerNetwork::PropInt(victim, "Team").value_or(byBot ? -1 : 0);
  // A fall is no kill: only its "down" line is posted.
  const bool fall = lastBodyPart == kFallBodyPart;
  if (fall) {
    killedTeam = 0;
    killedName = kFallName;
  } else {
    // Part 0 is the head in this path, unlike the 2 tested in AddKillAI_Remote. The two codes must
    // not be mixed.
    PayKill(lastBodyPart == 0);
    if (lastBodyPart == 0) weaponIcon = kHeadshotIcon;
    ComboCheck();
  }
  if (rc) {
    // One line at most is posted: the nation form first, then the bot entry with its strike, then
    // the plain form. In ghost mode none is posted here, because the victim's client or the master
    // has its own GhostReportKill.
    if (nationFight) {
      rc->ReportKill_Nation(victim.actorNumber(), weaponIcon, killedTeam);
    } else if (!ghostMode && byBot) {
      if (const PlayerNetworkInfo* entry = RosterCard(killerID))
        rc->ReportKill(killedName, weaponIcon, killedTeam, entry->strike);
    } else if (!ghostMode) {
      if (!fall) {
        // The streak is read from the local player's own property and published again, so 2
        // becomes 3. A fall skips this, as MasterCredit sets the streak back to zero.
        const std::int32_t streak = Next(PlayerNetwork::PropInt(local, "Strike").value_or(0));
        local.SetProperties({{"Strike", streak}});
        rc->UpdateStrikeForPlayer(killerID, streak);
      }
      rc->ReportKill(killedName, weaponIcon, killedTeam, 0);
    }
    // Cash depends on where the hit landed and does not depend on the feed branch taken above, so
    // nation and ghost matches pay it too.
    if (!fall) rc->AddKillCash(lastBodyPart);
  }
}

// ---- the credit of a bot's kill ------------------------------------------------------------------------

void PlayerNetwork::AddKillAI(int killerID, int bodyPart) {
  // Sent to everyone, but the receiver accepts it only from the master, so the master has to be
  // the one calling. Call it on the killer's soldier, since the count is raised only where the
  // view's owner is killerID.
  RPC("AddKillAI_Remote", net::RpcTarget::All, static_cast<std::int32_t>(killerID),
      static_cast<std::int32_t>(bodyPart));
}

void PlayerNetwork::AddKillAI_Remote(std::int32_t killerID, std::int32_t bodyPart, const net::RpcInfo& info) {
  if (!FromMaster(info, "AddKillAI_Remote")) return;
  const net::NetView* v = view();
  // The owner test ties the credit to the killer's own soldier. Unlike a human victim's death,
  // both Kills and Strike are raised by the master here.
  if (Net::IsMasterClient() && v && v->ownerActor() == killerID) {
    if (const net::Player killer = Net::FindPlayer(killerID)) {
      RoomController* rc = GameSettings::rc.get();
      const std::int32_t kills = Next(PlayerNetwork::PropInt(killer, "Kills").value_or(0));
      killer.SetProperties({{"Kills", kills}});
      if (rc) rc->AddKillForPlayer(killerID, kills);
      const std::int32_t strike = Next(PlayerNetwork::PropInt(killer, "Strike").value_or(0));
      killer.SetProperties({{"Strike", strike}});
      if (rc) rc->UpdateStrikeForPlayer(killerID, strike);
    }
  }
  // The master part above must come first: a master who is not the killer leaves at this line.
  if (killerID != Net::LocalPlayer().actorNumber()) return;
  // The bot side's codes: 2 a head collider, -35 no reward.
  if (bodyPart != kFallBodyPart) PayKill(bodyPart == 2);
  // Runs even when the body part earned no reward, so the combo still advances for that kill.
  ComboCheck();
}

void PlayerNetwork::KilledFromAI(const std::string& killerName, const net::RpcInfo& info) {
  if (!FromMaster(info, "KilledFromAI") || !Net::IsMasterClient()) return;
  const net::NetView* v = view();
  const net::Player owner = v ? v->owner() : net::Player();
  RoomController* rc = GameSettings::rc.get();
  if (!owner || owner.nickname() != killerName || !rc) return;
  for (const auto& entry : rc->playersAI) {
    const engine::GameObject* go = entry.get();
    const PlayerNetworkInfo* bot = go ? go->GetComponent<PlayerNetworkInfo>() : nullptr;
    if (!bot || bot->playerName != killerName) continue;
    const int team = PlayerNetwork::PropInt(owner, "Team").value_or(0);
    rc->GhostReportKill(bot->playerName, owner.nickname(), bot->weaponIndex + kBotWeaponIconBase, team,
                        OtherTeam(team), bot->strike);
    // Stops at the first entry of that name so that one call posts one line, while RosterCard
    // keeps the last match.
    return;
  }
}

// ---- respawn ------------------------------------------------------------------------------------------

void PlayerNetwork::PoolSpawn() {
  // PoolSpawnRPC passes only calls from the soldier's owner, so this has to be started on the
  // owner's client.
  RPC("PoolSpawnRPC", net::RpcTarget::All);
}

// Brings the same soldier object back instead of creating a new one, so whatever a death switched
// off or changed has to be undone here. The owner resets controls, weapons and health, the others
// reset the visible body, and the master restores its own health record.
void PlayerNetwork::PoolSpawnRPC(const net::RpcInfo& info) {
  if (!FromOwner(info, "PoolSpawnRPC")) return;
  playerKilled = false;
  StartRoutine(KursunIslemez());
  if (isMine()) {
    Nuvio_Control* hud = Nuvio_Control::Static();
    if (hud) hud->SkillUpdate();
    RoomController* rc = GameSettings::rc.get();
    if (BuyMenu* menu = rc ? rc->bm.get() : nullptr) menu->ResetWeapons();
    PlayerWeapons* weapons = playerWeapons.get();
    if (weapons) weapons->isAimed = false;
    // The owner plays from the first-person view, so the full body that VictimSteps switched on is
    // hidden again.
    if (SoldierAnimation* body = soldierAnimation.get()) body->gameObject().SetActive(false);
    // The published values and the local fields are set from the same start values. Other clients
    // read the properties, for example for the kill camera, so the two must agree.
    net::Properties props;
    props["PlayerArmor"] = static_cast<std::int32_t>(playerArmor);
    props["PlayerHP"] = static_cast<std::int32_t>(hpOnStart);
    Net::LocalPlayer().SetProperties(props);
    currentHP = hpOnStart;
    currentArmor = playerArmor;
    // These lines reverse LayDown and VictimSteps. A new part that is disabled at death needs its
    // counterpart here, or it stays off for the next life.
    Enable(characterController.get(), true);
    Show(hitBoxForAI, true);
    Show(firstPersonView, true);
    Enable(localMouseLook.get(), true);
    Enable(fpsController.get(), true);
    Enable(weapons, true);
    // Handled only after the weapons component is enabled again, and the ammunition is reset
    // before the gun is deployed.
    if (FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr) {
      gun->AmmoReset();
      gun->Deploy();
    }
    FillAmmo();
    if (hud) {
      Show(hud->healthButtonGO, true);
      hud->CanKutusuReset();
    }
    if (ComboManager* combos = comboManagerScript.get()) combos->comboSayisi = 0;
    onWater = false;
  } else if (SoldierAnimation* body = soldierAnimation.get()) {
    // On the other clients the body is what they see of this soldier, so it leaves the death pose
    // and is made visible.
    body->AnimationReset();
    body->gameObject().SetActive(true);
  }
  // The master keeps its own currentHP for this soldier, and without this it would stay at the
  // value from the death. If the master is also the owner, the same number is simply written
  // twice.
  if (Net::IsMasterClient()) {
    const net::NetView* v = view();
    if (const net::Player owner = v ? v->owner() : net::Player())
      owner.SetProperties({{"PlayerHP", static_cast<std::int32_t>(hpOnStart)}});
    currentHP = hpOnStart;
  }
  // Chosen by each client for itself, so one soldier can carry "Dost" on a teammate's machine and
  // "Body" on an opponent's. It replaces the "Death" tag from LayDown.
  TagBoxes(playerTeam == GameSettings::ourTeam ? "Dost" : "Body");
}

void PlayerNetwork::FillAmmo() {
  PlayerWeapons* weapons = playerWeapons.get();
  if (!weapons) return;
  auto selected = [](std::vector<PlayerWeapons::WeaponSet>& list, int index) -> FPSWeapon* {
    // The negative test has to come before the cast: -1 as an unsigned size would turn into a huge
    // number. An unusable selection gives null and that gun is skipped.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].firstPersonWeapon.get();
  };
  FPSWeapon* primary = selected(weapons->primaryWeapons, weapons->selectedPrimary);
  FPSWeapon* secondary = selected(weapons->secondaryWeapons, weapons->selectedSecondary);
  // Both selected guns are refilled the same number of times, and either may be missing without
  // affecting the other.
  for (int i = 0; i < kRespawnRefills; ++i) {
    if (primary) primary->RefillAmmo();
    if (secondary) secondary->RefillAmmo();
  }
}
