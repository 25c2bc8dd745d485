/*
 * Converts messages to bytes and back. A message is one tag byte, its variant index plus one,
 * followed by its fields in a fixed order without names. Writer and Reader offer the same method
 * names, so one Io template per message describes both directions; values and tables have a
 * separate overload for each. Both classes keep the first error and let the field lists run on
 * without checks, and Encode and Decode look at it at the end before handing out a result.
 * Changing the order of fields, of message alternatives or of value types therefore changes the
 * format for both peers.
 */
#include "platform/net/Codec.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace net {

namespace {

using namespace limits;

// Decodes each sequence to check it, not just its bit pattern. The bytes E2 82 AC start with 2,
// then become 0x82 and 0x20AC, which is valid for three bytes; C0 80 yields 0 from two bytes and
// is refused as overlong. An empty string and embedded zero bytes pass.
bool ValidUtf8(const std::uint8_t* s, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    const std::uint8_t c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The high bits of the lead byte give the length and its low bits start the code point. A
    // stray continuation byte, 80 to BF, matches none of the patterns and is refused.
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end cannot read
    // past the buffer.
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

// ---- writer -------------------------------------------------------------------------------------------
class Writer {
 public:
  // May hold a half-written message after a failure, so it has meaning only while ok() is true.
  Bytes out;
  std::string error;

  bool ok() const { return error.empty(); }
  // Keeps the first error, since later ones may merely follow from it. Writing is not halted;
  // Encode discards the bytes.
  void Fail(const std::string& e) {
    if (error.empty()) error = e;
  }
  void Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  template <class T>
  void Le(T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));  // the supported targets are little-endian
    Raw(b, sizeof(T));
  }
  // The parameter is a mutable reference to match Reader, which assigns through it. That is why
  // callers put tags and counts in a named local first.
  void U8(std::uint8_t& v) { out.push_back(v); }
  void U16(std::uint16_t& v) { Le(v); }
  void I32(const std::int32_t& v) { Le(v); }
  void Bool(const bool& v) { out.push_back(v ? 1 : 0); }
  // NaN and infinity are refused when writing as well as when reading, so the sender learns of the
  // bad value instead of the receiver.
  void F32(const float& v) {
    if (!std::isfinite(v)) Fail("non-finite float");
    Le(v);
  }
  void F64(double& v) {
    if (!std::isfinite(v)) Fail("non-finite double");
    Le(v);
  }
  void Vec3(engine::Vec3& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
  }
  // Components are taken by name, so the wire order is x, y, z, w whatever order the Quat
  // constructor uses.
  void Quat(engine::Quat& q) {
    F32(q.x);
    F32(q.y);
    F32(q.z);
    F32(q.w);
  }
  // Writes a 16-bit byte length and then the bytes without a terminator, so a two-letter text with
  // one accented letter may take 2 + 3 bytes. The limit counts bytes, not characters, and must
  // stay within 65535 for the cast to hold.
  void Str(const std::string& s, std::size_t max, const char* what) {
    if (s.size() > max) return Fail(std::string(what) + " longer than " + std::to_string(max) + " bytes");
    if (!ValidUtf8(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()))
      return Fail(std::string(what) + " is not UTF-8");
    auto n = static_cast<std::uint16_t>(s.size());
    U16(n);
    Raw(s.data(), s.size());
  }
  template <class E>
  void Enum(E& e, std::uint8_t first, std::uint8_t last, const char* what) {
    // Both bounds are inclusive. The check catches a value cast from an arbitrary number before it
    // is sent.
    auto v = static_cast<std::uint8_t>(e);
    if (v < first || v > last) return Fail(std::string("bad ") + what);
    U8(v);
  }
  // Writes the count of a list; false stops the caller from writing its elements.
  bool Count(std::size_t n, std::size_t max, std::size_t /*minBytes*/, const char* what) {
    // minBytes is unused here and exists so that shared field lists can call either class the same
    // way. As with strings, max must fit in 16 bits.
    if (n > max) {
      Fail(std::string(what) + " has more than " + std::to_string(max) + " entries");
      return false;
    }
    auto c = static_cast<std::uint16_t>(n);
    U16(c);
    return true;
  }
  template <class T, class F>
  void List(std::vector<T>& v, std::size_t max, std::size_t minBytes, const char* what, F&& each) {
    if (!Count(v.size(), max, minBytes, what)) return;
    for (auto& e : v) each(e);
  }
};

