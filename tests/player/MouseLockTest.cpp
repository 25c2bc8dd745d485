/*
 * Checks that a MouseLock component hides the cursor in each stepped frame, even after other code
 * has made it visible again.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Cursor.h"
#include "player/MouseLock.h"

TEST(MouseLock, HidesTheCursorEveryFrame) {
  engine::Engine e;
  e.CreateGameObject("Match")->AddComponent<MouseLock>();
  EXPECT_TRUE(input::Cursor::visible());
  e.Step(0.05f);
  EXPECT_FALSE(input::Cursor::visible());
  input::Cursor::setVisible(true);  // something shows it
  e.Step(0.05f);
  EXPECT_FALSE(input::Cursor::visible());
}
