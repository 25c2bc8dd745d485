#include "core/settings/GameSettings.h"

std::string GameSettings::ColorToHex(const ui::Color32& color) { return ui::ToHexRGB(color); }

std::optional<ui::Color> GameSettings::HexToColor(std::string_view text) {
  if (text.size() < 6) return std::nullopt;
  const auto parsed = ui::ParseHexColor(text.substr(0, 6));
  if (!parsed) return std::nullopt;
  ui::Color32 c = *parsed;
  c.a = 255;
  return ui::Color(c);
}
