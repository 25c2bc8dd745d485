// The friend-or-foe uniforms of the soldiers as the local player sees them. It sits on the soldier
// template; the owner's soldier switches it on at set-up and remote copies switch theirs off.
#pragma once

#include "platform/engine/Component.h"

class RakipSkinChange : public engine::Component {};
