// PlayerNetwork: what a player sees and hears of the other soldiers: the name tag with its friend or foe
// colour, the nation names and uniforms of a nation match, the country flag, and the footsteps.
#include <cmath>

#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "match/PeerText.h"
#include "match/RakipSkinChange.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetView.h"
#include "platform/ui/MeshRenderer.h"
#include "player/FPSController.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"

namespace {

const ui::Color kFriend{0.f, 1.f, 0.f, 1.f};
const ui::Color kFoe{1.f, 0.f, 0.f, 1.f};

// Distance covered between two footstep sounds. Divided by the speed it gives the interval, so at
// a speed of 7 a step sounds every 0.5 seconds.
constexpr float kStepDistance = 3.5f;
constexpr float kLadderStepDistance = 2.5f;
constexpr float kFirstStepDelay = 0.09f;

bool FreeForAll() {
  // The mode may not be set yet; that counts as not free for all, and the test also guards the
  // dereference.
  return GameSettings::currentGameMode && *GameSettings::currentGameMode == "FFA";
}

ui::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.get();
  return g ? g->GetComponent<ui::MeshRenderer>() : nullptr;
}

}  // namespace

// ---- the name tag ----------------------------------------------------------------------------------------

bool PlayerNetwork::OpponentForTag() const {
  // In free for all everyone is a foe for the tag, whatever the teams say. Uniforms follow the
  // team test alone, so the two answers can differ.
  return FreeForAll() || OpponentForUniform();
}

bool PlayerNetwork::OpponentForUniform() const {
  // Team 0 on our side means no opponents: with ourTeam 1 and playerTeam 2 this is true, with
  // ourTeam 0 it is false for any playerTeam.
  return GameSettings::ourTeam != 0 && GameSettings::ourTeam != playerTeam;
}

void PlayerNetwork::NameTagFrame() {
  engine::GameObject* tag = nameLabelTransform.get();
  if (!tag) return;
  // Opponents' tags are hidden only once our own team is set. While it is 0 the tag stays visible,
  // even in free for all, where it is painted red.
  const bool hidden = playerKilled || (GameSettings::ourTeam != 0 && OpponentForTag());
  tag->SetActive(!hidden);
  if (hidden) return;
  const engine::Camera* cam = mainCamera.get();
  const engine::GameObject* camObject = mainCameraT.get();
  if (cam && camObject && cam->isActiveAndEnabled()) {
    tag->transform().LookAt(camObject->transform().position());
    return;
  }
  // The scene's current main camera; the tag turns to it from the next frame on.
  if (engine::Camera* current = engine::Camera::main()) {
    mainCamera = current;
    mainCameraT = &current->gameObject();
  }
}

// Endless refresh of names and colours. The nation flag is read again on each pass, so a change
// shows up after the current wait, at most about three seconds later.
engine::Routine PlayerNetwork::DostDusmanIsimUpdate() {
  for (;;) {
    if (!nationFightSkinUpdate) {
      if (!isMine()) {
        if (ui::Label* label = nameLabel.get()) {
          label->setText(PeerText::Name(gameObject().name()));
          label->setColor(OpponentForTag() ? kFoe : kFriend);
        }
      }
      // Outside the ownership test on purpose: every pass has to wait, or the loop would never
      // give control back for the player's own soldier.
      co_await engine::WaitSeconds(2.f);
    } else {
      if (!isMine()) {
        const bool opponent = OpponentForTag();
        const net::NetView* v = view();
        const int actor = v ? v->ownerActor() : -1;
        if (ui::Label* label = nameLabel.get()) {
          label->setColor(opponent ? kFoe : kFriend);
          // The owner's actor number picks the name from the tables. Without a view it is -1, and
          // then, as with a number past the end, the old text stays and only the colour changes.
          // Both tables must cover the same indexes.
          if (actor >= 0 && actor < static_cast<int>(dostIsimler.size())) {
            const auto i = static_cast<std::size_t>(actor);
            label->setText(PeerText::Name(opponent ? rakipIsimler[i] : dostIsimler[i]));
          }
        }
        PaintUniform(OpponentForUniform());
      }
      co_await engine::WaitSeconds(1.f);
      co_await engine::WaitSeconds(2.f);
    }
  }
}

// ---- nation names, uniforms and the flag ------------------------------------------------------------------

void PlayerNetwork::SetDostDusmanIsim() {
  // A name that was never saved gets a random number, and that number is not written back, so
  // another call can give a different one.
  for (std::size_t i = 0; i < dostIsimler.size(); ++i) {
    const std::string n = std::to_string(i);
    dostIsimler[i] =
        SaveManager::GetString("dost" + n, "Player " + std::to_string(engine::Random::Range(1000, 9000)));
    rakipIsimler[i] =
        SaveManager::GetString("rakip" + n, "Player " + std::to_string(engine::Random::Range(1000, 9000)));
  }
}

