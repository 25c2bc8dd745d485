// An empty scene component of an earlier advert set-up; nothing in the game places or calls it.
#pragma once

#include "platform/engine/Component.h"

class MeskoManager : public engine::Component {};
