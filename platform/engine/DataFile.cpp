/*
 * Loads JSON text and gives checked, typed access to it. Load reads a whole file and passes it to
 * Parse; root() then yields a DataNode, and each index step returns a new node with a longer path,
 * which Fail puts in its message. Nodes hold a pointer into the DataFile's JSON, so the DataFile
 * must outlive them and stay where it is.
 */
#include "platform/engine/DataFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef GAME_DEFAULT_DATA_DIR
// Used when the build defines no folder; it is relative to the working directory.
#define GAME_DEFAULT_DATA_DIR "data"
#endif

namespace engine {

namespace {
// 16 * 1048576 = 16777216 bytes; a file of exactly this size is still accepted.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

std::string Child(const std::string& path, const std::string& key) {
  // The root's path is empty, so a top-level member is reported as weapons, not .weapons.
  return path.empty() ? key : path + "." + key;
}
}  // namespace

void DataNode::Fail(const std::string& problem) const {
  throw DataError(file_ + ": " + (path_.empty() ? std::string("(root)") : path_) + ": " + problem);
}

DataNode DataNode::operator[](const std::string& key) const {
  if (!j_->is_object()) Fail("must be an object");
  auto it = j_->find(key);
  // This temporary node exists for its path: the error names the missing member, not the object
  // that lacks it.
  if (it == j_->end()) DataNode(*j_, file_, Child(path_, key)).Fail("is missing");
  return DataNode(*it, file_, Child(path_, key));
}

DataNode DataNode::operator[](std::size_t index) const {
  if (!j_->is_array()) Fail("must be an array");
  if (index >= j_->size()) Fail("has no element " + std::to_string(index));
  return DataNode((*j_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

bool DataNode::Has(const std::string& key) const {
  // False for a node that is not an object, so the reads with a fallback return it there. A member
  // set to null counts as present.
  return j_->is_object() && j_->contains(key);
}

std::size_t DataNode::size() const {
  if (!j_->is_array()) Fail("must be an array");
  return j_->size();
}

std::vector<DataNode> DataNode::Items() const {
  std::vector<DataNode> out;
  const std::size_t n = size();
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back((*this)[i]);
  return out;
}

std::vector<std::string> DataNode::Keys() const {
  if (!j_->is_object()) Fail("must be an object");
  std::vector<std::string> out;
  for (auto it = j_->begin(); it != j_->end(); ++it) out.push_back(it.key());
  return out;
}

int DataNode::Int() const {
  if (j_->is_number_integer()) {
    const auto v = j_->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail("is out of the 32-bit range");
    return static_cast<int>(v);
  }
  // A whole number written as a float is accepted: 3.0 truncates to 3 and compares equal, while
  // 3.5 also truncates to 3, differs, and reaches Fail.
  if (j_->is_number_float()) {
    const double d = j_->get<double>();
    if (d == static_cast<double>(static_cast<long long>(d)) && d >= INT32_MIN && d <= INT32_MAX)
      return static_cast<int>(d);
  }
  Fail("must be an integer");
}

int DataNode::Int(int min, int max) const {
  const int v = Int();
  if (v < min || v > max) Fail("must be between " + std::to_string(min) + " and " + std::to_string(max));
  return v;
}

float DataNode::Float() const {
  if (!j_->is_number()) Fail("must be a number");
  return j_->get<float>();
}

float DataNode::Float(float min, float max) const {
  const float v = Float();
  if (!(v >= min && v <= max)) {
    std::ostringstream s;
    s << "must be between " << min << " and " << max;
    Fail(s.str());
  }
  return v;
}

bool DataNode::Bool() const {
  if (!j_->is_boolean()) Fail("must be true or false");
  return j_->get<bool>();
}

std::string DataNode::String() const {
  if (!j_->is_string()) Fail("must be a string");
  return j_->get<std::string>();
}

std::string DataNode::String(const std::vector<std::string>& allowed) const {
  std::string v = String();
  for (const auto& a : allowed) {
    if (a == v) return v;
  }
  std::string list;
  for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + ("\"" + a + "\"");
  Fail("must be one of " + list);
}

Vec3 DataNode::Vec3Value() const {
  if (!j_->is_array() || j_->size() != 3) Fail("must be [x, y, z]");
  return Vec3((*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float());
}

std::vector<int> DataNode::IntArray() const {
  std::vector<int> out;
  for (const DataNode& n : Items()) out.push_back(n.Int());
  return out;
}

std::vector<float> DataNode::FloatArray() const {
  std::vector<float> out;
  for (const DataNode& n : Items()) out.push_back(n.Float());
  return out;
}

std::vector<std::string> DataNode::StringArray() const {
  std::vector<std::string> out;
  for (const DataNode& n : Items()) out.push_back(n.String());
  return out;
}

DataFile DataFile::Parse(const std::string& text, const std::string& name) {
  DataFile f;
  f.name_ = name;
  // No callback and no exceptions: malformed text gives a discarded value, which is turned into a
  // DataError below.
  f.json_ = nlohmann::json::parse(text, nullptr, false);
  if (f.json_.is_discarded()) throw DataError(name + ": is not valid JSON");
  return f;
}

DataFile DataFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw DataError(path + ": cannot be opened");
  // The file was opened at its end, so tellg gives the size. A failed tellg returns -1, which
  // becomes a huge unsigned number and is refused by the size limit.
  const auto size = static_cast<std::uintmax_t>(in.tellg());
  if (size > kMaxFileBytes) throw DataError(path + ": is larger than 16 MiB");
  in.seekg(0);
  std::string text(static_cast<std::size_t>(size), '\0');
  // An empty file passes this read and is then refused by Parse as invalid JSON.
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw DataError(path + ": cannot be read");
  return Parse(text, path);
}

std::string DataRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("GAME_DATA_DIR"); env && *env) return env;
  return GAME_DEFAULT_DATA_DIR;
}

std::string DataPath(const std::string& relative) {
  return DataRoot() + "/" + relative;
}

}  // namespace engine
