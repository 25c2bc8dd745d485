#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/legacy/PlayerPrefsUtility.h"
#include "platform/services/AppEnvironment.h"
#include "tests/core/CoreFixture.h"

namespace {

using Pref = PlayerPrefsUtility::PlayerPrefsKeyInfo;
using Type = PlayerPrefsUtility::PrefType;

constexpr const char* kHead = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
constexpr const char* kTail = "</map>\n";

class PlayerPrefsUtilityTest : public coretest::CoreTest {
 protected:
  PlayerPrefsUtilityTest() { services::AppEnvironment::Current().setLegacyPreferencesFolder(dir.path()); }
  // Writes the first candidate file with these elements between the root's tags.
  void WriteXml(const std::string& body, const std::string& suffix = ".xml") {
    dir.Write(engine::Application::identifier() + suffix, kHead + body + kTail);
  }
  static std::string Text(const Pref& p) { return std::get<std::string>(p.value); }
};

}  // namespace

TEST_F(PlayerPrefsUtilityTest, ReadsEachTypeInFileOrderWithDecodedKeysAndStrings) {
  WriteXml(
      "  <string name=\"Player%20Name\">Ali%20Veli</string>\n"
      "  <int name=\"TotalCoin\" value=\"150\" />\n"
      "  <float name=\"Ses\" value=\"0,75\" />\n"
      "  <float name=\"Hassasiyet\" value=\"1/5\" />\n"
      "  <string name=\"u1\">%C3%BC</string>\n"
      "  <string name=\"u2\">%FC</string>\n");
  const std::vector<Pref> prefs = PlayerPrefsUtility::GetAllStoredPlayerPrefs();
  ASSERT_EQ(prefs.size(), 6u);
  EXPECT_EQ(prefs[0].key, "Player Name");
  EXPECT_EQ(Text(prefs[0]), "Ali Veli");
  EXPECT_EQ(prefs[1].type, Type::Int);
  EXPECT_EQ(std::get<int>(prefs[1].value), 150);
  EXPECT_EQ(prefs[2].type, Type::Float);
  EXPECT_FLOAT_EQ(std::get<float>(prefs[2].value), 0.75f);
  EXPECT_FLOAT_EQ(std::get<float>(prefs[3].value), 1.5f) << "\"/\" reads as the decimal point";
  EXPECT_EQ(Text(prefs[4]), "\xC3\xBC");
  EXPECT_EQ(Text(prefs[5]), "\xC3\xBC") << "the single-byte escape gives the same letter";
  EXPECT_TRUE(Logged("xml found : True"));
}

TEST_F(PlayerPrefsUtilityTest, BadElementsAreSkippedAndTheRestIsStillRead) {
  WriteXml(
      "  <int name=\"NoValue\" />\n"
      "  <boolean name=\"Flag\" value=\"true\" />\n"
      "  <float name=\"Broken\" value=\"abc\" />\n"
      "  <string name=\"\">dropped</string>\n"
      "  <int name=\"After\" value=\"7\" />\n");
  const std::vector<Pref> prefs = PlayerPrefsUtility::GetAllStoredPlayerPrefs();
  ASSERT_EQ(prefs.size(), 2u);
  EXPECT_EQ(prefs[0].key, "NoValue");
  EXPECT_EQ(std::get<int>(prefs[0].value), 0);
  EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "Can't parse this string: "));
  EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Not found type"));
  EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Can't parse this float: abc"));
  EXPECT_EQ(prefs[1].key, "After") << "a float that does not parse skips only its element";
}

TEST_F(PlayerPrefsUtilityTest, FileChoiceMissingFileAndMalformedDocuments) {
  EXPECT_TRUE(PlayerPrefsUtility::GetAllStoredPlayerPrefs().empty());
  EXPECT_TRUE(Logged("xml not found"));

  WriteXml("  <int name=\"Second\" value=\"2\" />\n", ".v2.playerprefs.xml");
  ASSERT_EQ(PlayerPrefsUtility::GetAllStoredPlayerPrefs().size(), 1u);
  WriteXml("  <int name=\"First\" value=\"1\" />\n");
  const auto both = PlayerPrefsUtility::GetAllStoredPlayerPrefs();
  ASSERT_EQ(both.size(), 1u);
  EXPECT_EQ(both[0].key, "First") << "with both files only the first candidate is read";

  dir.Write(engine::Application::identifier() + ".xml", std::string(kHead) + "<int name=\"x\" value=\"1\" ");
  EXPECT_TRUE(PlayerPrefsUtility::GetAllStoredPlayerPrefs().empty());
  EXPECT_EQ(LogCount("xml found"), 2) << "a malformed document is reported, not read";

  dir.Write(engine::Application::identifier() + ".xml", "<map><int name=\"x\" value=\"1\" /></map>");
  EXPECT_TRUE(PlayerPrefsUtility::GetAllStoredPlayerPrefs().empty());
  EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "no root element after the XML declaration"));
}

TEST(PlayerPrefsUtility, TheReplacementsRunInOrderOverWhatTheEarlierOnesLeft) {
  EXPECT_EQ(PlayerPrefsUtility::Replacements().size(), 106u);
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {Case{"%2541", "A"}, Case{"a%20b%21", "a b!"}, Case{"%c3%bc", "%c3%bc"},
                        Case{"%27", "%27"}, Case{"%7E", "%7E"}, Case{"%7D%7B", "}{"},
                        Case{"%C3%96%D6", "\xC3\x96\xC3\x96"}, Case{"100%", "100%"}}) {
    EXPECT_EQ(PlayerPrefsUtility::EncodeStringFromXML(c.in), c.out) << c.in;
  }
  EXPECT_FLOAT_EQ(*PlayerPrefsUtility::ConvertToFloat("2,5"), 2.5f);
  EXPECT_FALSE(PlayerPrefsUtility::ConvertToFloat("1.2.3"));
}
