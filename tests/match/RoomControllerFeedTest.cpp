// The kill feed: colours relative to the receiver, the line limit and lifetime, the nation feed's
// names, peer texts shown as written, and a line sent while the receiver was still loading.
#include <gtest/gtest.h>

#include "platform/ui/ColorMarkup.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;
using Line = RoomController::ActionReport;

namespace {

// Copies the right-hand texts in feed order, oldest line first, so one comparison checks which
// lines are left and their order.
std::vector<std::string> Rights(const RoomController& rc) {
  std::vector<std::string> out;
  for (const Line& l : rc.actionReports) out.push_back(l.rightText);
  return out;
}

// Returns the first line with that right-hand text, or nullptr. The pointer leads into the
// controller's own feed, so read through it only while that feed is unchanged; a result carried
// out of the client's callback is good for a null test at most.
const Line* LineTo(const RoomController& rc, const std::string& right) {
  for (const Line& l : rc.actionReports) {
    if (l.rightText == right) return &l;
  }
  return nullptr;
}

// Finds a line by its icon number, which is the same on every client. The nation feed's names
// differ from one receiver to the next, so they can't serve as the key there.
const Line* LineWithIcon(const RoomController& rc, int icon) {
  for (const Line& l : rc.actionReports) {
    if (l.middleText == icon) return &l;
  }
  return nullptr;
}

}  // namespace

// Sends one kill and one join line to two clients on opposite teams and expects the same texts
// with swapped colours. Both teams are set before the lines go out, because the expected colours
// depend on the receiver's side.
TEST(RoomController, FeedColoursFollowTheReceiversTeam) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob");
  w.SetTeam(a, 1);
  w.SetTeam(b, 2);
  w.Step(2);
  w.WithRc(a, [](RoomController& rc) { rc.GhostReportKill("ann", "bob", 3, 2, 1, 2); });
  w.WithRc(b, [](RoomController& rc) { rc.JoinedTeam(2); });
  w.Step(2);
  struct Expect {
    int client;
    std::string killer, victim, joinedTeam;
  };
  const std::string& own = GameSettings::teamAColor;
  const std::string& enemy = GameSettings::teamBColor;
  // Here teamAColor stands for the receiver's own side, not for team 1. Ann, in team 1, sees
  // killer ann in the own colour and bob in the enemy one; bob, in team 2, sees the reverse. The
  // join line for team 2 is therefore enemy-coloured for ann and own-coloured for bob.
  for (const Expect& e : {Expect{a, own, enemy, enemy}, Expect{b, enemy, own, own}}) {
    SCOPED_TRACE(e.client == a ? "team 1" : "team 2");
    w.WithRc(e.client, [&](RoomController& rc) {
      const Line* kill = LineTo(rc, "bob");
      ASSERT_NE(kill, nullptr);
      EXPECT_EQ(kill->leftText, "ann");
      EXPECT_EQ(kill->middleText, 3);
      EXPECT_EQ(kill->strike, 2);
      EXPECT_EQ(kill->leftTextColor, e.killer);
      EXPECT_EQ(kill->rightTextColor, e.victim);
      const Line* joined = LineTo(rc, "bob joined");
      ASSERT_NE(joined, nullptr);
      // A join line has no killer: the left text is empty, the icon is -1 and the left colour is
      // the neutral HUD one, while the right side still follows the team that was joined.
      EXPECT_EQ(joined->leftText, "");
      EXPECT_EQ(joined->middleText, -1);
      EXPECT_EQ(joined->leftTextColor, GameSettings::HUDColor);
      EXPECT_EQ(joined->rightTextColor, e.joinedTeam);
    });
  }
}

TEST(RoomController, TheFeedKeepsThreeLinesEachForFiveSeconds) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  const auto post = [&](const std::string& right) {
    w.WithRc(a, [&](RoomController& rc) { rc.GhostReportKill("x", right, 1, 2, 1, 0); });
  };
  const auto rights = [&] { return w.Rc<std::vector<std::string>>(a, Rights); };
  // These three arrive at 0 s and "four" at 2 s, so the first group is due to expire at 5 s and
  // "four" at 7 s.
  for (const char* name : {"one", "two", "three"}) post(name);
  w.StepFor(2.f);
  post("four");
  EXPECT_EQ(rights(), (std::vector<std::string>{"two", "three", "four"})) << "the oldest goes at once";
  // Lowered by hand, so that a later redraw is owed to the expiry and not to the posting of
  // "four".
  w.Do(a, [] { GameSettings::updateActionReports = false; });
  // Now at 4.9 s, just short of the first group's end; the next step of 0.2 s goes to 5.1 s and
  // past it.
  w.StepFor(2.9f);
  EXPECT_EQ(rights().size(), 3u);
  w.StepFor(0.2f);
  EXPECT_EQ(rights(), (std::vector<std::string>{"four"})) << "5 s after their own arrival";
  // The expiry raised the feed's flag: the HUD's next pass redraws the lines and clears it.
  w.StepFor(0.15f);
  w.Do(a, [] {
    const Nuvio_Control* hud = Nuvio_Control::Static();
    // The surviving line moves up to the first row, and the second row's background is switched
    // off.
    EXPECT_EQ(hud->vurulanNuvio[0]->plainText(), "four");
    EXPECT_FALSE(hud->reportBG[1]->activeSelf());
    EXPECT_FALSE(GameSettings::updateActionReports);
  });
  // Reaches 7.25 s, beyond the 7 s at which "four" runs out.
  w.StepFor(2.f);
  EXPECT_TRUE(rights().empty());
}

