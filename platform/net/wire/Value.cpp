/*
 * Converts, prints, compares and merges typed values, in most places by switching on the
 * alternative the variant holds. The numeric readers go through AsNumber, which widens to double,
 * so a reader need not know which numeric kind was written. Printing and equality recurse into
 * nested tables. Values are only read here; the one thing modified in place is the map given to
 * MergeProperties.
 */
#include "platform/net/wire/Value.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace net {

const char* ValueTypeName(ValueType t) {
  switch (t) {
    case ValueType::Null: return "null";
    case ValueType::Bool: return "bool";
    case ValueType::Int: return "int";
    case ValueType::Float: return "float";
    case ValueType::Double: return "double";
    case ValueType::String: return "string";
    case ValueType::IntArray: return "int[]";
    case ValueType::FloatArray: return "float[]";
    case ValueType::StringArray: return "string[]";
    case ValueType::Vec3: return "vec3";
    case ValueType::Quat: return "quat";
    case ValueType::Table: return "table";
    case ValueType::Player: return "player";
  }
  return "?";
}

// Puts the map behind a shared pointer to const, so copying the Value copies a pointer rather than
// the entries.
Value::Value(Table t) : v_(std::make_shared<const Table>(std::move(t))) {}

bool Value::AsNumber(double& out) const {
  // Double holds every int32 and float exactly, so widening loses nothing. On false, `out` is left
  // untouched.
  if (auto* i = std::get_if<std::int32_t>(&v_)) return (out = *i), true;
  if (auto* f = std::get_if<float>(&v_)) return (out = *f), true;
  if (auto* d = std::get_if<double>(&v_)) return (out = *d), true;
  return false;
}

bool Value::AsInt(std::int32_t& out) const {
  double d = 0;
  if (!AsNumber(d) || !std::isfinite(d)) return false;
  d = std::trunc(d);
  // Truncating first lets 2147483647.9 pass as 2147483647, while 2147483648.0 is refused. The
  // check must precede the cast, which is undefined for values out of range.
  if (d < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      d > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return false;
  out = static_cast<std::int32_t>(d);
  return true;
}

bool Value::AsFloat(float& out) const {
  double d = 0;
  if (!AsNumber(d)) return false;
  out = static_cast<float>(d);
  return true;
}

namespace {
template <class T>
void JoinList(std::ostringstream& os, const std::vector<T>& v) {
  os << '[';
  for (std::size_t i = 0; i < v.size(); ++i) os << (i ? "," : "") << v[i];
  os << ']';
}
}  // namespace

std::string Value::ToString() const {
  std::ostringstream os;
  switch (type()) {
    case ValueType::Null: os << "null"; break;
    case ValueType::Bool: os << (std::get<bool>(v_) ? "true" : "false"); break;
    case ValueType::Int: os << std::get<std::int32_t>(v_); break;
    case ValueType::Float: os << std::get<float>(v_) << 'f'; break;
    case ValueType::Double: os << std::get<double>(v_) << 'd'; break;
    case ValueType::String: os << '"' << std::get<std::string>(v_) << '"'; break;
    case ValueType::IntArray: JoinList(os, std::get<std::vector<std::int32_t>>(v_)); break;
    case ValueType::FloatArray: JoinList(os, std::get<std::vector<float>>(v_)); break;
    case ValueType::StringArray: JoinList(os, std::get<std::vector<std::string>>(v_)); break;
    case ValueType::Vec3: {
      const auto& v = std::get<engine::Vec3>(v_);
      os << '(' << v.x << ',' << v.y << ',' << v.z << ')';
      break;
    }
    case ValueType::Quat: {
      const auto& q = std::get<engine::Quat>(v_);
      os << "quat(" << q.x << ',' << q.y << ',' << q.z << ',' << q.w << ')';
      break;
    }
    case ValueType::Table: {
      os << '{';
      bool first = true;
      for (const auto& [k, v] : *std::get<std::shared_ptr<const Table>>(v_)) {
        os << (first ? "" : ",") << k << ':' << v.ToString();
        first = false;
      }
      os << '}';
      break;
    }
    case ValueType::Player: os << "player#" << std::get<PlayerRef>(v_).actor; break;
  }
  return os.str();
}

bool Value::operator==(const Value& o) const {
  // Kinds must match before contents count: Int 1 and Float 1 are unequal.
  if (v_.index() != o.v_.index()) return false;
  if (type() == ValueType::Table) {
    // Comparing the variants would compare the table pointers, so equal tables built separately
    // would differ; the maps are compared instead.
    const auto& a = *std::get<std::shared_ptr<const Table>>(v_);
    const auto& b = *std::get<std::shared_ptr<const Table>>(o.v_);
    return a == b;
  }
  return v_ == o.v_;
}

void MergeProperties(Properties& target, const Properties& changes) {
  // {a:1, b:2} merged with {b:null, c:3} gives {a:1, b:null, c:3}. A nested table is replaced
  // whole, not merged key by key.
  for (const auto& [k, v] : changes) target[k] = v;
}

}  // namespace net
