/*
 * Checks that creation switches the blocker object off, and that the singleton's SetActive and the
 * component's setActive both act on that same object.
 */
#include <gtest/gtest.h>

#include "core/singletons/NuvioRaycastBlocker.h"
#include "platform/engine/Engine.h"

TEST(NuvioRaycastBlocker, IsOffAfterCreationAndSwitches) {
  engine::Engine e;
  NuvioRaycastBlocker* b = nullptr;
  engine::GameObject* blocker = nullptr;
  {
    engine::Engine::ConstructionScope scope(e);
    blocker = e.CreateGameObject("Blocker");
    b = e.CreateGameObject("BlockerSwitch")->AddComponent<NuvioRaycastBlocker>();
    // Set before the scope closes, so the creation step already has an object to switch off.
    b->blocker = blocker;
  }
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_FALSE(b->Active());
  NuvioRaycastBlocker::Instance()->SetActive(true);
  EXPECT_TRUE(blocker->activeSelf());
  b->setActive(false);
  EXPECT_FALSE(b->Active());
}
