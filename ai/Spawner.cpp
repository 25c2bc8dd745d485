/*
 * Fills two teams with bots and keeps them filled. RakipOlustur sets the player's side, clears the
 * old bots and builds both teams through CreateBot, which adds names, rows and counters around
 * Place. OleniYarat then polls the live slots and calls Place for the empty ones. A slot holds a
 * bot, the placeholder bosOyuncu, which counts as filled, or nothing, which means a bot is due.
 */
#include "ai/Spawner.h"

#include <algorithm>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Dismemberment.h"
#include "ai/Enemy_Reset.h"
#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "match/RakipIsimB.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"

namespace {
// Compares object identity, so an emptied slot matches no bot.
bool Holds(const Spawner::Objects& live, const engine::GameObject& bot) {
  return std::any_of(live.begin(), live.end(), [&](const auto& ref) { return ref.get() == &bot; });
}
}  // namespace

Spawner* Spawner::Static() {
  return LastWoken<Spawner>::Get();
}

void Spawner::Awake() {
  LastWoken<Spawner>::Set(this);
}

void Spawner::Start() {
  ghostMode = SaveManager::GetInt("ghostMode", 0) != 0;
  singleMode = SaveManager::GetInt("SingleMode", 0) != 0;
}

void Spawner::Resetle() {
  ghostKill = 0;
  ghostDeath = 0;
}

// The result holds references to the members, so writing through it changes the spawner itself.
// Any number other than 1 gives team B.
Spawner::Team Spawner::TeamOf(int team) {
  if (team == 1)
    return {teamAplayers, teamAplayersCurrent, teamApos, teamAmaterial, olusanNamesA, teamAsayisi, "A"};
  return {teamBplayers, teamBplayersCurrent, teamBpos, teamBmaterial, olusanNamesB, teamBsayisi, "B"};
}

void Spawner::RakipOlustur(int teamID) {
  engine::Debug::Log("RakipOlustur");
  if (ghostMode && !singleMode) {
    // Set before PlayerTeam is used, here and inside Place, since both the sides and the friend
    // tags follow from it.
    ghostTeamID = teamID != 0 ? 1 : 0;
    // A new call replaces the set: the bots of an earlier one would play on untracked.
    for (Objects* live : {&teamAplayersCurrent, &teamBplayersCurrent}) {
      for (auto& ref : *live) {
        // The placeholder is shared by many slots and must survive, so only real bots are
        // destroyed.
        if (engine::GameObject* bot = ref.get(); bot && bot != bosOyuncu.get()) DestroyBot(*bot);
        ref = bosOyuncu;
      }
    }
    const int own = PlayerTeam();
    // Teams are numbered 1 and 2, so 3 - own gives the other: 1 becomes 2 and 2 becomes 1.
    const int other = 3 - own;
    for (std::size_t i = 0; i < TeamOf(other).templates.size(); ++i) CreateBot(other, i, 2, kFoeOutline);
    const std::size_t mates = TeamOf(own).templates.size();
    // Written as i + 1 < mates because the size is unsigned: mates - 1 would wrap for an empty
    // team. Four templates give bots 0 to 2.
    for (std::size_t i = 0; i + 1 < mates; ++i) CreateBot(own, i, 1, kFriendOutline);
  }
  // Nothing here clears the flag, so later calls add no second loop that would fill the same
  // slots.
  if (!recreating_) {
    recreating_ = true;
    StartRoutine(OleniYarat());
  }
}

void Spawner::IsimVer() {
  for (std::vector<std::string>* names : {&olusanNamesA, &olusanNamesB}) {
    for (std::size_t i = 0; i < names->size(); ++i) {
      // The key holds the index but no team: entry 0 of both teams reads "rakip0". Without a saved
      // name each entry draws its own number.
      const std::string key = "rakip" + std::to_string(i);
      (*names)[i] = SaveManager::HasKey(key) ? SaveManager::GetString(key)
                                             : "Player " + std::to_string(engine::Random::Range(0, 100000));
    }
  }
}

void Spawner::CreateBot(int team, std::size_t index, int rows, const ui::Color& outline) {
  Team t = TeamOf(team);
  // IsimVer fills only entries that exist, so the list must get its length first.
  t.names = std::vector<std::string>(t.templates.size());
  IsimVer();
  if (!Place(team, index, t.names[index])) return;
  engine::Debug::Log(std::string("Team ") + t.letter + " Bot");
  t.rows = rows;
  // Counters are cleared here and not in Place, so a bot re-created during play leaves them alone.
  killSayisiTeamA = std::vector<int>(teamAplayers.size(), 0);
  deathSayisiTeamA = std::vector<int>(teamAplayers.size(), 0);
  killSayisiTeamB = std::vector<int>(teamBplayers.size(), 0);
  deathSayisiTeamB = std::vector<int>(teamBplayers.size(), 0);
  if (t.material) t.material->SetColor(kOutlineColor, outline);
}

