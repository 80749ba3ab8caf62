// BreakableHouse (object type 205): still pieces of the wooden buildings of world 4 that the
// mecha suit smashes; numbers 0 (the house linked to the chandeliers), 1 (collapse steps), 2 (1
// keeps it out of the delayed collapse), 3 (smashed). BoatDeck (object type 206): invisible solid
// decks of the breakable boats, number 3 the boat they belong to. Both are solid. One frame row:
// image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

// ---- BreakableHouse ----------------------------------------------------------------------------

// "imagepoint 1" to "imagepoint 9": where the gibs fly from.
const int32_t nine_points[] = {17, 18, 19, 20, 28, 29, 30, 31, 32};
const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define PIECE(id) {id, 8, 9, 1.0f, nine_points, full_box}
const AnimationFrame default_frames[] = {
    PIECE(10106), PIECE(10107), PIECE(10108), PIECE(10109), PIECE(10110), PIECE(10111),
    PIECE(10112), PIECE(10113), PIECE(10114), PIECE(10115), PIECE(10116), PIECE(10117),
    PIECE(10118), PIECE(10119), PIECE(10120), PIECE(10121), PIECE(10122), PIECE(10123),
    PIECE(10124), PIECE(10125), PIECE(10126), PIECE(10127), PIECE(10128)};
const AnimationFrame break1_frames[] = {
    PIECE(10129), PIECE(10130), PIECE(10131), PIECE(10132)};
const AnimationFrame break3_frames[] = {
    PIECE(10133), PIECE(10134), PIECE(10135), PIECE(10136)};
const AnimationFrame big_frames[] = {
    PIECE(10137), PIECE(10138), PIECE(10139), PIECE(10140), PIECE(10141), PIECE(10142),
    PIECE(10143), PIECE(10144), PIECE(10145), PIECE(10146)};
const AnimationFrame roof_frames[] = {
    PIECE(10147), PIECE(10148), PIECE(10149), PIECE(10150), PIECE(10151), PIECE(10152)};
const AnimationFrame dressed_frames[] = {
    PIECE(10153), PIECE(10154), PIECE(10155), PIECE(10156), PIECE(10157), PIECE(10158),
    PIECE(10159), PIECE(10160), PIECE(10161), PIECE(10162), PIECE(10163), PIECE(10164),
    PIECE(10165), PIECE(10166), PIECE(10167), PIECE(10168), PIECE(10169), PIECE(10114),
    PIECE(10170), PIECE(10171), PIECE(10172), PIECE(10128), PIECE(10173), PIECE(10174),
    PIECE(10175), PIECE(10176), PIECE(10177), PIECE(10178), PIECE(10179)};
#undef PIECE
// The pieces are still pictures; the two breaking animations play once.
const AnimationEntry house_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 23, default_frames},
    {"Break1", 0, 16.0f, 1, 0, 4, break1_frames},
    {"Break3", 0, 16.0f, 1, 0, 4, break3_frames},
    {"Big", 0, 0.0f, 1, 0, 10, big_frames},
    {"Roof", 0, 0.0f, 1, 0, 6, roof_frames},
    {"Dressed", 0, 0.0f, 1, 0, 29, dressed_frames},
};
const int32_t solid_structures[] = {family_SolidStructures, 0};  // 544
const SolidSettings solid_on = {};
const BehaviourSlot solid_slots[] = {{SlotKind::solid, &solid_on}};
const double house_0_0[] = {0, 0, 0, 0};
const double house_0_1[] = {0, 0, 1, 0};
const double house_1_0[] = {1, 0, 0, 0};

// Every house shares one hook node: its next link stays empty, as each new house's list is.
void link_destroy_hook(SpriteObject& s) {
    attach_destroy_hook(&s, destroy_hook_node<on_destroyed_hook_BreakableHouse>());
}

// ---- BoatDeck ----------------------------------------------------------------------------------

const int32_t deck_points[] = {17, 18, 12, 13};  // "imagepoint 1", "imagepoint 2", "cannon", "exhaust"
const float deck_0[] = {-1.24359f,  -0.365854f, -1.12821f,  -0.243902f, -0.320513f, -0.243902f,
                        -0.282053f, -0.219512f, -0.282053f, 0.487805f,  -0.523892f, 0.449149f,
                        -1.1269f,   0.0662699f};