// The nation feed is sent as actor numbers, and each receiver turns them into names itself, so one
// kill reads differently on different clients.
TEST(RoomController, TheNationFeedNamesPlayersByActorNumber) {
  MatchWorld w;
  const char* names[] = {"ann", "bob", "cat", "dan"};
  // Every client stores a team-mate name for actor 2, which is the text expected wherever bob is
  // not the local player.
  for (const char* n : names) w.AddClient(n, [] { SaveManager::SetString("dost2", "Mate Two"); });
  // The clients join in index order, so client c holds actor number c + 1: ann is 1 and dan is 4.
  for (int c = 0; c < 4; ++c) w.JoinAndSetUp(c);
  w.SetTeam(0, 1);
  w.Step(2);
  w.WithRc(0, [](RoomController& rc) {
    rc.RefreshPlayerList_AI();  // takes "Team" into ourTeam
    rc.ReportKill_Nation(2, 4, 2);
  });
  w.WithRc(1, [](RoomController& rc) {
    // Called directly by name so that the line can refer to actor 77, who is not in the room.
    rc.RPC("PostActivityRemote_Nation", net::RpcTarget::All, 4, 1, 77, 2, 1);
  });
  w.Step(2);
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(names[c]);
    w.WithRc(c, [&](RoomController& rc) {
      ASSERT_NE(LineWithIcon(rc, 4), nullptr);
      ASSERT_NE(LineWithIcon(rc, 1), nullptr);
      const Line& kill = *LineWithIcon(rc, 4);
      // The local player appears under the own nickname, anyone else under the stored team-mate
      // name. Ann reads "ann" for herself while the other three read entry 1 of dostIsimler; bob
      // reads "bob" where the others read "Mate Two".
      EXPECT_EQ(kill.leftText, c == 0 ? "ann" : rc.dostIsimler[1]);
      EXPECT_EQ(kill.rightText, c == 1 ? "bob" : "Mate Two");
      EXPECT_EQ(kill.middleText, 4);
      EXPECT_EQ(kill.leftTextColor, GameSettings::teamAColor) << "nation colours are absolute";
      EXPECT_EQ(kill.rightTextColor, GameSettings::teamBColor);
      const Line& other = *LineWithIcon(rc, 1);
      EXPECT_EQ(other.leftText, "dan") << "actor 4 has no team-mate name: the nickname";
      EXPECT_EQ(other.rightText, "") << "no player 77";
      EXPECT_EQ(other.leftTextColor, GameSettings::teamBColor);
      const Line& last = rc.actionReports.back();
      // The two lines come from different clients, so the test doesn't assume which is newest; the
      // copies kept in the controller must match whichever came last.
      EXPECT_EQ(rc.leftText_nation, last.leftText);
      EXPECT_EQ(rc.rightText_nation, last.rightText);
    });
  }
}

TEST(RoomController, PeerTextsInTheFeedAreCutAndShownAsWritten) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob");
  std::string longName;
  // Makes 70 characters in 140 bytes. The expected cut keeps 128 bytes, which is 64 whole
  // characters, so a limit counted in bytes or one that splits a character would show.
  for (int i = 0; i < 70; ++i) longName += "\xc5\x9f";  // "ş", two bytes each
  const std::string markup = "[FF0000FF]red[-] [-]";
  w.WithRc(b, [&](RoomController& rc) { rc.GhostReportKill(markup, longName, 1, 1, 2, 0); });
  w.Step(2);
  w.WithRc(a, [&](RoomController& rc) {
    ASSERT_FALSE(rc.actionReports.empty());
    const Line& l = rc.actionReports.back();
    // Stripping the markup yields what a player would read, so equality means that the sender's
    // brackets survive as plain text.
    EXPECT_EQ(ui::ColorMarkup::Strip(l.leftText), markup);
    // Wraps the text in a team colour. If the sender's tag or either "[-]" still worked as markup,
    // some run would come out in another colour.
    for (const ui::ColoredRun& run : ui::ColorMarkup::Parse(GameSettings::teamBColor + l.leftText + "[-]"))
      EXPECT_EQ(run.color, ui::ParseHexColor("DF2226FF")) << "the sender's markup opens and closes nothing";
    EXPECT_EQ(l.rightText, longName.substr(0, 128)) << "64 characters";
  });
}

TEST(RoomController, ACallSentWhileTheReceiverLoadsArrivesAfterItsSetUp) {
  MatchWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.JoinAndSetUp(a);
  w.Join(b);
  // Stops in the window where bob is already in the room but his incoming calls are held back, so
  // the kill is sent while he can't yet handle it.
  w.StepUntil(b, [] { return Net::InRoom() && Net::DispatchPaused(); });
  w.WithRc(a, [](RoomController& rc) { rc.GhostReportKill("ann", "early", 5, 2, 1, 0); });
  // The controller is tested for null first, since this condition is polled while bob is still
  // loading.
  w.StepUntil(b, [] { return RoomController::Static() && RoomController::Static()->doneSetup; });
  w.Step(2);
  EXPECT_NE(w.Rc<const Line*>(b, [](RoomController& rc) { return LineTo(rc, "early"); }), nullptr);
  EXPECT_FALSE(w.Logged(b, "dropped call"));
}
