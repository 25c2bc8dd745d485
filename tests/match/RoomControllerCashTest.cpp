// The local player's in-match cash: kill pay by body part, the ammunition refill and weapon purchases,
// its life across rounds and its end with the scene.
#include <gtest/gtest.h>

#include <climits>

#include "platform/audio/AudioRecorder.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;

TEST(RoomControllerCash, KillsPayByBodyPartAndPurchasesTakeTheirPriceWithTheirSound) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  w.WithRc(a, [](RoomController& rc) {
    EXPECT_EQ(rc.GetCash(), 0) << "nothing at set-up";
    rc.buySound = audio::MakeClip("buy");
    rc.cashRegisterSound = audio::MakeClip("register");
    struct Kill {
      int bodyPart, pay;
    };
    // Only -1 and 0 have their own pay. Values below -1 earn nothing and those above 0 earn the
    // flat 100. The loop checks the difference, so the growing total does not matter.
    const Kill kills[] = {{-35, 0}, {-2, 0}, {-1, 500}, {0, 150}, {1, 100}, {2, 100}, {50, 100}};
    for (const Kill& k : kills) {
      SCOPED_TRACE(k.bodyPart);
      const int before = rc.GetCash();
      rc.AddKillCash(k.bodyPart);
      EXPECT_EQ(rc.GetCash() - before, k.pay);
    }

    const audio::AudioRecorder& played = audio::AudioRecorder::Current();
    struct Purchase {
      const char* what;
      int cash, type;
      int cashAfter;
      int buys, registers;  // sounds played
    };
    // The first two rows sit on either side of the refill's price of 100: 99 buys nothing and
    // stays whole, 100 goes down to exactly 0. A refused purchase must be silent as well as free.
    const Purchase purchases[] = {
        {"a refill with 99", 99, RoomController::kAmmoRefillType, 99, 0, 0},
        {"a refill with 100", 100, RoomController::kAmmoRefillType, 0, 1, 0},
        {"a primary while the buy menu prices nothing", 500, 1, 500, 0, 0},
        {"a slot the buy menu does not know", 500, 7, 500, 0, 0},
    };
    for (const Purchase& p : purchases) {
      SCOPED_TRACE(p.what);
      // The recorder's counts keep growing from row to row, so each row compares against its own
      // starting counts.
      const int buys = played.CountClip("buy"), registers = played.CountClip("register");
      rc.totalCash = p.cash;
      rc.SubstractCash(p.type);
      EXPECT_EQ(rc.GetCash(), p.cashAfter);
      EXPECT_EQ(played.CountClip("buy") - buys, p.buys);
      EXPECT_EQ(played.CountClip("register") - registers, p.registers);
    }
    // Only 10 are left below the limit and the kill pays 500. A plain int addition would overflow,
    // which is undefined in C++, so the sum has to be capped.
    rc.totalCash = INT_MAX - 10;
    rc.AddKillCash(-1);
    EXPECT_EQ(rc.GetCash(), INT_MAX) << "it stops at the largest int";
    rc.totalCash = 300;
  });

  // Through a round end and a new round the cash stays; a new match scene starts again from 0.
  w.WithRc(a, [](RoomController& rc) { rc.ResetGameStatus(3, net::Player()); });
  // The steps let each status change take effect before the next one or the cash check. The 300
  // set above is what must survive both.
  w.Step(3);
  w.WithRc(a, [](RoomController& rc) { rc.ResetGameStatus(0, net::Player()); });
  w.Step(3);
  EXPECT_EQ(w.Rc<int>(a, [](RoomController& rc) { return rc.GetCash(); }), 300);
  // Leaving and then setting up again gives the client a new match scene, and with it a fresh
  // controller whose cash is 0.
  w.Do(a, [] { Net::LeaveRoom(); });
  w.StepFor(1.5f);
  w.JoinAndSetUp(a, {.offline = true});
  EXPECT_EQ(w.Rc<int>(a, [](RoomController& rc) { return rc.GetCash(); }), 0);
}

TEST(RoomControllerCash, TheRoundsWinningPlayerGets500CashAQuarterSecondAndMoreAfterTheStatusChange) {
  MatchWorld w;
  const int a = w.Joined("ann");
  const int b = w.Joined("bob");
  const int bobActor = w.Actor(b);
  auto cash = [&](int client) { return w.Rc<int>(client, [](RoomController& rc) { return rc.GetCash(); }); };
  // The call is made on ann's client but names bob, so the prize has to reach bob's own controller
  // through the network.
  w.WithRc(a, [&](RoomController& rc) { rc.ResetGameStatus(3, Net::FindPlayer(bobActor)); });
  // The two waits bracket the delay: after 0.25 s nothing may be paid yet, after 0.55 s in total
  // the 500 must be there.
  w.StepFor(0.25f);
  EXPECT_EQ(cash(b), 0) << "not before 0.35 s";
  w.StepFor(0.3f);
  EXPECT_EQ(cash(b), 500);
  EXPECT_EQ(cash(a), 0) << "only the winner's client pays itself";
  // The clock's own results name nobody: no prize.
  w.WithRc(a, [](RoomController& rc) { rc.ResetGameStatus(0, net::Player()); });
  // One second is well past the prize delay, so a payment made by mistake would show by now.
  w.StepFor(1.f);
  EXPECT_EQ(cash(b), 500);
  EXPECT_EQ(cash(a), 0);
}
