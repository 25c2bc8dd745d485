/*
 * Adds range and shape checks to DataNode's typed reads. A wrong type fails in the read and a bad
 * value in the check here; both throw through Fail with the node's path, so a caller gets a
 * complete, checked result or none.
 */
#include "platform/engine/DataChecks.h"

#include <algorithm>

namespace engine::data {

void OnlyKeys(const engine::DataNode& node, const std::vector<std::string>& allowed) {
  for (const std::string& key : node.Keys()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      node.Fail("has an unknown member \"" + key + "\"");
    }
  }
}

engine::Vec3 Position(const engine::DataNode& node) {
  const engine::Vec3 v = node.Vec3Value();
  for (int i = 0; i < 3; ++i) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(v[i] >= -kMaxCoordinate && v[i] <= kMaxCoordinate))
      node.Fail("must lie within 10000 of the origin");
  }
  return v;
}

engine::Vec3 Size(const engine::DataNode& node) {
  const engine::Vec3 v = node.Vec3Value();
  for (int i = 0; i < 3; ++i) {
    // The upper bound is 20000, the full width from -10000 to 10000.
    if (!(v[i] > 0.f && v[i] <= 2.f * kMaxCoordinate)) node.Fail("must be positive in x, y and z");
  }
  return v;
}

engine::Vec3 Euler(const engine::DataNode& node) {
  const engine::Vec3 v = node.Vec3Value();
  for (int i = 0; i < 3; ++i) {
    if (!(v[i] >= -360.f && v[i] <= 360.f)) node.Fail("angles must be between -360 and 360 degrees");
  }
  return v;
}

std::string Name(const engine::DataNode& node) {
  const std::string s = node.String();
  if (s.empty() || s.size() > 64) node.Fail("must be 1 to 64 characters long");
  // Unsigned, because as signed chars the UTF-8 bytes from 0x80 up would be negative and be
  // refused as control characters.
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) node.Fail("must not contain control characters");
  }
  return s;
}

std::vector<float> FloatTable(const engine::DataNode& node, std::size_t length, float min, float max) {
  if (node.size() != length) node.Fail("must hold " + std::to_string(length) + " entries");
  std::vector<float> out;
  // An entry out of range is reported with its own index in the path, such as [2].
  for (const engine::DataNode& n : node.Items()) out.push_back(n.Float(min, max));
  return out;
}

std::vector<int> IntTable(const engine::DataNode& node, std::size_t length, int min, int max) {
  if (node.size() != length) node.Fail("must hold " + std::to_string(length) + " entries");
  std::vector<int> out;
  for (const engine::DataNode& n : node.Items()) out.push_back(n.Int(min, max));
  return out;
}

}  // namespace engine::data
