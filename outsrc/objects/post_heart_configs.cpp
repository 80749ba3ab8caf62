// WoodenPost (object type 307): solid breakable posts, planks and crates; numbers 0-2 are the
// coins, gems and emeralds a post drops, number 5 its sinking-ship link. Slot 0 is solid, slot 1
// an unpinned pin; every post carries the type's destroy hook. HealthHeart (308): the heart that
// flies to the health meter, rocking 10 degrees each way, "chomp" on frame 3. Row k - 1 is
// configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/post_heart_events.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t post_points[] = {17, 18};  // "imagepoint 1", "imagepoint 2"
// Rectangles from the top left, clockwise.
const float post_rect_0[] = {-0.434783f, -0.444444f, 0.434782f,  -0.444444f,
                             0.434782f,  0.444444f,  -0.434783f, 0.444444f};
const float post_rect_1[] = {-0.454545f, -0.432432f, 0.454545f,  -0.432432f,
                             0.454545f,  0.432433f,  -0.454545f, 0.432433f};
const float post_rect_2[] = {-0.454545f, -0.444444f, 0.454545f,  -0.444444f,
                             0.454545f,  0.444444f,  -0.454545f, 0.444444f};
const float post_rect_3[] = {-0.434783f, -0.472222f, 0.434782f,  -0.472222f,
                             0.434782f,  0.472222f,  -0.434783f, 0.472222f};
const float post_rect_4[] = {-0.454545f, -0.472222f, 0.454545f,  -0.472222f,
                             0.454545f,  0.472222f,  -0.454545f, 0.472222f};
const float post_rect_5[] = {-0.434783f, -0.491803f, 0.434782f,  -0.491803f,
                             0.434782f,  0.508197f,  -0.434783f, 0.508197f};
const float post_rect_6[] = {-0.454545f, -0.491803f, 0.454545f,  -0.491803f,
                             0.454545f,  0.508197f,  -0.454545f, 0.508197f};
const float post_rect_7[] = {-0.434783f, -0.5f, 0.434782f,  -0.5f,
                             0.434782f,  0.5f,  -0.434783f, 0.5f};
const float post_rect_8[] = {-0.473684f, -0.475f, 0.473684f,  -0.475f,
                             0.473684f,  0.475f,  -0.473684f, 0.475f};
const float post_rect_9[] = {-0.333333f, -0.491803f, 0.458333f,  -0.491803f,
                             0.458333f,  0.508197f,  -0.333333f, 0.508197f};
const float post_rect_10[] = {-0.375f, -0.483871f, 0.475f,  -0.483871f,
                              0.475f,  0.483871f,  -0.375f, 0.483871f};
const float post_rect_11[] = {-0.45f, -0.491803f, 0.45f,  -0.491803f,
                              0.45f,  0.47541f,   -0.45f, 0.47541f};
