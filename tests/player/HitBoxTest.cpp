// The soldier's hit colliders: bound once each to their soldier and body part, tagged friend or foe of
// the local team, hit by rays; and the hit direction a hit on them carries.
#include <gtest/gtest.h>

#include "platform/net/NetView.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/SoldierAnimation.h"
#include "tests/player/DamageWorld.h"

using namespace damagetest;

namespace {

// Records the "DamageRemote" records that reach a soldier.
class DamageProbe : public net::NetBehaviour {
  NET_RPC_METHODS(DamageProbe, net::NetBehaviour) { t.Add("DamageRemote", &DamageProbe::DamageRemote); }

 public:
  std::vector<std::vector<std::int32_t>> records;
  std::vector<engine::Vec3> froms;
  void DamageRemote(const std::vector<std::int32_t>& values, std::int32_t, const engine::Vec3& from) {
    records.push_back(values);
    froms.push_back(from);
  }
};

}  // namespace

TEST(HitBox, SetBoxesBindsEachColliderOnceTagsFriendOrFoeAndRaysHitThem) {
  DamageWorld w;
  const int cat = w.cat;
  const auto check = [&](int client, const char* tag) {
    w.OnCopy(client, cat, [&](PlayerNetwork& s) {
      const std::pair<const PlayerNetwork::Colliders*, BodyPart> lists[] = {
          {&s.headHitBoxes, BodyPart::Head},
          {&s.torsoHitBoxes, BodyPart::Torso},
          {&s.limbsHitBoxes, BodyPart::Limbs}};
      for (const auto& [list, part] : lists) {
        ASSERT_FALSE(list->empty());
        for (const auto& collider : *list) {
          SCOPED_TRACE(collider->gameObject().name());
          const std::vector<HitBox*> records = collider->gameObject().GetComponents<HitBox>();
          ASSERT_EQ(records.size(), 1u);
          EXPECT_EQ(records[0]->playerNetwork.get(), &s);
          EXPECT_EQ(records[0]->bodyPart, part);
          EXPECT_EQ(collider->gameObject().tag(), tag);
          EXPECT_NE(collider->gameObject().layer(), 2) << "rays must see it";
        }
      }
    });
  };
  check(w.shooter, "Body");
  check(w.master, "Dost");
  EXPECT_EQ(w.Get<std::size_t>(w.shooter, [cat] { return MatchWorld::SoldierOf(cat)->limbsHitBoxes.size(); }),
            4u);

  // A ray from the shooter's side of the room meets the torso before anything of the body.
  w.Do(w.shooter, [cat] {
    const PlayerNetwork* s = MatchWorld::SoldierOf(cat);
    const engine::Vec3 torso = s->torsoHitBoxes.front()->transform().position();
    physics::Physics::SyncTransforms();
    physics::RaycastHit hit;
    ASSERT_TRUE(
        physics::Physics::Raycast(torso + s->transform().forward() * 5.f, -s->transform().forward(), hit));
    EXPECT_EQ(hit.gameObject()->name(), "Torso");
  });

  // The body's ragdoll pieces sit inside those boxes; rays pass them, so a shot meets the hit box.
  w.OnCopy(w.shooter, cat, [](PlayerNetwork& s) {
    ASSERT_FALSE(s.soldierAnimation->ragdollObjeleri.empty());
    for (const auto& piece : s.soldierAnimation->ragdollObjeleri)
      EXPECT_EQ(piece->gameObject().layer(), PlayerNetwork::kLayer) << piece->gameObject().name();
  });

  // The shooter changes sides: the roster binds again, with the same records, and cat is a team-mate.
  w.WithRc(w.shooter, [](RoomController& rc) { rc.PrepareRespawn(2, true); });
  w.Step(4);
  check(w.shooter, "Dost");
}

TEST(HitBox, TheHitDirectionComesFromTheHitPointInTheSoldiersOwnSpace) {
  DamageWorld w;
  const int cat = w.cat, bob = w.bob;
  struct Case {
    const char* what;
    float yaw;  // the soldier's, degrees
    engine::Vec3 point;
    float direction;  // element 2 afterwards; 7 is what the sender put there
  };
  const Case cases[] = {
      {"in front", 0.f, {0.f, 1.f, 0.5f}, 1.f},
      {"behind", 0.f, {0.1f, 1.f, -0.5f}, 2.f},
      {"on the centre line, level", 0.f, {0.f, 1.f, 0.f}, 2.f},
      {"left", 0.f, {-0.3f, 1.f, 0.5f}, 3.f},
      {"right", 0.f, {0.3f, 1.f, -0.5f}, 4.f},
      {"exactly 0.14 to the right", 0.f, {0.14f, 1.f, 0.5f}, 7.f},
      {"exactly 0.14 to the left", 0.f, {-0.14f, 1.f, 0.5f}, 7.f},
      {"facing +x, hit from +x", 90.f, {0.5f, 1.f, 0.f}, 1.f},
      {"facing +x, hit from +z", 90.f, {0.f, 1.f, 0.5f}, 3.f},
  };
  w.Do(w.shooter, [&] {
    PlayerNetwork* s = MatchWorld::SoldierOf(cat);
    HitBox* torso = s->torsoHitBoxes.front()->GetComponent<HitBox>();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      s->transform().SetPositionAndRotation(engine::Vec3(0.f),
                                            engine::Quat(glm::radians(engine::Vec3(0.f, c.yaw, 0.f))));
      std::vector<float> values{0.f, 0.f, 7.f};
      torso->DamageFromAI(values, c.point, bob, 0);
      EXPECT_EQ(values[2], c.direction);
    }
    std::vector<float> shortOne{0.f, 0.f};
    torso->DamageFromAI(shortOne, {0.f, 1.f, 0.5f}, bob, 0);
    EXPECT_EQ(shortOne, (std::vector<float>{0.f, 0.f})) << "a short array is left alone";
  });

  // A gun's hit carries the direction in slot 2 and the shooter's position.
  w.Do(w.master, [cat] { MatchWorld::SoldierOf(cat)->gameObject().AddComponent<DamageProbe>(); });
  engine::Vec3 shooterAt{0.f};
  w.Do(w.shooter, [&] {
    PlayerNetwork* s = MatchWorld::SoldierOf(cat);
    s->transform().SetPositionAndRotation(engine::Vec3(0.f), engine::IdentityQuat());
    const engine::Transform& me = RoomController::Static()->ourPlayer->transform();
    shooterAt = me.position();
    s->headHitBoxes.front()->GetComponent<HitBox>()->Damage({40, 0, 0, 1}, {-0.3f, 1.7f, 0.1f}, me);
  });
  w.Step(2);
  w.Do(w.master, [&] {
    const DamageProbe* probe = MatchWorld::SoldierOf(cat)->GetComponent<DamageProbe>();
    ASSERT_EQ(probe->records.size(), 1u);
    EXPECT_EQ(probe->records[0], (std::vector<std::int32_t>{40, 0, 3, 1}));
    EXPECT_EQ(probe->froms[0], shooterAt);
  });
}
