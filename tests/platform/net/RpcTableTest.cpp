// Argument matching of remote-call methods, and the numeric readers of Value.
#include <gtest/gtest.h>

#include "platform/net/RpcTable.h"

using namespace net;

namespace {
struct Target : engine::Component {
  std::string got;
  void Three(std::int32_t i, float f, std::string s) {
    got = std::to_string(i) + "/" + std::to_string(f) + "/" + s;
  }
  void WithInfo(double d, const RpcInfo& info) {
    got = std::to_string(d) + " at " + std::to_string(info.sentTime);
  }
};
}  // namespace

TEST(RpcTable, ArgumentsMustMatchInCountAndKind) {
  RpcTable t;
  t.Add("Three", &Target::Three);
  t.Add("WithInfo", &Target::WithInfo);
  Target target;
  RpcInfo info;
  info.sentTime = 12.5;
  struct Case {
    const char* method;
    std::vector<Value> args;
    bool runs;
    const char* result;  // what the method saw, or the refusal
  };
  const std::vector<Case> cases{
      {"Three", {1, 2.5f, "x"}, true, "1/2.500000/x"},
      {"Three", {1, 2, "x"}, true, "1/2.000000/x"},  // an int fits a float parameter
      {"Three", {1.5f, 2.5f, "x"}, false, "argument 0 is float, expected int"},
      {"Three", {1, 2.5f}, false, "expects 3 arguments, got 2"},
      {"Three", {1, 2.5f, Value()}, false, "argument 2 is null, expected string"},
      {"WithInfo", {2.0}, true, "2.000000 at 12.500000"},  // the stamp is not an argument
      {"Missing", {}, false, "no method"},
  };
  for (const Case& c : cases) {
    target.got.clear();
    std::string error;
    EXPECT_EQ(t.Call(target, c.method, c.args, info, error), c.runs) << c.method;
    EXPECT_EQ(c.runs ? target.got : error, c.result) << c.method;
  }
}

TEST(Value, NumericReadersConvertOnlyNumbers) {
  std::int32_t i = 0;
  float f = 0;
  EXPECT_TRUE(Value(180.f).AsInt(i));
  EXPECT_EQ(i, 180);
  EXPECT_TRUE(Value(-2.9).AsInt(i));
  EXPECT_EQ(i, -2);  // toward zero, as the round clock's "RT" is
  EXPECT_FALSE(Value(3e10).AsInt(i));
  EXPECT_TRUE(Value(270).AsFloat(f));
  EXPECT_EQ(f, 270.f);
  EXPECT_FALSE(Value(true).AsFloat(f));
  EXPECT_FALSE(Value("5").AsInt(i));
  EXPECT_FALSE(Value().AsInt(i));
  EXPECT_NE(Value(1), Value(1.f));  // same number, other width
}
