// SteamVent (object type 508): the vents above 2-A that drop to their resting depth when
// released; numbers 0 to 3 are the vent number, released and triggered flags and the depth.
// FallingBlock (517): solid building pieces the events drop; number 1 picks the sound of the
// fall, numbers 2 and 3 are the released flag and the fall speed.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_455_531.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float vent_tip[] = {0.0f, -0.8671875f, 0.5f,  -0.1328125f, 0.5f,
                          0.1328125f, -0.5f, 0.1328125f, -0.5f, -0.1328125f};
const float vent_hit[] = {0.0f, -0.5156245f, 0.5f,  -0.09765649f, 0.5f,
                          0.1328125f, -0.5f, 0.1328125f, -0.5f, -0.09765649f};
#define VENT(id, shape) {id, 10, 0, 1.0f, nullptr, shape}
const AnimationFrame vent_frames[] = {VENT(9955, vent_tip), VENT(9956, vent_tip), VENT(9957, vent_tip),
                                      VENT(9958, vent_tip), VENT(9959, vent_tip), VENT(9960, vent_tip)};
const AnimationFrame hit_frames[] = {VENT(9961, vent_hit), VENT(9962, vent_hit), VENT(9963, vent_hit),
                                     VENT(9964, vent_hit), VENT(9965, vent_hit), VENT(9966, vent_hit),
                                     VENT(9967, vent_hit)};
#undef VENT
const AnimationEntry vent_animations[] = {{"Default", 0, 16.0f, -1, 0, 6, vent_frames},
                                          {"Hit", 0, 16.0f, 1, 0, 7, hit_frames}};
// Vent number, released, triggered, resting depth.
const double vent_values[][4] = {
    {1, 0, 0, 1248},  // 1
    {2, 0, 0, 1248},  // 2
    {3, 0, 0, 1248},  // 3
    {4, 0, 0, 1248},  // 4
    {5, 0, 0, 1248},  // 5
    {6, 0, 0, 1248},  // 6
    {8, 0, 0, 1248},  // 7
    {9, 0, 0, 1380},  // 8
    {10, 0, 0, 1330},  // 9
    {11, 0, 0, 1330},  // 10
    {12, 0, 0, 1370},  // 11
    {13, 0, 0, 1370},  // 12
    {14, 0, 0, 1290},  // 13
    {15, 0, 0, 1240},  // 14
    {16, 0, 0, 1300},  // 15
    {17, 0, 0, 1220},  // 16
    {18, 0, 0, 1220},  // 17
};

const float block_0[] = {-0.4819277f, -0.4819277f, 0.481928f, -0.4819277f,
                         0.481928f, 0.481928f, -0.4819277f, 0.481928f};
const float found_0[] = {-0.4761905f, -0.31578922f, 0.47619098f, -0.31578922f,
                         0.47619098f, 0.31578878f, -0.4761905f, 0.31578878f};
const float found_1[] = {-0.4772727f, -0.31578922f, 0.477273f, -0.31578922f,
                         0.477273f, 0.31578878f, -0.4772727f, 0.31578878f};
const float found_2[] = {-0.4411765f, -0.31578922f, 0.441176f, -0.31578922f,
                         0.441176f, 0.31578878f, -0.4411765f, 0.31578878f};
const float found_3[] = {-0.4819277f, -0.4545455f, 0.481928f, -0.4545455f,
                         0.481928f, 0.42424202f, -0.4819277f, 0.42424202f};
const float found_4[] = {-0.115384534f, -0.1614583f, 0.78846145f, -0.1614583f,
                         0.78846145f, 0.828125f, -0.115384534f, 0.828125f};
const float found_5[] = {-0.47f, -0.31578922f, 0.47000003f, -0.31578922f,
                         0.47000003f, 0.31578878f, -0.47f, 0.31578878f};
const float found_6[] = {-0.4819277f, -0.4285715f, 0.481928f, -0.4285715f,
                         0.481928f, 0.452381f, -0.4819277f, 0.452381f};
const float block_1[] = {-0.4210526f, -0.3920702f, 0.0f,        -0.62555075f, 0.421053f,
                         -0.3876652f, 0.421053f,   0.35242277f, -0.4210526f,  0.35242277f};
const AnimationFrame block_frames[] = {{9916, 8, 0, 1.0f, nullptr, block_0},
                                      {9917, 10, 0, 1.0f, nullptr, block_1}};
#define FOUNDATION(i) {9918 + (i), 8, 0, 1.0f, nullptr, found_##i}
const AnimationFrame foundation_frames[] = {FOUNDATION(0), FOUNDATION(1), FOUNDATION(2), FOUNDATION(3),
                                            FOUNDATION(4), FOUNDATION(5), FOUNDATION(6)};
#undef FOUNDATION
const AnimationEntry block_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, block_frames},
                                           {"Foundation1", 0, 0.0f, 1, 0, 7, foundation_frames}};
const int32_t solid_structures[] = {family_SolidStructures, 0};
const double quiet[] = {0, 0, 0, 0};
const double creaking[] = {0, 1, 0, 0};
const SolidSettings solid_on = {true};
const BehaviourSlot block_slots[] = {{SlotKind::solid, &solid_on}, {SlotKind::pin}};

}  // namespace

const SpriteTypeInfo SteamVent_type_info = {type_SteamVent, 2, vent_animations};
#define STEAM_VENT(k)                                                                          \
    {.type = &SteamVent_type_info, .animation = &text_Default, .width = 64, .height = 256,        \
     .number_count = 4, .numbers = vent_values[(k) - 1]}
const SpriteConfig SteamVent_configs[SteamVent_config_count] = {
    STEAM_VENT(1),  STEAM_VENT(2),  STEAM_VENT(3),  STEAM_VENT(4),  STEAM_VENT(5),  STEAM_VENT(6),
    STEAM_VENT(7),  STEAM_VENT(8),  STEAM_VENT(9),  STEAM_VENT(10), STEAM_VENT(11), STEAM_VENT(12),
    STEAM_VENT(13), STEAM_VENT(14), STEAM_VENT(15), STEAM_VENT(16), STEAM_VENT(17),
};
#undef STEAM_VENT

// Row 10 names "Defailt", which the table lacks: it starts on "Default".
const SpriteTypeInfo FallingBlock_type_info = {type_FallingBlock, 2, block_animations, solid_structures};
#define BLOCK(anim, start, w, h, sound)                                                              \
    {.type = &FallingBlock_type_info, .animation = &anim, .frame = start, .width = w, .height = h,      \
     .number_count = 4, .numbers = sound, .behaviour_count = 2, .behaviours = block_slots}
const SpriteConfig FallingBlock_configs[FallingBlock_config_count] = {
    BLOCK(text_Default, 1, -190, 227, quiet),  // 1
    BLOCK(text_Foundation1, 1, -132, 19, quiet),  // 2
    BLOCK(text_Foundation1, 5, -100, 19, quiet),  // 3
    BLOCK(text_Foundation1, 2, 68, 19, quiet),  // 4
    BLOCK(text_Foundation1, 2, 68, 19, creaking),  // 5
    BLOCK(text_Foundation1, 4, 104, 192, quiet),  // 6
    BLOCK(text_Foundation1, 1, 132, 19, creaking),  // 7
    BLOCK(text_Default, 0, 166, 166, quiet),  // 8
    BLOCK(text_Foundation1, 0, 168, 19, quiet),  // 9
    BLOCK(text_Defailt, 1, 190, 227, quiet),  // 10
    BLOCK(text_Default, 1, 190, 227, quiet),  // 11
};
#undef BLOCK
