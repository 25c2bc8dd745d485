// A named picture; one made in code also holds its pixels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Color.h"

namespace ui {

enum class TextureFormat { ARGB32, RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear, Trilinear };

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  FilterMode filterMode = FilterMode::Bilinear;
  std::vector<Color32> pixels;  // row-major, empty for pictures loaded by name

  Texture() = default;
  explicit Texture(std::string n, int w = 0, int h = 0) : name(std::move(n)), width(w), height(h) {}
};

}  // namespace ui
