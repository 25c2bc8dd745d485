#include "scenes/EnemyBuilder.h"

#include "ai/Enemy_Dismemberment.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Info.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_Reset.h"
#include "ai/Enemy_TakeDamage.h"
#include "match/PlayerNetworkInfo.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetTransformSync.h"
#include "platform/net/NetView.h"
#include "platform/physics/BoxCollider.h"

void EnemyBuilder::Register(engine::Engine& e, const EnemyCatalogue& catalogue) {
  for (const EnemyCatalogue::Entry& entry : catalogue.entries()) {
    e.RegisterTemplate(entry.templateName, [entry](engine::Engine& engine) { return Build(engine, entry); });
  }
}

engine::GameObject* EnemyBuilder::Build(engine::Engine& e, const EnemyCatalogue::Entry& entry) {
  engine::GameObject* root = e.CreateGameObject(entry.templateName);
  net::NetView* view = nullptr;
  if (entry.networked) {
    root->setTag(kBotTag);
    view = root->AddComponent<net::NetView>();
    view->setSynchronization(net::ViewSync::Unreliable);
    view->AddObserved(root->AddComponent<net::NetTransformSync>());
    root->AddComponent<PlayerNetworkInfo>()->teamID = entry.teamID;
  }
  auto* hub = root->AddComponent<Enemy_Master>();
  hub->networked = entry.networked;
  hub->pv = view;
  root->AddComponent<Enemy_Info>()->enemyName = entry.enemyName;
  auto* health = root->AddComponent<Enemy_Health>();
  health->maxHealth = entry.maxHealth;
  health->prize = entry.prize;
  health->dropRandom = entry.dropRandom;
  health->dropChance = entry.dropChance;
  health->unitXp = entry.unitXp;
  root->AddComponent<Enemy_Reset>();
  root->AddComponent<Enemy_Dismemberment>();

  engine::GameObject* bar = e.CreateGameObject("Bar", &root->transform());
  bar->transform().setLocalPosition(entry.bar);
  hub->barTransform = bar;
  for (const EnemyCatalogue::HitCollider& c : entry.hitColliders) {
    engine::GameObject* go = e.CreateGameObject(c.name, &root->transform());
    go->setTag(kHitBoxTag);
    go->transform().setLocalPosition(c.center);
    go->AddComponent<physics::BoxCollider>()->setSize(c.size);
    auto* intake = go->AddComponent<Enemy_TakeDamage>();
    intake->damageMultiplier = c.damageMultiplier;
    intake->shouldRemoveCollider = c.shouldRemoveCollider;
  }
  return root;
}
