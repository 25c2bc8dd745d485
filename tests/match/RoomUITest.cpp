// The match's touch input on a whole client in an offline "Ice Town" match (screen 1920 x 1080, the
// stick area 300 pixels square at (5, 5)): the hidden layer, the stick, the look area, the centre tap,
// second fingers, releases and the crosshair bars.
#include <gtest/gtest.h>

#include "match/RoomUI.h"
#include "match/SpawnManager.h"
#include "platform/input/Touchscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerNetwork.h"
#include "scenes/MapSceneBuilder.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;
using engine::Vec2;

namespace {

// Gives each test a fresh world with one client already set up in an offline match. Tests put
// touches in through Frame and read the outcome either from GameSettings, as the rest of the game
// does, or from the RoomUI component through Ui.
class RoomUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = w.AddClient("ann");
    w.JoinAndSetUp(client, {.offline = true});
    w.Step();
  }
  // These settings are static and outlast the world, so they are put back to keep one test's
  // stick, look or aim from leaking into the next.
  void TearDown() override {
    GameSettings::moveDirection = GameSettings::lookDirection = Vec2(0.f);
    GameSettings::refillingAmmo = true;
    GameSettings::currentFOV = GameSettings::defaultFOV;
  }
  // Runs `fn` on the client, then steps one frame (the frame that takes the touches in).
  void Frame(const std::function<void(input::Touchscreen&)>& fn = {}) {
    if (fn) w.Do(client, [&] { fn(input::Touchscreen::Current()); });
    w.Step();
  }
  Vec2 Move() {
    return w.Get<Vec2>(client, [] { return GameSettings::moveDirection; });
  }
  Vec2 Look() {
    return w.Get<Vec2>(client, [] { return GameSettings::lookDirection; });
  }
  // The result type cannot be deduced from a lambda through std::function, so callers have to name
  // it, as in Ui<bool>.
  template <class T>
  T Ui(const std::function<T(RoomUI&)>& fn) {
    return w.Rc<T>(client, [&](RoomController& rc) { return fn(*rc.GetComponent<RoomUI>()); });
  }
  // The knob's anchor and pivot are both at zero and the canvas scale is 1, so this is the knob's
  // lower left corner in screen pixels, (5, 5) at rest.
  Vec2 Knob() {
    return Ui<Vec2>([](RoomUI& ui) {
      return ui.moveTouch.mainButton->GetComponent<ui::RectTransform>()->anchoredPosition;
    });
  }

  MatchWorld w;
  int client = 0;
};

