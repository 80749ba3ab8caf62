// TallHouse (object type 334): the town-house fronts ("Default") and roofs ("RoofBack") of world 4,
// still pictures that crumble ("TallBreak", "TallBreakRoof") when an event switches them. Number 0
// = 1 lets the start of a layout pin overlapping objects to the house; slot 0 is an unpinned pin.
// Blend mode 8 (destination out) cuts the house's shape out of what lies beneath.
// Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t house_point[] = {17};  // "imagepoint 1"
const float gen_poly_5[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float gen_poly_8[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f,  -0.5f, 0.5f,  0,
                            0.5f,  0.5f,  0, 0.5f,  -0.5f, 0.5f,  -0.5f, 0};
const AnimationFrame house_frames_0[] = {
    {10001, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10002, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10003, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10004, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10005, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10006, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10007, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10008, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10009, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10010, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10011, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10012, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10013, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame house_frames_1[] = {
    {10014, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10015, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10016, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10017, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10018, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10019, 10, 0, 1.0f, nullptr, gen_poly_5},
    {10020, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10021, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10022, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10023, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10024, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10025, 16, 1, 1.0f, house_point, gen_poly_8},
};
const AnimationFrame house_frames_2[] = {
    {10026, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10027, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10028, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationFrame house_frames_3[] = {
    {10029, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10030, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {10031, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
};
const AnimationEntry house_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 13, house_frames_0},
    {"RoofBack", 0, 0.0f, 1, 0, 12, house_frames_1},
    {"TallBreak", 0, 0.0f, 1, 0, 3, house_frames_2},
    {"TallBreakRoof", 0, 0.0f, 1, 0, 3, house_frames_3},
};
const double house_anchor_0[] = {0.0};
const double house_anchor_1[] = {1.0};
const BehaviourSlot house_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo TallHouse_type_info = {type_TallHouse, 4, house_animations};
// animation, frame, width, height, opacity, angle, collisions, blend mode, number 0
#define HOUSE(anim, f, w, h, alpha, turn, coll, blend, n0)                                     \
    {                                                                                          \
        .type = &TallHouse_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .opacity = alpha, .angle = turn, .collisions = coll, .effect_bits = blend,             \
        .number_count = 1, .numbers = house_anchor_##n0, .behaviour_count = 1,                 \
        .behaviours = house_slots                                                              \
    }
const SpriteConfig TallHouse_configs[TallHouse_config_count] = {
    HOUSE(text_Default, 9, -182, 63, 1, 0, true, 0, 1),                   // 1
    HOUSE(text_Default, 5, -160, 128, 1, 0, true, 0, 1),                  // 2
    HOUSE(text_RoofBack, 10, -137, 211, 1, 0, true, 0, 1),                // 3
    HOUSE(text_RoofBack, 0, -136, 236, 1, 0, true, 0, 1),                 // 4
    HOUSE(text_RoofBack, 1, -134, 280, 1, 0, true, 0, 1),                 // 5
    HOUSE(text_Default, 1, -130, 197, 1, 0, true, 0, 1),                  // 6
    HOUSE(text_Default, 0, -129, 136, 1, 0, true, 0, 1),                  // 7
    HOUSE(text_RoofBack, 6, -104, 245, 1, 0, true, 0, 1),                 // 8
    HOUSE(text_Roofback, 6, -104, 245, 1, 0, true, 0, 1),                 // 9
    HOUSE(text_Default, 6, -87, 187, 0.3f, 0, true, 0, 1),                // 10
    HOUSE(text_Default, 6, -87, 187, 0.4f, 0, true, 0, 1),                // 11
    HOUSE(text_Default, 6, -87, 187, 0.5f, 0, true, 0, 1),                // 12
    HOUSE(text_Default, 6, -87, 187, 0.6f, 0, true, 0, 1),                // 13
    HOUSE(text_Default, 6, -87, 187, 1, 0, true, 0, 1),                   // 14
    HOUSE(text_Default, 7, -70, 258, 0.5f, 0, true, 0, 1),                // 15
    HOUSE(text_Default, 7, -70, 258, 1, 0, true, 0, 1),                   // 16
    HOUSE(text_Default, 11, 36, 228, 1, 0, true, 0, 1),                   // 17
    HOUSE(text_RoofBack, 7, 53, 206, 1, 0, true, 0, 1),                   // 18
    HOUSE(text_Default, 0, 56.4375f, 64.8125f, 1, 180, true, 8, 1),       // 19
    HOUSE(text_Default, 0, 56.4375f, 77.5625f, 1, 50.8817f, true, 8, 1),  // 20
    HOUSE(text_Default, 0, 56.4375f, 77.5625f, 1, 135, true, 8, 1),       // 21
    HOUSE(text_Default, 7, 70, 258, 1, 0, true, 0, 1),                    // 22
    HOUSE(text_Default, 6, 87, 187, 0.1f, 0, false, 0, 1),                // 23
    HOUSE(text_Default, 6, 87, 187, 0.15f, 0, false, 0, 1),               // 24
    HOUSE(text_Default, 6, 87, 187, 0.2f, 0, false, 0, 1),                // 25
    HOUSE(text_Default, 6, 87, 187, 0.2f, 0, true, 0, 1),                 // 26
    HOUSE(text_Default, 6, 87, 187, 0.3f, 0, false, 0, 1),                // 27
    HOUSE(text_Default, 6, 87, 187, 0.3f, 0, true, 0, 1),                 // 28
    HOUSE(text_Default, 6, 87, 187, 0.4f, 0, false, 0, 1),                // 29
    HOUSE(text_Default, 6, 87, 187, 0.4f, 0, true, 0, 1),                 // 30
    HOUSE(text_Default, 6, 87, 187, 0.5f, 0, false, 0, 1),                // 31
    HOUSE(text_Default, 6, 87, 187, 0.5f, 0, true, 0, 1),                 // 32
    HOUSE(text_Default, 6, 87, 187, 0.6f, 0, false, 0, 1),                // 33
    HOUSE(text_Default, 6, 87, 187, 0.6f, 0, true, 0, 1),                 // 34
    HOUSE(text_Default, 6, 87, 187, 0.8f, 0, false, 0, 1),                // 35
    HOUSE(text_Default, 0, 98.765625f, 165.75f, 1, 90, true, 8, 1),       // 36
    HOUSE(text_RoofBack, 9, 123, 184, 1, 0, true, 0, 1),                  // 37
    HOUSE(text_Default, 2, 128, 256, 1, 0, true, 0, 1),                   // 38
    HOUSE(text_Default, 0, 129, 136, 1, 0, true, 8, 1),                   // 39
    HOUSE(text_Default, 0, 129, 154.0625f, 1, 0, true, 0, 1),             // 40
    HOUSE(text_Default, 1, 130, 197, 1, 0, true, 0, 1),                   // 41
    HOUSE(text_RoofBack, 8, 134, 277, 1, 0, true, 0, 1),                  // 42
    HOUSE(text_RoofBack, 1, 134, 280, 1, 0, true, 0, 1),                  // 43
    HOUSE(text_Default, 8, 136, 258, 0.5f, 0, true, 0, 1),                // 44
    HOUSE(text_Default, 8, 136, 258, 1, 0, true, 0, 1),                   // 45
    HOUSE(text_RoofBack, 3, 136, 405, 1, 0, true, 0, 1),                  // 46
    HOUSE(text_RoofBack, 5, 167, 212, 1, 0, true, 0, 0),                  // 47
    HOUSE(text_Default, 9, 182, 63, 1, 0, true, 0, 1),                    // 48
    HOUSE(text_Default, 10, 182, 182, 1, 0, true, 0, 1),                  // 49
};
#undef HOUSE
