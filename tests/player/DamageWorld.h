// Three whole clients in one match on the shared in-process room server, for the damage road: ann the
// master (team B), bob the shooter (team A, a gun in hand whose icon is enemytest::kGunID) and cat the
// victim (team B), each soldier spawned and seen, with its hit boxes bound, by the two others. Every
// HUD carries the kill camera's widgets and the panels a death hides. The fighter templates are known
// (EnemyWorld), so a test may add bots.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "match/Nuvio_Control.h"
#include "platform/physics/Collider.h"
#include "player/HitBox.h"
#include "tests/ai/EnemyWorld.h"

namespace damagetest {

using enemytest::EnemyWorld;
using engine::Engine;
using matchtest::MatchWorld;
using matchtest::RoomRequest;
using net::Net;
using BodyPart = HitBox::BodyPart;

inline constexpr int kNone = INT_MIN;  // a property, saved key or room key that is absent

inline engine::GameObject* Under(engine::GameObject& parent, const std::string& name, bool active = true) {
  engine::GameObject* go = Engine::Current().CreateGameObject(name, &parent.transform());
  go->SetActive(active);
  return go;
}

// The kill camera's widgets and the panels on the current client's HUD, as its scene will carry them.
inline void GiveHudWidgets() {
  Nuvio_Control* hud = Nuvio_Control::Static();
  ASSERT_NE(hud, nullptr);
  engine::GameObject& root = hud->gameObject();
  engine::GameObject* cam = Under(root, "KillCam", false);
  hud->killCamGO = cam;
  hud->playerHealthArmorGO = Under(root, "HealthArmor");
  hud->canvasObje = Under(root, "TouchCanvas");
  hud->killerName = Under(*cam, "KillerName")->AddComponent<ui::Label>();
  hud->gunLevel = Under(*cam, "GunLevel")->AddComponent<ui::Label>();
  hud->armorLevel = Under(*cam, "ArmorLevel")->AddComponent<ui::Label>();
  hud->damageText = Under(*cam, "Damage")->AddComponent<ui::Label>();
  hud->enemyHealth_Text = Under(*cam, "Health")->AddComponent<ui::Label>();
  hud->enemyArmor_Text = Under(*cam, "Armor")->AddComponent<ui::Label>();
  hud->damageSlider = Under(*cam, "DamageBar")->AddComponent<ui::ProgressBar>();
  hud->enemyHealthSlider = Under(*cam, "HealthBar")->AddComponent<ui::ProgressBar>();
  hud->enemyArmorSlider = Under(*cam, "ArmorBar")->AddComponent<ui::ProgressBar>();
  hud->toplamCoinText = Under(root, "Coins")->AddComponent<ui::Label>();
  hud->coinPopUpLabel = Under(root, "CoinPopUp")->AddComponent<ui::Label>();
}

class DamageWorld : public EnemyWorld {
 public:
  explicit DamageWorld(const RoomRequest& r = {}) {
    master = Client("ann", r);
    shooter = Client("bob", r);
    victim = Client("cat", r);
    ann = Actor(master);
    bob = Actor(shooter);
    cat = Actor(victim);
    SetTeam(master, 2);
    SetTeam(shooter, 1);
    SetTeam(victim, 2);
    for (const int c : {master, shooter, victim}) Soldier(c);
    SeeEachOther();
    for (const int c : {master, shooter, victim}) Do(c, [] { GiveHudWidgets(); });
  }

  // Steps until every client sees every soldier set up, then past the remote hit boxes' half second.
  void SeeEachOther() {
    std::vector<int> actors;
    for (const int c : clients()) actors.push_back(Actor(c));
    for (const int c : clients()) {
      for (const int actor : actors) {
        StepUntil(c, [actor] { return SoldierOf(actor) && SoldierOf(actor)->thisT; });
      }
    }
    StepFor(0.6f);
  }
  std::vector<int> clients() {
    std::vector<int> out;
    for (int c = 0; c < h.clientCount(); ++c) out.push_back(c);
    return out;
  }

  // The hit collider of `part` of `actor`'s soldier, on the current client.
  static physics::Collider* Box(int actor, BodyPart part) {
    PlayerNetwork* soldier = SoldierOf(actor);
    const PlayerNetwork::Colliders& list = part == BodyPart::Head    ? soldier->headHitBoxes
                                           : part == BodyPart::Torso ? soldier->torsoHitBoxes
                                                                     : soldier->limbsHitBoxes;
    return list.front().get();
  }
  // `client`'s gun hits `part` of `actor`'s soldier at the collider's centre: the record goes through
  // the collider's HitBox; then the clients step until the master's answer has reached everyone.
  void Hit(int client, int actor, BodyPart part, int damage, int multiplier = 1) {
    Do(client, [&] {
      physics::Collider* box = Box(actor, part);
      HitBox* record = box->GetComponent<HitBox>();
      ASSERT_NE(record, nullptr);
      const PlayerNetwork* me = RoomController::Static()->ourPlayer.get();
      record->Damage({damage, static_cast<int>(part), 0, multiplier}, box->transform().position(),
                     me->transform());
    });
    Step(3);
  }
  // Runs `fn` with `actor`'s soldier copy on `client`.
  void OnCopy(int client, int actor, const std::function<void(PlayerNetwork&)>& fn) {
    Do(client, [&] {
      PlayerNetwork* soldier = SoldierOf(actor);
      ASSERT_NE(soldier, nullptr);
      fn(*soldier);
    });
  }

  // An int player property of `actor` as `client` knows it; kNone when absent.
  int Prop(int client, int actor, const std::string& key) {
    return Get<int>(client, [&] {
      const net::Value* v = Net::FindPlayer(actor).Get(key);
      const std::int32_t* i = v ? v->Get<std::int32_t>() : nullptr;
      return i ? *i : kNone;
    });
  }
  int Saved(int client, const std::string& key) {
    return Get<int>(client, [&] { return SaveManager::GetInt(key, kNone); });
  }
  // The kill lines of `client`'s feed, "killer icon victim", oldest first.
  std::vector<std::string> KillLines(int client) {
    return Rc<std::vector<std::string>>(client, [](RoomController& rc) {
      std::vector<std::string> out;
      for (const auto& line : rc.actionReports) {
        if (line.middleText >= 0)
          out.push_back(line.leftText + " " + std::to_string(line.middleText) + " " + line.rightText);
      }
      return out;
    });
  }
  int Posted(int client) {
    return Rc<int>(client, [](RoomController& rc) { return rc.actionReportsPosted; });
  }

  int master = 0, shooter = 0, victim = 0;
  int ann = 0, bob = 0, cat = 0;
};

}  // namespace damagetest
