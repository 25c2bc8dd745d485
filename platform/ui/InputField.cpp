/*
 * Typing and program writes both go through setText, which cuts to the limit before it compares,
 * so typing into a full field raises no event.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/TextMetrics.h"

namespace ui {

void InputField::setText(std::string text) {
  if (characterLimit > 0) text = TextMetrics::FirstCodePoints(text, static_cast<std::size_t>(characterLimit));
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(text_);
}

// The result is true even when the limit drops everything typed.
bool InputField::Type(std::string_view typed) {
  if (!interactable || !enabled() || !gameObject().activeInHierarchy()) return false;
  setText(text_ + std::string(typed));
  return true;
}

std::string InputField::displayedText() const {
  if (contentType == ContentType::Standard) return text_;
  return std::string(TextMetrics::CodePointCount(text_), '*');
}

}  // namespace ui
