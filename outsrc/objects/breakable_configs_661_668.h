// Configurations 661 to 668 of object type 2 (the breakable prop), built by the builder of
// breakable.h, and their creators.
#pragma once

#include <cstdint>

#include "outsrc/objects/breakable.h"

constexpr uint32_t breakable_config_first_661_668 = 661;
constexpr uint32_t breakable_config_count_661_668 = 8;
// Row k - 661 is configuration k.
extern const BreakableConfig breakable_configs_661_668[breakable_config_count_661_668];

#define BREAKABLE_CONFIG_NUMBERS_661_668(X) X(661) X(662) X(663) X(664) X(665) X(666) X(667) X(668)
#define BREAKABLE_DECLARE_661_668(k)                       \
    FrameObject* create_Breakable_##k(double x, double y); \
    SpriteObject* construct_Breakable_##k(void* slot, double x, double y);
BREAKABLE_CONFIG_NUMBERS_661_668(BREAKABLE_DECLARE_661_668)
#undef BREAKABLE_DECLARE_661_668
