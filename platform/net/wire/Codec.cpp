/*
 * Turns messages into bytes and back through one set of field lists, the Io templates, which run
 * against either Writer or Reader. Encode writes the tag and visits the held alternative; Decode
 * checks size, tag and direction, then selects the alternative by index and lets Reader fill it.
 * Both classes record their first failure as text, and the entry points turn it into a result
 * without bytes or message. The order of calls in a field list is the wire layout, so changing it
 * changes both directions at once and breaks peers that use the old order.
 */
#include "platform/net/wire/Codec.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/util/Utf8.h"

namespace net {

namespace {

using namespace limits;

// The two directions of the codec share every composite: Writer and Reader offer the same primitives,
// and the field lists below are written once against either. Writing changes nothing, so the writer
// takes the same mutable references as the reader.

template <class E>
bool InWireRange(std::uint8_t v) {
  // Both ends are compared because some enums start at 1: a JoinError of 0 is refused, while an
  // RpcTarget of 0 is All and passes.
  return v >= static_cast<std::uint8_t>(WireRange<E>::first) && v <= kWireLast<E>;
}

// ---- writer -------------------------------------------------------------------------------------------
class Writer {
 public:
  // Holds a partial message after a failure, so Encode hands it on only when ok().
  Bytes out;
  std::string error;

  bool ok() const { return error.empty(); }
  void Fail(const std::string& e) {
    // Writing goes on after a failure, so later calls may fail too; the first reason is the one
    // kept.
    if (error.empty()) error = e;
  }
  void U8(std::uint8_t& v) { out.push_back(v); }
  void U16(std::uint16_t& v) { Le(v); }
  void I32(std::int32_t& v) { Le(v); }
  void Bool(bool& v) { out.push_back(v ? 1 : 0); }
  void F32(float& v) {
    // The value still goes into out, but the recorded failure makes Encode drop the bytes.
    if (!std::isfinite(v)) Fail("non-finite float");
    Le(v);
  }
  void F64(double& v) {
    if (!std::isfinite(v)) Fail("non-finite double");
    Le(v);
  }
  void Str(std::string& s, std::size_t max, const char* what) {
    if (s.size() > max) return Fail(std::string(what) + " longer than " + std::to_string(max) + " bytes");
    if (!util::IsUtf8(s)) return Fail(std::string(what) + " is not UTF-8");
    // The cast loses nothing while max stays at or below 65535; the largest bound passed by the
    // field lists is kMaxStringBytes, 4096.
    auto n = static_cast<std::uint16_t>(s.size());
    U16(n);
    Raw(s.data(), s.size());
  }
  template <class E>
  void Enum(E& e, const char* what) {
    auto v = static_cast<std::uint8_t>(e);
    // The same test as in Reader, so a bad value fails at the sender and not at the receiver.
    if (!InWireRange<E>(v)) return Fail(std::string("bad ") + what);
    U8(v);
  }
  // Writes the count of a list; false stops the caller from writing its elements.
  bool Count(std::size_t n, std::size_t max, const char* what) {
    if (n > max) {
      Fail(std::string(what) + " has more than " + std::to_string(max) + " entries");
      return false;
    }
    // Fits 16 bits as long as max does; the largest list bound in use is kMaxArrayCount, 1024.
    auto c = static_cast<std::uint16_t>(n);
    U16(c);
    return true;
  }
  // minBytes matters only when reading. It stands in this signature so that one field list
  // compiles against both classes.
  template <class T, class F>
  void List(std::vector<T>& v, std::size_t max, std::size_t /*minBytes*/, const char* what, F&& each) {
    if (!Count(v.size(), max, what)) return;
    for (auto& e : v) each(e);
  }
  // The entries of a table in key order.
  template <class F>
  void Entries(Table& t, std::size_t max, std::size_t /*minBytes*/, const char* what, F&& each) {
    if (!Count(t.size(), max, what)) return;
    // Map keys are const; the cast only lets them bind to the mutable reference that Str takes.
    // Writer's Str reads the key and leaves it alone, and changing it here would break the map's
    // order.
    for (auto& [k, v] : t) each(const_cast<std::string&>(k), v);
  }
  // The T that `v` holds (its type tag says which).
  template <class T, class F>
  void Held(Value& v, F&& each) {
    // Get must be asked for the type the value holds. ValueIo sees to that by choosing T in its
    // switch on v's own tag.
    each(const_cast<T&>(*v.Get<T>()));
  }

 private:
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
};

// ---- reader -------------------------------------------------------------------------------------------
class Reader {
 public:
  // The bytes are borrowed, so they must outlive the reader.
  Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
  std::string error;