// A country outside the table falls back to the first flag: with five textures, 4 gives the last
// one while 7 and -1 give entry 0. Null is returned only for an empty table or an empty entry.
std::shared_ptr<ui::Texture> PlayerNetwork::FlagTexture(int country) const {
  if (bayrakTextures.empty()) return nullptr;
  const bool inTable = country >= 0 && static_cast<std::size_t>(country) < bayrakTextures.size();
  return bayrakTextures[inTable ? static_cast<std::size_t>(country) : 0];
}

void PlayerNetwork::PaintUniform(bool opponent) {
  RakipSkinChange* skins = rakipSkinChangeScript.get();
  if (!skins) return;
  const auto& bodies = opponent ? skins->dusmanMaterials : skins->dostMaterials;
  const std::shared_ptr<ui::Material>& emblem =
      opponent ? skins->dusmanArmaMaterial : skins->dostArmaMaterial;
  // Changes the material in place rather than making a copy, so everything drawn with it changes
  // too. That is how one friend and one foe material can serve a whole side.
  if (!bodies.empty() && bodies[0]) bodies[0]->mainTexture = opponent ? formaTextureB : formaTextureA;
  if (emblem) {
    // With no flag to show, the emblem keeps the texture it had.
    if (auto flag = FlagTexture(opponent ? rakipUlkeInt : ulkeInt)) emblem->mainTexture = std::move(flag);
  }
  for (ui::MeshRenderer* r : {RendererOf(armaMeshRenderer), RendererOf(playerFlagMeshRenderer)}) {
    if (r && emblem) r->setSharedMaterial(emblem);
  }
}

void PlayerNetwork::FlagUpdate() {
  ui::MeshRenderer* badge = RendererOf(armaMeshRenderer);
  ui::MeshRenderer* flag = RendererOf(playerFlagMeshRenderer);
  std::shared_ptr<ui::Texture> picture = FlagTexture(ulkeInt);
  if (!flag || !picture) return;
  // Only the shader is borrowed from the badge. The flag gets a material of its own, so setting
  // its texture leaves the badge's material untouched.
  const std::shared_ptr<ui::Material>& shape = badge ? badge->sharedMaterial() : nullptr;
  auto material =
      std::make_shared<ui::Material>("Flag " + picture->name, shape ? shape->shader : std::string());
  // The picture is moved only now, because its name was still needed for the material above.
  material->mainTexture = std::move(picture);
  flag->setSharedMaterial(std::move(material));
}

// ---- footsteps ---------------------------------------------------------------------------------------------

void PlayerNetwork::RestartFootsteps() {
  // Cancelled first, since a second repeating call would otherwise run beside the old one and
  // double the footsteps after each change of movement.
  CancelInvoke("PlayWalkingSoundInvoke");
  stepLength = 0.f;
  const FPSController* move = fpsController.get();
  if (!move) move = GetComponent<FPSController>();
  if (!move) return;
  switch (movementStateLocal) {
    case 0: stepLength = kStepDistance / move->walkSpeed; break;
    case 1: stepLength = kStepDistance / move->runSpeed; break;
    case 2: stepLength = kStepDistance / move->crouchSpeed; break;
    case 4: stepLength = kLadderStepDistance / move->ladderSpeed; break;
    default: return;  // airborne: no footsteps
  }
  // A speed of zero makes the division infinite, and a negative one gives a negative interval.
  // Neither may reach the repeating timer.
  if (stepLength > 0.f && std::isfinite(stepLength))
    InvokeRepeating("PlayWalkingSoundInvoke", kFirstStepDelay, stepLength);
}

void PlayerNetwork::PlayWalkingSoundInvoke() {
  audio::AudioSource* source = walkingAudio.get();
  if (!source) return;
  source->Stop();
  const FPSController* move = fpsController.get();
  if (!move) move = GetComponent<FPSController>();
  const SoldierAnimation* body = soldierAnimation.get();
  // The timer keeps ticking while the soldier stands still, so movement is tested on every tick.
  // Either source is enough to count as moving.
  if (!move || !body || !(move->isMoving || body->isMoving)) return;
  // The ladder wins over water: a soldier climbing with onWater set still gets ladder sounds.
  const std::vector<audio::ClipRef>& clips = movementStateLocal == 4 ? ladderSounds
                                             : onWater               ? walkingSoundsWater
                                                                     : walkingSounds;
  if (clips.empty()) return;
  // The last clip is never drawn (one clip: that clip), as the game has it.
  const int index = engine::Random::Range(0, static_cast<int>(clips.size()) - 1);
  source->clip = clips[static_cast<std::size_t>(index)];
  source->Play();
}