const float deck_1[] = {0.250002f, -0.166666f, 0.513158f, -0.462963f, 1.09211f, -0.462963f,
                        1.15789f,  -0.518517f, 0.986842f, 0.277778f,  0.592106f, 0.425926f,
                        0.250002f, 0.425926f};
const AnimationFrame deck_frames[] = {{326, 14, 4, 1.0f, deck_points, deck_0},
                                      {327, 14, 4, 1.0f, deck_points, deck_1}};
const AnimationEntry deck_animations[] = {{"Idle", 0, 0.0f, 1, 0, 2, deck_frames}};
const int32_t deck_families[] = {family_SolidStructures, family_Family546, 0};  // 544, 546
const double deck_0_boat[] = {0, 0, 0, 0};
const double deck_1_boat[] = {0, 0, 0, 1};
const double deck_2_boat[] = {0, 0, 0, 2};
const double deck_3_boat[] = {0, 0, 0, 3};

}  // namespace

void on_destroyed_hook_BreakableHouse(FrameObject* instance, void*, int flag) {
    run_destroy_hook(instance, flag, on_destroyed_BreakableHouse);
}

const SpriteTypeInfo BreakableHouse_type_info = {type_BreakableHouse, 6, house_animations,
                                                 solid_structures, link_destroy_hook};
const SpriteTypeInfo BoatDeck_type_info = {type_BoatDeck, 1, deck_animations, deck_families};

