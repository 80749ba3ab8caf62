// Bramble (object type 193): thorn hazards, one still picture each (the starting frame picks
// it). Slots: a wave bobbing it on y, a wave shaking its angle (the rustle events raise its
// magnitude near the player), an unpinned pin for the mounting events. One row: starting frame,
// width, height (negative mirrors or flips), angle, collisions.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float thorns_0[] = {-21.0f / 92, -29.0f / 85, 10.0f / 92, -43.0f / 85, 33.0f / 92, -11.0f / 85,
                          26.0f / 92,  10.0f / 85,  -18.0f / 92, 15.0f / 85, -34.0f / 92, 1.0f / 85};
const float thorns_1[] = {-21.0f / 92, -29.0f / 85, 10.0f / 92, -45.0f / 85, 33.0f / 92, -11.0f / 85,
                          26.0f / 92,  10.0f / 85,  -18.0f / 92, 15.0f / 85, -34.0f / 92, 1.0f / 85};
const float thorns_2[] = {-1.875f / 71,  -43.5f / 83,   12.25f / 71,    -40.875f / 83,
                          6.5f / 71,     16.375f / 83,  -21.75f / 71,   16.4375f / 83,
                          -30.25f / 71,  2.25f / 83,    -21.8125f / 71, -24.375f / 83};
const float thorns_3[] = {-29.0f / 71, -58.0f / 92, -8.0f / 71, -70.0f / 92, 18.0f / 71,
                          -53.0f / 92, 2.0f / 71,   1.0f / 92,  -17.0f / 71, -3.0f / 92};
const float thorns_loop[] = {-21.0f / 94, -29.0f / 87, 10.0f / 94, -45.0f / 87, 33.0f / 94, -11.0f / 87,
                             26.0f / 94,  10.0f / 87,  -18.0f / 94, 15.0f / 87, -34.0f / 94, 1.0f / 87};
const AnimationFrame default_frames[] = {{7792, 12, 0, 1.0f, nullptr, thorns_0},
                                         {7793, 12, 0, 1.0f, nullptr, thorns_1},
                                         {7794, 12, 0, 1.0f, nullptr, thorns_2},
                                         {7795, 10, 0, 1.0f, nullptr, thorns_3}};
const AnimationFrame loop_frames[] = {{7796, 12, 0, 1.0f, nullptr, thorns_loop},
                                      {7797, 12, 0, 1.0f, nullptr, thorns_loop},
                                      {7798, 12, 0, 1.0f, nullptr, thorns_loop},
                                      {7799, 12, 0, 1.0f, nullptr, thorns_loop}};
const AnimationEntry bramble_animations[] = {{"Default", 0, 0.0f, 1, 0, 4, default_frames},
                                             {"Bramble1", 0, 8.0f, -1, 0, 4, loop_frames}};
// A quarter to half a pixel of bob every 2 s from a random point; a 1-degree shake ten times a
// second.
const WaveSettings bob = {.movement = 1, .period = 2, .period_offset_random = 2, .magnitude = 0.25,
                          .magnitude_random = 0.25f};
const WaveSettings shake = {.movement = 5, .period = 0.1, .period_offset_random = 1, .magnitude = 1};
const BehaviourSlot bramble_slots[] = {{SlotKind::wave, &bob}, {SlotKind::wave, &shake}, {SlotKind::pin}};

}  // namespace

const SpriteTypeInfo Bramble_type_info = {type_Bramble, 2, bramble_animations};

#define BRAMBLE(start, w, h, a, collide)                                                        \
    {.type = &Bramble_type_info, .animation = &text_Default, .frame = start, .width = w,        \
     .height = h, .angle = a, .collisions = collide, .behaviour_count = 3,                      \
     .behaviours = bramble_slots}
const SpriteConfig Bramble_configs[Bramble_config_count] = {
    BRAMBLE(0, -92, 85, -90, false),  // 1
    BRAMBLE(0, -92, 85, -90, true),  // 2
    BRAMBLE(1, -92, 85, -90, true),  // 3
    BRAMBLE(0, -92, 85, 0, false),  // 4
    BRAMBLE(0, -92, 85, 0, true),  // 5
    BRAMBLE(0, -92, 85, 90, false),  // 6
    BRAMBLE(0, -92, 85, 90, true),  // 7
    BRAMBLE(1, -92, 85, 90, true),  // 8
    BRAMBLE(0, -92, 85, 180, true),  // 9
    BRAMBLE(0, -92, 85, 180, false),  // 10
    BRAMBLE(1, -92, 85, 180, true),  // 11
    BRAMBLE(2, -71, 83, -90, false),  // 12
    BRAMBLE(2, -71, 83, -90, true),  // 13
    BRAMBLE(2, -71, 83, -0.0f, true),  // 14
    BRAMBLE(2, -71, 83, 0, false),  // 15
    BRAMBLE(2, -71, 83, 0, true),  // 16
    BRAMBLE(2, -71, 83, 90, true),  // 17
    BRAMBLE(2, -71, 83, 180, true),  // 18
    BRAMBLE(3, -71, 92, 0, false),  // 19
    BRAMBLE(3, -71, 92, 0, true),  // 20
    BRAMBLE(3, -71, 92, 90, false),  // 21
    BRAMBLE(2, 71, -83, -90, true),  // 22
    BRAMBLE(2, 71, -83, 0, true),  // 23
    BRAMBLE(2, 71, -83, 90, true),  // 24
    BRAMBLE(2, 71, -83, 180, true),  // 25
    BRAMBLE(2, 71, 83, -90, true),  // 26
    BRAMBLE(2, 71, 83, 0, true),  // 27
    BRAMBLE(2, 71, 83, 90, false),  // 28
    BRAMBLE(2, 71, 83, 90, true),  // 29
    BRAMBLE(2, 71, 83, 180, false),  // 30
    BRAMBLE(2, 71, 83, 180, true),  // 31
    BRAMBLE(3, 71, 92, 0, false),  // 32
    BRAMBLE(3, 71, 92, 0, true),  // 33
    BRAMBLE(1, 92, -85, -90, true),  // 34
    BRAMBLE(0, 92, -85, 90, true),  // 35
    BRAMBLE(1, 92, -85, 90, true),  // 36
    BRAMBLE(0, 92, -85, 180, true),  // 37
    BRAMBLE(1, 92, -85, 180, true),  // 38
    BRAMBLE(0, 92, 85, -90, false),  // 39
    BRAMBLE(0, 92, 85, -90, true),  // 40
    BRAMBLE(1, 92, 85, -90, true),  // 41
    BRAMBLE(0, 92, 85, 0, false),  // 42
    BRAMBLE(0, 92, 85, 0, true),  // 43
    BRAMBLE(1, 92, 85, 0, true),  // 44
    BRAMBLE(0, 92, 85, 90, false),  // 45
    BRAMBLE(0, 92, 85, 90, true),  // 46
    BRAMBLE(1, 92, 85, 90, true),  // 47
    BRAMBLE(0, 92, 85, 180, false),  // 48
    BRAMBLE(0, 92, 85, 180, true),  // 49
};
#undef BRAMBLE
