// The room chat beside the match controller. Not built yet: the controller only finds it among its
// siblings (docs/match.md).
#pragma once

#include "platform/net/NetBehaviour.h"

class MultiplayerChat : public net::NetBehaviour {};