  bool ok() const { return error.empty(); }
  std::size_t remaining() const { return n_ - pos_; }
  void Fail(const std::string& e) {
    // Positions count from the start of the reader's own span. Decode passes the bytes after the
    // tag, so byte 0 here is the second byte of the message. A bad bool is reported one past its
    // byte, since the read has already advanced.
    if (error.empty()) error = e + " at byte " + std::to_string(pos_);
  }
  void U8(std::uint8_t& v) { v = Le<std::uint8_t>(); }
  void U16(std::uint16_t& v) { v = Le<std::uint16_t>(); }
  void I32(std::int32_t& v) { v = Le<std::int32_t>(); }
  void Bool(bool& v) {
    const auto b = Le<std::uint8_t>();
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
  void Str(std::string& s, std::size_t max, const char* what) {
    const auto n = Le<std::uint16_t>();
    if (!ok()) return;
    if (n > max) return Fail(std::string(what) + " longer than " + std::to_string(max) + " bytes");
    // Must come before the UTF-8 check, which looks at n bytes of the input.
    if (!Need(n)) return;
    if (!util::IsUtf8(p_ + pos_, n)) return Fail(std::string(what) + " is not UTF-8");
    s.assign(reinterpret_cast<const char*>(p_ + pos_), n);
    pos_ += n;
  }
  template <class E>
  void Enum(E& e, const char* what) {
    const auto v = Le<std::uint8_t>();
    if (!ok()) return;
    // Tested before the cast, so e keeps its earlier value when the byte names no enumerator.
    if (!InWireRange<E>(v)) return Fail(std::string("bad ") + what);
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
    // With n at most 1024 and minBytes in single digits the product cannot overflow. An int array
    // that claims 1000 entries needs 4000 bytes, so with 100 left it is refused before anything is
    // reserved.
    if (n * minBytes > remaining()) {
      Fail(std::string(what) + " count exceeds the message");
      return false;
    }
    return true;
  }
  template <class T, class F>
  void List(std::vector<T>& v, std::size_t max, std::size_t minBytes, const char* what, F&& each) {
    std::size_t n = 0;
    if (!Count(n, max, minBytes, what)) return;
    v.clear();
    v.reserve(n);
    // Stops at the first failure. The half-filled vector is discarded with its message, which
    // DecodeAlternative does not hand out.
    for (std::size_t i = 0; i < n && ok(); ++i) {
      v.emplace_back();
      each(v.back());
    }
  }
  // Entries into a fresh table; a key that comes twice is malformed.
  template <class F>
  void Entries(Table& t, std::size_t max, std::size_t minBytes, const char* what, F&& each) {
    std::size_t n = 0;
    if (!Count(n, max, minBytes, what)) return;
    t.clear();
    for (std::size_t i = 0; i < n && ok(); ++i) {
      std::string key;
      Value v;
      each(key, v);
      // The key or value may be only half read here, so it must not enter the table.
      if (!ok()) return;
      // emplace leaves an existing entry alone and returns false; without this check the second
      // value would vanish silently.
      if (!t.emplace(std::move(key), std::move(v)).second) return Fail("duplicate key");
    }
  }
  // Reads a T into `v`, which holds nothing before.
  template <class T, class F>
  void Held(Value& v, F&& each) {
    // Gives the callback a T to read into, as v does not hold one yet.
    T x{};
    each(x);
    v = Value(std::move(x));
  }

 private:
  bool Need(std::size_t k) {
    if (!ok()) return false;
    // Compares against the bytes left instead of adding k to pos_, so the test cannot overflow;
    // pos_ never passes n_.
    if (k > remaining()) {
      Fail("truncated");
      return false;
    }
    return true;
  }
  template <class T>
  T Le() {
    T v{};
    // After a failure each read returns zero and stays in place, so field lists can run on without
    // testing ok() after every field.
    if (!Need(sizeof(T))) return v;
    // Copied because the value may sit at any alignment. Like the writer, this relies on a
    // little-endian target.
    std::memcpy(&v, p_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }

  const std::uint8_t* p_;
  std::size_t n_;
  std::size_t pos_ = 0;
};

// ---- values -------------------------------------------------------------------------------------------
template <class IO>
void ValueIo(IO& io, Value& v, int depth);

// Carries a table as a count followed by its key and value pairs. depth is the nesting level of
// the values inside and is passed on unchanged, so only a table value raises it. ValueIo is
// declared above because the two call each other.
template <class IO>
void TableIo(IO& io, Table& t, std::size_t max, int depth, const char* what) {
  // 3 is the smallest entry: two length bytes for an empty key and one tag byte for a null.
  io.Entries(t, max, 3, what, [&](std::string& key, Value& v) {
    io.Str(key, kMaxKeyBytes, "key");
    ValueIo(io, v, depth);
  });
}

template <class IO>
void Vec3Io(IO& io, engine::Vec3& v) {
  io.F32(v.x);
  io.F32(v.y);
  io.F32(v.z);
}

// Naming the members fixes the wire order as x, y, z, w, whatever order the type's constructor
// takes.
template <class IO>
void QuatIo(IO& io, engine::Quat& q) {
  io.F32(q.x);
  io.F32(q.y);
  io.F32(q.z);
  io.F32(q.w);
}

// A read value starts as null, so a null needs nothing past its tag.
template <class IO>
void ValueIo(IO& io, Value& v, int depth) {
  // When writing, the tag comes from v. When reading, U8 overwrites it, and the byte read decides
  // which case runs.
  auto tag = static_cast<std::uint8_t>(v.type());
  io.U8(tag);
  if (!io.ok()) return;
  // The switch has no default, so an unknown tag would otherwise read nothing and leave its
  // payload to be taken for the next field.
  if (!InWireRange<ValueType>(tag)) return io.Fail("unknown value type " + std::to_string(tag));
  switch (static_cast<ValueType>(tag)) {
    case ValueType::Null: break;
    case ValueType::Bool: io.template Held<bool>(v, [&](bool& b) { io.Bool(b); }); break;
    case ValueType::Int: io.template Held<std::int32_t>(v, [&](std::int32_t& i) { io.I32(i); }); break;
    case ValueType::Float: io.template Held<float>(v, [&](float& f) { io.F32(f); }); break;
    case ValueType::Double: io.template Held<double>(v, [&](double& d) { io.F64(d); }); break;
    case ValueType::String:
      io.template Held<std::string>(v, [&](std::string& s) { io.Str(s, kMaxStringBytes, "string value"); });
      break;
    case ValueType::IntArray:
      io.template Held<std::vector<std::int32_t>>(v, [&](std::vector<std::int32_t>& a) {
        io.List(a, kMaxArrayCount, 4, "int array", [&](std::int32_t& e) { io.I32(e); });
      });
      break;
    case ValueType::FloatArray:
      io.template Held<std::vector<float>>(v, [&](std::vector<float>& a) {
        io.List(a, kMaxArrayCount, 4, "float array", [&](float& e) { io.F32(e); });
      });
      break;
    case ValueType::StringArray:
      io.template Held<std::vector<std::string>>(v, [&](std::vector<std::string>& a) {
        // 2 is an empty string, which still carries its length.
        io.List(a, kMaxArrayCount, 2, "string array",
                [&](std::string& e) { io.Str(e, kMaxStringBytes, "string"); });
      });
      break;
    case ValueType::Vec3: io.template Held<engine::Vec3>(v, [&](engine::Vec3& x) { Vec3Io(io, x); }); break;
    case ValueType::Quat: io.template Held<engine::Quat>(v, [&](engine::Quat& q) { QuatIo(io, q); }); break;
    case ValueType::Table:
      // Top-level values have depth 0, so four tables may nest below a property map and a fifth is
      // refused. This bounds the recursion a message can cause.
      if (depth >= kMaxTableDepth) return io.Fail("tables nested too deep");
      io.template Held<Table>(v, [&](Table& t) { TableIo(io, t, kMaxTableEntries, depth + 1, "table"); });
      break;
    case ValueType::Player: io.template Held<PlayerRef>(v, [&](PlayerRef& p) { io.I32(p.actor); }); break;
  }
}

// ---- shared field lists: one function per message, used for both directions ---------------------------
template <class IO>
void PropsIo(IO& io, Properties& p) {
  // A batch is a table without a type tag of its own. Its values start at depth 0, the same as
  // call arguments and stream values.
  TableIo(io, p, kMaxProperties, 0, "properties");
}
template <class IO>
void ValuesIo(IO& io, std::vector<Value>& v, std::size_t max, const char* what) {
  // A null is a tag byte alone, so each value takes at least 1 byte.
  io.List(v, max, 1, what, [&](Value& e) { ValueIo(io, e, 0); });
}
template <class IO>
void KeysIo(IO& io, std::vector<std::string>& v, std::size_t max, const char* what) {
  io.List(v, max, 2, what, [&](std::string& e) { io.Str(e, kMaxKeyBytes, "key"); });
}
template <class IO>
void Io(IO& io, RoomOptions& o) {
  io.Bool(o.isOpen);
  io.Bool(o.isVisible);
  io.U8(o.maxPlayers);
  io.Bool(o.cleanupOnLeave);
  KeysIo(io, o.lobbyKeys, kMaxKeyList, "lobby keys");
  KeysIo(io, o.masterOnlyKeys, kMaxKeyList, "master-only keys");
}
template <class IO>
void Io(IO& io, PlayerState& p) {
  io.I32(p.actor);
  io.Str(p.nickname, kMaxNameBytes, "nickname");
  PropsIo(io, p.props);
}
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
  // 6 is an entry without values: four bytes of view id and two of value count.
  io.List(v, kMaxStreamEntries, 6, "stream entries", [&](StreamEntry& e) {
    io.I32(e.viewId);
    ValuesIo(io, e.values, kMaxStreamValues, "stream values");
  });
}
// Field groups that several messages share, in the same order.
template <class IO, class M>
void RoomRequestIo(IO& io, M& m) {  // CreateRoom, JoinOrCreateRoom
  // One list keeps the layouts of both requests equal past the tag. RoomRequestProblem relies on
  // this when it tests a request to create a room by encoding a JoinOrCreateRoom.
  io.Str(m.name, kMaxNameBytes, "room name");
  Io(io, m.options);
  PropsIo(io, m.props);
}
template <class IO, class M>
void StampIo(IO& io, M& m) {  // the server's stamp on what it relays
  io.I32(m.sender);
  io.Bool(m.senderWasMaster);
}
template <class IO, class M>
void PlacementIo(IO& io, M& m) {  // Instantiate, InstantiateEvent
  // These fields open an Instantiate but follow creator and owner in an InstantiateEvent, so the
  // caller decides where the group goes.
  io.I32(m.viewId);
  io.Str(m.templateName, kMaxNameBytes, "template name");
  Vec3Io(io, m.position);
  QuatIo(io, m.rotation);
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
  RoomRequestIo(io, m);
}
template <class IO>
void Io(IO& io, msg::JoinRoom& m) {
  io.Str(m.name, kMaxNameBytes, "room name");
}
template <class IO>
void Io(IO& io, msg::JoinOrCreateRoom& m) {
  RoomRequestIo(io, m);
}
// No fields, so the tag byte is the whole message, and Decode refuses anything longer for its
// trailing bytes.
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
  io.Enum(m.target, "call target");
  ValuesIo(io, m.args, kMaxArgs, "arguments");
}
template <class IO>
void Io(IO& io, msg::Instantiate& m) {
  PlacementIo(io, m);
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
  // 7 is a nameless room without properties: two bytes of name length, three for the counts and
  // the flag, two of property count.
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
  // 8 is a player without nickname or properties: 4 for the actor, 2 for the name length, 2 for
  // the property count.
  io.List(m.players, kMaxPlayers, 8, "players", [&](PlayerState& p) { Io(io, p); });
}
template <class IO>
void Io(IO& io, msg::JoinFailed& m) {
  io.Enum(m.code, "join error");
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
  StampIo(io, m);
  PropsIo(io, m.props);
}
template <class IO>
void Io(IO& io, msg::PlayerPropsChanged& m) {
  io.I32(m.target);
  StampIo(io, m);
  PropsIo(io, m.props);
}
template <class IO>
void Io(IO& io, msg::PropsRefused& m) {
  io.I32(m.target);
  PropsIo(io, m.restore);
  // Bounded like one property batch, the write whose keys are being refused.
  KeysIo(io, m.missing, kMaxProperties, "missing keys");
  io.Str(m.reason, kMaxReasonBytes, "reason");
}
template <class IO>
void Io(IO& io, msg::RpcEvent& m) {
  // Stamp and time come ahead of the call and its target is left out, so the bytes of an Rpc
  // cannot be relayed as they arrived.
  StampIo(io, m);
  io.F64(m.sentTime);
  io.I32(m.viewId);
  io.Str(m.method, kMaxNameBytes, "method name");
  ValuesIo(io, m.args, kMaxArgs, "arguments");
}
template <class IO>
void Io(IO& io, msg::InstantiateEvent& m) {
  io.I32(m.creator);
  io.I32(m.owner);
  PlacementIo(io, m);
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
  StampIo(io, m);
  io.F64(m.sentTime);
  io.Bool(m.reliable);
  EntriesIo(io, m.entries);
}
template <class IO>
void Io(IO& io, msg::Refused& m) {
  io.Enum(m.kind, "refusal kind");
  io.I32(m.subject);
  io.Str(m.name, kMaxNameBytes, "name");
  io.Str(m.reason, kMaxReasonBytes, "reason");
}

// Turns a runtime index into a compile-time type by trying I = 0, 1, 2 and so on. Index 2, from
// tag 3, skips Hello and Ping and reads a SetNickname. Past the last alternative it would do
// nothing and report nothing, so the caller must check the index first.
template <std::size_t I = 0>
void DecodeAlternative(Reader& r, std::size_t index, std::optional<Message>& out) {
  if constexpr (I < std::variant_size_v<Message>) {
    if (index == I) {
      std::variant_alternative_t<I, Message> m;
      Io(r, m);
      // The message is read into a local and moved out only on success, so out stays empty when a
      // field fails.
      if (r.ok()) out.emplace(std::in_place_index<I>, std::move(m));
      return;
    }
    DecodeAlternative<I + 1>(r, index, out);
  }
}

}  // namespace

EncodeResult Encode(const Message& m) {
  Writer w;
  w.out.reserve(64);
  // Adding 1 keeps tag 0 unused, so Decode can refuse a zero byte. Welcome, at index 14, gets tag
  // 15.
  auto tag = static_cast<std::uint8_t>(m.index() + 1);
  w.U8(tag);
  // The field lists take mutable references so reading and writing share them; writing changes nothing.
  std::visit([&](const auto& alt) { Io(w, const_cast<std::decay_t<decltype(alt)>&>(alt)); }, m);
  // Fields that each keep their bounds can still add up to too much: an array of 1024 strings of
  // 4096 bytes is over 4 MiB against a limit of 1 MiB. The size includes the tag, as it does in
  // Decode.
  if (w.ok() && w.out.size() > kMaxMessageBytes)
    w.Fail("message larger than " + std::to_string(kMaxMessageBytes));
  EncodeResult res;
  if (!w.ok()) {
    // RoomRequestProblem cuts this prefix off at the first colon and space, so the two must change
    // together.
    res.error = std::string(MessageName(m)) + ": " + w.error;
    return res;
  }
  res.bytes = std::move(w.out);
  return res;
}

DecodeResult Decode(const std::uint8_t* data, std::size_t size, Direction direction) {
  DecodeResult res;
  // Has to come first, because the tag is read from data[0] below.
  if (size == 0 || data == nullptr) {
    res.error = "empty message";
    return res;
  }
  if (size > kMaxMessageBytes) {
    res.error = "message larger than " + std::to_string(kMaxMessageBytes) + " bytes";
    return res;
  }
  const std::uint8_t tag = data[0];
  // Without this, DecodeAlternative would match no index and the result would have neither a
  // message nor a reason.
  if (tag == 0 || tag > kMessageTagCount) {
    res.error = "unknown message type " + std::to_string(tag);
    return res;
  }
  const bool toServer = tag <= kLastToServerTag;
  // Compares two yes-or-no answers, so it refuses in both directions: tag 14, Stream, passes only
  // for ToServer, and tag 15, Welcome, only for ToClient.
  if (toServer != (direction == Direction::ToServer)) {
    res.error = std::string(MessageTypeName(tag - 1u)) + " is not a message for this side";
    return res;
  }
  Reader r(data + 1, size - 1);
  DecodeAlternative(r, tag - 1, res.message);
  // The fields may have been read without error and res.message filled by now. Recording a failure
  // here makes the block below take the message back; otherwise ok() would report success.
  if (r.ok() && r.remaining() != 0) r.Fail("trailing bytes");
  if (!r.ok()) {
    res.message.reset();
    res.error = std::string(MessageTypeName(tag - 1u)) + ": " + r.error;
  }
  return res;
}

std::string RoomRequestProblem(const std::string& roomName, const RoomOptions& options,
                               const Properties& props) {
  // Encoding a real request applies the wire's own bounds, so they are not repeated here.
  EncodeResult e = Encode(msg::JoinOrCreateRoom{roomName, options, props});
  if (!e.ok()) return e.error.substr(e.error.find(": ") + 2);  // without the message's name
  // Measured only after Encode has succeeded, because EncodedSize does not report a failure and a
  // refused string adds no bytes to its count.
  const std::size_t size = EncodedSize(props);
  if (size > kRoomPropertyBudget)
    return "room properties of " + std::to_string(size) + " bytes are over the budget of " +
           std::to_string(kRoomPropertyBudget);
  return {};
}

// Counts the bytes of a property map as it stands inside a message, the 2-byte entry count
// included. An empty map gives 2; one Int under the key "hp" gives 2 + 2 + 2 + 1 + 4 = 11. The
// result is exact only for properties that keep the wire's bounds.
std::size_t EncodedSize(const Properties& props) {
  Writer w;
  PropsIo(w, const_cast<Properties&>(props));
  return w.out.size();
}

}  // namespace net
