// Per-class tables of methods callable by name: delayed and repeated calls ("Invoke"), messages sent
// to an object ("SendMessage"), button bindings and animation events all resolve names through them.
//
// A class opts in with ENGINE_NAMED_METHODS(Class, Base) { t.Add("Name", &Class::Name); ... } inside
// its body. A derived class's table starts as a copy of its base's, so overridden virtual methods
// resolve to the most derived override, and a derived class may add or replace names.
//
// A method takes no argument or one. A call that carries an argument reaches a method without
// parameters as a plain call (the argument is dropped); a method with a parameter receives the
// argument converted between int, float and double where needed, or its default value when the call
// carries none. A mismatched argument type is reported as false from Call and logged by the caller.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/engine/ClassTable.h"

namespace engine {

class Component;

using MethodArg = std::any;

namespace detail {
template <class A>
bool ConvertArg(const MethodArg& arg, A& out) {
  using D = std::decay_t<A>;
  if (!arg.has_value()) {
    out = D{};
    return true;
  }
  if (const D* p = std::any_cast<D>(&arg)) {
    out = *p;
    return true;
  }
  if constexpr (std::is_arithmetic_v<D>) {
    if (const int* i = std::any_cast<int>(&arg)) return (out = static_cast<D>(*i)), true;
    if (const float* f = std::any_cast<float>(&arg)) return (out = static_cast<D>(*f)), true;
    if (const double* d = std::any_cast<double>(&arg)) return (out = static_cast<D>(*d)), true;
    if (const bool* b = std::any_cast<bool>(&arg)) return (out = static_cast<D>(*b)), true;
  }
  if constexpr (std::is_same_v<D, std::string>) {
    if (const char* const* s = std::any_cast<const char*>(&arg)) return (out = *s), true;
  }
  return false;
}
}  // namespace detail

class MethodTable {
 public:
  using Thunk = std::function<bool(Component&, const MethodArg&)>;

  template <class T>
  void Add(const std::string& name, void (T::*method)()) {
    thunks_[name] = [method](Component& c, const MethodArg&) {
      (static_cast<T&>(c).*method)();
      return true;
    };
  }

  template <class T, class A>
  void Add(const std::string& name, void (T::*method)(A)) {
    thunks_[name] = [method](Component& c, const MethodArg& arg) {
      std::decay_t<A> value{};
      if (!detail::ConvertArg<std::decay_t<A>>(arg, value)) return false;
      (static_cast<T&>(c).*method)(value);
      return true;
    };
  }

  bool Has(const std::string& name) const { return thunks_.count(name) != 0; }
  // Runs the method; false when the name is unknown or the argument does not fit.
  bool Call(Component& target, const std::string& name, const MethodArg& arg = {}) const {
    auto it = thunks_.find(name);
    if (it == thunks_.end()) return false;
    return it->second(target, arg);
  }
  std::size_t size() const { return thunks_.size(); }

 private:
  std::unordered_map<std::string, Thunk> thunks_;
};

}  // namespace engine

// Declares the class's named methods; follow it with a body that fills `t`.
#define ENGINE_NAMED_METHODS(Class, Base) \
  ENGINE_CLASS_TABLE(::engine::MethodTable, Class, Base, ClassMethods, Methods, DeclareMethods)
