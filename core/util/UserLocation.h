// A component with no fields and no behaviour, kept for the scenes that carry it.
#pragma once

#include "platform/engine/Component.h"

class UserLocation : public engine::Component {};