engine::GameObject* Spawner::Place(int team, std::size_t index, const std::string& name) {
  Team t = TeamOf(team);
  if (index >= t.templates.size() || t.points.empty()) return nullptr;
  // New slots get the placeholder. Left empty, they would look like dead bots to OleniYarat.
  if (t.current.size() < t.templates.size()) t.current.resize(t.templates.size(), bosOyuncu);
  gelenPos = engine::Random::Range(0, static_cast<int>(t.points.size()));
  const engine::GameObject* point = t.points[static_cast<std::size_t>(gelenPos)].get();
  // On this or a failed copy the slot keeps its content, so an empty one is tried again on the
  // next pass.
  if (!point) return nullptr;
  engine::GameObject* bot =
      engine().Instantiate(t.templates[index], point->transform().position(), point->transform().rotation());
  if (!bot) return nullptr;
  t.current[index] = bot;
  if (auto* label = bot->GetComponent<RakipIsimB>()) {
    if (ui::Label* text = label->nameText.get()) text->setText(name);
  }
  const Enemy_Reset* reset = bot->GetComponent<Enemy_Reset>();
  if (reset) {
    // The player's team-mates: the player's gun sends nothing to a "Dost" collider.
    if (team == PlayerTeam()) {
      for (const auto& collider : reset->hitBox) {
        if (physics::Collider* c = collider.get()) c->gameObject().setTag(Enemy_Reset::kFriendTag);
      }
    }
    if (t.material) {
      for (const auto& mesh : reset->characterMeshesGO) {
        if (engine::GameObject* go = mesh.get()) {
          if (auto* renderer = go->GetComponent<ui::MeshRenderer>()) renderer->setSharedMaterial(t.material);
        }
      }
    }
  }
  return bot;
}

engine::Routine Spawner::OleniYarat() {
  for (;;) {
    co_await engine::WaitSeconds(kPassSeconds);
    engine::Debug::Log("OleniYarat()");
    for (int team : {1, 2}) {
      Team t = TeamOf(team);
      for (std::size_t i = 0; i < t.current.size(); ++i) {
        // The placeholder is a real object and is skipped here like a living bot.
        if (t.current[i]) continue;
        engine::Debug::Log(std::string("Gebermis ") + t.letter);
        // Waits run one after another: with two bots gone in one pass, the first returns after 2 s
        // and the second after 4 s.
        co_await engine::WaitSeconds(kRecreateSeconds);
        const std::string name = i < t.names.size() ? t.names[i] : std::string();
        Place(team, i, name);
      }
    }
  }
}

void Spawner::TeamNewUpdate() {
  if (!ghostModeTest) return;
  const RoomController* rc = RoomController::Static();
  // Without a RoomController, or with its team A list empty, team B is taken.
  const bool teamA = rc && !rc->teamAPlayers.empty();
  Objects& live = teamA ? teamAplayersCurrent : teamBplayersCurrent;
  const std::size_t count = (teamA ? teamAplayers : teamBplayers).size();
  if (count == 0) return;
  if (live.size() < count) live.resize(count);
  live[count - 1] = bosOyuncu;
}

void Spawner::RakipNameColorUpdate() {
  if (!ghostMode) return;
  for (const Objects* live : {&teamAplayersCurrent, &teamBplayersCurrent}) {
    for (const auto& ref : *live) {
      engine::GameObject* bot = ref.get();
      if (!bot) continue;
      if (auto* label = bot->GetComponent<RakipIsimB>()) label->IsimColor();
    }
  }
}

void Spawner::GhostBotDied(const engine::GameObject& bot) {
  // The placeholder sits in live slots, so Holds alone would accept it as a bot.
  if (&bot == bosOyuncu.get()) return;
  const Objects& opposing = ghostTeamID == 1 ? teamBplayersCurrent : teamAplayersCurrent;
  // Counts only while the slot still refers to the bot, so this call belongs before GhostBotDown.
  if (Holds(opposing, bot)) ++ghostDeath;
}

void Spawner::GhostBotDown(engine::GameObject& bot) {
  if (&bot == bosOyuncu.get()) return;
  // The slot is not cleared here: it reads as empty once the object is gone, which is the sign
  // OleniYarat looks for.
  if (Holds(teamAplayersCurrent, bot) || Holds(teamBplayersCurrent, bot)) DestroyBot(bot);
}

void Spawner::DestroyBot(engine::GameObject& bot) {
  // What the fighter left at the scene root goes with it.
  if (const auto* limbs = bot.GetComponent<Enemy_Dismemberment>()) {
    for (const auto& limb : limbs->objectToDismember) {
      // Limbs still attached go with the bot itself; only detached ones need their own call.
      if (engine::GameObject* go = limb.get(); go && !go->transform().IsChildOf(bot.transform()))
        engine().Destroy(go);
    }
  }
  if (const auto* attack = bot.GetComponent<Enemy_Attack>()) {
    if (engine::GameObject* projectile = attack->bullet.get()) engine().Destroy(projectile);
  }
  engine().Destroy(&bot);
}