// ---- reader -------------------------------------------------------------------------------------------
class Reader {
 public:
  // Borrows the buffer without copying, so the bytes must outlive the reader.
  Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
  std::string error;

  bool ok() const { return error.empty(); }
  std::size_t remaining() const { return n_ - pos_; }
  // Positions count from the start of this reader's buffer. Decode hands over the bytes after the
  // tag, so byte 0 is the first byte of the first field. A truncated field reports its start,
  // while a bad number reports the position just after it.
  void Fail(const std::string& e) {
    if (error.empty()) error = e + " at byte " + std::to_string(pos_);
  }
  // After any failure this answers false, so later reads yield zeros and the position stands
  // still. That lets field lists run to their end without testing each read. Comparing with the
  // bytes left, rather than adding to pos_, avoids overflow.
  bool Need(std::size_t k) {
    if (!ok()) return false;
    if (k > remaining()) {
      Fail("truncated");
      return false;
    }
    return true;
  }
  template <class T>
  T Le() {
    T v{};
    if (!Need(sizeof(T))) return v;
    // Copied rather than read through a cast pointer, because fields are packed and may lie at any
    // alignment.
    std::memcpy(&v, p_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  void U8(std::uint8_t& v) { v = Le<std::uint8_t>(); }
  void U16(std::uint16_t& v) { v = Le<std::uint16_t>(); }
  void I32(std::int32_t& v) { v = Le<std::int32_t>(); }
  void Bool(bool& v) {
    const auto b = Le<std::uint8_t>();
    // Other nonzero bytes are refused rather than taken as true, which leaves one encoding per
    // value.
    if (b > 1) Fail("bool is not 0 or 1");
    v = b == 1;
  }
  void F32(float& v) {
    v = Le<float>();
    if (ok() && !std::isfinite(v)) Fail("non-finite float");
  }
  void F64(double& v) {
    v = Le<double>();
    if (ok() && !std::isfinite(v)) Fail("non-finite double");
  }
  void Vec3(engine::Vec3& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
  }
  void Quat(engine::Quat& q) {
    F32(q.x);
    F32(q.y);
    F32(q.z);
    F32(q.w);
  }
  // The target string is assigned after the length, the available bytes and the encoding have
  // passed, so on failure it keeps its old content.
  void Str(std::string& s, std::size_t max, const char* what) {
    const auto n = Le<std::uint16_t>();
    if (!ok()) return;
    if (n > max) return Fail(std::string(what) + " longer than " + std::to_string(max) + " bytes");
    if (!Need(n)) return;
    if (!ValidUtf8(p_ + pos_, n)) return Fail(std::string(what) + " is not UTF-8");
    s.assign(reinterpret_cast<const char*>(p_ + pos_), n);
    pos_ += n;
  }
  template <class E>
  void Enum(E& e, std::uint8_t first, std::uint8_t last, const char* what) {
    const auto v = Le<std::uint8_t>();
    if (!ok()) return;
    // The range is tested on the raw byte before the cast, so on failure the caller's value stays
    // as it was.
    if (v < first || v > last) return Fail(std::string("bad ") + what);
    e = static_cast<E>(v);
  }
  // Reads a count and checks it against its bound and against the bytes left (each element takes at
  // least minBytes), before the caller reserves anything.
  bool Count(std::size_t& n, std::size_t max, std::size_t minBytes, const char* what) {
    n = Le<std::uint16_t>();
    if (!ok()) return false;
    if (n > max) {
      Fail(std::string(what) + " has more than " + std::to_string(max) + " entries");
      return false;
    }
    // A count of 1000 with minBytes 4 needs at least 4000 bytes; with 10 left it is refused here,
    // before List reserves memory for it. minBytes must not exceed the smallest real encoding of
    // an element, or valid messages would be refused.
    if (n * minBytes > remaining()) {
      Fail(std::string(what) + " count exceeds the message");
      return false;
    }
    return true;
  }
  // Replaces the vector's content. The loop ends at the first error and may leave a partly read
  // last element, which Decode drops together with the message.
  template <class T, class F>
  void List(std::vector<T>& v, std::size_t max, std::size_t minBytes, const char* what, F&& each) {
    std::size_t n = 0;
    if (!Count(n, max, minBytes, what)) return;
    v.clear();
    v.reserve(n);
    for (std::size_t i = 0; i < n && ok(); ++i) {
      v.emplace_back();
      each(v.back());
    }
  }

 private:
  const std::uint8_t* p_;
  std::size_t n_;
  // Stays at or below n_, which keeps the subtraction in remaining() from wrapping.
  std::size_t pos_ = 0;
};

// ---- values -------------------------------------------------------------------------------------------
void ValueIo(Writer& w, const Value& v, int depth);
void ValueIo(Reader& r, Value& v, int depth);

// The 3 is the smallest entry: two bytes of length for an empty key plus one tag byte for a null
// value. The writer ignores it, but the reader's overload relies on the same figure. The depth is
// passed on unchanged, as ValueIo does the raising.
void TableIo(Writer& w, const Table& t, std::size_t max, int depth, const char* what) {
  if (!w.Count(t.size(), max, 3, what)) return;
  for (const auto& [k, v] : t) {
    w.Str(k, kMaxKeyBytes, "key");
    ValueIo(w, v, depth);
  }
}

void TableIo(Reader& r, Table& t, std::size_t max, int depth, const char* what) {
  std::size_t n = 0;
  if (!r.Count(n, max, 3, what)) return;
  t.clear();
  for (std::size_t i = 0; i < n && r.ok(); ++i) {
    std::string key;
    r.Str(key, kMaxKeyBytes, "key");
    Value v;
    ValueIo(r, v, depth);
    // After a failed read the key and value may be mere defaults, which must not enter the table.
    if (!r.ok()) return;
    // A repeated key is an error rather than the last one winning, so a table that was read has as
    // many entries as its count announced.
    if (!t.emplace(std::move(key), std::move(v)).second) return r.Fail("duplicate key");
  }
}

// Writes the type's number as a tag and then the bare content. Scalars are copied to locals
// because the writer's methods share their shape with the reader's.
void ValueIo(Writer& w, const Value& v, int depth) {
  auto tag = static_cast<std::uint8_t>(v.type());
  w.U8(tag);
  switch (v.type()) {
    case ValueType::Null: break;
    case ValueType::Bool: {
      bool b = *v.Get<bool>();
      w.Bool(b);
      break;
    }
    case ValueType::Int: {
      std::int32_t i = *v.Get<std::int32_t>();
      w.I32(i);
      break;
    }
    case ValueType::Float: {
      float f = *v.Get<float>();
      w.F32(f);
      break;
    }
    case ValueType::Double: {
      double d = *v.Get<double>();
      w.F64(d);
      break;
    }
    case ValueType::String: {
      w.Str(*v.Get<std::string>(), kMaxStringBytes, "string value");
      break;
    }
    case ValueType::IntArray: {
      const auto& a = *v.Get<std::vector<std::int32_t>>();
      // Elements carry no tag of their own, as the array's type fixes theirs; 4 is the size of one
      // number.
      if (w.Count(a.size(), kMaxArrayCount, 4, "int array"))
        for (std::int32_t e : a) w.I32(e);
      break;
    }
    case ValueType::FloatArray: {
      const auto& a = *v.Get<std::vector<float>>();
      if (w.Count(a.size(), kMaxArrayCount, 4, "float array"))
        for (float e : a) w.F32(e);
      break;
    }
    case ValueType::StringArray: {
      const auto& a = *v.Get<std::vector<std::string>>();
      // An empty string still takes its two length bytes, hence the minimum of 2.
      if (w.Count(a.size(), kMaxArrayCount, 2, "string array"))
        for (const std::string& e : a) w.Str(e, kMaxStringBytes, "string");
      break;
    }
    case ValueType::Vec3: {
      auto x = *v.Get<engine::Vec3>();
      w.Vec3(x);
      break;
    }
    case ValueType::Quat: {
      auto q = *v.Get<engine::Quat>();
      w.Quat(q);
      break;
    }
    case ValueType::Table:
      // A value directly in properties or arguments has depth 0 and a table's content lies one
      // deeper. If the limit were 2, tables at depths 0 and 1 would pass and one inside them at
      // depth 2 would fail. The reader applies the same test.
      if (depth >= kMaxTableDepth) return w.Fail("tables nested too deep");
      TableIo(w, *v.Get<Table>(), kMaxTableEntries, depth + 1, "table");
      break;
    case ValueType::Player: {
      std::int32_t a = v.Get<PlayerRef>()->actor;
      w.I32(a);
      break;
    }
  }
}

// Cases store their value even when the read inside them failed. This does no harm, because
// TableIo and Decode test ok() before they keep anything.
void ValueIo(Reader& r, Value& v, int depth) {
  std::uint8_t tag = 0;
  r.U8(tag);
  if (!r.ok()) return;
  if (tag >= kValueTypeCount) return r.Fail("unknown value type " + std::to_string(tag));
  switch (static_cast<ValueType>(tag)) {
    case ValueType::Null: v = Value(); break;
    case ValueType::Bool: {
      bool b = false;
      r.Bool(b);
      v = Value(b);
      break;
    }
    case ValueType::Int: {
      std::int32_t i = 0;
      r.I32(i);
      v = Value(i);
      break;
    }
    case ValueType::Float: {
      float f = 0;
      r.F32(f);
      v = Value(f);
      break;
    }
    case ValueType::Double: {
      double d = 0;
      r.F64(d);
      v = Value(d);
      break;
    }
    case ValueType::String: {
      std::string s;
      r.Str(s, kMaxStringBytes, "string value");
      v = Value(std::move(s));
      break;
    }
    case ValueType::IntArray: {
      std::vector<std::int32_t> a;
      r.List(a, kMaxArrayCount, 4, "int array", [&](std::int32_t& e) { r.I32(e); });
      v = Value(std::move(a));
      break;
    }
    case ValueType::FloatArray: {
      std::vector<float> a;
      r.List(a, kMaxArrayCount, 4, "float array", [&](float& e) { r.F32(e); });
      v = Value(std::move(a));
      break;
    }
    case ValueType::StringArray: {
      std::vector<std::string> a;
      r.List(a, kMaxArrayCount, 2, "string array",
             [&](std::string& e) { r.Str(e, kMaxStringBytes, "string"); });
      v = Value(std::move(a));
      break;
    }
    case ValueType::Vec3: {
      engine::Vec3 x{0.f};
      r.Vec3(x);
      v = Value(x);
      break;
    }
    case ValueType::Quat: {
      engine::Quat q{1.f, 0.f, 0.f, 0.f};
      r.Quat(q);
      v = Value(q);
      break;
    }
    case ValueType::Table: {
      // Tested before recursing, so the input cannot drive the call stack deeper than the limit.
      if (depth >= kMaxTableDepth) return r.Fail("tables nested too deep");
      Table t;
      TableIo(r, t, kMaxTableEntries, depth + 1, "table");
      v = Value(std::move(t));
      break;
    }
    case ValueType::Player: {
      std::int32_t a = 0;
      r.I32(a);
      v = Value(PlayerRef{a});
      break;
    }
  }
}

// ---- shared field lists: one function per message, used for both directions ---------------------------
template <class IO>
void PropsIo(IO& io, Properties& p) {
  // The type of io selects the writing or the reading overload of TableIo. Depth 0 belongs to the
  // values inside the properties; the property table itself is not counted as a level.
  TableIo(io, p, kMaxProperties, 0, "properties");
}
// The smallest value is a null, which is its tag byte alone, hence the 1.
template <class IO>
void ValuesIo(IO& io, std::vector<Value>& v, std::size_t max, const char* what) {
  io.List(v, max, 1, what, [&](Value& e) { ValueIo(io, e, 0); });
}
template <class IO>
void KeysIo(IO& io, std::vector<std::string>& v, const char* what) {
  io.List(v, kMaxKeyList, 2, what, [&](std::string& e) { io.Str(e, kMaxKeyBytes, "key"); });
}
// The order of these calls is the wire layout, and the same holds for each field list below. A
// field added here also changes the messages that embed the options.
template <class IO>
void Io(IO& io, RoomOptions& o) {
  io.Bool(o.isOpen);
  io.Bool(o.isVisible);
  io.U8(o.maxPlayers);
  io.Bool(o.cleanupOnLeave);
  KeysIo(io, o.lobbyKeys, "lobby keys");
  KeysIo(io, o.masterOnlyKeys, "master-only keys");
}
// At least 8 bytes: 4 for the actor, 2 for an empty nickname and 2 for an empty property count.
// The player list in Joined passes that figure, so it must follow any change here.
template <class IO>
void Io(IO& io, PlayerState& p) {
  io.I32(p.actor);
  io.Str(p.nickname, kMaxNameBytes, "nickname");
  PropsIo(io, p.props);
}
// At least 7 bytes: 2 for an empty name, 3 single bytes and 2 for an empty property count.
// RoomList passes that figure as its minimum.
template <class IO>
void Io(IO& io, RoomListEntry& e) {
  io.Str(e.name, kMaxNameBytes, "room name");
  io.U8(e.playerCount);
  io.U8(e.maxPlayers);
  io.Bool(e.isOpen);
  PropsIo(io, e.props);
}
template <class IO>
void EntriesIo(IO& io, std::vector<StreamEntry>& v) {
  // The minimum of 6 is a 4-byte view id plus the 2-byte count of an empty value list.
  io.List(v, kMaxStreamEntries, 6, "stream entries", [&](StreamEntry& e) {
    io.I32(e.viewId);
    ValuesIo(io, e.values, kMaxStreamValues, "stream values");
  });
}

template <class IO>
void Io(IO& io, msg::Hello& m) {
  io.U16(m.protocol);
  io.Str(m.gameVersion, kMaxNameBytes, "game version");
  io.Str(m.region, kMaxNameBytes, "region");
  io.Str(m.nickname, kMaxNameBytes, "nickname");
  io.F64(m.clientTime);
}
template <class IO>
void Io(IO& io, msg::Ping& m) {
  io.F64(m.clientTime);
}
template <class IO>
void Io(IO& io, msg::SetNickname& m) {
  io.Str(m.nickname, kMaxNameBytes, "nickname");
}
template <class IO>
void Io(IO& io, msg::CreateRoom& m) {
  io.Str(m.name, kMaxNameBytes, "room name");
  Io(io, m.options);
  PropsIo(io, m.props);
}
template <class IO>
void Io(IO& io, msg::JoinRoom& m) {
  io.Str(m.name, kMaxNameBytes, "room name");
}
template <class IO>
void Io(IO& io, msg::JoinOrCreateRoom& m) {
  io.Str(m.name, kMaxNameBytes, "room name");
  Io(io, m.options);
  PropsIo(io, m.props);
}
// Has no fields, so the message is its tag byte alone, and Decode refuses further bytes as
// trailing.
template <class IO>
void Io(IO&, msg::LeaveRoom&) {}
template <class IO>
void Io(IO& io, msg::SetRoomProps& m) {
  PropsIo(io, m.props);
}
template <class IO>
void Io(IO& io, msg::SetPlayerProps& m) {
  io.I32(m.target);
  PropsIo(io, m.props);
}
template <class IO>
void Io(IO& io, msg::SetMaster& m) {
  io.I32(m.actor);
}
template <class IO>
void Io(IO& io, msg::Rpc& m) {
  io.I32(m.viewId);
  io.Str(m.method, kMaxNameBytes, "method name");
  // Enum takes an inclusive last value, hence the count minus one.
  io.Enum(m.target, 0, kRpcTargetCount - 1, "call target");
  ValuesIo(io, m.args, kMaxArgs, "arguments");
}
template <class IO>
void Io(IO& io, msg::Instantiate& m) {
  io.I32(m.viewId);
  io.Str(m.templateName, kMaxNameBytes, "template name");
  io.Vec3(m.position);
  io.Quat(m.rotation);
  io.Bool(m.roomObject);
  io.U8(m.group);
  ValuesIo(io, m.data, kMaxArgs, "creation data");
}
template <class IO>
void Io(IO& io, msg::Destroy& m) {
  io.I32(m.viewId);
}
template <class IO>
void Io(IO& io, msg::Stream& m) {
  io.Bool(m.reliable);
  EntriesIo(io, m.entries);
}
template <class IO>
void Io(IO& io, msg::Welcome& m) {
  io.F64(m.serverTime);
  io.F64(m.echoClientTime);
  io.Str(m.region, kMaxNameBytes, "region");
}
template <class IO>
void Io(IO& io, msg::Pong& m) {
  io.F64(m.clientTime);
  io.F64(m.serverTime);
}
template <class IO>
void Io(IO& io, msg::RoomList& m) {
  io.I32(m.playersOnline);
  io.List(m.rooms, kMaxRoomsListed, 7, "rooms", [&](RoomListEntry& e) { Io(io, e); });
}
template <class IO>
void Io(IO& io, msg::Joined& m) {
  io.Str(m.roomName, kMaxNameBytes, "room name");
  io.Bool(m.created);
  io.I32(m.localActor);
  io.I32(m.masterActor);
  io.F64(m.roomCreatedAt);
  Io(io, m.options);
  PropsIo(io, m.roomProps);
  io.List(m.players, kMaxPlayers, 8, "players", [&](PlayerState& p) { Io(io, p); });
}
template <class IO>
void Io(IO& io, msg::JoinFailed& m) {
  // Codes start at 1, so a zero byte is refused in both directions.
  io.Enum(m.code, 1, kJoinErrorMax, "join error");
  io.Str(m.reason, kMaxReasonBytes, "reason");
}
template <class IO>
void Io(IO& io, msg::PlayerJoined& m) {
  Io(io, m.player);
}
template <class IO>
void Io(IO& io, msg::PlayerLeft& m) {
  io.I32(m.actor);
}
template <class IO>
void Io(IO& io, msg::NicknameChanged& m) {
  io.I32(m.actor);
  io.Str(m.nickname, kMaxNameBytes, "nickname");
}
template <class IO>
void Io(IO& io, msg::MasterChanged& m) {
  io.I32(m.newMaster);
}
template <class IO>
void Io(IO& io, msg::RoomPropsChanged& m) {
  io.I32(m.sender);
  io.Bool(m.senderWasMaster);
  PropsIo(io, m.props);
}
template <class IO>
void Io(IO& io, msg::PlayerPropsChanged& m) {
  io.I32(m.target);
  io.I32(m.sender);
  io.Bool(m.senderWasMaster);
  PropsIo(io, m.props);
}
template <class IO>
void Io(IO& io, msg::PropsRefused& m) {
  io.I32(m.target);
  PropsIo(io, m.restore);
  // Spelled out instead of calling KeysIo because this list is bounded by the property limit, not
  // by kMaxKeyList.
  io.List(m.missing, kMaxProperties, 2, "missing keys",
          [&](std::string& e) { io.Str(e, kMaxKeyBytes, "key"); });
  io.Str(m.reason, kMaxReasonBytes, "reason");
}
template <class IO>
void Io(IO& io, msg::RpcEvent& m) {
  io.I32(m.sender);
  io.Bool(m.senderWasMaster);
  io.F64(m.sentTime);
  io.I32(m.viewId);
  io.Str(m.method, kMaxNameBytes, "method name");
  ValuesIo(io, m.args, kMaxArgs, "arguments");
}
template <class IO>
void Io(IO& io, msg::InstantiateEvent& m) {
  io.I32(m.creator);
  io.I32(m.owner);
  io.I32(m.viewId);
  io.Str(m.templateName, kMaxNameBytes, "template name");
  io.Vec3(m.position);
  io.Quat(m.rotation);
  io.U8(m.group);
  io.F64(m.sentTime);
  ValuesIo(io, m.data, kMaxArgs, "creation data");
}
template <class IO>
void Io(IO& io, msg::DestroyEvent& m) {
  io.I32(m.sender);
  io.I32(m.viewId);
}
template <class IO>
void Io(IO& io, msg::StreamEvent& m) {
  io.I32(m.sender);
  io.Bool(m.senderWasMaster);
  io.F64(m.sentTime);
  io.Bool(m.reliable);
  EntriesIo(io, m.entries);
}

template <class IO>
void Io(IO& io, msg::Refused& m) {
  io.Enum(m.kind, 1, kRefusalKindMax, "refusal kind");
  io.I32(m.subject);
  io.Str(m.name, kMaxNameBytes, "name");
  io.Str(m.reason, kMaxReasonBytes, "reason");
}

// Turns a runtime index into a compile-time type by trying the alternatives in turn. Tag 3 arrives
// as index 2, so I = 0 and I = 1 pass it on and I = 2 reads a SetNickname. An index past the last
// alternative would leave the result empty without an error, so Decode checks the tag beforehand.
template <std::size_t I = 0>
void DecodeAlternative(Reader& r, std::size_t index, std::optional<Message>& out) {
  if constexpr (I < std::variant_size_v<Message>) {
    if (index == I) {
      std::variant_alternative_t<I, Message> m;
      Io(r, m);
      // The message is handed out after its fields were read without error, so a half-read one
      // stays local.
      if (r.ok()) out.emplace(std::in_place_index<I>, std::move(m));
      return;
    }
    DecodeAlternative<I + 1>(r, index, out);
  }
}

// Indexed by variant index, so the names must follow the order of the alternatives in Message.
const char* const kNames[] = {"Hello",
                              "Ping",
                              "SetNickname",
                              "CreateRoom",
                              "JoinRoom",
                              "JoinOrCreateRoom",
                              "LeaveRoom",
                              "SetRoomProps",
                              "SetPlayerProps",
                              "SetMaster",
                              "Rpc",
                              "Instantiate",
                              "Destroy",
                              "Stream",
                              "Welcome",
                              "Pong",
                              "RoomList",
                              "Joined",
                              "JoinFailed",
                              "PlayerJoined",
                              "PlayerLeft",
                              "NicknameChanged",
                              "MasterChanged",
                              "RoomPropsChanged",
                              "PlayerPropsChanged",
                              "PropsRefused",
                              "RpcEvent",
                              "InstantiateEvent",
                              "DestroyEvent",
                              "StreamEvent",
                              "Refused"};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == std::variant_size_v<Message>);

}  // namespace

