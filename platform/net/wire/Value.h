// A typed value of the room service: what room and player properties, remote-call arguments and state
// streams carry.
//
// A Value keeps its type and width across the wire: a 32-bit int stays an int, a 32-bit float stays a
// float, a double stays a double. Callers may rely on:
// - Exactly one of the kinds below; a default Value is null (a property key that holds "none").
// - Constructors exist only for the kinds the wire carries; other arithmetic types (long, unsigned,
//   size_t) do not compile, so the width is always chosen on purpose.
// - Get<T>() returns a pointer only when the value holds exactly T; AsNumber() and friends convert
//   between the numeric kinds for readers that accept either (a key may change type between writes).
// - Tables are immutable once built and cheap to copy (shared).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"

namespace net {

// A reference to a player of the current room by actor number; 0 refers to nobody.
struct PlayerRef {
  std::int32_t actor = 0;
  bool operator==(const PlayerRef& o) const { return actor == o.actor; }
};

class Value;
// Keys in order, so encodings and iterations are the same on every client.
using Table = std::map<std::string, Value>;

// The range of an enum that travels on the wire, first to last: the codec refuses any other value.
// Every such enum states its range once, right after its declaration, and its values run in
// declaration order from the first (a new value goes last, so old encodings keep their meaning).
template <class E>
struct WireRange;
template <class E>
constexpr std::uint8_t kWireLast = static_cast<std::uint8_t>(WireRange<E>::last);

// A value's kind; also its tag on the wire and its index in the value's variant below.
enum class ValueType : std::uint8_t {
  Null = 0,
  Bool,
  Int,
  Float,
  Double,
  String,
  IntArray,
  FloatArray,
  StringArray,
  Vec3,
  Quat,
  Table,
  Player,
};
template <>
struct WireRange<ValueType> {
  static constexpr ValueType first = ValueType::Null, last = ValueType::Player;
};
constexpr std::uint8_t kValueTypeCount = kWireLast<ValueType> + 1;

const char* ValueTypeName(ValueType t);

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool v) : v_(v) {}
  Value(std::int32_t v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::vector<std::int32_t> v) : v_(std::move(v)) {}
  Value(std::vector<float> v) : v_(std::move(v)) {}
  Value(std::vector<std::string> v) : v_(std::move(v)) {}
  Value(const engine::Vec3& v) : v_(v) {}
  Value(const engine::Quat& v) : v_(v) {}
  Value(Table t);
  Value(PlayerRef p) : v_(p) {}
  // Any other type would silently change width on the wire.
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Value>>>
  Value(T) = delete;

  ValueType type() const { return static_cast<ValueType>(v_.index()); }
  bool isNull() const { return v_.index() == 0; }

  template <class T>
  const T* Get() const {
    if constexpr (std::is_same_v<T, Table>) {
      auto* p = std::get_if<std::shared_ptr<const Table>>(&v_);
      return p ? p->get() : nullptr;
    } else {
      return std::get_if<T>(&v_);
    }
  }
  template <class T>
  bool Is() const {
    return Get<T>() != nullptr;
  }

  // Numeric readers: true for Int, Float and Double (Bool is not a number).
  bool AsNumber(double& out) const;
  bool AsInt(std::int32_t& out) const;  // Float/Double truncated toward zero, range-checked
  bool AsFloat(float& out) const;

  // A short readable form for logs and test messages.
  std::string ToString() const;

  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  std::variant<std::monostate, bool, std::int32_t, float, double, std::string, std::vector<std::int32_t>,
               std::vector<float>, std::vector<std::string>, engine::Vec3, engine::Quat,
               std::shared_ptr<const Table>, PlayerRef>
      v_;
};

// Room and player properties: typed values by key. A key that maps to a null Value is present and
// holds "none"; a key that is not in the map is missing.
using Properties = Table;

// Writes `changes` over `target` (null values are kept as null, not erased).
void MergeProperties(Properties& target, const Properties& changes);

}  // namespace net
