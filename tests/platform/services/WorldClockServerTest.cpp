// The embedded world clock: its texts for a moment, and what it answers over loopback (its own clock
// set, frozen, wound or running; refused, failing, malformed and late answers).
#include "platform/services/WorldClockServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/platform/services/HttpTestClient.h"

using services::LocalDateTime;
using services::ScriptedAnswer;
using services::WorldClockServer;
using namespace std::chrono;

namespace {

// The calendar fields are the local wall time and the offset is given apart from them. At(1970, 1,
// 1, 3, 0, 1, 180) is therefore the instant 00:00:01 UTC.
LocalDateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s, int offsetMinutes) {
  const auto local = local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
  return LocalDateTime::FromLocal(floor<LocalDateTime::Ticks>(local), minutes{offsetMinutes});
}

struct WorldClockServerTest : ::testing::Test {
  servicestest::HttpTestClient c;
  WorldClockServer server;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
  }
};

}  // namespace

TEST(WorldClockServer, TellsAMomentInTheFormatsOfBothPaths) {
  // currentDateTime stops at the minute, while the text path adds the seconds. utcOffset has a
  // sign only when negative, so 180 minutes give "03:00:00" and -330 give "-05:30:00". The ordinal
  // date has three digits: 1 May 2024 is 31+29+31+30+1 = 122, and 29 February is 060.
  const struct {
    LocalDateTime at;
    const char* current;  // "currentDateTime"
    const char* text;     // the text path
    const char* offset;   // "utcOffset"
    const char* day;
    const char* ordinal;
  } cases[] = {
      {At(2024, 5, 1, 12, 34, 56, 180), "2024-05-01T12:34+03:00", "2024-05-01T12:34:56+03:00", "03:00:00",
       "Wednesday", "2024-122"},
      {At(2023, 12, 31, 23, 59, 59, -330), "2023-12-31T23:59-05:30", "2023-12-31T23:59:59-05:30", "-05:30:00",
       "Sunday", "2023-365"},
      {At(2024, 2, 29, 0, 0, 0, 0), "2024-02-29T00:00+00:00", "2024-02-29T00:00:00+00:00", "00:00:00",
       "Thursday", "2024-060"},
      {At(2024, 12, 31, 1, 2, 3, 840), "2024-12-31T01:02+14:00", "2024-12-31T01:02:03+14:00", "14:00:00",
       "Tuesday", "2024-366"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.current);
    EXPECT_EQ(WorldClockServer::CurrentDateTimeText(k.at), k.current);
    EXPECT_EQ(WorldClockServer::TimeText(k.at), k.text);
    // parse throws on malformed JSON and at throws on a missing key. GoogleTest reports either as
    // a failure of this test.
    const auto j = nlohmann::json::parse(WorldClockServer::JsonAnswer(k.at));
    EXPECT_EQ(j.at("currentDateTime"), k.current);
    EXPECT_EQ(j.at("utcOffset"), k.offset);
    EXPECT_EQ(j.at("dayOfTheWeek"), k.day);
    EXPECT_EQ(j.at("ordinalDate"), k.ordinal);
    EXPECT_EQ(j.at("isDayLightSavingsTime"), false);
    for (const char* text : {"timeZoneName", "serviceResponse"}) EXPECT_TRUE(j.at(text).is_string()) << text;
  }
  // 100 ns steps since 1601-01-01 UTC: the instant, whatever the offset.
  const auto fileTime = [](const LocalDateTime& t) {
    return nlohmann::json::parse(WorldClockServer::JsonAnswer(t)).at("currentFileTime").get<long long>();
  };
  // The epochs lie 11644473600 seconds apart, and each second holds ten million steps.
  EXPECT_EQ(fileTime(At(1970, 1, 1, 0, 0, 0, 0)), 116444736000000000LL);
  // 03:00:01 at +03:00 is one second after the epoch in UTC, hence exactly 10000000 steps more
  // than the line above.
  EXPECT_EQ(fileTime(At(1970, 1, 1, 3, 0, 1, 180)), 116444736010000000LL);
}

