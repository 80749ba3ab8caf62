// WorldMapScenery (object type 438): the World Map's still and looping pictures (the worlds'
// pieces, waves, clouds, ships, volcanoes, bosses, the castle, two swaying spotlights and the
// cyclops the map's sheet moves as the game advances). Slot 0 an unpinned pin the map pins to its
// panel; slot 1 a wave, off but for the spotlights (three draws either way). Number 0 = 1 keeps
// an instance out of the map's depth sorting. One row: animation as passed ("Default" gives
// "World1"), frame, width, height.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float whole[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define P(id) {id, 8, 0, 1.0f, nullptr, whole}
#define F(id, d) {id, 8, 0, d, nullptr, whole}
const AnimationFrame scenery_frames_0[] = {P(3459), P(3460), P(3461), P(3462), P(3463), P(3464),
    P(3465), P(3466), P(3467), P(3468), P(3469), P(3470)};
const AnimationFrame scenery_frames_1[] = {P(3471), P(3472), P(3473), P(3474), P(3475), P(3476),
    P(3477), P(3478), P(3479), P(3480), P(3481), P(3482)};
const AnimationFrame scenery_frames_2[] = {P(3483), P(3484), P(3485), P(3486), P(3487), P(3488)};
const AnimationFrame scenery_frames_3[] = {P(3489), P(3490), P(3491), P(3492), P(3493), P(3494)};
const AnimationFrame scenery_frames_4[] = {P(3495), P(3496), P(3497), P(3498)};
const AnimationFrame scenery_frames_5[] = {P(3499), P(3500), P(3501), P(3502)};
const AnimationFrame scenery_frames_6[] = {P(3503), P(3504), P(3505), P(3506)};
const AnimationFrame scenery_frames_7[] = {P(3507), P(3508), P(3509), P(3510)};
const AnimationFrame scenery_frames_8[] = {P(3507), P(3508), P(3509), P(3510)};
const AnimationFrame scenery_frames_9[] = {P(3511), P(3512), P(3513), P(3514), P(3515), P(3516),
    P(3517), P(3518)};
const AnimationFrame scenery_frames_10[] = {P(3519), P(3520), P(3521), P(3522), P(3523), P(3524)};
const AnimationFrame scenery_frames_11[] = {P(3525), P(3526), P(3527), P(3528), P(3529), P(3530)};
const AnimationFrame scenery_frames_12[] = {P(3531), P(3532), P(3533), P(3534)};
const AnimationFrame scenery_frames_13[] = {P(3535), P(3536), P(3537), P(3538), P(3539), P(3540)};
const AnimationFrame scenery_frames_14[] = {P(3541), P(3542), P(3543), P(3544), P(3545), P(3546)};
const AnimationFrame scenery_frames_15[] = {P(3547), P(3548), P(3549), P(3550)};
const AnimationFrame scenery_frames_16[] = {P(3551), P(3552), P(3553), P(3554), P(3555), P(3556)};
const AnimationFrame scenery_frames_17[] = {P(3557), P(3558), P(3559), P(3560), P(3561), P(3562)};
const AnimationFrame scenery_frames_18[] = {P(3563), P(3564), P(3565), P(3566), P(3567), P(3568)};
const AnimationFrame scenery_frames_19[] = {P(3569), P(3570), P(3571), P(3572), P(3573), P(3574)};
const AnimationFrame scenery_frames_20[] = {P(3575), P(3576), P(3577), P(3578)};
const AnimationFrame scenery_frames_21[] = {P(3579), P(3580), P(3581), P(3582), P(3583), P(3513),
    P(3584), P(3585), P(3586), P(3587)};
const AnimationFrame scenery_frames_22[] = {P(3588), P(3589), P(3590), P(3591)};
const AnimationFrame scenery_frames_23[] = {P(3592), P(3593), P(3594), P(3595)};
const AnimationFrame scenery_frames_24[] = {P(3596), P(3597), P(3598), P(3599)};
const AnimationFrame scenery_frames_25[] = {P(3600), P(3601), P(3602), P(3603)};
const AnimationFrame scenery_frames_26[] = {P(3604)};
const AnimationFrame scenery_frames_27[] = {P(3605), P(3606), P(3607), P(3608)};
const AnimationFrame scenery_frames_28[] = {P(3609), P(3610), P(3611), P(3612), P(3513), P(3613),
    P(3614), P(3615), P(3616), P(3617)};
