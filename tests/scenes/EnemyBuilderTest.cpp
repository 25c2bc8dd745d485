/*
 * Creates each template of the shipped enemy catalogue and compares the object with its entry. The
 * hub is the centre: the hit boxes and the health bar are checked against it. Networked entries
 * must also carry a network view and a player card, and the others must have neither.
 */
#include <gtest/gtest.h>

#include "ai/Enemy_Health.h"
#include "ai/Enemy_Info.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_Reset.h"
#include "ai/Enemy_TakeDamage.h"
#include "match/PlayerNetworkInfo.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetView.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/EnemyBuilder.h"

TEST(EnemyBuilder, EveryTemplateCarriesItsHubHealthAndHitBoxesAndTheBotsTheirViewAndCard) {
  engine::Engine e;
  // Registration comes first, since Instantiate finds the templates by name.
  EnemyBuilder::Register(e);
  for (const EnemyCatalogue::Entry& entry : EnemyCatalogue::Shipped().entries()) {
    SCOPED_TRACE(entry.templateName);
    engine::GameObject* go = e.Instantiate(entry.templateName);
    ASSERT_NE(go, nullptr);
    auto* hub = go->GetComponent<Enemy_Master>();
    auto* health = go->GetComponent<Enemy_Health>();
    // The components are asserted because the lines below read through the pointers.
    ASSERT_TRUE(hub && health && go->GetComponent<Enemy_Reset>());
    EXPECT_EQ(go->GetComponent<Enemy_Info>()->enemyName, entry.enemyName);
    EXPECT_EQ(hub->networked, entry.networked);
    EXPECT_EQ(health->enemyHealth, entry.maxHealth) << "full at its first enable";
    EXPECT_EQ(health->unitXp, entry.unitXp);
    ASSERT_TRUE(hub->barTransform);
    EXPECT_EQ(hub->barTransform->transform().parent(), &go->transform());
    const auto intakes = go->GetComponentsInChildren<Enemy_TakeDamage>();
    // The counts must match before the loop pairs hit box i with catalogue entry i; the two lists
    // share one order.
    ASSERT_EQ(intakes.size(), entry.hitColliders.size());
    for (std::size_t i = 0; i < intakes.size(); ++i) {
      EXPECT_EQ(intakes[i]->gameObject().tag(), "HitBox");
      EXPECT_EQ(intakes[i]->enemyMaster.get(), hub);
      EXPECT_EQ(intakes[i]->damageMultiplier, entry.hitColliders[i].damageMultiplier);
      EXPECT_TRUE(intakes[i]->GetComponent<physics::BoxCollider>());
    }
    if (entry.networked) {
      EXPECT_EQ(go->tag(), "Player");
      // The hub's view must be the one on the same object.
      EXPECT_EQ(hub->pv.get(), go->GetComponent<net::NetView>());
      EXPECT_EQ(go->GetComponent<PlayerNetworkInfo>()->teamID, entry.teamID);
    } else {
      EXPECT_FALSE(hub->pv);
      EXPECT_FALSE(go->GetComponent<PlayerNetworkInfo>());
    }
  }
}