const char* MessageName(const Message& m) {
  return kNames[m.index()];
}

// Returns either bytes or an error prefixed with the message's name. RoomRequestProblem relies on
// the colon and space after that name.
EncodeResult Encode(const Message& m) {
  Writer w;
  w.out.reserve(64);
  // Adding one leaves 0 unused as a tag: Hello, at index 0, is sent as 1 and Refused, at index 30,
  // as 31.
  auto tag = static_cast<std::uint8_t>(m.index() + 1);
  w.U8(tag);
  // The field lists take mutable references so reading and writing share them; writing changes nothing.
  std::visit([&](const auto& alt) { Io(w, const_cast<std::decay_t<decltype(alt)>&>(alt)); }, m);
  // The size includes the tag byte, just as Decode measures it, so both sides agree on the largest
  // message.
  if (w.ok() && w.out.size() > kMaxMessageBytes)
    w.Fail("message larger than " + std::to_string(kMaxMessageBytes));
  EncodeResult res;
  if (!w.ok()) {
    res.error = std::string(MessageName(m)) + ": " + w.error;
    return res;
  }
  res.bytes = std::move(w.out);
  return res;
}

// The tag is checked for range and direction before any field is read, so a message meant for the
// other side costs no parsing. The caller gets a message or an error, not both.
DecodeResult Decode(const std::uint8_t* data, std::size_t size, Direction direction) {
  DecodeResult res;
  if (size == 0 || data == nullptr) {
    res.error = "empty message";
    return res;
  }
  if (size > kMaxMessageBytes) {
    res.error = "message larger than " + std::to_string(kMaxMessageBytes) + " bytes";
    return res;
  }
  const std::uint8_t tag = data[0];
  if (tag == 0 || tag > kMessageTagCount) {
    res.error = "unknown message type " + std::to_string(tag);
    return res;
  }
  // Works because the messages to the server form the first block of alternatives. A new one has
  // to join that block, and kLastToServerTag has to move with it.
  const bool toServer = tag <= kLastToServerTag;
  if (toServer != (direction == Direction::ToServer)) {
    res.error = std::string(kNames[tag - 1]) + " is not a message for this side";
    return res;
  }
  Reader r(data + 1, size - 1);
  DecodeAlternative(r, tag - 1, res.message);
  // Leftover bytes suggest that the peers disagree about the field list, so the message is refused
  // even though its fields were readable.
  if (r.ok() && r.remaining() != 0) r.Fail("trailing bytes");
  if (!r.ok()) {
    // With trailing bytes the message has already been stored by now and has to be removed again.
    res.message.reset();
    res.error = std::string(kNames[tag - 1]) + ": " + r.error;
  }
  return res;
}

