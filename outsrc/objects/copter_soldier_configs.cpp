// CopterSoldier (object type 356): an enemy soldier hanging under a small copter. Number 0 is its
// role (0 throws drill rockets, 2 fires a rifle, 3 bears a shield); numbers 1-3 and 7 drive the
// Global sheet's copter events; text 0 names the rockets' dust. Three waves (x, y or value only,
// angle) draw three times each, in slot order. Every frame change runs
// on_frame_changed_CopterSoldier. Row k - 1 is configuration k.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/strings/text_constants.h"

namespace {

// "imagepoint 1" and "imagepoint 2"; the rocket leaves the throw from "imagepoint 3".
const int32_t copter_points[] = {17, 18, 19};
const float copter_shape_A[] = {-0.275f,      -0.23749998f, 0.25f,        -0.23749998f,
                                0.14999998f,  -0.18749999f, 0.125f,       0.47500002f,
                                -0.11250001f, 0.47500002f,  -0.11250001f, -0.18749999f};
const float copter_shape_B[] = {-0.275f,      -0.23749998f, 0.25f,        -0.23749998f,
                                0.14999998f,  -0.18749999f, 0.125f,       0.27500004f,
                                -0.11250001f, 0.27500004f,  -0.11250001f, -0.18749999f};
const float copter_shape_C[] = {-0.37931f,    -0.316667f,   0.344828f,    -0.316667f,
                                0.20689702f,  -0.24999999f, 0.20689702f,  0.36666703f,
                                -0.15517199f, 0.36666703f,  -0.15517199f, -0.24999999f};
const float copter_shape_D[] = {-0.275f,      -0.23749998f, 0.25f,        -0.23749998f,
                                0.14999998f,  -0.18749999f, 0.14999998f,  0.27500004f,
                                -0.11250001f, 0.27500004f,  -0.11250001f, -0.18749999f};
const float copter_shape_E[] = {-0.37931f,    -0.316667f,  0.344828f,    -0.316667f,
                                0.344828f,    0.36666703f, 0.21551698f,  0.516667f,
                                -0.15517199f, 0.38333404f, -0.15517199f, -0.24999999f};
const AnimationFrame copter_frames_0[] = {
    {395, 12, 2, 1.0f, copter_points, copter_shape_A},
    {396, 12, 2, 1.0f, copter_points, copter_shape_A},
    {397, 12, 2, 1.0f, copter_points, copter_shape_A},
    {398, 12, 2, 1.0f, copter_points, copter_shape_A},
    {399, 12, 2, 1.0f, copter_points, copter_shape_A},
    {400, 12, 2, 1.0f, copter_points, copter_shape_A},
};
const AnimationFrame copter_frames_1[] = {
    {401, 12, 2, 1.0f, copter_points, copter_shape_A},
    {402, 12, 2, 1.0f, copter_points, copter_shape_A},
    {403, 12, 2, 1.0f, copter_points, copter_shape_A},
    {404, 12, 2, 1.0f, copter_points, copter_shape_A},
    {405, 12, 2, 1.0f, copter_points, copter_shape_A},
    {406, 12, 2, 1.0f, copter_points, copter_shape_A},
    {407, 12, 2, 1.0f, copter_points, copter_shape_A},
    {408, 12, 2, 1.0f, copter_points, copter_shape_A},
    {409, 12, 2, 2.0f, copter_points, copter_shape_A},
    {410, 12, 2, 2.0f, copter_points, copter_shape_A},
    {411, 12, 3, 2.0f, copter_points, copter_shape_A},
    {412, 12, 2, 2.0f, copter_points, copter_shape_A},
};
const AnimationFrame copter_frames_2[] = {
    {413, 12, 2, 1.0f, copter_points, copter_shape_B},
    {414, 12, 2, 1.0f, copter_points, copter_shape_B},
    {415, 12, 2, 1.0f, copter_points, copter_shape_B},
    {416, 12, 2, 2.0f, copter_points, copter_shape_B},
    {417, 12, 2, 2.0f, copter_points, copter_shape_B},
    {418, 12, 2, 2.0f, copter_points, copter_shape_B},
};
const AnimationFrame copter_frames_3[] = {
    {419, 12, 2, 1.0f, copter_points, copter_shape_B},
    {420, 12, 2, 1.0f, copter_points, copter_shape_B},
    {421, 12, 2, 1.0f, copter_points, copter_shape_B},
    {422, 12, 2, 1.0f, copter_points, copter_shape_B},
    {423, 12, 2, 1.0f, copter_points, copter_shape_B},
    {424, 12, 2, 1.0f, copter_points, copter_shape_B},
    {425, 12, 2, 1.0f, copter_points, copter_shape_B},
    {426, 12, 2, 1.0f, copter_points, copter_shape_B},
    {427, 12, 2, 1.0f, copter_points, copter_shape_B},
    {428, 12, 2, 1.0f, copter_points, copter_shape_B},
    {429, 12, 2, 1.0f, copter_points, copter_shape_B},
    {430, 12, 2, 1.0f, copter_points, copter_shape_B},
};
const AnimationFrame copter_frames_4[] = {
    {431, 12, 2, 1.0f, copter_points, copter_shape_C},
    {432, 12, 2, 1.0f, copter_points, copter_shape_C},
    {433, 12, 2, 1.0f, copter_points, copter_shape_C},
    {434, 12, 2, 1.0f, copter_points, copter_shape_C},
    {435, 12, 2, 1.0f, copter_points, copter_shape_C},
    {436, 12, 2, 1.0f, copter_points, copter_shape_C},
    {437, 12, 2, 1.0f, copter_points, copter_shape_C},
    {438, 12, 2, 1.0f, copter_points, copter_shape_C},
    {439, 12, 2, 1.0f, copter_points, copter_shape_C},
    {440, 12, 2, 1.0f, copter_points, copter_shape_C},
    {441, 12, 2, 1.0f, copter_points, copter_shape_C},
    {442, 12, 2, 1.0f, copter_points, copter_shape_C},
};
const AnimationFrame copter_frames_5[] = {
    {443, 12, 2, 1.0f, copter_points, copter_shape_B},
    {444, 12, 2, 1.0f, copter_points, copter_shape_B},
    {445, 12, 2, 1.0f, copter_points, copter_shape_B},
    {446, 12, 2, 1.0f, copter_points, copter_shape_B},
    {447, 12, 2, 1.0f, copter_points, copter_shape_B},
    {448, 12, 2, 1.0f, copter_points, copter_shape_B},
    {449, 12, 2, 1.0f, copter_points, copter_shape_B},
    {450, 12, 2, 1.0f, copter_points, copter_shape_B},
    {451, 12, 2, 1.0f, copter_points, copter_shape_B},
    {452, 12, 2, 1.0f, copter_points, copter_shape_B},
    {453, 12, 2, 1.0f, copter_points, copter_shape_B},
    {454, 12, 2, 1.0f, copter_points, copter_shape_B},
};
const AnimationFrame copter_frames_6[] = {
    {455, 12, 2, 1.0f, copter_points, copter_shape_D},
    {456, 12, 2, 1.0f, copter_points, copter_shape_D},
    {457, 12, 2, 1.0f, copter_points, copter_shape_D},
    {458, 12, 2, 1.0f, copter_points, copter_shape_D},
    {459, 12, 2, 1.0f, copter_points, copter_shape_D},
    {460, 12, 2, 1.0f, copter_points, copter_shape_D},
    {461, 12, 2, 1.0f, copter_points, copter_shape_D},
    {462, 12, 2, 1.0f, copter_points, copter_shape_D},
    {463, 12, 2, 1.0f, copter_points, copter_shape_D},
    {464, 12, 2, 1.0f, copter_points, copter_shape_D},
    {465, 12, 2, 1.0f, copter_points, copter_shape_D},
    {466, 12, 2, 1.0f, copter_points, copter_shape_D},
};
const AnimationFrame copter_frames_7[] = {
    {467, 12, 2, 1.0f, copter_points, copter_shape_E},
    {468, 12, 2, 1.0f, copter_points, copter_shape_E},
    {469, 12, 2, 1.0f, copter_points, copter_shape_E},
    {470, 12, 2, 1.0f, copter_points, copter_shape_E},
    {471, 12, 2, 1.0f, copter_points, copter_shape_E},
    {472, 12, 2, 1.0f, copter_points, copter_shape_E},
    {473, 12, 2, 1.0f, copter_points, copter_shape_E},
    {474, 12, 2, 1.0f, copter_points, copter_shape_E},
    {475, 12, 2, 1.0f, copter_points, copter_shape_E},
    {476, 12, 2, 1.0f, copter_points, copter_shape_E},
    {477, 12, 2, 1.0f, copter_points, copter_shape_E},
    {478, 12, 2, 1.0f, copter_points, copter_shape_E},
};
const AnimationFrame copter_frames_8[] = {
    {479, 12, 2, 1.0f, copter_points, copter_shape_E},
    {480, 12, 2, 1.0f, copter_points, copter_shape_E},
    {469, 12, 2, 1.0f, copter_points, copter_shape_E},
    {481, 12, 2, 1.0f, copter_points, copter_shape_E},
    {482, 12, 2, 1.0f, copter_points, copter_shape_E},
    {483, 12, 2, 1.0f, copter_points, copter_shape_E},
    {473, 12, 2, 1.0f, copter_points, copter_shape_E},
    {474, 12, 2, 1.0f, copter_points, copter_shape_E},
    {484, 12, 2, 1.0f, copter_points, copter_shape_E},
    {485, 12, 2, 1.0f, copter_points, copter_shape_E},
    {486, 12, 2, 1.0f, copter_points, copter_shape_E},
    {487, 12, 2, 1.0f, copter_points, copter_shape_E},
};
const AnimationEntry copter_animations[] = {
    {"Idle", 0, 16.0f, 1, 0, 6, copter_frames_0},
    {"Throw", 0, 16.0f, 1, 0, 12, copter_frames_1},
    {"Drop", 0, 16.0f, 1, 0, 6, copter_frames_2},
    {"DropIdle", 0, 32.0f, 1, 0, 12, copter_frames_3},
    {"RifleIdle", 0, 32.0f, 1, 0, 12, copter_frames_4},
    {"RifleIdleAlt", 0, 32.0f, 1, 0, 12, copter_frames_5},
    {"RifleFire", 0, 16.0f, 1, 0, 12, copter_frames_6},
    {"ShieldIdle", 0, 32.0f, 1, 0, 12, copter_frames_7},
    {"ShieldFlash", 0, 32.0f, 1, 0, 12, copter_frames_8},
};
const int32_t copter_families[] = {family_Enemies, family_Actors, 0};

void copter_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_CopterSoldier(*f, *s);
}

