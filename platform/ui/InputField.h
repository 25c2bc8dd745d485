// A text input of the widget kit: the line the player types into (a user name, a password).
//
// Callers may rely on:
// - text() is exactly what was typed or set: nothing is trimmed or changed, except that a positive
//   characterLimit keeps only that many characters (code points; a UTF-8 sequence is never split).
// - Type() is the player typing at the end of the text; it does nothing while the input is not
//   interactable or its object is not active in the hierarchy. setText() is the program writing it.
// - onValueChanged runs with the new text after a change, and only when the text changed.
// - A password input shows one "*" per character (displayedText()); text() still holds the secret, and
//   nothing here writes either anywhere.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/ui/Widget.h"

namespace ui {

class InputField : public Widget {
 public:
  enum class ContentType { Standard, Password };

  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  std::string placeholder;
  engine::Event<const std::string&> onValueChanged;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The player types `typed` at the end; false when the input did not take it.
  bool Type(std::string_view typed);
  // What the player sees in the field: the text, or a "*" per character of a password.
  std::string displayedText() const;

 private:
  std::string text_;
};

}  // namespace ui
