// Checked reads shared by the data loaders: bounded positions, sizes and rotations, and strict
// member lists so that a misspelt optional member is reported instead of silently ignored. Every
// failure throws engine::DataError naming the file and the field.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/DataFile.h"

namespace engine::data {

// Coordinates of a map stay within this distance of the origin.
inline constexpr float kMaxCoordinate = 10000.f;

// Fails when `node` (an object) has a member not in `allowed`.
void OnlyKeys(const engine::DataNode& node, const std::vector<std::string>& allowed);
engine::Vec3 Position(const engine::DataNode& node);
// Every component above 0 and at most 2 * kMaxCoordinate.
engine::Vec3 Size(const engine::DataNode& node);
// Euler angles in degrees, each within -360..360.
engine::Vec3 Euler(const engine::DataNode& node);
// A display or object name: 1 to 64 printable characters.
std::string Name(const engine::DataNode& node);
// A float table of exactly `length` entries, each within min..max.
std::vector<float> FloatTable(const engine::DataNode& node, std::size_t length, float min, float max);
std::vector<int> IntTable(const engine::DataNode& node, std::size_t length, int min, int max);

}  // namespace engine::data
