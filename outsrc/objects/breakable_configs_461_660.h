// Configurations 461 to 660 of object type 2 (the breakable prop), built by the builder of
// breakable.h, and their creators.
#pragma once

#include <cstdint>

#include "outsrc/objects/breakable.h"

constexpr uint32_t breakable_config_first_461_660 = 461;
constexpr uint32_t breakable_config_count_461_660 = 200;
// Row k - 461 is configuration k.
extern const BreakableConfig breakable_configs_461_660[breakable_config_count_461_660];
// The row of configuration k, 461 <= k <= 660.
const BreakableConfig& breakable_config_461_660(uint32_t k);

#define BREAKABLE_DECLARE_461_660(k)                       \
    FrameObject* create_Breakable_##k(double x, double y); \
    SpriteObject* construct_Breakable_##k(void* slot, double x, double y);
#include "outsrc/objects/breakable_numbers_461_660.inc"
BREAKABLE_CONFIG_NUMBERS_461_660(BREAKABLE_DECLARE_461_660)
#undef BREAKABLE_DECLARE_461_660