// Compares each axis with a small tolerance, because the expected directions are quotients such as
// 19 / 75 that need not match bit for bit.
void ExpectVec(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST_F(RoomUITest, TheHiddenLayerIsSetUpFromTheMapsCanvas) {
  w.WithRc(client, [](RoomController& rc) {
    RoomUI& ui = *rc.GetComponent<RoomUI>();
    engine::GameObject* canvas = SpawnManager::Static()->canvas.get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->activeSelf()) << "hidden once set up";
    ui::Canvas* c = ui.mainCanvas.get();
    ASSERT_EQ(c, canvas->GetComponent<ui::Canvas>());
    EXPECT_TRUE(c->overlay);
    EXPECT_TRUE(c->pixelPerfect);
    // At scale 1 a canvas unit is a screen pixel. The other tests rely on this when they compare
    // knob and bar positions with touch coordinates.
    EXPECT_FLOAT_EQ(c->scaleFactor(), 1.f);
    EXPECT_FLOAT_EQ(c->referencePixelsPerUnit(), 100.f);

    // With a side of 300 the area runs from 5 to 305 on both axes, which is why touches at (50,
    // 50) or (100, 200) start the stick in the tests below.
    const TouchMovements::Rect area = ui.moveTouch.defaultArea;
    EXPECT_FLOAT_EQ(area.x, 5.f);
    EXPECT_FLOAT_EQ(area.y, 5.f);
    EXPECT_FLOAT_EQ(area.width, MapSceneBuilder::kStickKnobPixels);
    EXPECT_FLOAT_EQ(area.height, MapSceneBuilder::kStickKnobPixels);
    auto* knob = ui.moveTouch.mainButton->GetComponent<ui::RectTransform>();
    EXPECT_EQ(knob->anchorMin, Vec2(0.f));
    EXPECT_EQ(knob->pivot, Vec2(0.f));
    EXPECT_EQ(ui.moveTouch.mainButton->texture(), ui.navigationButton);
    EXPECT_TRUE(ui.moveTouch.backgroundCircle);

    // The bars come in the order up, down, left, right. Each is a 1 by 7 strip with its pivot in
    // the middle of its lower end, so turning it about z makes it point away from the centre: 90
    // degrees turns up into left.
    const float turns[] = {0.f, 180.f, 90.f, 270.f};
    for (int j = 0; j < 4; ++j) {
      ui::Image* bar = ui.crosshairSet[static_cast<std::size_t>(j)].get();
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->transform().parent(), &ui.crosshairRoot->transform());
      EXPECT_NEAR(bar->transform().localEulerAngles().z, turns[j], 1e-3f);
      auto* rect = bar->GetComponent<ui::RectTransform>();
      EXPECT_EQ(rect->sizeDelta, Vec2(1.f, 7.f));
      EXPECT_EQ(rect->pivot, Vec2(0.5f, 0.f));
      EXPECT_EQ(bar->texture(), ui.whiteTexture);
      ui::Image* edge = ui.hitDetectorSet[static_cast<std::size_t>(j)].get();
      ASSERT_NE(edge, nullptr);
      // The hit marks exist from the start but are fully transparent.
      EXPECT_EQ(edge->alpha(), 0.f);
      EXPECT_EQ(edge->texture(), ui.hitDetectorTexture);
    }
    for (engine::Transform* child : canvas->transform().children()) EXPECT_EQ(child->gameObject().layer(), 5);
    // The bars hang below crosshairRoot, so the loop over the canvas's direct children does not
    // reach them.
    EXPECT_EQ(ui.crosshairSet[0]->gameObject().layer(), 5);
    // Set-up logs a line beginning with "RoomUI" when an object is missing, as the last test
    // shows, so a log without the name means that it found everything.
    EXPECT_FALSE(engine::Engine::Current().log().Contains("RoomUI"));
  });
}

TEST_F(RoomUITest, TheStickHasADeadZoneAndARangeOnEachAxis) {
  struct Case {
    Vec2 moved;
    Vec2 direction;
  };
  // Up to 18 pixels an axis gives 0; beyond that it gives pixels / 75, limited to 1 either way.
  // The value is not rescaled after the dead zone, so 19 pixels jump to about 0.25. The axes are
  // judged separately: for (100, 10), x is cut to 1 while y stays 0.
  for (const Case& c : {Case{{18.f, 0.f}, {0.f, 0.f}}, Case{{19.f, 0.f}, {19.f / 75.f, 0.f}},
                        Case{{75.f, 0.f}, {1.f, 0.f}}, Case{{100.f, 10.f}, {1.f, 0.f}},
                        Case{{-40.f, 50.f}, {-40.f / 75.f, 50.f / 75.f}}, Case{{0.f, -180.f}, {0.f, -1.f}}}) {
    SCOPED_TRACE(testing::Message() << c.moved.x << ", " << c.moved.y);
    Frame([](input::Touchscreen& t) { t.Down(1, {100.f, 200.f}); });
    // The finger lands away from the middle of the area and still gives zero, because movement is
    // measured from where the touch began.
    ExpectVec(Move(), {0.f, 0.f});
    Frame([&](input::Touchscreen& t) { t.Move(1, Vec2(100.f, 200.f) + c.moved); });
    ExpectVec(Move(), c.direction);
    // For the move (100, 10) the knob goes to (105, 15), although the direction has already been
    // cut to 1.
    ExpectVec(Knob(), Vec2(5.f, 5.f) + c.moved);  // the knob follows the finger without limit
    Frame();                                      // held still: the same direction
    ExpectVec(Move(), c.direction);
    Frame([](input::Touchscreen& t) { t.Up(1); });
    ExpectVec(Move(), {0.f, 0.f});
    ExpectVec(Knob(), {5.f, 5.f});
    EXPECT_FALSE(Ui<bool>([](RoomUI& ui) { return ui.moveTouch.isActive; }));
    // An id of -1 marks the role as free. The next case presses with finger 1 again, so an
    // incomplete release would spoil it.
    EXPECT_EQ(Ui<int>([](RoomUI& ui) { return ui.moveTouch.touchID; }), -1);
  }
}