const AnimationFrame scenery_frames_29[] = {P(3618), P(3619), P(3620), P(3621)};
const AnimationFrame scenery_frames_30[] = {P(3622), P(3623), P(3624), P(3625), P(3626), P(3627)};
const AnimationFrame scenery_frames_31[] = {P(3628), P(3629), P(3630), P(3631), P(3632), P(3633)};
const AnimationFrame scenery_frames_32[] = {P(3634), P(3635), P(3636), P(3637), P(3638), P(3639)};
const AnimationFrame scenery_frames_33[] = {P(3640), P(3641)};
const AnimationFrame scenery_frames_34[] = {P(3642), P(3643), P(3644), P(3645)};
const AnimationFrame scenery_frames_35[] = {P(3646), P(3647), P(3648), P(3649)};
const AnimationFrame scenery_frames_36[] = {P(3650), P(3651), P(3652), P(3653), P(3654), P(3655),
    P(3656), P(3655), P(3656), P(3655), P(3657), P(3658), P(3659), P(3660), P(3661), F(3662, 2.0f),
    F(3663, 2.0f), F(3664, 2.0f), F(3665, 2.0f)};
const AnimationFrame scenery_frames_37[] = {P(3650), P(3651), P(3652), P(3653), P(3654), P(3655),
    P(3656), P(3655), P(3656), P(3655), P(3656), P(3654), P(3652)};
const AnimationFrame scenery_frames_38[] = {P(3666), P(3667), P(3668), P(3669)};
const AnimationEntry scenery_animations[] = {
    {"World1", 0, 0.0f, 1, 0, 12, scenery_frames_0},
    {"Wave", 1, 12.0f, -1, 0, 12, scenery_frames_1},
    {"Balloon", 0, 8.0f, -1, 0, 6, scenery_frames_2},
    {"Cloud", 0, 6.0f, -1, 0, 6, scenery_frames_3},
    {"Boss1", 0, 5.0f, -1, 0, 4, scenery_frames_4},
    {"Cyclops0", 0, 6.0f, 2, 0, 4, scenery_frames_5},
    {"Cyclops1", 0, 6.0f, 2, 0, 4, scenery_frames_6},
    {"Cyclops2", 0, 6.0f, 2, 0, 4, scenery_frames_7},
    {"Cyclops3", 0, 6.0f, 2, 0, 4, scenery_frames_8},
    {"World2", 0, 0.0f, 1, 0, 8, scenery_frames_9},
    {"Cloud2", 0, 6.0f, -1, 0, 6, scenery_frames_10},
    {"CloudGreen", 0, 6.0f, -1, 0, 6, scenery_frames_11},
    {"narplane", 0, 8.0f, -1, 0, 4, scenery_frames_12},
    {"Volcano", 0, 6.0f, -1, 0, 6, scenery_frames_13},
    {"Volcano2", 0, 6.0f, -1, 0, 6, scenery_frames_14},
    {"Volcano3", 0, 6.0f, -1, 0, 4, scenery_frames_15},
    {"Volcano4", 0, 6.0f, -1, 0, 6, scenery_frames_16},
    {"LavaLake", 0, 6.0f, -1, 0, 6, scenery_frames_17},
    {"Boss2", 0, 6.0f, -1, 0, 6, scenery_frames_18},
    {"Animation2", 0, 6.0f, -1, 0, 6, scenery_frames_19},
    {"Ship", 0, 6.0f, -1, 0, 4, scenery_frames_20},
    {"World3", 0, 0.0f, 1, 0, 10, scenery_frames_21},
    {"IceFall", 0, 6.0f, -1, 0, 4, scenery_frames_22},
    {"Iceberg1", 0, 6.0f, -1, 0, 4, scenery_frames_23},
    {"Iceberg2", 0, 6.0f, -1, 0, 4, scenery_frames_24},
    {"Truck", 0, 8.0f, -1, 0, 4, scenery_frames_25},
    {"Cannon", 0, 8.0f, -1, 0, 1, scenery_frames_26},
    {"Boss3", 0, 5.0f, -1, 0, 4, scenery_frames_27},
    {"World4", 0, 0.0f, 1, 0, 10, scenery_frames_28},
    {"Ship2", 0, 6.0f, -1, 0, 4, scenery_frames_29},
    {"Cloud4", 0, 6.0f, -1, 0, 6, scenery_frames_30},
    {"Cloud4a", 0, 6.0f, -1, 0, 6, scenery_frames_31},
    {"GhostLava", 0, 6.0f, -1, 0, 6, scenery_frames_32},
    {"NaroCastle", 0, 6.0f, -1, 0, 2, scenery_frames_33},
    {"NaroCastleParts", 0, 0.0f, 1, 0, 4, scenery_frames_34},
    {"Spotlight", 0, 6.0f, -1, 0, 4, scenery_frames_35},
    {"CyclopsBeetle0", 0, 6.0f, -1, 15, 19, scenery_frames_36},
    {"Animation3", 0, 6.0f, 1, 0, 13, scenery_frames_37},
    {"CyclopsBeetle1", 0, 6.0f, -1, 0, 4, scenery_frames_38}};
