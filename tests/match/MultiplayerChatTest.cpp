// The room chat across two whole clients on the in-process room server, read on the HUD's chat lines:
// who spoke as the server stamped it, blank and team lines, texts cleaned of tags, cut and escaped, the
// line limit and the lines' expiry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MultiplayerChat.h"
#include "tests/match/HudWorld.h"

using namespace hudtest;

namespace {

class ChatWorld {
 public:
  ChatWorld() {
    ann = w.Joined("ann");
    bob = w.Joined("bob");
    w.Spawn(ann, 1);
    w.Spawn(bob, 2);
  }
  // `client` sends through its chat as `name` of `team` claims.
  void Send(int client, const std::string& text, const std::string& name = "", int team = 0,
            bool teamChat = false) {
    w.WithRc(client, [&](RoomController& rc) {
      MultiplayerChat* chat = rc.GetComponent<MultiplayerChat>();
      ASSERT_NE(chat, nullptr);
      chat->SendChat(name.empty() ? Net::LocalPlayer().nickname() : name, text, team, teamChat);
    });
    w.StepFor(0.2f);
  }
  // The HUD's chat lines of `client` that show something, newest first.
  std::vector<std::string> Lines(int client) {
    return FromHud<std::vector<std::string>>(w, client, [](Nuvio_Control& hud) {
      std::vector<std::string> lines;
      for (const auto& label : hud.chatMessages) {
        if (label && !label->plainText().empty()) lines.push_back(label->plainText());
      }
      return lines;
    });
  }
  std::vector<MultiplayerChat::Message> Messages(int client) {
    return w.Rc<std::vector<MultiplayerChat::Message>>(
        client, [](RoomController& rc) { return rc.GetComponent<MultiplayerChat>()->messages; });
  }

  MatchWorld w;
  int ann = 0, bob = 0;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(MultiplayerChat, ALineShowsTheStampedSenderAndItsTeamNeverTheClaimedOnes) {
  ChatWorld c;
  c.Send(c.ann, "hello", "bob", 2);
  EXPECT_EQ(c.Lines(c.bob), Lines{"ann: hello"});
  EXPECT_EQ(c.Lines(c.ann), Lines{"ann: hello"}) << "the sender's own copy too";
  ASSERT_EQ(c.Messages(c.bob).size(), 1u);
  EXPECT_EQ(c.Messages(c.bob)[0].senderTeamID, 1) << "ann's own \"Team\"";

  // A team line reaches the sender's team only, whatever team the call claims.
  c.Send(c.ann, "team only", "", 2, true);
  EXPECT_EQ(c.Lines(c.bob), Lines{"ann: hello"});
  EXPECT_EQ(c.Lines(c.ann), (Lines{"ann: team only", "ann: hello"}));
  EXPECT_EQ(c.Messages(c.ann)[0].isTeamChat, "[T]");

  for (const char* blank : {"", " ", "     "}) c.Send(c.bob, blank);
  EXPECT_EQ(c.Lines(c.ann).size(), 2u) << "blank lines are not sent";
}

TEST(MultiplayerChat, TextsLoseTheirTagsAreCutAndShowMarkupLiterally) {
  struct Case {
    const char* what;
    std::string sent, shown;
  };
  const std::string longText(300, 'x');
  const Case cases[] = {
      {"tags", "<b>big</b> <color=red>news", "big news"},
      {"a tag across a line break stays", "a <b\nc> d", "a <b\nc> d"},
      {"colour markup", "[ff0000]red[-] text", "[ff0000]red[-] text"},
      {"a long text", longText, std::string(128, 'x')},
      {"a long run of tags", std::string(20000, '<') + "ok", ""},
  };
  ChatWorld c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.Send(c.ann, k.sent);
    const auto lines = c.Lines(c.bob);
    ASSERT_FALSE(lines.empty());
    if (k.shown.empty()) {
      EXPECT_LE(lines[0].size(), std::string("ann: ").size() + 128);
    } else {
      EXPECT_EQ(lines[0], "ann: " + k.shown);
    }
  }
}

TEST(MultiplayerChat, KeepsTheNewestLinesUpToTheLimitAndEachExpiresAfter25Seconds) {
  ChatWorld c;
  const int limit = c.w.Get<int>(c.bob, [] { return GameSettings::chatMessagesLimit; });
  for (int i = 0; i < limit + 2; ++i) c.Send(c.ann, "line " + std::to_string(i));
  const auto messages = c.Messages(c.bob);
  ASSERT_EQ(messages.size(), static_cast<std::size_t>(limit));
  EXPECT_EQ(messages.front().text, "line " + std::to_string(limit + 1));
  EXPECT_EQ(messages.back().text, "line 2");
  EXPECT_EQ(c.Lines(c.bob).front(), "ann: line " + std::to_string(limit + 1));

  c.w.StepFor(26.f);
  for (const auto& m : c.Messages(c.bob)) EXPECT_EQ(m.timer, -1.f);
  EXPECT_TRUE(c.Lines(c.bob).empty()) << "expired lines show nothing";
  EXPECT_EQ(c.Messages(c.bob).size(), static_cast<std::size_t>(limit)) << "and still count toward the limit";
  c.Send(c.ann, "fresh");
  EXPECT_EQ(c.Lines(c.bob), Lines{"ann: fresh"});
}
