// An empty component the menu's designers left behind; it does nothing.
#pragma once

#include "platform/engine/Component.h"

class TestSil : public engine::Component {};
