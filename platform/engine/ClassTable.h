// The per-class tables behind ENGINE_NAMED_METHODS (MethodTable.h) and NET_RPC_METHODS
// (platform/net/RpcTable.h): one mechanism for both.
//
// ENGINE_CLASS_TABLE(Table, Class, Base, ClassTableFn, TableFn, DeclareFn), inside Class's body,
// declares:
// - static const Table& ClassTableFn(): built once, on first use, as a copy of Base::ClassTableFn()
//   that Class::DeclareFn then fills, so a derived class may add or replace entries;
// - const Table& TableFn() const override: the table of the object's most derived class;
// - static void DeclareFn(Table& t), whose body follows the macro.
// It leaves the class body in public access.
#pragma once

#define ENGINE_CLASS_TABLE(Table, Class, Base, ClassTableFn, TableFn, DeclareFn) \
 public:                                                                         \
  static const Table& ClassTableFn() {                                           \
    static const Table table = [] {                                              \
      Table t = Base::ClassTableFn();                                            \
      Class::DeclareFn(t);                                                       \
      return t;                                                                  \
    }();                                                                         \
    return table;                                                                \
  }                                                                              \
  const Table& TableFn() const override {                                        \
    return ClassTableFn();                                                       \
  }                                                                              \
  static void DeclareFn([[maybe_unused]] Table& t)
