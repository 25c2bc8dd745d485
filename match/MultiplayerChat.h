// The room chat: a networked component beside the match controller, which finds it among its
// siblings at set-up.
#pragma once

#include "platform/net/NetBehaviour.h"

class MultiplayerChat : public net::NetBehaviour {};
