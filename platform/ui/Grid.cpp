/*
 * The cell comes from a running count of the children kept, so a skipped child leaves no gap.
 */
#include "platform/ui/Grid.h"

#include "platform/engine/GameObject.h"

namespace ui {

void Grid::Reposition() {
  int n = 0;
  for (engine::Transform* child : transform().children()) {
    if (hideInactive && !child->gameObject().activeSelf()) continue;
    int along = n, across = 0;
    if (maxPerLine > 0) {
      // With maxPerLine 3, n = 7 gives along 1 and across 2: column 1, row 2 when horizontal, the
      // reverse when vertical.
      along = n % maxPerLine;
      across = n / maxPerLine;
    }
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const int column = horizontal ? along : across;
    const int row = horizontal ? across : along;
    const float z = child->localPosition().z;
    child->setLocalPosition({column * cellWidth, -row * cellHeight, z});
    ++n;
  }
  placed_ = n;
}

}  // namespace ui
