// The flood guard's measure: on average `rate` units per second, in bursts up to `burst`.
//
// Callers may rely on: a full bucket at construction; Take refuses, and takes nothing, when fewer than
// `amount` units are left; time running backwards adds nothing.
#pragma once

#include <algorithm>

namespace net::udp {

struct TokenBucket {
  double rate = 0;
  double burst = 0;
  double tokens = 0;
  double last = 0;

  TokenBucket(double r, double b, double now) : rate(r), burst(b), tokens(b), last(now) {}
  bool Take(double now, double amount) {
    tokens = std::min(burst, tokens + std::max(0.0, now - last) * rate);
    last = now;
    if (tokens < amount) return false;
    tokens -= amount;
    return true;
  }
};

}  // namespace net::udp