#define HOUSE(anim, start, w, h, alpha, a, collide, bits, nums)                                 \
    {.type = &BreakableHouse_type_info, .animation = &anim, .frame = start, .width = w,         \
     .height = h, .opacity = alpha, .angle = a, .collisions = collide, .effect_bits = bits,      \
     .number_count = 4, .numbers = house_##nums, .behaviour_count = 1, .behaviours = solid_slots}
const SpriteConfig BreakableHouse_configs[BreakableHouse_config_count] = {
    HOUSE(text_Dressed, 20, -262, 71, 1, 0, true, 0, 0_0),  // 1: 4-2
    HOUSE(text_Big, 9, -260, 163, 1, 0, true, 0, 0_1),  // 2: 4-4 x5
    HOUSE(text_Dressed, 12, -166, 71, 1, 0, true, 0, 0_0),  // 3: 4-2
    HOUSE(text_Big, 5, -161, 151, 1, 0, true, 0, 0_1),  // 4: 4-4 x2
    HOUSE(text_Dressed, 0, -157, 203, 1, 0, true, 0, 0_0),  // 5: 4-2, 4-4
    HOUSE(text_Dressed, 1, -157, 203, 1, 0, true, 0, 0_0),  // 6: 4-2 x2
    HOUSE(text_Dressed, 2, -157, 203, 1, 0, true, 0, 0_0),  // 7: 4-4
    HOUSE(text_Default, 2, -157, 268, 1, 0, true, 0, 0_1),  // 8: 4-4
    HOUSE(text_Dressed, 7, -157, 268, 1, 0, true, 0, 0_0),  // 9: 4-4
    HOUSE(text_Big, 6, -136, 150, 1, 0, true, 0, 0_0),  // 10: 4-2
    HOUSE(text_Dressed, 18, -132, 100, 1, 0, true, 0, 0_0),  // 11: 4-2 x2
    HOUSE(text_Dressed, 13, -132, 132, 1, 0, true, 0, 0_0),  // 12: 4-2 x3
    HOUSE(text_Dressed, 9, -132, 196, 1, 0, true, 0, 0_0),  // 13: 4-2 x2
    HOUSE(text_Dressed, 10, -132, 196, 1, 0, true, 0, 0_0),  // 14: 4-4
    HOUSE(text_Dressed, 11, -132, 196, 1, 0, true, 0, 0_0),  // 15: 4-4
    HOUSE(text_Dressed, 23, -132, 196, 1, 0, true, 0, 0_0),  // 16: 4-2 x2
    HOUSE(text_Default, 18, -115, 44, 0.6f, 0, true, 0, 0_1),  // 17: 4-4
    HOUSE(text_Default, 18, -115, 44, 1, 0, true, 0, 0_0),  // 18: 4-2 x3
    HOUSE(text_Default, 18, -115, 44, 1, 180, true, 0, 0_0),  // 19: 4-2
    HOUSE(text_Roof, 2, -96, 99, 1, 0, true, 0, 0_1),  // 20: 4-2
    HOUSE(text_Big, 2, -78, 261, 1, 0, true, 0, 0_1),  // 21: 4-4
    HOUSE(text_Dressed, 22, -70, 70, 1, 0, true, 0, 0_0),  // 22: 4-2
    HOUSE(text_Default, 6, -70, 132, 1, 0, true, 0, 0_0),  // 23: 4-2
    HOUSE(text_Dressed, 15, -68, 196, 1, 0, true, 0, 0_0),  // 24: 4-2
    HOUSE(text_Default, 5, -68, 196, 1, 0, true, 0, 0_1),  // 25: 4-4
    HOUSE(text_Big, 4, -67, 202, 1, 0, true, 0, 0_1),  // 26: 4-4 x3
    HOUSE(text_Default, 20, -18, 46, 1, 0, true, 0, 0_0),  // 27: 4-Shop
    HOUSE(text_Default, 19, 18, 27, 1, 0, true, 0, 0_0),  // 28: 4-Shop
    HOUSE(text_Default, 11, 38, 38, 0.3f, 0, false, 0, 0_1),  // 29: 4-2 x2
    HOUSE(text_Default, 17, 44, 42, 1, 0, true, 0, 0_0),  // 30: 4-Shop x6
    HOUSE(text_Big, 4, 67, 202, 1, 0, true, 0, 0_0),  // 31: 4-2
    HOUSE(text_Big, 4, 67, 202, 1, 0, true, 0, 0_1),  // 32: 4-2, 4-4, Sb13
    HOUSE(text_Big, 4, 67, 202, 1, 0, true, 9, 0_0),  // 33: 4-2
    HOUSE(text_Roof, 4, 68, 16, 1, 0, false, 0, 0_1),  // 34: 4-2
    HOUSE(text_Default, 5, 68, 196, 1, 0, true, 0, 0_0),  // 35: 4-2, 4-4
    HOUSE(text_Dressed, 15, 68, 196, 1, 0, true, 0, 0_0),  // 36: 4-2, 4-4 x3
    HOUSE(text_Default, 5, 68, 196, 1, 0, true, 0, 0_1),  // 37: 4-4
    HOUSE(text_Dressed, 16, 70, 70, 1, 0, true, 0, 0_0),  // 38: 4-4, Sb15
    HOUSE(text_Default, 6, 70, 132, 0.1f, 0, false, 0, 0_0),  // 39: 4-2, Sb13
    HOUSE(text_Roof, 5, 77, 81, 1, 0, false, 0, 0_1),  // 40: 4-2
    HOUSE(text_Big, 8, 84, 129, 1, 0, true, 0, 0_1),  // 41: 4-2
    HOUSE(text_Default, 18, 115, 44, 1, 0, false, 0, 0_0),  // 42: 4-Shop x2
    HOUSE(text_Default, 18, 115, 44, 1, 0, true, 0, 0_1),  // 43: 4-3, 4-4 x3
    HOUSE(text_Roof, 3, 127, 17, 1, 0, false, 0, 0_1),  // 44: 4-2 x4
    HOUSE(text_Default, 16, 128, 50, 1, 0, true, 0, 0_0),  // 45: 4-2
    HOUSE(text_Dressed, 18, 132, 100, 1, 0, true, 0, 0_0),  // 46: 4-4, Sb15
    HOUSE(text_Dressed, 19, 132, 100, 1, 0, true, 0, 0_0),  // 47: 4-4
    HOUSE(text_Default, 9, 132, 100, 1, 0, true, 0, 0_1),  // 48: 4-4 x2
    HOUSE(text_Dressed, 13, 132, 132, 1, 0, true, 0, 0_0),  // 49: 4-2, 4-4
    HOUSE(text_Dressed, 14, 132, 132, 1, 0, true, 0, 0_0),  // 50: 4-4
    HOUSE(text_Default, 3, 132, 196, 0.1f, 0, false, 0, 0_0),  // 51: 4-2 x2, Sb13
    HOUSE(text_Dressed, 23, 132, 196, 1, 0, true, 0, 0_0),  // 52: 4-2 x2
    HOUSE(text_Default, 3, 132, 196, 1, 0, true, 0, 0_1),  // 53: 4-2, Sb13
    HOUSE(text_Dressed, 10, 132, 196, 1, 0, true, 0, 1_0),  // 54: 4-4
    HOUSE(text_Default, 15, 132, 196, 1, 0, false, 0, 0_0),  // 55: 4-2 x9
    HOUSE(text_Big, 6, 136, 150, 1, 0, false, 0, 0_1),  // 56: 4-2, Sb13
    HOUSE(text_Default, 21, 157, 100, 1, 0, true, 0, 0_0),  // 57: 4-2
    HOUSE(text_Default, 21, 157, 100, 1, 0, true, 0, 0_1),  // 58: 4-4
    HOUSE(text_Dressed, 0, 157, 203, 1, 0, true, 0, 0_0),  // 59: 4-2
    HOUSE(text_Dressed, 1, 157, 203, 1, 0, true, 0, 0_0),  // 60: 4-2 x4
    HOUSE(text_Dressed, 2, 157, 203, 1, 0, true, 0, 0_0),  // 61: 4-4 x2
    HOUSE(text_Dressed, 3, 157, 203, 1, 0, true, 0, 0_0),  // 62: 4-4
    HOUSE(text_Default, 1, 157, 203, 1, 0, true, 0, 0_1),  // 63: 4-2
    HOUSE(text_Dressed, 5, 157, 268, 1, 0, true, 0, 0_0),  // 64: 4-2
    HOUSE(text_Dressed, 6, 157, 268, 1, 0, true, 0, 0_0),  // 65: 4-2
    HOUSE(text_Dressed, 8, 157, 268, 1, 0, true, 0, 0_0),  // 66: 4-4 x2
    HOUSE(text_Default, 22, 164, 132, 1, 0, true, 0, 0_1),  // 67: 4-4
    HOUSE(text_Default, 8, 165, 101, 1, 0, true, 0, 0_0),  // 68: 4-4
    HOUSE(text_Dressed, 17, 165, 101, 1, 0, true, 0, 0_0),  // 69: 4-2, 4-4
    HOUSE(text_Default, 13, 166, 42, 1, 0, true, 0, 0_0),  // 70: 4-2, 4-Shop x8
    HOUSE(text_Default, 13, 166, 42, 1, 0, true, 0, 0_1),  // 71: 4-2, 4-3 x2, Sb13
    HOUSE(text_Dressed, 12, 166, 71, 1, 0, true, 0, 0_0),  // 72: 4-2 x2, 4-4
    HOUSE(text_Default, 12, 166, 71, 1, 0, true, 0, 0_1),  // 73: 4-3
    HOUSE(text_Big, 9, 260, 163, 1, 0, true, 0, 0_1),  // 74: 4-4 x9
    HOUSE(text_Default, 10, 262, 71, 0.4f, 0, false, 0, 0_0),  // 75: 4-3 x3
    HOUSE(text_Default, 10, 262, 71, 1, 0, true, 0, 0_0),  // 76: 4-2
    HOUSE(text_Dressed, 20, 262, 71, 1, 0, true, 0, 0_0),  // 77: 4-2 x2
    HOUSE(text_Default, 10, 262, 71, 1, 0, true, 0, 0_1),  // 78: 4-4
    HOUSE(text_Big, 0, 282, 269, 1, 0, true, 0, 0_1),  // 79: 4-2, 4-3 x3, 4-4, Sb13
};
#undef HOUSE

// "Default" is not a deck animation: every deck starts in "Idle".
#define DECK(start, w, h, boat)                                                                 \
    {.type = &BoatDeck_type_info, .animation = &text_Default, .frame = start, .width = w,       \
     .height = h, .visible = false, .number_count = 4, .numbers = deck_##boat##_boat,           \
     .behaviour_count = 1, .behaviours = solid_slots}
const SpriteConfig BoatDeck_configs[BoatDeck_config_count] = {
    DECK(0, -78, 41, 0),  // 1
    DECK(0, -78, 41, 2),  // 2
    DECK(0, -78, 41, 3),  // 3
    DECK(1, -76, 54, 0),  // 4
    DECK(1, -76, 54, 2),  // 5
    DECK(1, -76, 54, 3),  // 6
    DECK(1, 76, 54, 1),  // 7
    DECK(0, 78, 41, 1),  // 8
};
#undef DECK
