/*
 * Sets the layer pairs that ragdoll parts pass through on a given world.
 */
#include "ai/EnemyLayers.h"

#include "platform/physics/PhysicsWorld.h"

void EnemyLayers::Apply(physics::PhysicsWorld& world) {
  world.IgnoreLayerCollision(kRagdoll, kFighter);
  world.IgnoreLayerCollision(kRagdoll, kRagdoll);
  world.IgnoreLayerCollision(kRagdoll, kCampaignSoldier);
}
