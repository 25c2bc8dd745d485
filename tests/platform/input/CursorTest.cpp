#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Cursor.h"

TEST(Cursor, EachClientStartsWithAFreeVisibleCursor) {
  engine::Engine a;
  input::Cursor::setVisible(false);
  input::Cursor::setLockState(input::CursorLockMode::Locked);
  EXPECT_FALSE(input::Cursor::visible());
  {
    engine::Engine b;  // the newest engine is the current one
    EXPECT_TRUE(input::Cursor::visible());
    EXPECT_EQ(input::Cursor::lockState(), input::CursorLockMode::None);
  }
  EXPECT_FALSE(input::Cursor::visible());
  EXPECT_EQ(input::Cursor::lockState(), input::CursorLockMode::Locked);
}
