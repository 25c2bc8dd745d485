// A layout that places its object's children in cells of a grid (a row of icons, a table of items).
// It lays out when asked: whoever shows or hides children calls Reposition.
//
// Callers may rely on:
// - Reposition visits the children in their sibling order, skipping inactive ones while hideInactive
//   is set, and puts the n-th one it keeps at local position (column x cellWidth, -row x cellHeight,
//   0), keeping each child's local z. Horizontal arrangement fills a row of maxPerLine cells before
//   the next row starts; vertical fills columns the same way. maxPerLine 0 or less means one line.
// - Each call is a fresh layout: the cells follow only the children kept by this call.
#pragma once

#include "platform/engine/Component.h"

namespace ui {

class Grid : public engine::Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 100.f;
  float cellHeight = 100.f;
  int maxPerLine = 0;
  bool hideInactive = true;

  void Reposition();
  // How many children the last Reposition placed.
  int placedCount() const { return placed_; }

 private:
  int placed_ = 0;
};

}  // namespace ui
