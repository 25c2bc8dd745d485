/*
 * Checks the colour markup used in label text: a hex tag of six or eight digits opens a colour and
 * [-] closes it. Parse splits a text into runs with an optional colour, Strip keeps only the
 * characters, Wrap adds tags, and Escape makes a text read literally. Labels and the hex and byte
 * conversions of colours are covered too.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/ColorMarkup.h"
#include "platform/ui/Label.h"

using ui::Color32;
using ui::ColoredRun;
using ui::ColorMarkup;

TEST(ColorMarkup, ParsesRunsOfColour) {
  // Alpha is left out here, yet these values must equal the tags ending in FF, so it defaults to
  // fully opaque.
  const Color32 green(0x7A, 0xE5, 0x2C), red(0xDF, 0x22, 0x26);
  struct Case {
    const char* text;
    std::vector<ColoredRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain", std::nullopt}}},
      {"[7AE52CFF]Ali[-] killed [DF2226FF]Veli[-]",
       {{"Ali", green}, {" killed ", std::nullopt}, {"Veli", red}}},
      {"[7ae52c]six digits[-]", {{"six digits", green}}},
      {"[7AE52CFF]outer [DF2226FF]inner[-] outer[-]", {{"outer ", green}, {"inner", red}, {" outer", green}}},
      {"[-]stray close", {{"stray close", std::nullopt}}},
      {"[7AE52CFF]never closed", {{"never closed", green}}},
      {"[notahex] and [12345] stay", {{"[notahex] and [12345] stay", std::nullopt}}},
      {"[unterminated", {{"[unterminated", std::nullopt}}},
      {"", {}},
  };
  // Colours nest: closing the inner one returns to the outer green, not to no colour. A close with
  // nothing open disappears, an unclosed colour runs to the end, and a bracket that holds no valid
  // tag stays as text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ColorMarkup::Parse(c.text), c.runs);
  }
  EXPECT_EQ(ColorMarkup::Strip("[7AE52CFF]Ali[-] killed [DF2226FF]Veli[-]"), "Ali killed Veli");
  EXPECT_EQ(ColorMarkup::Wrap(Color32(0xFF, 0xFF, 0xFF, 0xFF), "x"), "[FFFFFFFF]x[-]");
}

TEST(ColorMarkup, AnEscapedTextReadsAsWrittenAndOpensNoColour) {
  const char* texts[] = {
      "[FF0000FF]red[-]", "[-]", "[00FF00]six", "a[b]c", "[[]", "[", "]", "[[FF0000]]", "plain", "",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    const std::string escaped = ColorMarkup::Escape(t);
    const auto runs = ColorMarkup::Parse(escaped);
    // Escaping must be undone exactly by Strip, even for texts that are only brackets.
    EXPECT_EQ(ColorMarkup::Strip(escaped), t);
    for (const ColoredRun& r : runs) EXPECT_FALSE(r.color);
  }
  // Inside a colour, an escaped "[-]" does not close it.
  const Color32 green(0x7A, 0xE5, 0x2C);
  EXPECT_EQ(ColorMarkup::Parse("[7AE52CFF]" + ColorMarkup::Escape("x[-]y") + "[-]"),
            (std::vector<ColoredRun>{{"x[-]y", green}}));
}

TEST(ColorMarkup, ALabelShowsItsTextWithoutMarkup) {
  engine::Engine e;
  auto* label = e.CreateGameObject("Feed")->AddComponent<ui::Label>();
  label->setText("[FFFFFFFF]You[-] +10");
  EXPECT_EQ(label->plainText(), "You +10");
  // The runs are the coloured "You" and the uncoloured " +10".
  EXPECT_EQ(label->runs().size(), 2u);
}

TEST(Color, HexAndByteConversionsRoundTrip) {
  EXPECT_EQ(ui::ParseHexColor("7AE52CFF"), Color32(122, 229, 44, 255));
  // The last two digits are the alpha: 0x80 is 128.
  EXPECT_EQ(ui::ParseHexColor("7AE52C80")->a, 128);
  EXPECT_FALSE(ui::ParseHexColor("7AE52"));
  EXPECT_FALSE(ui::ParseHexColor("GGGGGG"));
  // Each byte goes to a floating-point colour and back. The values at both ends and around the
  // middle would expose a conversion that loses a step.
  for (int v : {0, 1, 44, 127, 128, 254, 255}) {
    const Color32 c(static_cast<std::uint8_t>(v), 0, 0, 255);
    EXPECT_EQ(Color32(ui::Color(c)), c);
  }
  EXPECT_EQ(Color32::FromPacked(Color32(1, 2, 3, 4).Packed()), Color32(1, 2, 3, 4));
}
