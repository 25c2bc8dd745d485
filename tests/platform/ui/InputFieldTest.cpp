/*
 * Exercises text entry and the measuring of text. The first two tests push strings into an
 * InputField, through Type as a player would and through setText as code would, and compare the
 * stored text, the displayed text and the change reports. The last one checks TextMetrics directly
 * and through a Label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

TEST(InputField, KeepsWhatWasTypedAndReportsOnlyChanges) {
  engine::Engine e;
  auto* go = e.CreateGameObject("Name");
  auto* input = go->AddComponent<ui::InputField>();
  std::vector<std::string> seen;
  input->onValueChanged.Subscribe([&](const std::string& t) { seen.push_back(t); });
  EXPECT_TRUE(input->Type(" ali "));
  input->setText(" ali ");
  EXPECT_EQ(input->text(), " ali ") << "nothing is trimmed";
  EXPECT_EQ(seen, (std::vector<std::string>{" ali "})) << "an unchanged text is no change";

  // Either condition alone is enough to refuse typing, so interactable goes back to true before
  // the object is deactivated.
  input->interactable = false;
  EXPECT_FALSE(input->Type("x"));
  input->interactable = true;
  go->SetActive(false);
  EXPECT_FALSE(input->Type("x"));
  EXPECT_EQ(input->text(), " ali ");
}

TEST(InputField, ALimitCutsWholeCharactersAndAPasswordShowsStars) {
  engine::Engine e;
  auto* input = e.CreateGameObject("Pass")->AddComponent<ui::InputField>();
  input->characterLimit = 3;
  input->setText("a\xC3\xBC\xC3\xA7x");  // a, u-umlaut, c-cedilla, x
  // The limit counts code points, not bytes: three characters are kept in 1 + 2 + 2 = 5 bytes, and
  // no two-byte sequence is split.
  EXPECT_EQ(input->text(), "a\xC3\xBC\xC3\xA7");
  input->contentType = ui::InputField::ContentType::Password;
  EXPECT_EQ(input->displayedText(), "***");
  EXPECT_EQ(input->text(), "a\xC3\xBC\xC3\xA7");
}

TEST(TextMetrics, WidthCountsDrawnCharactersAtHalfTheFontSize) {
  struct Case {
    const char* text;
    int fontSize;
    float width;
  };
  // Colour and bold tags take no width, so the third case draws 3 characters: 3 * 20 / 2 = 30. A
  // stray byte that is not valid UTF-8 still counts as one character.
  for (const Case& c : {Case{"", 20, 0.f}, Case{"abc", 20, 30.f}, Case{"[FF0000FF]ab[-]c", 20, 30.f},
                        Case{"at least <b>6</b> chars", 10, 5.f * 16}, Case{"\xC3\xBC\xC3\xBC", 30, 30.f},
                        Case{"\xFF", 20, 10.f}}) {
    EXPECT_FLOAT_EQ(ui::TextMetrics::Width(c.text, c.fontSize), c.width) << c.text;
  }
  engine::Engine e;
  auto* label = e.CreateGameObject("Label")->AddComponent<ui::Label>();
  label->setText(std::string(30, 'w'));
  EXPECT_FLOAT_EQ(label->preferredWidth(), 300.f) << "the default font size is 20";
  EXPECT_EQ(ui::TextMetrics::FirstCodePoints("ab\xC3\xBC", 15), "ab\xC3\xBC");
  EXPECT_EQ(ui::TextMetrics::FirstCodePoints("ab\xC3\xBCz", 3), "ab\xC3\xBC");
}