const AnimationFrame post_frames_0[] = {
    {9690, 8, 0, 1.0f, nullptr, post_rect_0},
    {9691, 8, 0, 1.0f, nullptr, post_rect_1},
    {9692, 8, 0, 1.0f, nullptr, post_rect_2},
};
const AnimationFrame post_frames_1[] = {
    {9693, 8, 0, 1.0f, nullptr, post_rect_3},
    {9694, 8, 0, 1.0f, nullptr, post_rect_4},
    {9695, 8, 0, 1.0f, nullptr, post_rect_4},
};
const AnimationFrame post_frames_2[] = {
    {9696, 8, 0, 1.0f, nullptr, post_rect_5},
    {9697, 8, 0, 1.0f, nullptr, post_rect_6},
    {9698, 8, 0, 1.0f, nullptr, post_rect_6},
};
const AnimationFrame post_frames_3[] = {
    {9699, 8, 2, 1.0f, post_points, post_rect_7}, {9700, 8, 2, 1.0f, post_points, post_rect_7},
    {9701, 8, 2, 1.0f, post_points, post_rect_7}, {9702, 8, 2, 1.0f, post_points, post_rect_7},
    {9703, 8, 2, 1.0f, post_points, post_rect_7},
};
const AnimationFrame post_frames_4[] = {
    {9704, 8, 0, 1.0f, nullptr, post_rect_8},
    {9705, 8, 0, 1.0f, nullptr, post_rect_8},
};
const AnimationFrame post_frames_5[] = {
    {9706, 8, 0, 1.0f, nullptr, post_rect_9},
    {9707, 8, 0, 1.0f, nullptr, post_rect_10},
    {9708, 8, 0, 1.0f, nullptr, post_rect_11},
};
const AnimationEntry post_animations[] = {
    {"PostS", 0, 0.0f, 1, 0, 3, post_frames_0},  {"PostM", 0, 0.0f, 1, 0, 3, post_frames_1},
    {"PostM1", 0, 0.0f, 1, 0, 3, post_frames_2}, {"PostL", 0, 0.0f, 1, 0, 5, post_frames_3},
    {"crate", 0, 0.0f, 1, 0, 2, post_frames_4},  {"Plank", 0, 0.0f, 1, 0, 3, post_frames_5},
};
const float heart_rect_0[] = {-0.5f, -0.512821f, 0.5f,  -0.512821f,
                              0.5f,  0.487179f,  -0.5f, 0.487179f};
const float heart_rect_1[] = {-0.454545f, -0.487805f, 0.454545f,  -0.487805f,
                              0.454545f,  0.463415f,  -0.454545f, 0.463415f};
const float heart_rect_2[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.475f, -0.5f, 0.475f};
const AnimationFrame heart_frames_0[] = {
    {9476, 8, 0, 1.0f, nullptr, heart_rect_0}, {9477, 8, 0, 1.0f, nullptr, heart_rect_1},
    {9478, 8, 0, 1.0f, nullptr, heart_rect_2}, {9479, 8, 0, 1.0f, nullptr, heart_rect_0},
    {9480, 8, 0, 1.0f, nullptr, heart_rect_0}, {9481, 8, 0, 1.0f, nullptr, heart_rect_0},
    {9482, 8, 0, 1.0f, nullptr, heart_rect_0}, {9483, 8, 0, 1.0f, nullptr, heart_rect_0},
    {9484, 8, 0, 1.0f, nullptr, heart_rect_0}, {9485, 8, 0, 1.0f, nullptr, heart_rect_0},
    {9486, 8, 0, 1.0f, nullptr, heart_rect_0}, {9487, 8, 0, 1.0f, nullptr, heart_rect_0},
    {9488, 8, 0, 1.0f, nullptr, heart_rect_0}, {9489, 8, 0, 1.0f, nullptr, heart_rect_0},
    {9490, 8, 0, 1.0f, nullptr, heart_rect_0},
};
const AnimationEntry heart_animations[] = {
    {"Default", 0, 20.0f, 1, 0, 15, heart_frames_0},
};
const int32_t post_families[] = {family_Breakables, 546, 0};
const SolidSettings post_solid = {};
const BehaviourSlot post_slots[] = {{SlotKind::solid, &post_solid}, {SlotKind::pin}};
// Rocks 10 degrees each way once a second (three draws, all ranges 0).
const WaveSettings heart_rock = {.movement = 5, .period = 1.0, .magnitude = 10.0};
const BehaviourSlot heart_slots[] = {{SlotKind::wave, &heart_rock}};
const double heart_numbers[] = {0.0};

void heart_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_HealthHeart(*f, *s);
}

