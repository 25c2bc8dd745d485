/*
 * Blends the two alphas by the eased fraction and writes the result to the object's widgets.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"

namespace ui {

void TweenAlpha::Apply(float factor, float eased) {
  // Takes `to` itself at the end, since the blend may round to a neighbouring value.
  const float alpha = factor >= 1.f ? to : from + (to - from) * eased;
  for (Widget* w : gameObject().GetComponents<Widget>()) w->setAlpha(alpha);
}

}  // namespace ui
