/*
 * Checks the Extension helpers with small inputs and known results, from indexes, parsing and text
 * to packing, dates, scene objects and file searches. Pure helpers are called directly; tests that
 * read the log or need scene objects or frames first create an engine and keep it for the whole
 * test. Helpers answer bad input in different ways: some give a default value, some an empty
 * optional or null, and some throw out_of_range, and the cases pin down which. The final test
 * compares with fixed outputs, because a round trip alone would not notice a changed format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/util/Extension.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "tests/support/TempDir.h"

// Zero is the value that a failed TryParse leaves behind, and the gaps between the numbers keep a
// value from being mistaken for a position in the name table.
enum class Sample { Zero = 0, ConnectionError = 3, ClanFull = 10 };
// C++ cannot list an enum's names by itself, so the parsing helpers take them from this table. An
// enumerator added to Sample can be parsed only once it has an entry here.
template <>
struct EnumNames<Sample> {
  static constexpr std::pair<std::string_view, Sample> items[] = {
      {"Zero", Sample::Zero}, {"ConnectionError", Sample::ConnectionError}, {"ClanFull", Sample::ClanFull}};
};

TEST(Extension, HaveIndexGuardsEveryIndex) {
  const std::vector<int> three{1, 2, 3}, empty;
  const std::vector<int>* absent = nullptr;
  EXPECT_TRUE(Extension::HaveIndex(three, 0));
  EXPECT_TRUE(Extension::HaveIndex(three, 2));
  EXPECT_FALSE(Extension::HaveIndex(three, 3));
  EXPECT_FALSE(Extension::HaveIndex(three, -1));
  EXPECT_FALSE(Extension::HaveIndex(empty, 0));
  // A null list counts as having no indexes, so callers need no check of their own.
  EXPECT_FALSE(Extension::HaveIndex(absent, 0));
  EXPECT_TRUE(Extension::HaveIndex(&three, 1));
}

TEST(Extension, RandomLettersNeverIncludeTheLastCharacter) {
  engine::RandomGenerator random(7);
  std::set<std::string> seen;
  // With 36 equally likely characters, 5000 draws practically never leave one out, and the fixed
  // seed makes the run repeatable.
  for (int i = 0; i < 5000; ++i) seen.insert(Extension::GetRandomLetter(random));
  EXPECT_EQ(seen.size(), 36u);
  EXPECT_EQ(seen.count("0"), 0u);
  EXPECT_EQ(seen.count("_"), 1u);
}

TEST(Extension, TryParseWantsTheExactName) {
  // Starts at a value other than Zero, so the reset after a failed parse can be seen; it is set
  // again below for the same reason.
  Sample s = Sample::ClanFull;
  EXPECT_TRUE(Extension::TryParse(std::optional<std::string>("ConnectionError"), s));
  EXPECT_EQ(s, Sample::ConnectionError);
  EXPECT_FALSE(Extension::TryParse(std::optional<std::string>("clanfull"), s));
  EXPECT_EQ(s, Sample::Zero);
  s = Sample::ClanFull;
  EXPECT_FALSE(Extension::TryParse(std::optional<std::string>(), s));
  EXPECT_EQ(s, Sample::Zero);
  EXPECT_FALSE(Extension::TryParse(std::optional<std::string>("10"), s)) << "names only";
  // Unlike TryParse, ParseEnum ignores case, and it reports an unknown name with an empty optional
  // instead of Zero.
  EXPECT_EQ(Extension::ParseEnum<Sample>("clanfull"), Sample::ClanFull);
  EXPECT_FALSE(Extension::ParseEnum<Sample>("nope"));
}

TEST(Extension, NumberParsingWarnsAndGivesZero) {
  // The warnings below are read from this engine's log, so it has to exist before the first parse.
  engine::Engine e;
  EXPECT_EQ(Extension::ToInt(" 42 "), 42);
  // One stray letter voids the whole number; the leading 12 is not kept.
  EXPECT_EQ(Extension::ToInt("12a"), 0);
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, "Can't parse this string: 12a"));
  // A comma is accepted as the decimal sign.
  EXPECT_FLOAT_EQ(Extension::ToFloat("2,5"), 2.5f);
  EXPECT_EQ(Extension::ToFloat("x"), 0.f);
  // The word is looked for anywhere in the text and in any case, so a whole sentence can count as
  // true.
  EXPECT_TRUE(Extension::ParseBool(std::optional<std::string>("It is TRUE")));
  EXPECT_FALSE(Extension::ParseBool(std::optional<std::string>("False")));
  EXPECT_FALSE(Extension::ParseBool(std::nullopt));
  EXPECT_FALSE(Extension::ParseBool(std::optional<std::string>("maybe")));
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "Not converting to bool!"));
}

TEST(Extension, SubArrayDeepCloneCopiesASlice) {
  const std::vector<std::string> data{"a", "b", "c", "d"};
  EXPECT_EQ(Extension::SubArrayDeepClone(data, 1, 2), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(Extension::SubArrayDeepClone(data, 2), (std::vector<std::string>{"c", "d"}));
  // With four elements, index 4 is the end and gives an empty slice, while 5 is past it. Index 3
  // with length 2 would need a fifth element, so it throws instead of being shortened.
  EXPECT_TRUE(Extension::SubArrayDeepClone(data, 4).empty()) << "an index at the end and no length";
  EXPECT_THROW(Extension::SubArrayDeepClone(data, 5), std::out_of_range);
  EXPECT_THROW(Extension::SubArrayDeepClone(data, 3, 2), std::out_of_range);
}

TEST(Extension, NumbersAndRemap) {
  // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200.
  EXPECT_FLOAT_EQ(Extension::Remap(5.f, 0.f, 10.f, 100.f, 200.f), 150.f);
  EXPECT_FLOAT_EQ(Extension::Remap(20.f, 0.f, 10.f, 0.f, 1.f), 2.f) << "no clamping";
  EXPECT_FLOAT_EQ(Extension::Remap(RemapType::f3, 5.f, 0.f, 10.f, 100.f, 200.f), 150.f);
  // 30 is outside the values 0 to 23 used below, and such a type gives the marker -1e11 instead of
  // a remapped number.
  EXPECT_EQ(Extension::Remap(static_cast<RemapType>(30), 5.f, 0.f, 10.f, 100.f, 200.f), -1e11f);
  std::set<float> distinct;
  for (int t = 0; t < 24; ++t)
    distinct.insert(Extension::Remap(static_cast<RemapType>(t), 3.f, 1.f, 7.f, 20.f, 50.f));
  EXPECT_GT(distinct.size(), 12u) << "the 24 orders really differ";
  EXPECT_EQ(Extension::GCD(12, 18), 6);
  EXPECT_EQ(Extension::GCD(7, 13), 1);
  EXPECT_EQ(Extension::GCD(0, 5), 1);
  // The curves are cubic: 0.5 cubed is 0.125, and easing out mirrors it as 1 - 0.125.
  EXPECT_FLOAT_EQ(Extension::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Extension::EaseOut(0.5f), 0.875f);
  const auto r = Extension::Rotate(engine::Vec2(1, 0), 90.f);
  // The turn is counter-clockwise and in degrees. Float sine and cosine leave a tiny remainder at
  // 90, hence the tolerance.
  EXPECT_NEAR(r.x, 0.f, 1e-6f);
  EXPECT_NEAR(r.y, 1.f, 1e-6f);
}

TEST(Extension, TextFormats) {
  EXPECT_EQ(Extension::FloatToDecimalString(3.f), "3.00");
  EXPECT_EQ(Extension::FloatToDecimalString(3.14159f), "3.14");
  EXPECT_EQ(Extension::FloatToDecimalString(2.999f), "2.99") << "truncated, not rounded";
  EXPECT_EQ(Extension::SecondsToMinuteFormat(75), "01:15");
  EXPECT_EQ(Extension::SecondsToMinuteFormat(600), "10:00");
  EXPECT_EQ(Extension::CharToLower('Q'), 'q');
  EXPECT_EQ(Extension::CharToLower('1'), '1');
  EXPECT_TRUE(Extension::ContainsAny("Buy Menu", {"x", "Menu"}));
  EXPECT_FALSE(Extension::ContainsAny("Buy Menu", {}));
  // Rows keep their own lengths; the shorter second row is not padded.
  EXPECT_EQ(Extension::ParseCSVFile("a,b\nc", ','),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
  EXPECT_EQ(Extension::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Extension::CalculateMD5Hash("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  // A character outside ASCII is hashed as a question mark, so different texts can share a digest.
  EXPECT_EQ(Extension::CalculateMD5Hash("ü"), Extension::CalculateMD5Hash("?"));
}

TEST(Extension, CompressionRoundTripsAndRefusesGarbage) {
  // An empty text, letters of several bytes, and a long run that has to shrink.
  for (const std::string& text : {std::string(""), std::string("Çağrı"), std::string(5000, 'a')}) {
    const std::string packed = Extension::CompressString(text);
    EXPECT_EQ(Extension::DecompressString(packed), text);
  }
  EXPECT_LT(Extension::CompressString(std::string(5000, 'a')).size(), 200u);
  EXPECT_FALSE(Extension::DecompressString("not base64!"));
  EXPECT_FALSE(Extension::DecompressString("/////w=="));  // claims 4 GiB: refused before allocating
  std::string truncated = Extension::CompressString("hello world");
  // Eight characters are two whole Base64 groups, so what remains is still valid Base64. The
  // refusal therefore has to come from the incomplete gzip data, and no partial text is returned.
  truncated.resize(truncated.size() - 8);
  EXPECT_FALSE(Extension::DecompressString(truncated));
}

TEST(Extension, DatesUseTheExactPattern) {
  // The day comes first, so this is 5 March and not 3 May.
  const auto t = Extension::ConvertStringToDateTime("05.03.2024 07:08:09");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (DateTime{2024, 3, 5, 7, 8, 9}));
  EXPECT_EQ(Extension::ConvertDateTimeToString(*t), "05.03.2024 07:08:09");
  // Refused in turn: a day and month without leading zeros, a day that the calendar lacks, and an
  // hour past 23.
  EXPECT_FALSE(Extension::ConvertStringToDateTime("5.3.2024 07:08:09"));
  EXPECT_FALSE(Extension::ConvertStringToDateTime("30.02.2024 07:08:09"));
  EXPECT_FALSE(Extension::ConvertStringToDateTime("05.03.2024 24:00:00"));
  // A timestamp and its date-time agree in the device's time zone.
  const DateTime back = Extension::ConvertTimestampToDateTime(1700000000.f);
  // Near 1.7 billion a float can only move in steps of 128, so the round trip is allowed one such
  // step.
  EXPECT_NEAR(Extension::ConvertDateTimeToTimestamp(back), 1700000000.0, 128.0);
  EXPECT_EQ(Extension::ConvertDateTimeToTimestamp(Extension::ConvertTimestampToDateTime(0.f)), 0);
}

TEST(Extension, ListHelpers) {
  std::vector<int> a{1, 2, 2, 3}, b{2, 3, 1, 2};
  // Order does not matter but counts do, so both lists hold the value 2 twice. The lists are
  // emptied as elements match, so a caller who still needs them has to pass copies.
  EXPECT_TRUE(Extension::CompareLists(a, b));
  EXPECT_TRUE(a.empty() && b.empty()) << "matched elements are removed";
  std::vector<int> c{1, 2}, d{1, 1};
  // An element can be matched only once: the 2 finds no partner among the two 1s.
  EXPECT_FALSE(Extension::CompareLists(c, d));
  // The element at the first index moves to the second, and those in between close up by one
  // place: leftwards here, rightwards in the next case.
  EXPECT_EQ(Extension::ShiftElement(std::vector<int>{0, 1, 2, 3}, 0, 2), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_EQ(Extension::ShiftElement(std::vector<int>{0, 1, 2, 3}, 3, 1), (std::vector<int>{0, 3, 1, 2}));
  EXPECT_THROW(Extension::ShiftElement(std::vector<int>{0}, 0, 1), std::out_of_range);
  int x = 1, y = 2;
  Extension::SwapValue(x, y);
  EXPECT_EQ(x, 2);
  engine::Engine e;
  Extension::PrintList(std::vector<int>{1, 2, 3});
  EXPECT_TRUE(e.log().Contains("1, 2, 3"));
}

TEST(Extension, JsonHelpers) {
  engine::Engine e;
  EXPECT_TRUE(Extension::IsValidJson(std::optional<std::string>(" {\"a\":1} ")));
  EXPECT_TRUE(Extension::IsValidJson(std::optional<std::string>("[1,2]")));
  // A bare number is valid JSON, but this check wants an object or an array.
  EXPECT_FALSE(Extension::IsValidJson(std::optional<std::string>("12")));
  EXPECT_FALSE(Extension::IsValidJson(std::nullopt));
  EXPECT_FALSE(Extension::IsValidJson(std::optional<std::string>("{\"a\":}")));
  EXPECT_FALSE(e.log().entries().empty()) << "the parse message is logged";
  EXPECT_TRUE(Extension::IsValidJson<std::vector<int>>(std::optional<std::string>("[1,2]")));
  // The typed form also needs the content to convert: the array is well formed, but its element is
  // no int.
  EXPECT_FALSE(Extension::IsValidJson<std::vector<int>>(std::optional<std::string>("[\"a\"]")));
  EXPECT_EQ(Extension::SerializeObject(std::vector<int>{1}), "[\n  1\n]");
  EXPECT_EQ(Extension::DeepCopyObjectWithJson(std::vector<std::string>{"x"}), std::vector<std::string>{"x"});
}

TEST(Extension, SceneObjectHelpers) {
  engine::Engine e;
  auto* root = e.CreateGameObject("Canvas");
  auto* canvas = root->AddComponent<ui::Canvas>();
  auto* child = e.CreateGameObject("Panel", &root->transform());
  auto* grandchild = e.CreateGameObject("Button", &child->transform());
  // The search climbs through the parents, here from the button over the panel to the canvas.
  EXPECT_EQ(Extension::GetCanvas(grandchild->transform()), canvas);
  // With false only the object itself changes; with true the layer reaches every depth below it.
  Extension::SetLayer(*root, 5, false);
  EXPECT_EQ(child->layer(), 0);
  Extension::SetLayer(*root, 5, true);
  EXPECT_EQ(grandchild->layer(), 5);
  auto* rect = child->AddComponent<ui::RectTransform>();
  Extension::SetSizeDeltaX(*rect, 300.f);
  Extension::SetAnchorPosY(*rect, 438.f);
  // Only the named axis is written: the height of 100 and the x position of 0 are what the new
  // RectTransform started with.
  EXPECT_EQ(rect->sizeDelta, engine::Vec2(300.f, 100.f));
  EXPECT_EQ(rect->anchoredPosition, engine::Vec2(0.f, 438.f));
  Extension::DestroyAllChildren(root->transform());
  // The children are counted after a frame, which lets the destruction take effect.
  e.Step(0.02f);
  EXPECT_EQ(root->transform().childCount(), 0);
  const auto t = Extension::CreateColorFilledTexture(2, 3, ui::Color(1, 0, 0, 1));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->pixels.size(), 6u);
  EXPECT_EQ(t->pixels[5], ui::Color32(255, 0, 0, 255));
  EXPECT_EQ(t->filterMode, ui::FilterMode::Point);
  EXPECT_EQ(Extension::CreateColorFilledTexture(-1, 3, ui::Color()), nullptr);
  // The alpha is the top byte, so 0x11 is replaced and the three colour bytes stay.
  EXPECT_EQ(Extension::SetColorA(0x11223344u, 0xFF), 0xFF223344u);
  services::Device::Current().setInternetReachability(services::Reachability::NotReachable);
  EXPECT_FALSE(Extension::CheckNet());
}

TEST(Extension, VolumeTweensRunOnUnscaledTime) {
  engine::Engine e;
  auto* source = e.CreateGameObject("Music")->AddComponent<audio::AudioSource>();
  source->setVolume(0.f);
  // At scale 0 scaled time stands still, so a tween that ran on it would leave the volume at 0.
  // Ten frames of 0.02 s cover exactly the 0.2 s of the tween.
  engine::Time::setTimeScale(0.f);
  Extension::DoVolume(*source, 1.f, 0.2f);
  e.StepFrames(10, 0.02f);
  EXPECT_EQ(source->volume(), 1.f);
}

TEST(Extension, FileSearches) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.File("b/deep"));
  std::filesystem::create_directories(dir.File("a"));
  dir.Write("top.json", "");
  dir.Write("a/target.txt", "");
  dir.Write("b/deep/target.json", "");
  dir.Write("b/x.json", "");
  // The name is matched without its extension. A file of that name also lies under b/deep, but the
  // one in a is found first.
  EXPECT_EQ(Extension::FindFile("target", dir.path()), dir.File("a/target.txt"));
  EXPECT_FALSE(Extension::FindFile("none", dir.path()));
  // The files of a folder come before those of its subfolders, so b/x.json precedes
  // b/deep/target.json.
  EXPECT_EQ(
      Extension::GetFilesRecursively(dir.path(), "*.json"),
      (std::vector<std::string>{dir.File("top.json"), dir.File("b/x.json"), dir.File("b/deep/target.json")}));
  EXPECT_TRUE(Extension::GetFilesRecursively(dir.File("missing"), "*").empty());
}

// Digests, packed texts and timestamps exactly as an earlier version gave them (captured from it): the
// block and padding boundaries of MD5, the "?" of non-ASCII characters, zlib's gzip bytes and the
// calendar across leap days and the ends of the 32-bit range.
TEST(Extension, HashesPackedTextsAndTimestampsOfAnEarlierVersionStay) {
  // MD5 adds at least 9 bytes and works in blocks of 64. So 55 characters just fill one block, 56
  // spill into a second, and 150 need three.
  const std::pair<std::string, const char*> md5[] = {
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"The quick brown fox jumps over the lazy dog.", "e4d909c290d0fb1ca068ffaddf22cbd0"},
      {std::string("0123456789012345678901234567890123456789012345678901234"),
       "6e7a4fc92eb1c3f6e652425bcc8d44b5"},
      {std::string("01234567890123456789012345678901234567890123456789012345"),
       "8af270b2847610e742b0791b53648c09"},
      {std::string(150, 'x'), "5cf801fa303c45fc8992ed14d5255806"},
      {"Çağrı 𝄞 \xff\x80 end", "665b4e6ad0c31847a40c282bcc522c4f"},
  };
  for (const auto& [text, digest] : md5) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Extension::CalculateMD5Hash(text), digest);
  }
  const std::pair<std::string, const char*> packed[] = {
      {"", "AAAAAB+LCAAAAAAAAAMDAAAAAAAAAAAA"},
      {"hello world", "CwAAAB+LCAAAAAAAAAPLSM3JyVcozy/KSQEAhRFKDQsAAAA="},
      {"Çağrı Çağrı Çağrı Çağrı", "IwAAAB+LCAAAAAAAAAM73J54ZH7RkY0Kh3EyABKgYqwjAAAA"},
      {R"({"username":"Guest1234","playerData":[{"key":"TotalCoin","valueT":1,"sValue":"150"}]})",
       "VQAAAB+"
       "LCAAAAAAAAAOrViotTi3KS8xNVbJSci9NLS4xNDI2UdJRKshJrEwtckksSVSyiq5Wyk6tBCoIyS9JzHHOz8wDKihLzClNDVGy"
       "MtRRKg4DsYHyhqYGSrWxtQD+vc+3VQAAAA=="},
  };
  for (const auto& [text, form] : packed) {
    SCOPED_TRACE(text);
    // Checked in both directions: new texts must pack to the same characters, and texts packed
    // earlier must still open.
    EXPECT_EQ(Extension::CompressString(text), form);
    EXPECT_EQ(Extension::DecompressString(form), text);
  }
  // Differences from the epoch's own local time, so the device's time zone cancels out.
  const std::pair<DateTime, long long> stamps[] = {
      {{1901, 12, 13, 20, 45, 52}, -2147483648LL}, {{1969, 12, 31, 23, 59, 59}, -1},
      {{2000, 2, 29, 6, 30, 15}, 951805815},       {{2024, 3, 5, 7, 8, 9}, 1709622489},
      {{2038, 1, 19, 3, 14, 7}, 2147483647},
  };
  // A default DateTime is the start of 1970, which is why one second before it must come out as
  // -1.
  const int epoch = Extension::ConvertDateTimeToTimestamp(DateTime{});
  for (const auto& [date, seconds] : stamps) {
    SCOPED_TRACE(Extension::ConvertDateTimeToString(date));
    // Widened before the subtraction, so that a wrong result far from the epoch cannot overflow an
    // int.
    EXPECT_EQ(static_cast<long long>(Extension::ConvertDateTimeToTimestamp(date)) - epoch, seconds);
  }
}