// Numbers 0-8: coins, gems, emeralds, sapphires, 0, ship link, 0, 0, 0.
const double post_numbers_0[9] = {5, 2, 1, 0, 0, 0};
const double post_numbers_1[9] = {1, 0, 0, 0, 0, 0};
const double post_numbers_2[9] = {1, 0, 0, 0, 0, 5};
const double post_numbers_3[9] = {1, 0, 0, 0, 0, 13};
const double post_numbers_4[9] = {1, 0, 0, 0, 0, 4};
const double post_numbers_5[9] = {1, 0, 0, 0, 0, 10};
const double post_numbers_6[9] = {1, 0, 0, 0, 0, 11};
const double post_numbers_7[9] = {1, 0, 0, 0, 0, 2};
const double post_numbers_8[9] = {1, 0, 0, 0, 0, 3};
const double post_numbers_9[9] = {1, 0, 0, 0, 0, 6};
const double post_numbers_10[9] = {1, 0, 0, 0, 0, 7};
const double post_numbers_11[9] = {1, 0, 0, 0, 0, 1};

}  // namespace

const SpriteTypeInfo WoodenPost_type_info = {type_WoodenPost, 6, post_animations, post_families,
                                             attach_destroy_hook_WoodenPost};
// animation, frame, width, height, angle, numbers 0-8
#define POST(anim, f, w, h, turn, n)                                                            \
    {                                                                                           \
        .type = &WoodenPost_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .angle = turn, .number_count = 9, .numbers = n, .behaviour_count = 2,                   \
        .behaviours = post_slots                                                                \
    }
const SpriteConfig WoodenPost_configs[WoodenPost_config_count] = {
    POST(text_Default, 0, -23, 36, 0, post_numbers_0),  // 1
    POST(text_PostL, 4, -23, 188, 0, post_numbers_1),   // 2
    POST(text_PostS, 2, -22, 36, 0, post_numbers_1),    // 3
    POST(text_PostM, 1, -22, 72, 0, post_numbers_1),    // 4
    POST(text_Plank, 2, 20, -61, 0, post_numbers_1),    // 5
    POST(text_Plank, 2, 20, -61, 180, post_numbers_2),  // 6
    POST(text_Plank, 2, 20, -61, 180, post_numbers_3),  // 7
    POST(text_Plank, 2, 20, 61, 0, post_numbers_4),     // 8
    POST(text_Plank, 2, 20, 61, 0, post_numbers_5),     // 9
    POST(text_Plank, 2, 20, 61, 180, post_numbers_6),   // 10
    POST(text_PostS, 2, 22, 36, 0, post_numbers_1),     // 11
    POST(text_PostS, 1, 22, 37, 0, post_numbers_1),     // 12
    POST(text_Default, 1, 22, 37, 0, post_numbers_0),   // 13
    POST(text_PostM, 1, 22, 72, 0, post_numbers_1),     // 14
    POST(text_PostM, 2, 22, 72, 0, post_numbers_1),     // 15
    POST(text_PostS, 0, 23, 36, 0, post_numbers_1),     // 16
    POST(text_PostM, 0, 23, 72, 0, post_numbers_1),     // 17
    POST(text_PostL, 0, 23, 188, 0, post_numbers_1),    // 18
    POST(text_PostL, 1, 23, 188, 0, post_numbers_1),    // 19
    POST(text_PostL, 3, 23, 188, 0, post_numbers_1),    // 20
    POST(text_PostL, 4, 23, 188, 0, post_numbers_1),    // 21
    POST(text_Plank, 0, 24, 61, -90, post_numbers_7),   // 22
    POST(text_Plank, 0, 24, 61, -90, post_numbers_8),   // 23
    POST(text_Plank, 0, 24, 61, -90, post_numbers_9),   // 24
    POST(text_Plank, 0, 24, 61, -90, post_numbers_10),  // 25
    POST(text_Plank, 1, 40, 62, -90, post_numbers_11),  // 26
};
#undef POST

const SpriteTypeInfo HealthHeart_type_info = {type_HealthHeart, 1, heart_animations};
const SpriteConfig HealthHeart_configs[HealthHeart_config_count] = {
    {.type = &HealthHeart_type_info,
     .animation = &text_Default,
     .width = 20,
     .height = 39,
     .number_count = 1,
     .numbers = heart_numbers,
     .on_frame_changed = heart_frame_changed,
     .behaviour_count = 1,
     .behaviours = heart_slots},
};
