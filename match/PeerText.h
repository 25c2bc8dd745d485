// Texts that other players (or their bots and save files) wrote, made safe for the HUD's labels: cut to
// a length and with the widget kit's colour markup shown literally, so no peer can open, close or fake a
// colour, nor flood a label.
//
// Callers may rely on:
// - Name keeps the first kNameChars characters (code points) and escapes every "[" (ColorMarkup::Escape),
//   so the label reads exactly the name as written.
// - Chat first removes every markup tag as the pattern "<.*?>" does (a stretch from a "<" to the first
//   ">" after it, never across a line break), then keeps kChatChars characters and escapes the rest.
// - RemoveTags does that removal in one pass over the text, without recursion, whatever its length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class PeerText {
 public:
  static constexpr std::size_t kNameChars = 64;
  static constexpr std::size_t kChatChars = 128;

  static std::string Name(std::string_view text);
  static std::string Chat(std::string_view text);
  static std::string RemoveTags(std::string_view text);
};
