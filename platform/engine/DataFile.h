// Data files: the numbers an editor would have held (maps, tables, clip lists), as JSON.
//
// Every read is checked. A problem throws DataError whose message names the file and the field path
// ("data/weapons.json: weapons[3].fireRate: must be at least 0.01"), so a broken file is reported
// clearly and never half-loaded by a caller that builds its result only after all reads succeed.
// Parsing uses nlohmann's non-throwing mode; files above 16 MiB are refused before reading.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataNode {
 public:
  DataNode(const nlohmann::json& j, std::string file, std::string path)
      : j_(&j), file_(std::move(file)), path_(std::move(path)) {}

  // Member access; a missing member is an error unless asked through Has / Optional.
  DataNode operator[](const std::string& key) const;
  DataNode operator[](std::size_t index) const;
  bool Has(const std::string& key) const;
  std::size_t size() const;  // array length; error when not an array
  std::vector<DataNode> Items() const;
  std::vector<std::string> Keys() const;  // object member names in file order

  bool IsNull() const { return j_->is_null(); }
  bool IsArray() const { return j_->is_array(); }
  bool IsObject() const { return j_->is_object(); }

  int Int() const;
  int Int(int min, int max) const;
  float Float() const;
  float Float(float min, float max) const;
  bool Bool() const;
  std::string String() const;
  std::string String(const std::vector<std::string>& allowed) const;
  // A text naming one of `choices`: the value paired with it (an error lists the names, as above).
  template <class T>
  T Choice(const std::vector<std::pair<std::string, T>>& choices) const {
    std::vector<std::string> names;
    for (const auto& c : choices) names.push_back(c.first);
    const std::string v = String(names);
    for (const auto& c : choices) {
      if (c.first == v) return c.second;
    }
    Fail("must be one of the names");  // not reached: String checked the name
  }
  Vec3 Vec3Value() const;  // [x, y, z]
  std::vector<int> IntArray() const;
  std::vector<float> FloatArray() const;
  std::vector<std::string> StringArray() const;

  // Defaults when the member is absent (present but wrong is still an error).
  int IntOr(const std::string& key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
  float FloatOr(const std::string& key, float fallback) const {
    return Has(key) ? (*this)[key].Float() : fallback;
  }
  bool BoolOr(const std::string& key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool() : fallback;
  }
  std::string StringOr(const std::string& key, const std::string& fallback) const {
    return Has(key) ? (*this)[key].String() : fallback;
  }
  Vec3 Vec3Or(const std::string& key, const Vec3& fallback) const {
    return Has(key) ? (*this)[key].Vec3Value() : fallback;
  }

  [[noreturn]] void Fail(const std::string& problem) const;
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }
  const nlohmann::json& json() const { return *j_; }

 private:
  const nlohmann::json* j_;
  std::string file_;
  std::string path_;
};

// A parsed file that owns its JSON; root() is the top-level node.
class DataFile {
 public:
  // Reads and parses a file; DataError on a missing, unreadable, oversized or malformed file.
  static DataFile Load(const std::string& path);
  // Parses text as if it came from `name` (tests and embedded defaults).
  static DataFile Parse(const std::string& text, const std::string& name);

  DataNode root() const { return DataNode(json_, name_, ""); }
  const std::string& name() const { return name_; }

 private:
  nlohmann::json json_;
  std::string name_;
};

// The folder that holds the shipped data: $GAME_DATA_DIR when set, else the data/ folder of the source
// tree this binary was built from.
std::string DataRoot();
// DataRoot() + "/" + relative.
std::string DataPath(const std::string& relative);

}  // namespace engine
