// Per-class tables of methods that remote calls reach by name, with typed arguments.
//
// A networked behaviour (NetBehaviour.h) opts in with NET_RPC_METHODS(Class, Base) { t.Add("Name",
// &Class::Name); ... }. A method takes any number of parameters of the kinds a Value carries (int32_t,
// float, double, bool, std::string, int/float/string vectors, Vec3, Quat, Table, PlayerRef, Player,
// or Value itself), optionally followed by `const RpcInfo&`, which receives the sender's stamp.
// Callers may rely on:
// - A call runs only when its argument count matches and every argument fits its parameter: the same
//   type, or an int or float for a float/double parameter. Anything else is refused with a reason
//   (the service logs it) and the method does not run.
// - A derived class's table starts as a copy of its base's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/ClassTable.h"
#include "platform/engine/Component.h"
#include "platform/net/Player.h"
#include "platform/net/wire/Value.h"

namespace net {

class NetView;

// Who sent a remote call, stamped by the server from the sender's connection.
struct RpcInfo {
  Player sender;
  bool senderWasMaster = false;  // the sender was master when the server relayed the call
  double sentTime = 0;           // network clock at the relay
  NetView* view = nullptr;
};

namespace detail {
Player FindPlayerForRpc(std::int32_t actor);

template <class D>
bool ArgFrom(const Value& v, D& out) {
  if constexpr (std::is_same_v<D, Value>) {
    out = v;
    return true;
  } else if constexpr (std::is_same_v<D, Player>) {
    if (v.isNull()) return (out = Player()), true;
    const PlayerRef* p = v.Get<PlayerRef>();
    if (!p) return false;
    out = FindPlayerForRpc(p->actor);
    return true;
  } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
    if (auto* f = v.Get<float>()) return (out = static_cast<D>(*f)), true;
    if (auto* d = v.Get<double>()) return (out = static_cast<D>(*d)), true;
    if (auto* i = v.Get<std::int32_t>()) return (out = static_cast<D>(*i)), true;
    return false;
  } else {
    const D* p = v.Get<D>();
    if (!p) return false;
    out = *p;
    return true;
  }
}

template <class D>
const char* ParamName() {
  if constexpr (std::is_same_v<D, std::int32_t>)
    return "int";
  else if constexpr (std::is_same_v<D, float>)
    return "float";
  else if constexpr (std::is_same_v<D, double>)
    return "double";
  else if constexpr (std::is_same_v<D, bool>)
    return "bool";
  else if constexpr (std::is_same_v<D, std::string>)
    return "string";
  else if constexpr (std::is_same_v<D, engine::Vec3>)
    return "vec3";
  else if constexpr (std::is_same_v<D, engine::Quat>)
    return "quat";
  else
    return "value";
}

template <class... A>
constexpr bool LastIsInfo() {
  if constexpr (sizeof...(A) == 0) {
    return false;
  } else {
    using Last = std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>;
    return std::is_same_v<std::decay_t<Last>, RpcInfo>;
  }
}
}  // namespace detail

class RpcTable {
 public:
  using Thunk =
      std::function<bool(engine::Component&, const std::vector<Value>&, const RpcInfo&, std::string&)>;

  template <class T, class... A>
  void Add(const std::string& name, void (T::*method)(A...)) {
    thunks_[name] = [method](engine::Component& c, const std::vector<Value>& args, const RpcInfo& info,
                             std::string& error) {
      return Invoke<T, A...>(static_cast<T&>(c), method, args, info, error, std::index_sequence_for<A...>{});
    };
  }

  bool Has(const std::string& name) const { return thunks_.count(name) != 0; }
  // Runs the method; false with `error` set when the name is unknown or the arguments do not fit.
  bool Call(engine::Component& target, const std::string& name, const std::vector<Value>& args,
            const RpcInfo& info, std::string& error) const {
    auto it = thunks_.find(name);
    if (it == thunks_.end()) {
      error = "no method";
      return false;
    }
    return it->second(target, args, info, error);
  }
  std::size_t size() const { return thunks_.size(); }

 private:
  template <class T, class... A, std::size_t... I>
  static bool Invoke(T& obj, void (T::*method)(A...), const std::vector<Value>& args, const RpcInfo& info,
                     std::string& error, std::index_sequence<I...>) {
    constexpr std::size_t kValues = sizeof...(A) - (detail::LastIsInfo<A...>() ? 1 : 0);
    if (args.size() != kValues) {
      error = "expects " + std::to_string(kValues) + " arguments, got " + std::to_string(args.size());
      return false;
    }
    std::tuple<std::decay_t<A>...> values;
    bool ok = true;
    (
        [&] {
          using D = std::decay_t<A>;
          if (!ok) return;
          if constexpr (std::is_same_v<D, RpcInfo>) {
            std::get<I>(values) = info;
          } else if (!detail::ArgFrom<D>(args[I], std::get<I>(values))) {
            ok = false;
            error = "argument " + std::to_string(I) + " is " + ValueTypeName(args[I].type()) + ", expected " +
                    detail::ParamName<D>();
          }
        }(),
        ...);
    if (!ok) return false;
    (obj.*method)(std::get<I>(values)...);
    return true;
  }

  std::unordered_map<std::string, Thunk> thunks_;
};

}  // namespace net

// Declares the class's remote-call methods; follow it with a body that fills `t`.
#define NET_RPC_METHODS(Class, Base) \
  ENGINE_CLASS_TABLE(::net::RpcTable, Class, Base, ClassRpcs, Rpcs, DeclareRpcs)