TEST_F(RoomUITest, TheLookAreaGivesThisFramesMovementScaledAndClamped) {
  Frame([](input::Touchscreen& t) { t.Down(4, {1500.f, 500.f}); });
  ExpectVec(Look(), {0.f, 0.f});
  struct Case {
    Vec2 moved;
    Vec2 look;
  };
  Vec2 at(1500.f, 500.f);
  // The scale is 2 / 11 per pixel: 11 pixels give 2, and (-22, 11) gives (-4, 2). Each axis is
  // limited to 5.5, so 40 pixels, which would be about 7.3, and 100 pixels both end at the limit.
  for (const Case& c : {Case{{11.f, 0.f}, {2.f, 0.f}}, Case{{40.f, 0.f}, {5.5f, 0.f}},
                        Case{{-22.f, 11.f}, {-4.f, 2.f}}, Case{{0.f, -100.f}, {0.f, -5.5f}}}) {
    SCOPED_TRACE(testing::Message() << c.moved.x << ", " << c.moved.y);
    // The position adds up over the cases, because the look depends on the distance from the
    // previous frame and not from where the finger landed.
    at += c.moved;
    Frame([&](input::Touchscreen& t) { t.Move(4, at); });
    ExpectVec(Look(), c.look);
    // Unlike the stick, which keeps its direction while held, the look has to fall back to zero in
    // a frame without movement.
    Frame();
    ExpectVec(Look(), {0.f, 0.f});  // held still
  }
  // A cancelled touch must free the role just as a lifted one does.
  Frame([](input::Touchscreen& t) { t.Cancel(4); });
  EXPECT_FALSE(Ui<bool>([](RoomUI& ui) { return ui.fpsLookTouch.isActive; }));
  ExpectVec(Look(), {0.f, 0.f});
}

TEST_F(RoomUITest, OnlyATouchRightOfTheScreensMiddleStartsTheLook) {
  // 960 is exactly half of the 1920 pixel width and does not count as right of the middle; one
  // pixel further does. The first finger stays down, so it must not block the second.
  Frame([](input::Touchscreen& t) { t.Down(1, {960.f, 700.f}); });
  EXPECT_FALSE(Ui<bool>([](RoomUI& ui) { return ui.fpsLookTouch.isActive; }));
  Frame([](input::Touchscreen& t) { t.Down(2, {961.f, 700.f}); });
  EXPECT_TRUE(Ui<bool>([](RoomUI& ui) { return ui.fpsLookTouch.isActive; }));
  EXPECT_EQ(Ui<int>([](RoomUI& ui) { return ui.fpsLookTouch.touchID; }), 2);
}

