// One row of a score table: references to the row's widgets, which the scoreboard and the legacy
// leaderboard fill. No behaviour.
//
// The member `name` is the row's name label; it hides Component::name() on a PlayerInfo (use
// gameObject().name() for the object's name).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

class PlayerInfo : public engine::Component {
 public:
  engine::Ref<ui::Label> rank;
  engine::Ref<ui::Label> name;
  engine::Ref<ui::Label> kill;
  engine::Ref<ui::Label> deaths;
  engine::Ref<ui::Sprite> flag;  // sprite named by the country's picture number
};
