// How the kit writes numbers on labels: prices in groups of three digits, figures as a float's
// default text, times with fixed decimals. The texts never depend on the process's C locale.
//
// Callers may rely on:
// - Grouped is the "##,#" price format: no leading zeros, so 0 gives the empty text; groups of three
//   digits joined by the separator; a minus sign in front of negative values ("-1,500"). Without a
//   separator it takes the device's (services::Device), which is "," unless the locale says otherwise.
// - Float gives at most seven significant digits with no trailing zeros ("45.3", "0.1", "280"), an
//   exponent from 1E+07 up and below 1E-04 ("1.5E+07", "1E-05"), and "NaN", "Infinity", "-Infinity".
// - Fixed rounds to the given number of decimals (0 to 9) and always writes them ("0.10").
#pragma once

#include <string>
#include <string_view>

namespace ui {

class NumberFormat {
 public:
  static std::string Grouped(long long value, std::string_view separator);
  static std::string Grouped(long long value);
  static std::string Float(double value);
  static std::string Fixed(double value, int decimals);
};

}  // namespace ui