// Waves: movement, period, offset, offset random, magnitude, enabled (sine, no other randoms).
const WaveSettings copter_wave_0 = {.movement = 0, .period = 4.0, .magnitude = 20.0};
const WaveSettings copter_wave_1 = {.movement = 1, .period = 2.0, .magnitude = 6.0};
const WaveSettings copter_wave_2 = {
    .movement = 5, .period = 4.0, .period_offset = 2.0, .magnitude = 10.0};
const WaveSettings copter_wave_3 = {.movement = 1, .period = 2.0, .magnitude = 25.0};
const WaveSettings copter_wave_4 = {
    .movement = 0, .period = 6.0, .period_offset = 3.0, .magnitude = 30.0};
const WaveSettings copter_wave_5 = {
    .movement = 1, .period = 2.0, .period_offset = 1.0, .magnitude = 10.0};
const WaveSettings copter_wave_6 = {
    .movement = 5, .period = 6.0, .period_offset = 3.0, .magnitude = 10.0};
const WaveSettings copter_wave_7 = {
    .movement = 0, .period = 4.0, .period_offset = 2.0, .magnitude = 20.0};
const WaveSettings copter_wave_8 = {
    .movement = 1, .period = 2.0, .period_offset = 1.0, .magnitude = 6.0};
const WaveSettings copter_wave_9 = {.movement = 0, .period = 4.0, .magnitude = 8.0};
const WaveSettings copter_wave_10 = {
    .movement = 1, .period = 2.0, .period_offset = 1.0, .magnitude = 4.0};
