// Configurations 1 to 260 of object type 2. One row per configuration, row k - 1 is
// configuration k: alterable numbers 0-6, debris puff, animation, frame, width, height, and the
// settings that differ from the shared ones.
#include <iterator>

#include "outsrc/objects/breakable.h"
#include "outsrc/strings/text_constants.h"

const BreakableConfig breakable_configs[breakable_config_count] = {
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_ParsnipBundle, 2, -42, 29, {}},  // 1
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_ParsnipBundle, 2, -42, 29, {}},  // 2
    {{0, 0, 2, 0, 0, 1, 0}, &text_Stone, &text_Orebarrel, 0, -37, 24, {}},  // 3
    {{0, 0, 2, 1, 0, 0, 0}, &text_Stone, &text_Orebarrel, 0, -37, 24, {}},  // 4
    {{0, 0, 4, 1, 0, 1, 0}, &text_Dirt2, &text_OreBarrel, 0, -37, 24, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 5
    {{0, 0, 5, 0, 0, 0, 0}, &text_Stone, &text_OreBarrel, 0, -37, 24, {}},  // 6
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Orebarrel, 0, -37, 24, {}},  // 7
    {{0, 0, 5, 1, 1, 0, 0}, &text_Stone, &text_Orebarrel, 0, -37, 24, {}},  // 8
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_OreBarrel, 1, -37, 29, {}},  // 9
    {{0, 0, 0, 0, 0, 0, 0}, &text_Stone, &text_OreBarrel, 1, -37, 29, {}},  // 10
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_OreBarrel, 1, -37, 29, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset = 1, .period_offset_random = 0, .magnitude_random = 0}},  // 11
    {{0, 0, 6, 0, 0, 0, 0}, &text_Stone, &text_OreBarrel, 1, -37, 29, {}},  // 12
    {{0, 0, 10, 1, 1, 1, 0}, &text_Dirt, &text_Orebarrel, 1, -37, 29, {}},  // 13
    {{0, 0, 0, 0, 0, 1, 0}, &text_Dirt, &text_CrateStack, 1, -36, 36, {}},  // 14
    {{0, 0, 0, 1, 0, 0, 0}, &text_Stone, &text_CrateStack, 1, -36, 36, {}},  // 15
    {{0, 0, 0, 0, 0, 0, 1}, &text_Dirt, &text_CrateStack, 0, -33, 34, {}},  // 16
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {}},  // 17
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_CrateStack, 0, -33, 34, {}},  // 18
    {{0, 0, 3, 1, 0, 0, 0}, &text_Dirt4, &text_CrateStack, 0, -33, 34, {}},  // 19
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {}},  // 20
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 100, .max_fall = 30}},  // 21
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 100, .max_fall = 30}},  // 22
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 100, .max_fall = 30}},  // 23
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt2, &text_CrateStack, 0, -33, 34, {}},  // 24
    {{0, 0, 5, 1, 1, 1, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {}},  // 25
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt2, &text_CrateStack, 0, -33, 34, {}},  // 26
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt4, &text_CrateStack, 0, -33, 34, {}},  // 27
    {{0, 0, 10, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 100, .max_fall = 30}},  // 28
    {{0, 16, 0, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 29
    {{0, 16, 8, 0, 0, 0, 0}, &text_Dirt, &text_CrateStack, 0, -33, 34, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 30
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 10, -32, 24, {.opacity = 0.7}},  // 31
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 10, -32, 24, {}},  // 32
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 33
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt5, &text_Pots, 1, -32, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 34
    {{0, 0, 0, 1, 0, 0, 0}, &text_Stone, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 35
    {{0, 0, 0, 2, 0, 0, 0}, &text_Dirt5, &text_Pots, 1, -32, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 36
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 37
    {{0, 0, 2, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 38
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 39
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 40
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt5, &text_Pots, 1, -32, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 41
    {{0, 0, 4, 1, 2, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 42
    {{0, 0, 4, 1, 2, 1, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 43
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 44
    {{0, 0, 5, 0, 0, 0, 0}, &text_Stone, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 45
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 46
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 4, -32, 46, {.sine_active = true}},  // 47
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 48
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 49
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt5, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 50
    {{0, 0, 5, 1, 1, 1, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 51
    {{0, 0, 6, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 52
    {{0, 0, 6, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 53
    {{0, 0, 6, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 54
    {{0, 0, 6, 1, 1, 1, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 55
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 56
    {{0, 0, 16, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 57
    {{0, 0, 16, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 58
    {{0, 0, 16, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 1, -32, 46, {.sine_active = true}},  // 59
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 3, -32, 46, {.sine_active = true}},  // 60
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 3, -32, 46, {.sine_active = true}},  // 61
    {{0, 0, 16, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 3, -32, 46, {.sine_active = true}},  // 62
    {{0, 0, 16, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 3, -32, 46, {.sine_active = true}},  // 63
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 2, -30, 15, {.collisions_disabled = true}},  // 64
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_HeartRoot, 2, -30, 50, {.sine_active = true}},  // 65
    {{0, 0, 1, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 7, -27, 21, {}},  // 66
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 12, -26, 21, {}},  // 67
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 12, -26, 21, {}},  // 68
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 12, -26, 21, {}},  // 69
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 70
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 71
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 72
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 73
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt5, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 74
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 75
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 76
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_Skull, 4, -26, 37, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 77
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 78
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 79
    {{0, 0, 0, 0, 0, 1, 0}, &text_Dirt, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 80
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 81
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt5, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 82
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 83
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt5, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 84
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 85
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 86
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 87
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt2, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 88
    {{0, 0, 6, 1, 1, 1, 0}, &text_Dirt, &text_Skull, 3, -26, 46, {.sine_active = true, .period = 2, .period_offset_random = 2}},  // 89
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Parsnip, 0, -24, 34, {}},  // 90
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Parsnip, 0, -24, 34, {}},  // 91
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Parsnip, 1, -24, 34, {}},  // 92
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_Parsnip, 3, -24, 34, {}},  // 93
    {{0, 0, 3, 1, 0, 0, 0}, &text_Dirt, &text_Parsnip, 0, -24, 34, {}},  // 94
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_ParsnipBundle, 1, -24, 53, {.sine_active = true}},  // 95
    {{0, 0, 16, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 6, -24, 67, {.sine_active = true}},  // 96
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 9, -22, 17, {.collisions_disabled = true}},  // 97
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt5, &text_WoodFrntr, 9, -22, 17, {}},  // 98
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 9, -22, 17, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 99
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 8, -22, 18, {.opacity = 0.8}},  // 100
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {}},  // 101
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 102
    {{0, 0, 0, 1, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 8, -22, 18, {}},  // 103
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {}},  // 104
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 105
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {}},  // 106
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {}},  // 107
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 108
    {{0, 0, 5, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 8, -22, 18, {}},  // 109
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 110
    {{0, 0, 5, 1, 1, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {}},  // 111
    {{0, 0, 7, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {}},  // 112
    {{0, 16, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 113
    {{0, 16, 0, 0, 0, 1, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 114
    {{0, 16, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 115
    {{1, -30, 5, 0, 0, 0, 0}, &text_Dirt, &text_Crate, 0, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 116
    {{2, -40, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 117
    {{2, -30, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 118
    {{2, -14, 0, 1, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 119
    {{2, 5, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 120
    {{2, 16, 0, 0, 0, 1, 0}, &text_Dirt, &text_WoodFrntr, 8, -22, 18, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 121
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, -22, 20, {.angle = -90}},  // 122
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 5, -22, 20, {.angle = -90}},  // 123
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt4, &text_Skull, 10, -22, 20, {.angle = -90}},  // 124
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, -22, 20, {}},  // 125
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 5, -22, 20, {}},  // 126
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 10, -22, 20, {}},  // 127
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 12, -22, 20, {}},  // 128
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, -22, 20, {.angle = 90}},  // 129
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 12, -22, 20, {.angle = 90}},  // 130
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 1, -22, 20, {.angle = 180}},  // 131
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 12, -22, 20, {.angle = 180}},  // 132
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_Mandragora, 0, -22, 42, {}},  // 133
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_Mandragora, 1, -22, 42, {}},  // 134
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt, &text_Mandragora, 3, -22, 42, {}},  // 135
    {{0, 0, 3, 0, 0, 0, 0}, &text_Dirt4, &text_Mandragora, 2, -22, 42, {}},  // 136
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 11, -20, 20, {}},  // 137
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, -18, 18, {.angle = -90}},  // 138
    {{0, 0, 0, 0, 0, 1, 0}, &text_Dirt4, &text_WoodFrntr, 3, -18, 18, {}},  // 139
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 3, -18, 18, {}},  // 140
    {{0, 0, 3, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 3, -18, 18, {}},  // 141
    {{0, 0, 0, 0, 0, 0, 666}, &text_Dirt, &text_Skull, 7, -18, 22, {.angle = -90, .sine_active = true, .period = 3, .period_offset_random = 2.5, .magnitude_random = 0}},  // 142
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, -18, 22, {.angle = -90}},  // 143
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, -18, 22, {}},  // 144
    {{0, 0, 0, 0, 0, 0, 666}, &text_Dirt, &text_Skull, 7, -18, 22, {}},  // 145
    {{0, 0, 0, 0, 0, 1, 0}, &text_Dirt, &text_Skull, 7, -18, 22, {}},  // 146
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt2, &text_Skull, 9, -18, 22, {}},  // 147
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, -18, 22, {}},  // 148
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, -18, 22, {}},  // 149
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 7, -18, 22, {}},  // 150
    {{0, 0, 2, 1, 0, 0, 666}, &text_Dirt, &text_Skull, 7, -18, 22, {}},  // 151
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 9, -18, 22, {}},  // 152
    {{0, 0, 2, 1, 0, 0, 666}, &text_Dirt, &text_Skull, 7, -18, 22, {.angle = 90}},  // 153
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 7, -18, 22, {.angle = 180}},  // 154
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 3, -17, 15, {}},  // 155
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 3, -17, 15, {}},  // 156
    {{2, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pumpkin, 0, -16, 13, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 157
    {{0, 0, 8, 0, 0, 0, 0}, &text_Stone, &text_Pots, 2, -16, 22, {.angle = -120}},  // 158
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {.angle = -55}},  // 159
    {{0, 0, 8, 0, 0, 0, 0}, &text_Stone, &text_Pots, 2, -16, 22, {.angle = -44.8333}},  // 160
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {.angle = -35}},  // 161
    {{0, 0, 0, 0, 0, 0, 1}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 162
    {{0, 0, 0, 0, 0, 1, 0}, &text_Dirt4, &text_Pots, 2, -16, 22, {}},  // 163
    {{0, 0, 0, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 164
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 165
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 166
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 167
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt4, &text_Pots, 2, -16, 22, {}},  // 168
    {{0, 0, 4, 0, 0, 0, 0}, &text_Stone, &text_Pots, 2, -16, 22, {}},  // 169
    {{0, 0, 4, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 170
    {{0, 0, 4, 0, 0, 1, 0}, &text_Dirt2, &text_Pots, 2, -16, 22, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 171
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_Pots, 2, -16, 22, {.wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 172
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_Pots, 2, -16, 22, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 173
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 174
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt4, &text_Pots, 2, -16, 22, {}},  // 175
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt5, &text_Pots, 2, -16, 22, {}},  // 176
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt4, &text_Pots, 2, -16, 22, {}},  // 177
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 178
    {{0, 0, 8, 0, 0, 0, 0}, &text_Stone, &text_Pots, 2, -16, 22, {}},  // 179
    {{0, 0, 8, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {}},  // 180
    {{0, 0, 8, 0, 1, 0, 0}, &text_Stone, &text_Pots, 2, -16, 22, {}},  // 181
    {{0, 0, 8, 1, 0, 0, 0}, &text_Dirt4, &text_Pots, 2, -16, 22, {}},  // 182
    {{0, 0, 8, 1, 0, 1, 0}, &text_Stone, &text_Pots, 2, -16, 22, {}},  // 183
    {{0, 180, 0, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 184
    {{0, 180, 2, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 185
    {{2, 180, 2, 1, 1, 0, 0}, &text_Dirt, &text_Pots, 2, -16, 22, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 186
    {{0, 0, 8, 0, 0, 0, 0}, &text_Stone, &text_Pots, 2, -16, 22, {.angle = 30}},  // 187
    {{1, 210, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, -15, 15, {.angle = -150, .sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 188
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, -15, 15, {.collisions_disabled = true}},  // 189
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, -15, 15, {}},  // 190
    {{0, 0, 0, 0, 0, 0, 0}, &text_Stone, &text_WoodFrntr, 1, -15, 15, {}},  // 191
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, -15, 15, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 1000, .max_fall = 600}},  // 192
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt5, &text_WoodFrntr, 1, -15, 15, {}},  // 193
    {{2, -80, 1, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, -15, 15, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 194
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_WoodFrntr, 1, -15, 15, {.angle = 90}},  // 195
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {.angle = -90}},  // 196
    {{0, -175, 0, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 197
    {{0, -175, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 198
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 199
    {{0, 0, 0, 0, 0, 0, 1}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 200
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 201
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4, .platform_enabled = true, .jump_strength = 0, .gravity = 70, .max_fall = 20}},  // 202
    {{0, 0, 0, 1, 0, 0, 0}, &text_Dirt4, &text_Pots, 0, -15, 19, {}},  // 203
    {{0, 0, 0, 1, 0, 0, 0}, &text_Stone, &text_Pots, 0, -15, 19, {}},  // 204
    {{0, 0, 0, 1, 0, 1, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 205
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 206
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 207
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt4, &text_Pots, 0, -15, 19, {}},  // 208
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_Pots, 0, -15, 19, {}},  // 209
    {{0, 0, 2, 0, 0, 1, 0}, &text_Dirt2, &text_Pots, 0, -15, 19, {}},  // 210
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 211
    {{0, 0, 2, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 212
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 213
    {{0, 0, 4, 0, 0, 0, 0}, &text_Dirt2, &text_Pots, 0, -15, 19, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 214
    {{0, 0, 4, 0, 0, 0, 0}, &text_Stone, &text_Pots, 0, -15, 19, {}},  // 215
    {{0, 0, 4, 0, 0, 1, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 216
    {{0, 0, 4, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 217
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 218
    {{0, 0, 4, 1, 0, 0, 0}, &text_Dirt2, &text_Pots, 0, -15, 19, {}},  // 219
    {{0, 0, 4, 1, 0, 0, 0}, &text_Stone, &text_Pots, 0, -15, 19, {}},  // 220
    {{0, 0, 4, 2, 1, 1, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 221
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 222
    {{0, 0, 5, 0, 0, 1, 0}, &text_Dirt2, &text_Pots, 0, -15, 19, {.wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 223
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 224
    {{0, 0, 5, 0, 1, 0, 0}, &text_Dirt5, &text_Pots, 0, -15, 19, {}},  // 225
    {{0, 0, 5, 0, 1, 1, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 226
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 227
    {{0, 0, 5, 1, 0, 0, 0}, &text_Dirt2, &text_Pots, 0, -15, 19, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset_random = 0, .magnitude_random = 0}},  // 228
    {{0, 0, 5, 1, 1, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 229
    {{0, 0, 6, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 230
    {{0, 0, 6, 0, 1, 0, 0}, &text_Stone, &text_Pots, 0, -15, 19, {}},  // 231
    {{0, 0, 6, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 232
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 233
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt4, &text_Pots, 0, -15, 19, {}},  // 234
    {{0, 0, 8, 0, 0, 0, 0}, &text_Stone, &text_Pots, 0, -15, 19, {}},  // 235
    {{0, 0, 8, 0, 1, 1, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 236
    {{0, 0, 8, 0, 2, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 237
    {{0, 0, 8, 1, 1, 1, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 238
    {{0, 0, 8, 1, 2, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 239
    {{0, 0, 8, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 240
    {{0, 0, 10, 0, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 241
    {{0, 0, 10, 2, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {}},  // 242
    {{2, -175, 0, 0, 1, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 243
    {{2, -175, 6, 1, 0, 0, 0}, &text_Dirt, &text_Pots, 0, -15, 19, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 244
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {.angle = -90}},  // 245
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {.angle = -90}},  // 246
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, -12, 10, {.angle = -23.1777, .collisions_disabled = true}},  // 247
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {}},  // 248
    {{0, 0, 0, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, -12, 10, {}},  // 249
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {}},  // 250
    {{0, 0, 1, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, -12, 10, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset = 2, .period_offset_random = 0, .magnitude_random = 0}},  // 251
    {{0, 0, 2, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {}},  // 252
    {{0, 0, 2, 0, 0, 0, 0}, &text_Stone, &text_Skull, 0, -12, 10, {}},  // 253
    {{0, 0, 2, 1, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {}},  // 254
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {}},  // 255
    {{0, 0, 5, 0, 0, 0, 0}, &text_Dirt2, &text_Skull, 0, -12, 10, {.sine_active = true, .wave_movement = wave_moves_x, .period_offset = 2, .period_offset_random = 0, .magnitude_random = 0}},  // 256
    {{0, 0, 8, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {.sine_active = true, .period = 2, .period_offset_random = 2, .magnitude = 4}},  // 257
    {{1, 0, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {}},  // 258
    {{1, 270, 0, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {}},  // 259
    {{2, 0, 1, 0, 0, 0, 0}, &text_Dirt, &text_Skull, 0, -12, 10, {.sine_active = true, .wave_movement = wave_moves_nothing, .magnitude = 8, .magnitude_random = 4}},  // 260
};
static_assert(std::size(breakable_configs) == breakable_config_count);
