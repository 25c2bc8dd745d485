/*
 * Named properties live in three maps, one per value type, while "_Color" and the "_MainTex"
 * texture are routed to the public fields before a map is touched. Setters create a missing entry
 * through Slot; getters only look up, so reading a name never makes HasColor or HasFloat true for
 * it.
 */
#include "platform/ui/Material.h"

#include <cmath>

namespace ui {

namespace {
// The entry under `key`, added with a default value when missing (maps keyed by std::string with a
// transparent comparator, looked up by string_view).
template <class Map>
typename Map::mapped_type& Slot(Map& map, std::string_view key) {
  // The lookup needs no std::string; one is built only when a key is added.
  auto it = map.find(key);
  if (it == map.end()) it = map.emplace(std::string(key), typename Map::mapped_type{}).first;
  return it->second;
}
}  // namespace

void Material::SetColor(std::string_view property, const Color& value) {
  if (property == kColor) {
    color = value;
    return;
  }
  Slot(colors_, property) = value;
}

Color Material::GetColor(std::string_view property) const {
  if (property == kColor) return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::clear() : it->second;
}

bool Material::HasColor(std::string_view property) const {
  return property == kColor || colors_.find(property) != colors_.end();
}

void Material::SetFloat(std::string_view property, float value) {
  // Returning before Slot also means that a bad first value leaves no entry, so HasFloat stays
  // false.
  if (!std::isfinite(value)) return;
  Slot(floats_, property) = value;
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.f : it->second;
}

bool Material::HasFloat(std::string_view property) const {
  return floats_.find(property) != floats_.end();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (property == kMainTex) {
    mainTexture = std::move(texture);
    return;
  }
  // Only the texture half of the slot is written, which is what lets an offset survive a texture
  // change.
  Slot(textures_, property).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  if (property == kMainTex) return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second.texture;
}

bool Material::HasTexture(std::string_view property) const {
  // Finding a slot would not be enough, since SetTextureOffset can create one that has no texture.
  return GetTexture(property) != nullptr;
}

void Material::SetTextureOffset(std::string_view property, engine::Vec2 offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
  Slot(textures_, property).offset = offset;
}

engine::Vec2 Material::GetTextureOffset(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? engine::Vec2{0.f, 0.f} : it->second.offset;
}

}  // namespace ui