#undef P
#undef F
static_assert(std::size(scenery_animations) == 39);

const int32_t world_map_objects[] = {family_WorldMapObjects, 0};
const double sorted_numbers[] = {0};
const double kept_numbers[] = {1};
// Off and moving nothing in every row but the spotlights, which sway their angle by 18 degrees
// every 4 seconds, the second 0.55 of a period ahead.
const WaveSettings still_wave = {.enabled = 0, .movement = 7, .period = 4, .magnitude = 50};
const WaveSettings sway_58 = {.movement = 5, .period = 4, .magnitude = 18};
const WaveSettings sway_59 = {.movement = 5, .period = 4, .period_offset = 2.2, .magnitude = 18};
const BehaviourSlot still_slots[] = {{SlotKind::pin}, {SlotKind::wave, &still_wave}};
const BehaviourSlot slots_58[] = {{SlotKind::pin}, {SlotKind::wave, &sway_58}};
const BehaviourSlot slots_59[] = {{SlotKind::pin}, {SlotKind::wave, &sway_59}};

void scenery_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_WorldMapScenery(*f, *s);
}

}  // namespace

const SpriteTypeInfo WorldMapScenery_type_info = {type_WorldMapScenery, 39, scenery_animations, world_map_objects};

#define SCENERY_ROW(anim, f, w, h, a, shown, values, slots)                                       \
    {.type = &WorldMapScenery_type_info, .animation = &anim, .frame = f, .width = w, .height = h,   \
     .angle = a, .visible = shown, .number_count = 1, .numbers = values,                           \
     .on_frame_changed = scenery_frame_changed, .behaviour_count = 2, .behaviours = slots}
