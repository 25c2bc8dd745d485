/*
 * Spins an eight-slice prize wheel on a stepped clock and checks where it stops, what it pays and
 * which pegs it reports. A press on the button, or Spin itself, draws a slice from the engine's
 * random generator; the wheel then turns for four seconds and calls the handler bound to that
 * slice's kind. Along the way the pegs passing the pointer reach Ticks as trigger enters and
 * exits. The draw has to be scripted before the spin starts, and time moves only through the
 * engine's step calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/PrizeWheel.h"

namespace {
// The spin screen's side: one handler per slice kind, by name, as a menu binds them.
class Payout : public engine::Component {
 public:
  std::vector<std::pair<std::string, int>> paid;
  void Cash(int amount) { paid.emplace_back("cash", amount); }
  void Gold(int amount) { paid.emplace_back("gold", amount); }
  // AddOnReward names its method by string, and this table ties those strings to the member
  // functions.
  ENGINE_NAMED_METHODS(Payout, engine::Component) {
    t.Add("Cash", &Payout::Cash);
    t.Add("Gold", &Payout::Gold);
  }
};

// Sits on the pointer and hears the pegs, as a tick sound does.
class Ticks : public engine::Component {
 public:
  std::vector<std::string> entered;
  int exits = 0;
  void OnTriggerEnter(physics::Collider& other) override {
    if (other.CompareTag("Spin")) entered.push_back(other.gameObject().name());
  }
  void OnTriggerExit(physics::Collider&) override { ++exits; }
};

struct WheelFixture : ::testing::Test {
  engine::Engine e;
  ui::PrizeWheel* wheel = e.CreateGameObject("Wheel")->AddComponent<ui::PrizeWheel>();
  ui::Button* button = e.CreateGameObject("SpinButton")->AddComponent<ui::Button>();
  Payout* payout = e.CreateGameObject("SpinReward")->AddComponent<Payout>();
  engine::GameObject* pointer = e.CreateGameObject("Pointer");
  Ticks* ticks = pointer->AddComponent<Ticks>();
  std::vector<int> heard;

  void SetUp() override {
    // Each entry is an amount and a kind, and its index is the number the draw yields: a draw of 3
    // pays 5 gold.
    wheel->slices = {{7, "cash"},  {1, "gold"}, {3, "cash"}, {5, "gold"},
                     {10, "cash"}, {2, "gold"}, {5, "cash"}, {1, "gold"}};
    wheel->spinDuration = 4.f;
    wheel->fullTurns = 5;
    wheel->SetSpinButton(button);
    wheel->SetPointer(pointer);
    wheel->AddOnReward("cash", payout, "Cash");
    wheel->AddOnReward("gold", payout, "Gold");
    wheel->onReward.Subscribe([this](const ui::PrizeSlice& s) { heard.push_back(s.amount); });
    e.Step(0.f);  // started
  }
};
}  // namespace

TEST_F(WheelFixture, TheButtonSpinsToTheDrawnSliceWhichPaysOnceItStops) {
  struct Case {
    int draw;
    std::pair<std::string, int> paid;
  };
  // Drawing 4 twice in a row covers a spin that ends on the slice it started from.
  const Case cases[] = {{3, {"gold", 5}}, {0, {"cash", 7}}, {4, {"cash", 10}}, {4, {"cash", 10}}};
  for (const Case& c : cases) {
    payout->paid.clear();
    e.random().ScriptIntDraws({c.draw});
    e.random().RecordDraws(true);
    ASSERT_TRUE(button->Press());
    EXPECT_TRUE(wheel->spinning());
    EXPECT_EQ(e.random().intDraws().back(), (engine::RandomGenerator::IntDraw{0, 8, c.draw}))
        << "a draw over the slices";
    EXPECT_FALSE(wheel->Spin()) << "a spinning wheel takes no second spin";
    // 39 frames of 0.1 s reach 3.9 s of the 4 s spin; the two frames after that reach 4.1 s, which
    // leaves room for float rounding.
    e.StepFrames(39, 0.1f);
    EXPECT_TRUE(wheel->spinning());
    EXPECT_TRUE(payout->paid.empty()) << "nothing is paid while it turns";
    e.StepFrames(2, 0.1f);
    EXPECT_FALSE(wheel->spinning());
    EXPECT_EQ(wheel->SliceUnderPointer(), c.draw);
    EXPECT_EQ(wheel->drawnSlice(), c.draw);
    // Eight slices span 45 degrees each and the angle falls as the index rises: slice 3 stops at
    // 360 - 135 = 225, while slice 0 reads 0 and not 360.
    EXPECT_NEAR(wheel->angle(), c.draw == 0 ? 0.f : 360.f - 45.f * static_cast<float>(c.draw), 1e-3f);
    EXPECT_EQ(payout->paid, (std::vector<std::pair<std::string, int>>{c.paid}));
    e.StepFor(1.f, 0.1f);
    EXPECT_EQ(payout->paid.size(), 1u) << "paid once";
  }
  // Unlike paid, heard is not cleared between cases, so it holds the four payouts in order,
  // whatever their kind.
  EXPECT_EQ(heard, (std::vector<int>{5, 7, 10, 10}));

  // A disabled button, or a wheel that is not live, spins nothing.
  button->setIsEnabled(false);
  EXPECT_FALSE(button->Press());
  button->setIsEnabled(true);
  wheel->gameObject().SetActive(false);
  EXPECT_FALSE(wheel->Spin());
  wheel->gameObject().SetActive(true);
  // The wheel is active again by now, so the empty list is what refuses this spin, and that
  // refusal is logged as an error.
  wheel->slices.clear();
  EXPECT_FALSE(wheel->Spin());
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "no slices"));
}

TEST_F(WheelFixture, EveryPegPassingThePointerIsOneContactWhateverTheFrameRate) {
  // From slice 0 to slice 3 with five whole turns: 5 * 8 + (8 - 3) pegs pass, peg 7 first (clockwise,
  // the peg between slices 7 and 0 comes round first).
  const int expected = 5 * 8 + 5;
  // At 1/3 s a frame the four-second spin has only 12 frames for 45 pegs, so several pass within
  // one frame and each must still be counted.
  for (float frame : {1.f / 60.f, 1.f / 3.f}) {
    ticks->entered.clear();
    ticks->exits = 0;
    e.random().ScriptIntDraws({3});
    ASSERT_TRUE(wheel->Spin());
    e.StepFor(5.f, frame);
    ASSERT_FALSE(wheel->spinning());
    EXPECT_EQ(static_cast<int>(ticks->entered.size()), expected) << "frames of " << frame << " s";
    EXPECT_EQ(ticks->exits, expected);
    ASSERT_GE(ticks->entered.size(), 3u);
    EXPECT_EQ(ticks->entered[0], "Peg 7");
    EXPECT_EQ(ticks->entered[1], "Peg 6");
    EXPECT_EQ(ticks->entered.back(), "Peg 3") << "the last peg is the one just past the drawn slice";
    // Back to slice 0 for the next round: 5 * 8 + 3 pegs.
    e.random().ScriptIntDraws({0});
    ASSERT_TRUE(wheel->Spin());
    e.StepFor(5.f, frame);
    // The list was not cleared after the first spin, so it holds 45 + 43 = 88 names. Ending on
    // slice 0 also gives the next frame rate the same start.
    EXPECT_EQ(static_cast<int>(ticks->entered.size()), expected + 43);
  }

  const std::vector<engine::GameObject*> pegs = wheel->pegs();
  ASSERT_EQ(pegs.size(), 8u);
  for (engine::GameObject* peg : pegs) {
    EXPECT_EQ(peg->tag(), "Spin");
    EXPECT_EQ(peg->transform().parent(), &wheel->transform());
    auto* collider = peg->GetComponent<physics::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->inWorld()) << "the physics world adds no contacts of its own";
  }

  // A pointer that is not active hears nothing; the wheel still turns and pays.
  const int before = wheel->contacts();
  pointer->SetActive(false);
  ticks->entered.clear();
  e.random().ScriptIntDraws({2});
  ASSERT_TRUE(wheel->Spin());
  e.StepFor(5.f, 0.1f);
  EXPECT_TRUE(ticks->entered.empty());
  // The counter runs on across spins, hence the subtraction. From slice 0 to slice 2 another 8 - 2
  // = 6 pegs pass after the whole turns, 46 in all, counted by the wheel though the pointer hears
  // none.
  EXPECT_EQ(wheel->contacts() - before, 5 * 8 + 6);
  EXPECT_EQ(payout->paid.back(), (std::pair<std::string, int>{"cash", 3}));
}
