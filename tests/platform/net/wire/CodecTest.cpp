// The wire codec: every message survives a round trip, and malformed input is rejected with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/net/wire/Codec.h"

using namespace net;

namespace {

// The round-trip test compares the length of this list with the number of alternatives in Message,
// so a new message type needs a sample here too.
std::vector<Message> Samples() {
  RoomOptions o;
  o.isVisible = false;
  o.maxPlayers = 8;
  o.lobbyKeys = {"MapName", "RT"};
  o.masterOnlyKeys = {"GameStatus"};
  // The values are picked to expose losses in encoding: 180 as a float and as a double, a negative
  // integer, an empty string beside a non-ASCII one, a table inside a table, and a null.
  const Properties props{{"MapName", "Depot"},
                         {"RT", 180.f},
                         {"RoundDuration", 180.0},
                         {"Hp", std::vector<std::int32_t>{1, -2}},
                         {"F", std::vector<float>{0.5f}},
                         {"S", std::vector<std::string>{"", "ç"}},
                         {"V", engine::Vec3(1, 2, 3)},
                         {"Q", engine::Quat(0.5f, 0.5f, 0.5f, 0.5f)},
                         {"T", Table{{"in", Table{{"deep", true}}}}},
                         {"W", PlayerRef{3}},
                         {"N", Value()}};
  const std::vector<Value> args{std::vector<std::int32_t>{120, 0, 2, 1}, 7, engine::Vec3(0, 1, 0), false};
  return {
      msg::Hello{1, "1.45", "eu", "ann", 12.25},
      msg::Ping{3.5},
      msg::SetNickname{"bob"},
      msg::CreateRoom{"Room 12", o, props},
      msg::JoinRoom{"QelP_abc"},
      msg::JoinOrCreateRoom{"Oda9", o, props},
      msg::LeaveRoom{},
      msg::SetRoomProps{props},
      msg::SetPlayerProps{2, {{"Team", 1}}},
      msg::SetMaster{3},
      msg::Rpc{100, "DamageRemote", RpcTarget::AllBuffered, args},
      msg::Instantiate{2001, "Soldier", engine::Vec3(1, 0, -4), engine::Quat(1, 0, 0, 0), true, 0, args},
      msg::Destroy{2001},
      msg::Stream{false, {StreamEntry{2001, args}, StreamEntry{2002, {}}}},
      msg::Welcome{99.5, 12.25, "asia"},
      msg::Pong{3.5, 100.0},
      msg::RoomList{42, {RoomListEntry{"Room 1", 3, 4, true, props}}},
      msg::Joined{
          "Room 1", true, 2, 1, 55.0, o, props, {PlayerState{1, "ann", props}, PlayerState{2, "bob", {}}}},
      msg::JoinFailed{JoinError::Full, "room is full"},
      msg::PlayerJoined{PlayerState{4, "dan", {}}},
      msg::PlayerLeft{4},
      msg::NicknameChanged{2, "bobby"},
      msg::MasterChanged{2},
      msg::RoomPropsChanged{2, true, props},
      msg::PlayerPropsChanged{2, 1, true, {{"PlayerHP", 640}}},
      msg::PropsRefused{0, {{"GameStatus", 0}}, {"TeamAScore"}, "master-only keys"},
      msg::RpcEvent{2, false, 12.5, 100, "SendMasterState", {}},
      msg::InstantiateEvent{
          1, 0, 600000000, "SoldierA", engine::Vec3(0), engine::Quat(1, 0, 0, 0), 0, 11.0, {}},
      msg::DestroyEvent{1, 2001},
      msg::StreamEvent{1, true, 13.0, true, {StreamEntry{100, {engine::Quat(0, 1, 0, 0)}}}},
      msg::Refused{RefusalKind::Creation, 600000001, "SoldierA", "a room object from a non-master"}};
}

// Builds raw bytes by hand, to make inputs the encoder would never produce.
struct Raw {
  // Each method appends to b and returns the same object, so a chain reads in the order of the
  // bytes on the wire. Nothing is validated, which lets the tests write wrong counts, unknown tags
  // and broken text.
  Bytes b;
  Raw& u8(std::uint8_t v) { return b.push_back(v), *this; }
  // Low byte first: 200 becomes C8 00, and 1025 becomes 01 04.
  Raw& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
  Raw& i32(std::int32_t v) {
    std::uint8_t x[4];
    std::memcpy(x, &v, 4);
    b.insert(b.end(), x, x + 4);
    return *this;
  }
  Raw& f32(float v) {
    std::uint8_t x[4];
    std::memcpy(x, &v, 4);
    b.insert(b.end(), x, x + 4);
    return *this;
  }
  // The prefix counts bytes, not characters, and no terminator follows. A case that needs a false
  // length writes the u16 itself and leaves the text out.
  Raw& str(const std::string& s) {
    u16(static_cast<std::uint16_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

// The tag is the position in the variant plus one, so no message has tag 0. Moving an alternative
// inside Message changes the tags computed here.
std::uint8_t Tag(const Message& m) {
  return static_cast<std::uint8_t>(m.index() + 1);
}
// Taken from default-built messages instead of written as numbers, so the handmade inputs follow
// any change in the order of the variant.
const std::uint8_t kSetRoomProps = Tag(msg::SetRoomProps{});
const std::uint8_t kSetNickname = Tag(msg::SetNickname{});
const std::uint8_t kRpc = Tag(msg::Rpc{});
const std::uint8_t kRefused = Tag(msg::Refused{});

// A SetRoomProps with one key "k" whose value is given raw.
Bytes OneProp(const Raw& value) {
  // The layout is message tag, entry count, key, then the value with its own type byte. The value
  // is copied in as it stands, so a fault in it is the one thing wrong with the message.
  Raw r;
  r.u8(kSetRoomProps).u16(1).str("k");
  r.b.insert(r.b.end(), value.b.begin(), value.b.end());
  return r.b;
}

// Each level opens a table with one entry named "t", whose value is the next level, and a null
// closes the innermost one. Depth 2 gives Table 1 "t" Table 1 "t" Null, and depth 0 gives the null
// alone.
Bytes NestedTables(int depth) {
  Raw v;
  for (int i = 0; i < depth; ++i) v.u8(static_cast<std::uint8_t>(ValueType::Table)).u16(1).str("t");
  v.u8(static_cast<std::uint8_t>(ValueType::Null));
  return OneProp(v);
}

}  // namespace

TEST(Codec, EveryMessageSurvivesARoundTrip) {
  const auto samples = Samples();
  ASSERT_EQ(samples.size(), std::variant_size_v<Message>);  // one of each kind
  for (const Message& m : samples) {
    EncodeResult e = Encode(m);
    ASSERT_TRUE(e.ok()) << MessageName(m) << ": " << e.error;
    // One comparison is enough to find the side because the messages to the server hold the lowest
    // tags. An alternative placed on the wrong side of kLastToServerTag would be decoded here with
    // the wrong direction.
    const Direction dir = Tag(m) <= kLastToServerTag ? Direction::ToServer : Direction::ToClient;
    DecodeResult d = Decode(e.bytes, dir);
    ASSERT_TRUE(d.ok()) << MessageName(m) << ": " << d.error;
    // Checked apart from the full comparison, so a failure tells a message of the wrong type from
    // one with the wrong contents.
    EXPECT_EQ(d.message->index(), m.index());
    EXPECT_TRUE(*d.message == m) << MessageName(m);
  }
}

TEST(Codec, ValuesKeepTheirTypeAndWidth) {
  // The same number goes in as an int, a float and a double, so nothing but the type carried on
  // the wire can tell them apart afterwards.
  const Properties props{{"i", 5}, {"f", 5.f}, {"d", 5.0}, {"b", true}};
  DecodeResult d = Decode(Encode(msg::SetRoomProps{props}).bytes, Direction::ToServer);
  ASSERT_TRUE(d.ok());
  const auto& got = std::get<msg::SetRoomProps>(*d.message).props;
  EXPECT_EQ(got.at("i").type(), ValueType::Int);
  EXPECT_EQ(got.at("f").type(), ValueType::Float);
  EXPECT_EQ(got.at("d").type(), ValueType::Double);
  EXPECT_EQ(got.at("b").type(), ValueType::Bool);
}

TEST(Codec, MalformedInputIsRejectedWithAReason) {
  // A valid message is the base for several cases. Dropping its last byte, adding one, or decoding
  // it for the other side each breaks a single rule.
  const Bytes hello = Encode(msg::Hello{1, "1.0", "eu", "ann", 1.0}).bytes;
  Bytes truncated(hello.begin(), hello.end() - 1);
  Bytes trailing = hello;
  trailing.push_back(0);
  Bytes huge(limits::kMaxMessageBytes + 1, 0);
  // A real tag in front keeps the unknown-type check from being the reason for the refusal,
  // leaving the size, one byte over the cap.
  huge[0] = kSetNickname;
  Raw bigArray;
  // The count is 1025 and no elements follow, so the input is also too short. The expected reason
  // is the bound, which means the count has to be judged before the elements are read.
  bigArray.u8(static_cast<std::uint8_t>(ValueType::IntArray)).u16(limits::kMaxArrayCount + 1);

  struct Case {
    const char* name;
    Bytes bytes;
    Direction dir;
    const char* reason;
  };
  // The two bad strings fail differently: C3 opens a two-byte character but 28 cannot continue it,
  // while C0 AF spells a slash in two bytes where one is enough. The inputs "past the end"
  // announce 50 bytes of text or 200 entries and then stop.
  const std::vector<Case> cases{
      {"empty", {}, Direction::ToServer, "empty message"},
      {"tag zero", {0}, Direction::ToServer, "unknown message type 0"},
      {"tag past the last", {200}, Direction::ToServer, "unknown message type 200"},
      {"client message at a client", hello, Direction::ToClient, "not a message for this side"},
      {"server message at the server", Encode(msg::Welcome{}).bytes, Direction::ToServer,
       "not a message for this side"},
      {"truncated", truncated, Direction::ToServer, "truncated"},
      {"trailing bytes", trailing, Direction::ToServer, "trailing bytes"},
      {"larger than the cap", huge, Direction::ToServer, "larger than"},
      {"bool neither 0 nor 1", OneProp(Raw().u8(static_cast<std::uint8_t>(ValueType::Bool)).u8(2)),
       Direction::ToServer, "bool is not 0 or 1"},
      {"NaN float", OneProp(Raw().u8(static_cast<std::uint8_t>(ValueType::Float)).f32(std::nanf(""))),
       Direction::ToServer, "non-finite float"},
      {"infinite vector",
       OneProp(Raw().u8(static_cast<std::uint8_t>(ValueType::Vec3)).f32(0).f32(INFINITY).f32(0)),
       Direction::ToServer, "non-finite float"},
      {"unknown value type", OneProp(Raw().u8(99)), Direction::ToServer, "unknown value type 99"},
      {"invalid UTF-8", Raw().u8(kSetNickname).str("\xC3\x28").b, Direction::ToServer, "not UTF-8"},
      {"overlong UTF-8", Raw().u8(kSetNickname).str("\xC0\xAF").b, Direction::ToServer, "not UTF-8"},
      {"name over its bound", Raw().u8(kSetNickname).str(std::string(limits::kMaxNameBytes + 1, 'a')).b,
       Direction::ToServer, "longer than 128"},
      {"string length past the end", Raw().u8(kSetNickname).u16(50).b, Direction::ToServer, "truncated"},
      {"array count over its bound", OneProp(bigArray), Direction::ToServer, "more than 1024"},
      {"count past the end", Raw().u8(kSetRoomProps).u16(200).b, Direction::ToServer,
       "count exceeds the message"},
      {"tables nested too deep", NestedTables(limits::kMaxTableDepth + 1), Direction::ToServer,
       "nested too deep"},
      {"duplicate key", Raw().u8(kSetRoomProps).u16(2).str("k").u8(0).str("k").u8(0).b, Direction::ToServer,
       "duplicate key"},
      {"unknown call target", Raw().u8(kRpc).i32(100).str("X").u8(9).u16(0).b, Direction::ToServer,
       "bad call target"},
      {"unknown refusal", Raw().u8(kRefused).u8(kRefusalKindMax + 1).i32(1).str("").str("").b,
       Direction::ToClient, "bad refusal kind"},
  };
  for (const Case& c : cases) {
    DecodeResult d = Decode(c.bytes, c.dir);
    EXPECT_FALSE(d.ok()) << c.name;
    // The reason is matched as a part of the error text, so an input refused on some other ground
    // still fails its case.
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.name << ": " << d.error;
  }
  // Depth up to the bound is fine.
  EXPECT_TRUE(Decode(NestedTables(limits::kMaxTableDepth), Direction::ToServer).ok());
}

TEST(Codec, EncodeRefusesWhatDecodeWouldReject) {
  struct Case {
    const char* name;
    Message m;
    const char* reason;
  };
  Table deep{{"x", 1}};
  // The loop wraps a table that already counts as one level, so the result is one level deeper
  // than the bound. With a bound of 2 it would build 3 tables.
  for (int i = 0; i < limits::kMaxTableDepth; ++i) deep = Table{{"t", Value(deep)}};
  // The cases with a length or a count go one past the bound, so they also pin the exact limit.
  const std::vector<Case> cases{
      {"long string", msg::SetRoomProps{{{"k", std::string(limits::kMaxStringBytes + 1, 'x')}}},
       "longer than 4096"},
      {"NaN", msg::SetRoomProps{{{"k", std::numeric_limits<float>::quiet_NaN()}}}, "non-finite float"},
      {"too many arguments",
       msg::Rpc{1, "m", RpcTarget::All, std::vector<Value>(limits::kMaxArgs + 1, Value(1))}, "more than 32"},
      {"long key", msg::SetRoomProps{{{std::string(limits::kMaxKeyBytes + 1, 'k'), 1}}}, "longer than 64"},
      {"deep table", msg::SetRoomProps{{{"k", Value(deep)}}}, "nested too deep"},
      {"bad UTF-8", msg::SetNickname{"\xFF"}, "not UTF-8"},
  };
  for (const Case& c : cases) {
    EncodeResult e = Encode(c.m);
    EXPECT_FALSE(e.ok()) << c.name;
    // A refused message must leave no partial bytes that a caller could send by mistake.
    EXPECT_TRUE(e.bytes.empty()) << c.name;
    EXPECT_NE(e.error.find(c.reason), std::string::npos) << c.name << ": " << e.error;
  }
}

TEST(Codec, SaysWhetherTheWireCarriesARoomRequest) {
  RoomOptions manyKeys;
  // One entry more than the 64 allowed. The entries are all the same short key, so their length is
  // not what gets refused.
  manyKeys.lobbyKeys.assign(limits::kMaxKeyList + 1, "k");
  // 17 strings of 4000 bytes make 68000, over the room budget of 65536. Each string stays under
  // the 4096 bytes allowed for one, and 17 is far below the array bound, so just the total is at
  // fault.
  const Properties overBudget{{"Blob", std::vector<std::string>(17, std::string(4000, 'x'))}};
  struct Case {
    const char* name;
    std::string room;
    RoomOptions options;
    Properties props;
    const char* problem;  // nullptr: carried
  };
  const std::vector<Case> cases{
      {"no name (the server makes one up)", "", {}, {}, nullptr},
      {"the longest name", std::string(limits::kMaxNameBytes, 'r'), {}, {{"MapName", "Harbor"}}, nullptr},
      {"a name one byte longer",
       std::string(limits::kMaxNameBytes + 1, 'r'),
       {},
       {},
       "room name longer than 128"},
      {"a name that is not UTF-8", "QelP_\xff", {}, {}, "room name is not UTF-8"},
      {"too many lobby keys", "R", manyKeys, {}, "more than 64 entries"},
      {"properties over the room budget", "R", {}, overBudget, "over the budget of 65536"},
  };
  for (const Case& c : cases) {
    const std::string problem = RoomRequestProblem(c.room, c.options, c.props);
    // A null problem stands for an accepted request, for which the function returns an empty
    // string. It has to be tested before the branch below, which passes the pointer to find.
    if (!c.problem) {
      EXPECT_EQ(problem, "") << c.name;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
      // The explanation has to speak of the room and its options and not name the wire message
      // that would carry them.
      EXPECT_EQ(problem.find("JoinOrCreateRoom"), std::string::npos) << c.name << ": " << problem;
    }
  }
}
