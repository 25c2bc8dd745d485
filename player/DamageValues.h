// The damage record of one hit or fall: four 32-bit ints, made fresh for every hit and passed by value
// in the damage remote calls.
//
// Slots: 0 damage (a negative value, a fall, counts by its magnitude); 1 body part (0 head, 1 torso,
// 2 limbs, -35 a fall; bot, trap and ghost-mode damage carry the damage value here); 2 hit direction
// (1 front, 2 back, 3 left, 4 right, -1 a fall); 3 multiplier (1, or 2 for a critical or head-hunter
// hit).
#pragma once

#include <array>
#include <cstdint>

using DamageValues = std::array<std::int32_t, 4>;
