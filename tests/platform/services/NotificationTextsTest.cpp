/*
 * Checks that notification texts are kept per language and read in the table's own chosen
 * language.
 */
#include "platform/services/NotificationTexts.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using services::NotificationTexts;

TEST(NotificationTexts, ATermReadsInTheTablesOwnLanguageWithoutFallingBack) {
  engine::Engine e;
  NotificationTexts& t = NotificationTexts::Current();
  EXPECT_EQ(t.language(), "English");
  EXPECT_TRUE(t.languages().empty());
  t.Set("Turkish", "gift_title", "Hediye");
  t.Set("English", "gift_title", "Gift");
  t.Set("English", "gift_body", "Your chest is ready");
  t.Set("Turkish", "gift_title", "Hediyen hazir");
  // Setting a term again replaces its text and adds no second entry; languages come back in the
  // order they were first set, so Turkish leads.
  EXPECT_EQ(t.languages(), (std::vector<std::string>{"Turkish", "English"}));
  EXPECT_TRUE(t.HasLanguage("Turkish"));
  EXPECT_FALSE(t.HasLanguage("German"));

  EXPECT_EQ(t.Text("gift_title"), "Gift");
  t.setLanguage("Turkish");
  EXPECT_EQ(t.Text("gift_title"), "Hediyen hazir");
  EXPECT_EQ(t.Text("gift_body"), std::nullopt) << "no fallback to another language";
  EXPECT_EQ(t.Text("unknown"), std::nullopt);
  t.Clear();
  EXPECT_TRUE(t.languages().empty());
  EXPECT_EQ(t.Text("gift_title"), std::nullopt);
  EXPECT_EQ(t.language(), "Turkish") << "clearing the texts keeps the chosen language";
}
