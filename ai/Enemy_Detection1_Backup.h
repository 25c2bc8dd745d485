// The earlier form of Enemy_Detection, for a fighter template that carries it in place of the live
// perception (no shipped template does). It searches and picks as the live one, except:
// - an online bot's search never keeps its target because the attack fires;
// - AddTransformToList appends a candidate to a non-empty list only when some entry's object bears
//   another name: two candidates sharing a name never both enter (the first of them stays);
// - a sight line that meets another collider first loses the target, as one that meets nothing does.
#pragma once

#include "ai/Enemy_Detection.h"

class Enemy_Detection1_Backup : public Enemy_Detection {
 public:
  void AddTransformToList(engine::GameObject* gelenEnemy) override;

 protected:
  bool HoldsWhileFiring() const override { return false; }
  void SightBlocked() override;
};