const WaveSettings copter_wave_11 = {
    .movement = 0, .period = 4.0, .period_offset_random = 2.0, .magnitude = 1.0};
const WaveSettings copter_wave_12 = {.movement = 1, .period = 2.0, .magnitude = 2.0};
const WaveSettings copter_wave_13 = {
    .enabled = 0, .movement = 5, .period = 4.0, .period_offset = 2.0, .magnitude = 10.0};
const WaveSettings copter_wave_14 = {
    .movement = 0, .period = 3.0, .period_offset_random = 2.0, .magnitude = 4.0};
const WaveSettings copter_wave_15 = {.movement = 7,
                                     .period = 2.0,
                                     .period_offset = 1.0,
                                     .period_offset_random = 1.0,
                                     .magnitude = 12.0};
const WaveSettings copter_wave_16 = {.movement = 0, .period = 4.0, .magnitude = 2.0};
const WaveSettings copter_wave_17 = {.movement = 1, .period = 2.0, .magnitude = 8.0};
const WaveSettings copter_wave_18 = {
    .movement = 1, .period = 2.0, .period_offset = 1.0, .magnitude = 3.0};
const WaveSettings copter_wave_19 = {.movement = 1, .period = 2.0, .magnitude = 3.0};
const WaveSettings copter_wave_20 = {
    .movement = 0, .period = 1.0, .period_offset_random = 2.0, .magnitude = 1.0};
