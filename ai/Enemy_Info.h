// An AI fighter's name as its template gives it: a plain data holder that no code reads.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class Enemy_Info : public engine::Component {
 public:
  std::string enemyName;
};