TEST_F(RoomUITest, ACentreTapAllowsRefillsOnlyInTheBandWithNoWindowOpen) {
  struct Case {
    Vec2 at;
    bool scoreboard;
    bool refills;
  };
  int finger = 10;
  // The band lies strictly between x = 860 and x = 1060, 100 pixels either side of the middle, and
  // strictly above y = 140. The pairs sit on both sides of each edge, and the last case repeats a
  // good position with the scoreboard open.
  for (const Case& c : {Case{{900.f, 141.f}, false, true}, Case{{900.f, 140.f}, false, false},
                        Case{{860.f, 500.f}, false, false}, Case{{861.f, 500.f}, false, true},
                        Case{{1059.f, 1000.f}, false, true}, Case{{1060.f, 500.f}, false, false},
                        Case{{900.f, 500.f}, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << (c.scoreboard ? " scoreboard" : ""));
    w.WithRc(client, [&](RoomController& rc) { rc.showScoreBoard = c.scoreboard; });
    // Cleared before each tap, so a true afterwards must come from this tap and not from the
    // previous case.
    w.Do(client, [] { GameSettings::refillingAmmo = false; });
    Frame([&](input::Touchscreen& t) { t.Down(finger, c.at); });
    EXPECT_EQ(w.Get<bool>(client, [] { return GameSettings::refillingAmmo; }), c.refills);
    Frame([&](input::Touchscreen& t) { t.Up(finger); });
    // A new id for each case makes every press a new touch.
    ++finger;
  }
  // A tap in the band right of the middle is a look touch as well: no test against buttons is made.
  w.WithRc(client, [](RoomController& rc) { rc.showScoreBoard = false; });
  Frame([](input::Touchscreen& t) { t.Down(30, {1000.f, 500.f}); });
  EXPECT_TRUE(Ui<bool>([](RoomUI& ui) { return ui.fpsLookTouch.isActive; }));
}

TEST_F(RoomUITest, ASecondFingerNeverTakesAnOwnedRoleAndOnlyANewTouchTakesAFreedOne) {
  Frame([](input::Touchscreen& t) {
    t.Down(1, {1500.f, 500.f});  // look
    t.Down(2, {50.f, 50.f});     // stick
  });
  Frame([](input::Touchscreen& t) {
    t.Down(3, {1600.f, 600.f});  // right half again
    t.Down(4, {60.f, 60.f});     // stick area again
  });
  EXPECT_EQ(Ui<int>([](RoomUI& ui) { return ui.fpsLookTouch.touchID; }), 1);
  EXPECT_EQ(Ui<int>([](RoomUI& ui) { return ui.moveTouch.touchID; }), 2);
  // Both spare fingers move far enough to show up if they had taken a role: 50 pixels would give
  // the look limit of 5.5, and 100 pixels a full stick.
  Frame([](input::Touchscreen& t) {
    t.Move(3, {1650.f, 600.f});
    t.Move(4, {160.f, 60.f});
  });
  ExpectVec(Look(), {0.f, 0.f});
  ExpectVec(Move(), {0.f, 0.f});

  Frame([](input::Touchscreen& t) { t.Up(1); });
  // Finger 3 is still down on the right half when the role becomes free. A role is handed out when
  // a touch begins, so moving an older finger must not claim it.
  Frame([](input::Touchscreen& t) { t.Move(3, {1700.f, 600.f}); });
  EXPECT_FALSE(Ui<bool>([](RoomUI& ui) { return ui.fpsLookTouch.isActive; })) << "finger 3 began before";
  ExpectVec(Look(), {0.f, 0.f});
  Frame([](input::Touchscreen& t) { t.Down(5, {1200.f, 300.f}); });
  EXPECT_EQ(Ui<int>([](RoomUI& ui) { return ui.fpsLookTouch.touchID; }), 5);
  // 11 pixels give 2 again, which shows that the new owner is measured from its own position and
  // not from one left by finger 1.
  Frame([](input::Touchscreen& t) { t.Move(5, {1211.f, 300.f}); });
  ExpectVec(Look(), {2.f, 0.f});
}

TEST_F(RoomUITest, TheCrosshairBarsShowWhileTheOwnSoldierLivesAndTheViewIsNotAimed) {
  const auto active = [&] { return Ui<bool>([](RoomUI& ui) { return ui.crosshairRoot->activeSelf(); }); };
  Frame();
  EXPECT_FALSE(active()) << "no soldier yet";
  w.Do(client, [] {
    engine::GameObject* go = engine::Engine::Current().CreateGameObject("Own Soldier");
    PlayerNetwork* pn = go->AddComponent<PlayerNetwork>();
    // The component is switched off because the crosshair needs no running soldier, just one that
    // ourPlayer points to and whose playerKilled can be set.
    pn->setEnabled(false);
    RoomController::Static()->ourPlayer = pn;
  });
  Frame();
  ASSERT_TRUE(active());
  // Read from the controller instead of written as a constant, since the gap between the bars and
  // the centre is the controller's current distance.
  const float d = w.Rc<float>(client, [](RoomController& rc) { return rc.distance; });
  const Vec2 expected[] = {{0.f, d}, {0.f, -d}, {-d, 0.f}, {d, 0.f}};  // from the centre (960, 540)
  for (int j = 0; j < 4; ++j) {
    ExpectVec(Ui<Vec2>([j](RoomUI& ui) {
                return ui.crosshairSet[static_cast<std::size_t>(j)]
                    ->GetComponent<ui::RectTransform>()
                    ->anchoredPosition;
              }),
              expected[j]);
  }

  // A field of view other than the default is what counts as aiming.
  w.Do(client, [] { GameSettings::currentFOV = 30.f; });
  Frame();
  EXPECT_FALSE(active()) << "aiming";
  w.Do(client, [] { GameSettings::currentFOV = GameSettings::defaultFOV; });
  Frame();
  EXPECT_TRUE(active());
  // The soldier stays assigned, so here the bars must disappear because of playerKilled and not
  // because ourPlayer is empty.
  w.WithRc(client, [](RoomController& rc) { rc.ourPlayer->playerKilled = true; });
  Frame();
  EXPECT_FALSE(active()) << "dead";
  // The soldier is alive again, so a normal update would bring the bars back. That they stay
  // hidden shows the update is skipped while the room is being left.
  w.WithRc(client, [](RoomController& rc) {
    rc.ourPlayer->playerKilled = false;
    rc.leavingRoom = true;
  });
  Frame();
  EXPECT_FALSE(active()) << "left as it was while leaving";
}

TEST_F(RoomUITest, AMissingCanvasObjectStopsTheSetUpThereAndAComponentWithoutControllerDoesNothing) {
  w.Do(client, [] {
    engine::GameObject* canvas = SpawnManager::Static()->canvas.get();
    // The client's own RoomUI has already been set up, so the object is removed, the old component
    // is switched off, and a second one added after the next frame runs its set-up against the
    // incomplete canvas.
    engine::Engine::Current().Destroy(&canvas->transform().Find("Moviment Button")->gameObject());
    RoomController::Static()->GetComponent<RoomUI>()->setEnabled(false);
  });
  w.Step();
  w.WithRc(client, [](RoomController& rc) { rc.gameObject().AddComponent<RoomUI>(); });
  Frame();
  EXPECT_TRUE(w.Logged(client, "RoomUI: the map's canvas has no \"Canvas/Moviment Button\""));
  Frame([](input::Touchscreen& t) {
    t.Down(1, {50.f, 50.f});
    t.Down(2, {1500.f, 500.f});
  });
  Frame([](input::Touchscreen& t) {
    // With a complete canvas, finger 1's 100 pixels would give a full stick, while finger 2's 11
    // pixels give the usual look of 2.
    t.Move(1, {150.f, 50.f});
    t.Move(2, {1511.f, 500.f});
  });
  ExpectVec(Move(), {0.f, 0.f});  // no stick without its knob
  ExpectVec(Look(), {2.f, 0.f});  // the look works with what was set up

  // Without a match controller on its object, nothing.
  w.Do(client, [] {
    for (RoomUI* ui : engine::Engine::Current().FindObjectsOfType<RoomUI>()) ui->setEnabled(false);
    engine::Engine::Current().CreateGameObject("Stray")->AddComponent<RoomUI>();
    // A marker value. A working RoomUI would overwrite it in the next frame, with 2 for finger 2's
    // further 11 pixels or with 0 for no movement, so finding 0.25 untouched proves that nothing
    // was written.
    GameSettings::lookDirection = Vec2(0.25f, 0.25f);
  });
  Frame([](input::Touchscreen& t) { t.Move(2, {1522.f, 500.f}); });
  ExpectVec(Look(), {0.25f, 0.25f});
}
