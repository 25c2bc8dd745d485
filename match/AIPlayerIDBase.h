// The player ids of a room's bots: AIPlayerIDBase + the bot's slot (0 to 5; slots 0-2 play for team A,
// 3-5 for team B). Human actor numbers stay below it (the room service never hands out 500000 or
// more), so a player id tells a bot from a human: slot = player id - AIPlayerIDBase.
#pragma once

#include "platform/net/Messages.h"

inline constexpr int AIPlayerIDBase = 500000;
static_assert(AIPlayerIDBase == net::limits::kActorNumberLimit, "bot ids start where actor numbers end");