#define SCENE(anim, f, w, h) SCENERY_ROW(anim, f, w, h, 0, true, sorted_numbers, still_slots)
#define SCENE_KEPT(anim, f, w, h) SCENERY_ROW(anim, f, w, h, 0, true, kept_numbers, still_slots)
#define SCENE_HIDDEN(anim, f, w, h) SCENERY_ROW(anim, f, w, h, 0, false, sorted_numbers, still_slots)
#define SPOTLIGHT_58(anim, f, w, h) SCENERY_ROW(anim, f, w, h, -10, true, sorted_numbers, slots_58)
#define SPOTLIGHT_59(anim, f, w, h) SCENERY_ROW(anim, f, w, h, 10, true, sorted_numbers, slots_59)
const SpriteConfig WorldMapScenery_configs[WorldMapScenery_config_count] = {
    SCENE_KEPT(text_Boss2, 0, -132, 82),  // 1
    SCENE(text_Cloud4a, 0, -128, 90),  // 2
    SCENE(text_Cloud4a, 1, -128, 90),  // 3
    SCENE(text_Cloud4a, 4, -128, 90),  // 4
    SCENE(text_Icefall, 2, -120, 120),  // 5
    SCENE(text_World3, 2, -120, 120),  // 6
    SCENE(text_World3, 7, -120, 120),  // 7
    SCENE(text_World3, 8, -120, 120),  // 8
    SCENE(text_World3, 9, -120, 120),  // 9
    SCENE(text_GhostLava, 6, -67, 41),  // 10
    SCENE(text_CloudGreen, 0, -61, 30),  // 11
    SCENE(text_CloudGreen, 3, -61, 30),  // 12
    SCENE(text_Default, 1, -41, 126),  // 13
    SCENE(text_Ship2, 2, -37, 17),  // 14
    SCENE(text_Ship2, 1, -37, 17),  // 15
    SCENE(text_World4, 6, -34, 32),  // 16
    SCENE(text_World4, 9, -34, 32),  // 17
    SCENE(text_World4, 7, -34, 50),  // 18
    SCENE(text_World3, 1, -32, 32),  // 19
    SCENE(text_World4, 1, -32, 48),  // 20
    SCENE(text_World4, 3, -32, 48),  // 21
    SCENE(text_iceberg1, 2, -26, 25),  // 22
    SCENE(text_Iceberg1, 3, -26, 25),  // 23
    SCENE(text_World3, 0, -26, 27),  // 24
    SCENE(text_World2, 0, -26, 29),  // 25
    SCENE(text_World4, 0, -26, 30),  // 26
    SCENE(text_World4, 2, -26, 30),  // 27
    SCENE(text_World4, 8, -26, 30),  // 28
    SCENE(text_World2, 1, -26, 40),  // 29
    SCENE(text_Default, 5, -23, 81),  // 30
    SCENE(text_Default, 9, -22, 68),  // 31
    SCENE(text_World2, 3, -20, 11),  // 32
    SCENE(text_NaroCastleParts, 1, -20, 62),  // 33
    SCENE(text_World2, 7, -19, 20),  // 34
    SCENE(text_World2, 4, -18, 18),  // 35
    SCENE(text_Default, 7, -16, 24),  // 36
    SCENE(text_World2, 2, -16, 24),  // 37
    SCENE(text_Wave, 7, -13, 10),  // 38
    SCENE(text_Default, 4, -13, 24),  // 39
    SCENE(text_Default, 2, -12, 26),  // 40
    SCENE(text_Default, 3, -12, 27),  // 41
    SCENE(text_Wave, 11, 7, 6),  // 42
    SCENE(text_Wave, 10, 7, 7),  // 43
    SCENE(text_Wave, 9, 10, 8),  // 44
    SCENE(text_Wave, 8, 11, 9),  // 45
    SCENE(text_Default, 2, 12, 26),  // 46
    SCENE(text_Default, 3, 12, 27),  // 47
    SCENE(text_Wave, 7, 13, 10),  // 48
    SCENE(text_Default, 4, 13, 24),  // 49
    SCENE(text_Wave, 6, 16, 11),  // 50
    SCENE(text_Default, 7, 16, 24),  // 51
    SCENE(text_World3, 5, 16, 24),  // 52
    SCENE(text_World2, 4, 18, 18),  // 53
    SCENE(text_World2, 7, 19, 20),  // 54
    SCENE(text_World2, 3, 20, 11),  // 55
    SCENE(text_Wave, 5, 20, 12),  // 56
    SCENE(text_NaroCastleParts, 1, 20, 62),  // 57
    SPOTLIGHT_58(text_Spotlight, 0, 20, 90),  // 58
    SPOTLIGHT_59(text_Spotlight, 0, 20, 90),  // 59
    SCENE(text_Default, 9, 22, 68),  // 60
    SCENE(text_NaroCastleParts, 2, 23, 59),  // 61
    SCENE(text_Default, 5, 23, 81),  // 62
    SCENE(text_Wave, 4, 24, 13),  // 63
    SCENE(text_Iceberg1, 1, 26, 25),  // 64
    SCENE(text_World3, 0, 26, 27),  // 65
    SCENE(text_Default, 0, 26, 28),  // 66
    SCENE(text_World2, 0, 26, 29),  // 67
    SCENE(text_World4, 0, 26, 30),  // 68
    SCENE(text_World4, 2, 26, 30),  // 69
    SCENE(text_World4, 8, 26, 30),  // 70
    SCENE(text_Default, 6, 26, 40),  // 71
    SCENE(text_World2, 1, 26, 40),  // 72
    SCENE(text_Wave, 3, 29, 14),  // 73
    SCENE(text_Narplane, 2, 30, 18),  // 74
    SCENE(text_Narplane, 0, 30, 18),  // 75
    SCENE(text_Narplane, 1, 30, 18),  // 76
    SCENE(text_Balloon, 2, 30, 75),  // 77
    SCENE(text_Balloon, 1, 30, 76),  // 78
    SCENE(text_Balloon, 0, 30, 77),  // 79
    SCENE(text_World3, 1, 32, 32),  // 80
    SCENE(text_World4, 1, 32, 48),  // 81
    SCENE(text_World4, 3, 32, 48),  // 82
    SCENE(text_Wave, 2, 34, 15),  // 83
    SCENE(text_Default, 8, 34, 30),  // 84
    SCENE(text_Iceberg2, 0, 34, 31),  // 85
    SCENE(text_World4, 6, 34, 32),  // 86
    SCENE(text_World4, 9, 34, 32),  // 87
    SCENE(text_World4, 7, 34, 50),  // 88
    SCENE(text_Ship, 0, 37, 17),  // 89
    SCENE(text_Ship2, 0, 37, 17),  // 90
    SCENE(text_Wave, 1, 38, 15),  // 91
    SCENE(text_Truck, 0, 40, 30),  // 92
    SCENE(text_Truck, 1, 40, 30),  // 93
    SCENE(text_Truck, 2, 40, 30),  // 94
    SCENE(text_Truck, 3, 40, 30),  // 95
    SCENE(text_Volcano2, 5, 40, 46),  // 96
    SCENE(text_Wave, 0, 41, 16),  // 97
    SCENE(text_World2, 5, 45, 33),  // 98
    SCENE(text_World3, 6, 45, 33),  // 99
    SCENE(text_World4, 5, 45, 33),  // 100
    SCENE(text_World2, 6, 45, 35),  // 101
    SCENE(text_Default, 10, 45, 35),  // 102
    SCENE_HIDDEN(text_Cyclops0, 0, 48, 82),  // 103
    SCENE(text_Boss3, 0, 55, 39),  // 104
    SCENE(text_Volcano, 0, 55, 59),  // 105
    SCENE(text_Volcano, 3, 55, 59),  // 106
    SCENE(text_Volcano, 5, 55, 59),  // 107
    SCENE(text_Cannon, 0, 55, 78),  // 108
    SCENE(text_Volcano3, 0, 56, 66),  // 109
    SCENE(text_Cloud, 4, 61, 30),  // 110
    SCENE(text_Cloud4, 4, 61, 30),  // 111
    SCENE(text_Cloud, 0, 61, 30),  // 112
    SCENE(text_Cloud4, 0, 61, 30),  // 113
    SCENE(text_CloudGreen, 1, 61, 30),  // 114
    SCENE(text_Cloud, 3, 61, 30),  // 115
    SCENE(text_Cloud4, 3, 61, 30),  // 116
    SCENE(text_Cloud, 1, 61, 30),  // 117
    SCENE(text_Cloud4, 1, 61, 30),  // 118
    SCENE(text_Cloud, 2, 61, 30),  // 119
    SCENE(text_Cloud4, 2, 61, 30),  // 120
    SCENE_KEPT(text_LavaLake, 0, 67, 41),  // 121
    SCENE(text_Cloud2, 0, 80, 30),  // 122
    SCENE(text_Cloud2, 1, 80, 30),  // 123
    SCENE(text_Cloud2, 2, 80, 30),  // 124
    SCENE(text_NaroCastle, 0, 82, 96),  // 125
    SCENE(text_Boss1, 0, 98, 150),  // 126
    SCENE(text_Volcano4, 3, 100, 120),  // 127
    SCENE(text_World3, 2, 120, 120),  // 128
    SCENE(text_World3, 9, 120, 120),  // 129
    SCENE(text_Cloud4a, 4, 128, 90),  // 130
    SCENE(text_Cloud4a, 2, 128, 90),  // 131
};
#undef SCENE
#undef SCENE_KEPT
#undef SCENE_HIDDEN
#undef SPOTLIGHT_58
#undef SPOTLIGHT_59
#undef SCENERY_ROW