// Runs the real encoder on a trial message, so its limits need no second copy here. An empty
// result means no problem was found.
std::string RoomRequestProblem(const std::string& roomName, const RoomOptions& options,
                               const Properties& props) {
  EncodeResult e = Encode(msg::JoinOrCreateRoom{roomName, options, props});
  // Cuts at the first colon and space, so "JoinOrCreateRoom: room name is not UTF-8" becomes "room
  // name is not UTF-8".
  if (!e.ok()) return e.error.substr(e.error.find(": ") + 2);  // without the message's name
  // Measured after the trial encoding has passed, because EncodedSize does not report errors.
  const std::size_t size = EncodedSize(props);
  if (size > kRoomPropertyBudget)
    return "room properties of " + std::to_string(size) + " bytes are over the budget of " +
           std::to_string(kRoomPropertyBudget);
  return {};
}

// Counts the properties as they appear inside a message, including their 2-byte count, so an empty
// table gives 2. One integer under the key "hp" gives 2 + 4 + 5 = 11: the count, the key with its
// length, and the tag with the number. The figure is meaningful for properties that encode without
// error.
std::size_t EncodedSize(const Properties& props) {
  Writer w;
  PropsIo(w, const_cast<Properties&>(props));
  return w.out.size();
}

}  // namespace net