TEST_F(WorldClockServerTest, AnswersItsOwnClockSetFrozenWoundOrRunning) {
  // The clock is frozen so that two requests made at different moments read the same second and
  // can be compared with exact texts.
  server.SetClock(At(2024, 5, 1, 12, 34, 56, 180), /*advances=*/false);
  const services::HttpResponse json = c.Get(server.jsonUrl());
  ASSERT_TRUE(json.ok()) << json.error;
  EXPECT_EQ(nlohmann::json::parse(json.body).at("currentDateTime"), "2024-05-01T12:34+03:00");
  EXPECT_EQ(c.Get(server.textUrl()).body, "2024-05-01T12:34:56+03:00");

  // Winding shifts the set time and leaves it frozen: 25 hours before 12:34:56 on 1 May is
  // 11:34:56 on 30 April, which crosses both a day and a month.
  server.WindClock(duration_cast<LocalDateTime::Ticks>(hours{-25}));
  EXPECT_EQ(c.Get(server.textUrl()).body, "2024-04-30T11:34:56+03:00");

  // Without the second argument the clock advances from the given moment, so after the sleep it
  // must read later than it was set.
  server.SetClock(At(2024, 5, 1, 8, 0, 0, 0));
  std::this_thread::sleep_for(milliseconds(20));
  EXPECT_GT(server.now().instant(), At(2024, 5, 1, 8, 0, 0, 0).instant()) << "a set clock runs on";

  server.UseMachineClock();
  const auto machine = LocalDateTime::MachineNow();
  // The two clocks are read one after the other, so they can't be expected to match exactly. Five
  // seconds leave room for a slow machine.
  EXPECT_LT(abs(server.now().instant() - machine.instant()), seconds(5));
  EXPECT_EQ(server.now().offset(), machine.offset());

  EXPECT_EQ(c.Get(server.origin() + "/elsewhere").status, 404);
  // The path is known but the method is not accepted, which gives 405 where an unknown path gives
  // 404.
  const services::HttpResponse post = c.PostForm(server.jsonUrl(), {{"a", "b"}});
  EXPECT_EQ(post.status, 405);
}

TEST_F(WorldClockServerTest, RefusesFailsAnswersMalformedOrLateAsTold) {
  server.SetClock(At(2024, 5, 1, 12, 0, 0, 0), false);
  // Scripts are kept per path, so the text requests do not use up the answer meant for the JSON
  // path.
  server.Script(WorldClockServer::kJsonPath, ScriptedAnswer::Status(503, "Service Unavailable"), 1);
  server.Script(WorldClockServer::kTextPath, ScriptedAnswer::Body("yesterday-ish"), 1);
  const services::HttpResponse failed = c.Get(server.jsonUrl());
  // answered() means that a response arrived, whatever its status, while ok() also rejects a 503.
  EXPECT_TRUE(failed.answered());
  EXPECT_EQ(failed.status, 503);
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(c.Get(server.textUrl()).body, "yesterday-ish");
  EXPECT_EQ(c.Get(server.textUrl()).body, "2024-05-01T12:00:00+00:00") << "a script of one answer ends";

  // The answer comes after 1.0 second and the client waits 0.3, so the client gives up first.
  server.Script(WorldClockServer::kJsonPath, ScriptedAnswer::Late(1.0), 1);
  services::HttpOptions quick;
  quick.timeoutSeconds = 0.3;
  const services::HttpResponse late = c.Get(server.jsonUrl(), quick);
  EXPECT_TRUE(late.timedOut);

  // The address is kept because it is used again after Stop and after the restart. The last
  // request succeeds only if the server comes back on the same port.
  const std::string url = server.jsonUrl();
  server.Stop();
  const services::HttpResponse refused = c.Get(url);
  EXPECT_FALSE(refused.answered());
  // A refused connection fails at once, so it counts neither as answered nor as timed out.
  EXPECT_FALSE(refused.timedOut);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  EXPECT_TRUE(c.Get(url).ok());
  // The five are the 503, the two text requests, the late answer and the request after the
  // restart. The count therefore carries on across Stop and Start.
  EXPECT_EQ(server.requestCount(), 5u) << "a refused connection is no request";
}