const WaveSettings copter_wave_21 = {
    .movement = 7, .period = 2.0, .period_offset = 0.5, .magnitude = 12.0};
const WaveSettings copter_wave_22 = {
    .movement = 1, .period = 2.0, .period_offset = 0.5, .magnitude = 8.0};
const WaveSettings copter_wave_23 = {.movement = 1,
                                     .period = 2.0,
                                     .period_offset = 1.0,
                                     .period_offset_random = 1.0,
                                     .magnitude = 8.0};
const WaveSettings copter_wave_24 = {
    .movement = 0, .period = 3.0, .period_offset_random = 2.0, .magnitude = 1.0};
const WaveSettings copter_wave_25 = {
    .movement = 1, .period = 2.0, .period_offset = 1.5, .magnitude = 8.0};
const WaveSettings copter_wave_26 = {.movement = 0, .period = 2.0, .magnitude = 5.0};
const WaveSettings copter_wave_27 = {.movement = 1, .period = 1.5, .magnitude = 32.0};
const WaveSettings copter_wave_28 = {.movement = 1, .period = 2.0, .magnitude = 32.0};
const WaveSettings copter_wave_29 = {.movement = 1, .period = 2.0, .magnitude = 42.0};
const WaveSettings copter_wave_30 = {
    .movement = 1, .period = 2.0, .period_offset = 0.5, .magnitude = 32.0};
const WaveSettings copter_wave_31 = {
    .movement = 1, .period = 2.0, .period_offset = 1.0, .magnitude = 48.0};
const WaveSettings copter_wave_32 = {.movement = 1, .period = 4.0, .magnitude = 42.0};
const WaveSettings copter_wave_33 = {.movement = 1, .period = 4.0, .magnitude = 50.0};
const WaveSettings copter_wave_34 = {.movement = 5, .period = 4.0, .magnitude = 10.0};
const WaveSettings copter_wave_35 = {
    .movement = 1, .period = 4.0, .period_offset = 1.0, .magnitude = 16.0};
const WaveSettings copter_wave_36 = {
    .movement = 1, .period = 4.0, .period_offset = 1.0, .magnitude = 70.0};
const WaveSettings copter_wave_37 = {
    .movement = 1, .period = 4.0, .period_offset = 2.0, .magnitude = 42.0};
const WaveSettings copter_wave_38 = {
    .movement = 5, .period = 4.0, .period_offset = 3.5, .magnitude = 10.0};
const WaveSettings copter_wave_39 = {
    .movement = 1, .period = 4.0, .period_offset = 2.0, .magnitude = 50.0};
const WaveSettings copter_wave_40 = {
    .movement = 5, .period = 4.0, .period_offset = 1.0, .magnitude = 10.0};
const WaveSettings copter_wave_41 = {
    .movement = 1, .period = 4.0, .period_offset = 3.0, .magnitude = 70.0};
