// An empty scene component of the notification module: no fields, no behaviour.
#pragma once

#include "platform/engine/Component.h"

class BildirimSistemi : public engine::Component {};
