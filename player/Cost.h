// A price: an amount and the currency it is paid in. A plain record that nothing acts on.
#pragma once

class Cost {
 public:
  enum class CostType { Gold = 0, Cash = 1 };

  int Value = 0;
  CostType Type = CostType::Gold;

  Cost() = default;
  Cost(int value, CostType type) : Value(value), Type(type) {}
};
