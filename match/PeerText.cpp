#include "match/PeerText.h"

#include "platform/ui/ColorMarkup.h"
#include "platform/util/Utf8.h"

std::string PeerText::Name(std::string_view text) {
  return ui::ColorMarkup::Escape(util::Utf8Prefix(text, kNameChars));
}

std::string PeerText::Chat(std::string_view text) {
  return ui::ColorMarkup::Escape(util::Utf8Prefix(RemoveTags(text), kChatChars));
}

std::string PeerText::RemoveTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      out += text[i++];
      continue;
    }
    // The shortest stretch "<...>" from here, which a line break ends unmatched.
    std::size_t j = i + 1;
    while (j < text.size() && text[j] != '>' && text[j] != '\n') ++j;
    if (j < text.size() && text[j] == '>') {
      i = j + 1;
      continue;
    }
    // No tag starts at any "<" before j either: each of them would meet the same end first.
    out.append(text.substr(i, j - i));
    i = j;
  }
  return out;
}
