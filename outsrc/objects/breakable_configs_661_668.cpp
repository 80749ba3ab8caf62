// Configurations 661 to 668 of object type 2 (the breakable prop), one row per configuration (row
// k - 661 is configuration k), and their creators. The rows are read by the same builder as 1 to
// 260.
#include "outsrc/objects/breakable_configs_661_668.h"

#include <iterator>

#include "outsrc/strings/text_constants.h"

const BreakableConfig breakable_configs_661_668[breakable_config_count_661_668] = {
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Stone,
     &text_WoodFrntr,
     8,
     105,
     18,
     {.opacity = 0.5f, .angle = 90, .visible = false}},  // 661
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Dirt,
     &text_WoodFrntr,
     8,
     115,
     18,
     {.opacity = 0.5f, .visible = false}},  // 662
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Dirt,
     &text_WoodFrntr,
     8,
     119,
     18,
     {.opacity = 0.5f, .visible = false}},  // 663
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Dirt,
     &text_WoodFrntr,
     8,
     129,
     18,
     {.opacity = 0.5f, .visible = false}},  // 664
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Dirt,
     &text_WoodFrntr,
     8,
     144,
     18,
     {.opacity = 0.5f, .angle = -90, .visible = false}},  // 665
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Dirt,
     &text_WoodFrntr,
     8,
     145,
     18,
     {.opacity = 0.5f, .visible = false}},  // 666
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Dirt,
     &text_WoodFrntr,
     8,
     149,
     18,
     {.opacity = 0.5f, .angle = -90, .visible = false}},  // 667
    {{0, 0, 0, 0, 0, 0, 0},
     &text_Dirt,
     &text_WoodFrntr,
     8,
     150,
     18,
     {.opacity = 0.5f, .visible = false}},  // 668
};
static_assert(std::size(breakable_configs_661_668) == breakable_config_count_661_668);

namespace {

FrameObject* create_from_row(const BreakableConfig& row, double x, double y) {
    void* slot = sprite_pool().take();
    try {
        return construct_breakable(slot, x, y, row);
    } catch (...) {
        // A configuration that fails to build gives its slot back rather than losing it.
        sprite_pool().give_back(slot);
        throw;
    }
}

}  // namespace

#define BREAKABLE_DEFINE(k)                                                                        \
    FrameObject* create_Breakable_##k(double x, double y) {                                        \
        return create_from_row(breakable_configs_661_668[(k)-breakable_config_first_661_668], x,   \
                               y);                                                                 \
    }                                                                                              \
    SpriteObject* construct_Breakable_##k(void* slot, double x, double y) {                        \
        return construct_breakable(slot, x, y,                                                     \
                                   breakable_configs_661_668[(k)-breakable_config_first_661_668]); \
    }
BREAKABLE_CONFIG_NUMBERS_661_668(BREAKABLE_DEFINE)
#undef BREAKABLE_DEFINE