const WaveSettings copter_wave_42 = {.movement = 0, .period = 2.0, .magnitude = 6.0};
const WaveSettings copter_wave_43 = {.movement = 1, .period = 2.0, .magnitude = 4.0};
const WaveSettings copter_wave_44 = {
    .movement = 0, .period = 2.0, .period_offset_random = 1.0, .magnitude = 6.0};
const WaveSettings copter_wave_45 = {
    .movement = 0, .period = 2.0, .period_offset = 1.0, .magnitude = 5.0};
const WaveSettings copter_wave_46 = {
    .movement = 0, .period = 2.0, .period_offset = 1.0, .magnitude = 6.0};
const WaveSettings copter_wave_47 = {
    .movement = 1, .period = 2.0, .period_offset = 1.0, .magnitude = 2.0};
const WaveSettings copter_wave_48 = {
    .movement = 0, .period = 2.0, .period_offset_random = 2.0, .magnitude = 1.0};
const WaveSettings copter_wave_49 = {
    .movement = 7, .period = 2.0, .period_offset = 1.5, .magnitude = 12.0};
const WaveSettings copter_wave_50 = {.movement = 7, .period = 2.0, .magnitude = 12.0};
const WaveSettings copter_wave_51 = {
    .movement = 0, .period = 1.0, .period_offset_random = 2.0, .magnitude = 4.0};
const WaveSettings copter_wave_52 = {
    .movement = 0, .period = 2.0, .period_offset_random = 2.0, .magnitude = 4.0};
