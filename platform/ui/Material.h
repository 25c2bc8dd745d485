// What a renderer draws a surface with (a flag on a pole, a weapon model's paint): a shader name, a main
// texture and tint, and further colour, float and texture properties by name, each texture with an
// offset.
//
// A material is shared through std::shared_ptr: every renderer and component holding the same pointer
// sees every change at once (a glow set on a weapon material shows on every model that uses it). A copy
// (`Material copy = *shared;`) is a separate material with the same values.
//
// Callers may rely on:
// - The names "_MainTex" and "_Color" are mainTexture and color: SetTexture("_MainTex", t) sets
//   mainTexture, GetColor("_Color") reads color, and the other way round.
// - Any other name holds whatever was last set under it; a name never set reads 0, a clear colour
//   (0, 0, 0, 0), no texture and offset (0, 0). HasColor and HasFloat tell whether the name was set
//   (HasColor("_Color") always holds), HasTexture whether a texture is there now. A texture's offset
//   is its own: clearing the texture (SetTexture(name, nullptr)) keeps it, and it may be set first.
// - A float or offset that is not finite is ignored (the property keeps its value), so a formula that
//   misfires cannot leave NaN in a material.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/Texture.h"

namespace ui {

struct Material {
  static constexpr std::string_view kMainTex = "_MainTex";
  static constexpr std::string_view kColor = "_Color";

  std::string name;
  std::string shader;
  std::shared_ptr<Texture> mainTexture;
  Color color = Color::white();

  Material() = default;
  explicit Material(std::string n, std::string shaderName = {})
      : name(std::move(n)), shader(std::move(shaderName)) {}

  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  bool HasFloat(std::string_view property) const;

  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasTexture(std::string_view property) const;

  void SetTextureOffset(std::string_view property, engine::Vec2 offset);
  engine::Vec2 GetTextureOffset(std::string_view property) const;
  engine::Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void setMainTextureOffset(engine::Vec2 offset) { SetTextureOffset(kMainTex, offset); }

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    engine::Vec2 offset{0.f, 0.f};
  };
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureSlot, std::less<>> textures_;  // _MainTex keeps only its offset here
};

}  // namespace ui