const WaveSettings copter_wave_53 = {.movement = 1, .period = 2.0, .magnitude = 16.0};
const WaveSettings copter_wave_54 = {.movement = 0, .period = 4.0, .magnitude = 70.0};
const BehaviourSlot copter_slots_0[] = {{SlotKind::wave, &copter_wave_0},
                                        {SlotKind::wave, &copter_wave_1},
                                        {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_1[] = {{SlotKind::wave, &copter_wave_0},
                                        {SlotKind::wave, &copter_wave_3},
                                        {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_2[] = {{SlotKind::wave, &copter_wave_4},
                                        {SlotKind::wave, &copter_wave_5},
                                        {SlotKind::wave, &copter_wave_6}};
const BehaviourSlot copter_slots_3[] = {{SlotKind::wave, &copter_wave_7},
                                        {SlotKind::wave, &copter_wave_8},
                                        {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_4[] = {{SlotKind::wave, &copter_wave_9},
                                        {SlotKind::wave, &copter_wave_10},
                                        {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_5[] = {{SlotKind::wave, &copter_wave_11},
                                        {SlotKind::wave, &copter_wave_12},
                                        {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_6[] = {{SlotKind::wave, &copter_wave_14},
                                        {SlotKind::wave, &copter_wave_15},
                                        {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_7[] = {{SlotKind::wave, &copter_wave_16},
                                        {SlotKind::wave, &copter_wave_10},
                                        {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_8[] = {{SlotKind::wave, &copter_wave_11},
                                        {SlotKind::wave, &copter_wave_17},
                                        {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_9[] = {{SlotKind::wave, &copter_wave_11},
                                        {SlotKind::wave, &copter_wave_18},
                                        {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_10[] = {{SlotKind::wave, &copter_wave_11},
                                         {SlotKind::wave, &copter_wave_19},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_11[] = {{SlotKind::wave, &copter_wave_20},
                                         {SlotKind::wave, &copter_wave_21},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_12[] = {{SlotKind::wave, &copter_wave_11},
                                         {SlotKind::wave, &copter_wave_22},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_13[] = {{SlotKind::wave, &copter_wave_11},
                                         {SlotKind::wave, &copter_wave_23},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_14[] = {{SlotKind::wave, &copter_wave_24},
                                         {SlotKind::wave, &copter_wave_15},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_15[] = {{SlotKind::wave, &copter_wave_11},
                                         {SlotKind::wave, &copter_wave_25},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_16[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_27},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_17[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_28},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_18[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_29},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_19[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_30},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_20[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_31},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_21[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_32},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_22[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_33},
                                         {SlotKind::wave, &copter_wave_34}};
const BehaviourSlot copter_slots_23[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_35},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_24[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_36},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_25[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_37},
                                         {SlotKind::wave, &copter_wave_38}};
const BehaviourSlot copter_slots_26[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_39},
                                         {SlotKind::wave, &copter_wave_40}};
const BehaviourSlot copter_slots_27[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_41},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_28[] = {{SlotKind::wave, &copter_wave_42},
                                         {SlotKind::wave, &copter_wave_43},
                                         {SlotKind::wave, &copter_wave_40}};
const BehaviourSlot copter_slots_29[] = {{SlotKind::wave, &copter_wave_42},
                                         {SlotKind::wave, &copter_wave_43},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_30[] = {{SlotKind::wave, &copter_wave_44},
                                         {SlotKind::wave, &copter_wave_10},
                                         {SlotKind::wave, &copter_wave_34}};
const BehaviourSlot copter_slots_31[] = {{SlotKind::wave, &copter_wave_45},
                                         {SlotKind::wave, &copter_wave_31},
                                         {SlotKind::wave, &copter_wave_40}};
const BehaviourSlot copter_slots_32[] = {{SlotKind::wave, &copter_wave_46},
                                         {SlotKind::wave, &copter_wave_43},
                                         {SlotKind::wave, &copter_wave_40}};
const BehaviourSlot copter_slots_33[] = {{SlotKind::wave, &copter_wave_11},
                                         {SlotKind::wave, &copter_wave_47},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_34[] = {{SlotKind::wave, &copter_wave_11},
                                         {SlotKind::wave, &copter_wave_47},
                                         {SlotKind::wave, &copter_wave_2}};
const BehaviourSlot copter_slots_35[] = {{SlotKind::wave, &copter_wave_48},
                                         {SlotKind::wave, &copter_wave_49},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_36[] = {{SlotKind::wave, &copter_wave_11},
                                         {SlotKind::wave, &copter_wave_50},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_37[] = {{SlotKind::wave, &copter_wave_51},
                                         {SlotKind::wave, &copter_wave_21},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_38[] = {{SlotKind::wave, &copter_wave_52},
                                         {SlotKind::wave, &copter_wave_49},
                                         {SlotKind::wave, &copter_wave_13}};
const BehaviourSlot copter_slots_39[] = {{SlotKind::wave, &copter_wave_26},
                                         {SlotKind::wave, &copter_wave_53},
                                         {SlotKind::wave, &copter_wave_40}};
const BehaviourSlot copter_slots_40[] = {{SlotKind::wave, &copter_wave_54},
                                         {SlotKind::wave, &copter_wave_3},
                                         {SlotKind::wave, &copter_wave_2}};
// Numbers 0-7: role, 1-3 for the copter events, 0, -30, 0, fly-in order.
const double copter_numbers_0[8] = {0.0, 0.0, 70.0, 4.0, 0.0, -30.0};
const double copter_numbers_1[8] = {2.0, 0.0, 40.0, 0.0, 0.0, -30.0};
const double copter_numbers_2[8] = {2.0, 0.0, 40.0, 1.0, 0.0, -30.0};
const double copter_numbers_3[8] = {2.0, 0.0, 40.0, 2.0, 0.0, -30.0};
const double copter_numbers_4[8] = {2.0, 0.0, 40.0, 3.0, 0.0, -30.0};
const double copter_numbers_5[8] = {2.0, 0.0, 40.0, 4.0, 0.0, -30.0};
const double copter_numbers_6[8] = {2.0, 0.0, 70.0, 0.0, 0.0, -30.0};
const double copter_numbers_7[8] = {2.0, 0.0, 70.0, 0.0, 0.0, -30.0, 0.0, 9.0};
const double copter_numbers_8[8] = {2.0, 0.0, 70.0, 2.0, 0.0, -30.0};
const double copter_numbers_9[8] = {2.0, 1.0, 40.0, 1.0, 0.0, -30.0};
const double copter_numbers_10[8] = {2.0, 1.0, 70.0, 3.0, 0.0, -30.0};
const double copter_numbers_11[8] = {2.0, 2.0, 70.0, 0.0, 0.0, -30.0};
const double copter_numbers_12[8] = {2.0, 2.0, 70.0, 2.0, 0.0, -30.0};
const double copter_numbers_13[8] = {2.0, 3.0, 70.0, 1.0, 0.0, -30.0};
const double copter_numbers_14[8] = {2.0, 3.0, 70.0, 3.0, 0.0, -30.0, 0.0, 2.0};
const double copter_numbers_15[8] = {2.0, 3.0, 70.0, 3.0, 0.0, -30.0, 0.0, 7.0};
const double copter_numbers_16[8] = {2.0, 4.0, 70.0, 0.0, 0.0, -30.0};
const double copter_numbers_17[8] = {3.0, 0.0, 40.0, 4.0, 0.0, -30.0};
const double copter_numbers_18[8] = {2.0, 0.0, 70.0, 1.0, 0.0, -30.0};
const double copter_numbers_19[8] = {2.0, 0.0, 70.0, 4.0, 0.0, -30.0};
const double copter_numbers_20[8] = {2.0, 1.0, 70.0, 1.0, 0.0, -30.0};
const double copter_numbers_21[8] = {2.0, 1.0, 70.0, 1.0, 0.0, -30.0, 0.0, 1.0};
const double copter_numbers_22[8] = {2.0, 1.0, 70.0, 1.0, 0.0, -30.0, 0.0, 5.0};
const double copter_numbers_23[8] = {2.0, 1.0, 70.0, 1.0, 0.0, -30.0, 0.0, 8.0};
const double copter_numbers_24[8] = {2.0, 2.0, 40.0, 2.0, 0.0, -30.0};
const double copter_numbers_25[8] = {2.0, 2.0, 70.0, 2.0, 0.0, -30.0, 0.0, 4.0};
const double copter_numbers_26[8] = {2.0, 4.0, 70.0, 4.0, 0.0, -30.0, 0.0, 3.0};
const double copter_numbers_27[8] = {2.0, 4.0, 70.0, 4.0, 0.0, -30.0, 0.0, 6.0};

}  // namespace

const SpriteTypeInfo CopterSoldier_type_info = {type_CopterSoldier, 9, copter_animations,
                                                copter_families};
// animation, frame, width, height, angle, numbers, text 0, wave slots
#define COPTER(anim, f, w, h, turn, n, text, slots)                                                \
    {                                                                                              \
        .type = &CopterSoldier_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .angle = turn, .number_count = 8, .numbers = n, .text_0 = text,                            \
        .on_frame_changed = copter_frame_changed, .behaviour_count = 3, .behaviours = slots        \
    }
const SpriteConfig CopterSoldier_configs[CopterSoldier_config_count] = {
    COPTER(text_Default, 0, -80, 80, 0, copter_numbers_0, &text_Dirt, copter_slots_0),         // 1
    COPTER(text_Default, 0, -80, 80, 0, copter_numbers_0, &text_Dirt, copter_slots_1),         // 2
    COPTER(text_Default, 0, -80, 80, 0, copter_numbers_0, &text_Dirt, copter_slots_2),         // 3
    COPTER(text_Default, 0, -80, 80, 0, copter_numbers_0, &text_Dirt4, copter_slots_3),        // 4
    COPTER(text_RifleIdle, 1, -58, 60, 0, copter_numbers_1, &text_Dirt, copter_slots_4),       // 5
    COPTER(text_RifleIdle, 4, -58, 60, 0, copter_numbers_2, &text_Dirt, copter_slots_4),       // 6
    COPTER(text_RifleIdle, 7, -58, 60, 0, copter_numbers_3, &text_Dirt, copter_slots_4),       // 7
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_4, &text_Dirt, copter_slots_4),       // 8
    COPTER(text_RifleIdle, 4, -58, 60, 0, copter_numbers_5, &text_Dirt, copter_slots_4),       // 9
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_6, &text_Dirt, copter_slots_5),       // 10
    COPTER(text_RifleIdle, 2, -58, 60, 0, copter_numbers_7, &text_Smoke, copter_slots_6),      // 11
    COPTER(text_RifleIdle, 10, -58, 60, 0, copter_numbers_8, &text_Dirt, copter_slots_5),      // 12
    COPTER(text_RifleIdle, 4, -58, 60, 0, copter_numbers_9, &text_Dirt, copter_slots_7),       // 13
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_10, &text_Dirt, copter_slots_8),      // 14
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_10, &text_Dirt, copter_slots_9),      // 15
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_11, &text_Dirt, copter_slots_10),     // 16
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_12, &text_Dirt, copter_slots_11),     // 17
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_12, &text_Dirt, copter_slots_10),     // 18
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_12, &text_Dirt, copter_slots_12),     // 19
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_13, &text_Dirt, copter_slots_13),     // 20
    COPTER(text_RifleIdle, 6, -58, 60, 0, copter_numbers_14, &text_Dirt, copter_slots_14),     // 21
    COPTER(text_RifleIdle, 6, -58, 60, 0, copter_numbers_15, &text_Smoke, copter_slots_6),     // 22
    COPTER(text_RifleIdle, 0, -58, 60, 0, copter_numbers_16, &text_Dirt, copter_slots_15),     // 23
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_16),  // 24
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_17),  // 25
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_18),  // 26
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_19),  // 27
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_20),  // 28
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_21),  // 29
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_22),  // 30
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_23),  // 31
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_24),  // 32
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_25),  // 33
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_26),  // 34
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_27),  // 35
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_28),  // 36
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_29),  // 37
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_30),  // 38
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_31),  // 39
    COPTER(text_ShieldIdle, 4, 58, -60, 180, copter_numbers_17, &text_Dirt, copter_slots_32),  // 40
    COPTER(text_RifleIdle, 4, 58, 60, 0, copter_numbers_5, &text_Dirt, copter_slots_4),        // 41
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_6, &text_Dirt, copter_slots_5),        // 42
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_6, &text_Dirt, copter_slots_33),       // 43
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_6, &text_Dirt, copter_slots_9),        // 44
    COPTER(text_RifleIdle, 2, 58, 60, 0, copter_numbers_7, &text_Dirt, copter_slots_14),       // 45
    COPTER(text_RifleIdle, 10, 58, 60, 0, copter_numbers_18, &text_Dirt, copter_slots_33),     // 46
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_19, &text_Dirt, copter_slots_34),      // 47
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_20, &text_Dirt, copter_slots_10),      // 48
    COPTER(text_RifleIdle, 3, 58, 60, 0, copter_numbers_21, &text_Dirt, copter_slots_35),      // 49
    COPTER(text_RifleIdle, 1, 58, 60, 0, copter_numbers_22, &text_Dirt, copter_slots_36),      // 50
    COPTER(text_RifleIdle, 6, 58, 60, 0, copter_numbers_23, &text_Dirt, copter_slots_14),      // 51
    COPTER(text_RifleIdle, 4, 58, 60, 0, copter_numbers_24, &text_Dirt, copter_slots_4),       // 52
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_12, &text_Dirt, copter_slots_9),       // 53
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_25, &text_Dirt, copter_slots_11),      // 54
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_25, &text_Smoke, copter_slots_37),     // 55
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_13, &text_Dirt, copter_slots_9),       // 56
    COPTER(text_RifleIdle, 6, 58, 60, 0, copter_numbers_15, &text_Dirt, copter_slots_14),      // 57
    COPTER(text_RifleIdle, 0, 58, 60, 0, copter_numbers_16, &text_Dirt, copter_slots_10),      // 58
    COPTER(text_RifleIdle, 1, 58, 60, 0, copter_numbers_26, &text_Dirt, copter_slots_36),      // 59
    COPTER(text_RifleIdle, 5, 58, 60, 0, copter_numbers_27, &text_Dirt, copter_slots_35),      // 60
    COPTER(text_RifleIdle, 5, 58, 60, 0, copter_numbers_27, &text_Smoke, copter_slots_38),     // 61
    COPTER(text_ShieldIdle, 4, 58, 60, 0, copter_numbers_17, &text_Dirt, copter_slots_39),     // 62
    COPTER(text_Default, 0, 80, 80, 0, copter_numbers_0, &text_Dirt, copter_slots_40),         // 63
    COPTER(text_Default, 3, 80, 80, 0, copter_numbers_0, &text_Dirt4, copter_slots_0),         // 64
};
#undef COPTER
