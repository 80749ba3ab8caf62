// The rain and smoke sheets (object type 35): still images drifting by two waves. One frame row:
// image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon (fractions of the image size about the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float polygon_0[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const double numbers_0[] = {0};
const WaveSettings wave_settings_0 = {.waveform = 0,
                                      .movement = 8,
                                      .period = 40,
                                      .period_offset = 0,
                                      .period_offset_random = 40,
                                      .magnitude = 10};
const WaveSettings wave_settings_1 = {.waveform = 0,
                                      .movement = 1,
                                      .period = 50,
                                      .period_offset = 0,
                                      .period_offset_random = 50,
                                      .magnitude = 10};
const BehaviourSlot rain_slots_2[] = {{SlotKind::wave, &wave_settings_0},
                                      {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_3 = {
    .waveform = 0, .movement = 0, .period = 60, .period_offset = 37, .magnitude = 10};
const WaveSettings wave_settings_4 = {
    .waveform = 0, .movement = 1, .period = 50, .period_offset = 17, .magnitude = 10};
const BehaviourSlot rain_slots_5[] = {{SlotKind::wave, &wave_settings_3},
                                      {SlotKind::wave, &wave_settings_4}};
const WaveSettings wave_settings_6 = {.waveform = 0,
                                      .movement = 8,
                                      .period = 50,
                                      .period_offset = 0,
                                      .period_offset_random = 40,
                                      .magnitude = 7};
const WaveSettings wave_settings_7 = {.waveform = 0,
                                      .movement = 1,
                                      .period = 60,
                                      .period_offset = 0,
                                      .period_offset_random = 50,
                                      .magnitude = 7};
const BehaviourSlot rain_slots_8[] = {{SlotKind::wave, &wave_settings_6},
                                      {SlotKind::wave, &wave_settings_7}};
const WaveSettings wave_settings_9 = {
    .waveform = 0, .movement = 0, .period = 60, .period_offset = 0, .magnitude = 10};
const WaveSettings wave_settings_10 = {
    .waveform = 0, .movement = 1, .period = 50, .period_offset = 0, .magnitude = 10};
const BehaviourSlot rain_slots_11[] = {{SlotKind::wave, &wave_settings_9},
                                       {SlotKind::wave, &wave_settings_10}};
const WaveSettings wave_settings_12 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 0, .magnitude = 440};
const WaveSettings wave_settings_13 = {.waveform = 0,
                                       .movement = 1,
                                       .period = 30,
                                       .period_offset = 0,
                                       .period_offset_random = 30,
                                       .magnitude = 10};
const BehaviourSlot rain_slots_14[] = {{SlotKind::wave, &wave_settings_12},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_15 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 50, .magnitude = 440};
const BehaviourSlot rain_slots_16[] = {{SlotKind::wave, &wave_settings_15},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_17 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 100, .magnitude = 440};
const BehaviourSlot rain_slots_18[] = {{SlotKind::wave, &wave_settings_17},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_19 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 300, .magnitude = 440};
const BehaviourSlot rain_slots_20[] = {{SlotKind::wave, &wave_settings_19},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_21 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 0, .magnitude = 800};
const BehaviourSlot rain_slots_22[] = {{SlotKind::wave, &wave_settings_21},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_23 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 500, .magnitude = 800};
const BehaviourSlot rain_slots_24[] = {{SlotKind::wave, &wave_settings_23},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_25 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 500, .magnitude = 440};
const BehaviourSlot rain_slots_26[] = {{SlotKind::wave, &wave_settings_25},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_27 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 540, .magnitude = 440};
const BehaviourSlot rain_slots_28[] = {{SlotKind::wave, &wave_settings_27},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_29 = {
    .waveform = 0, .movement = 0, .period = 60, .period_offset = 23, .magnitude = 10};
const WaveSettings wave_settings_30 = {
    .waveform = 0, .movement = 1, .period = 50, .period_offset = 42, .magnitude = 10};
const BehaviourSlot rain_slots_31[] = {{SlotKind::wave, &wave_settings_29},
                                       {SlotKind::wave, &wave_settings_30}};
const WaveSettings wave_settings_32 = {
    .waveform = 2, .movement = 8, .period = 500, .period_offset = 180, .magnitude = 800};
const BehaviourSlot rain_slots_33[] = {{SlotKind::wave, &wave_settings_32},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_34 = {
    .waveform = 2, .movement = 8, .period = 500, .period_offset = 400, .magnitude = 800};
const BehaviourSlot rain_slots_35[] = {{SlotKind::wave, &wave_settings_34},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_36 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 180, .magnitude = 800};
const BehaviourSlot rain_slots_37[] = {{SlotKind::wave, &wave_settings_36},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_38 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 400, .magnitude = 800};
const BehaviourSlot rain_slots_39[] = {{SlotKind::wave, &wave_settings_38},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_40 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 160, .magnitude = 600};
const BehaviourSlot rain_slots_41[] = {{SlotKind::wave, &wave_settings_40},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_42 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 260, .magnitude = 600};
const BehaviourSlot rain_slots_43[] = {{SlotKind::wave, &wave_settings_42},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_44 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 560, .magnitude = 600};
const BehaviourSlot rain_slots_45[] = {{SlotKind::wave, &wave_settings_44},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_46 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 0, .magnitude = 600};
const BehaviourSlot rain_slots_47[] = {{SlotKind::wave, &wave_settings_46},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_48 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 200, .magnitude = 800};
const BehaviourSlot rain_slots_49[] = {{SlotKind::wave, &wave_settings_48},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_50 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 500, .magnitude = 600};
const BehaviourSlot rain_slots_51[] = {{SlotKind::wave, &wave_settings_50},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_52 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 180, .magnitude = 600};
const BehaviourSlot rain_slots_53[] = {{SlotKind::wave, &wave_settings_52},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_54 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 420, .magnitude = 600};
const BehaviourSlot rain_slots_55[] = {{SlotKind::wave, &wave_settings_54},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_56 = {
    .waveform = 2, .movement = 8, .period = 600, .period_offset = 550, .magnitude = 600};
const BehaviourSlot rain_slots_57[] = {{SlotKind::wave, &wave_settings_56},
                                       {SlotKind::wave, &wave_settings_13}};
const WaveSettings wave_settings_58 = {
    .waveform = 0, .movement = 0, .period = 60, .period_offset = 18, .magnitude = 10};
const BehaviourSlot rain_slots_59[] = {{SlotKind::wave, &wave_settings_58},
                                       {SlotKind::wave, &wave_settings_10}};
const WaveSettings wave_settings_60 = {
    .waveform = 2, .movement = 8, .period = 500, .period_offset = 0, .magnitude = 800};
const BehaviourSlot rain_slots_61[] = {{SlotKind::wave, &wave_settings_60},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_62 = {
    .waveform = 2, .movement = 8, .period = 500, .period_offset = 300, .magnitude = 800};
const BehaviourSlot rain_slots_63[] = {{SlotKind::wave, &wave_settings_62},
                                       {SlotKind::wave, &wave_settings_1}};
const BehaviourSlot rain_slots_64[] = {{SlotKind::wave, &wave_settings_21},
                                       {SlotKind::wave, &wave_settings_1}};
const WaveSettings wave_settings_65 = {
    .waveform = 3, .movement = 8, .period = 400, .period_offset = 100, .magnitude = 500};
const WaveSettings wave_settings_66 = {.waveform = 0,
                                       .movement = 1,
                                       .period = 10,
                                       .period_offset = 0,
                                       .period_offset_random = 10,
                                       .magnitude = 3};
const BehaviourSlot rain_slots_67[] = {{SlotKind::wave, &wave_settings_65},
                                       {SlotKind::wave, &wave_settings_66}};
const WaveSettings wave_settings_68 = {
    .waveform = 3, .movement = 8, .period = 400, .period_offset = 300, .magnitude = 500};
const BehaviourSlot rain_slots_69[] = {{SlotKind::wave, &wave_settings_68},
                                       {SlotKind::wave, &wave_settings_66}};
const WaveSettings wave_settings_70 = {
    .waveform = 3, .movement = 8, .period = 400, .period_offset = 0, .magnitude = 500};
const BehaviourSlot rain_slots_71[] = {{SlotKind::wave, &wave_settings_70},
                                       {SlotKind::wave, &wave_settings_66}};
const WaveSettings wave_settings_72 = {
    .waveform = 3, .movement = 8, .period = 400, .period_offset = 200, .magnitude = 500};
const BehaviourSlot rain_slots_73[] = {{SlotKind::wave, &wave_settings_72},
                                       {SlotKind::wave, &wave_settings_66}};

const AnimationFrame rain_frames_0[] = {
    {4775, 6, 0, 1, nullptr, polygon_0},
    {4776, 6, 0, 1, nullptr, polygon_0},
};
const AnimationFrame rain_frames_1[] = {
    {4777, 6, 0, 1, nullptr, polygon_0}, {4778, 6, 0, 1, nullptr, polygon_0},
    {4779, 6, 0, 1, nullptr, polygon_0}, {4780, 6, 0, 1, nullptr, polygon_0},
    {4781, 6, 0, 1, nullptr, polygon_0},
};
const AnimationFrame rain_frames_2[] = {
    {4782, 6, 0, 1, nullptr, polygon_0},
    {4783, 6, 0, 1, nullptr, polygon_0},
    {4784, 6, 0, 1, nullptr, polygon_0},
};
const AnimationEntry rain_animations[] = {
    {"Default", 0, 0, 1, 0, 2, rain_frames_0},
    {"Rain", 0, 0, 1, 0, 5, rain_frames_1},
    {"Smoke", 0, 0, 1, 0, 3, rain_frames_2},
};

}  // namespace

const SpriteTypeInfo Rain_type_info = {type_Rain, 3, rain_animations};
const SpriteConfig Rain_configs[Rain_config_count] = {
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .opacity = 0.3f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 1
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 2
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_5},  // 3
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 4
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .opacity = 0.4f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 5
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .opacity = 0.5f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 6
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .opacity = 0.7f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 7
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 8
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = -601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_8},  // 9
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .opacity = 0.3f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 10
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .opacity = 0.4f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 11
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 12
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .opacity = 0.8f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 13
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 14
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .opacity = 0.4f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 15
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .opacity = 0.8f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 16
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 17
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 18
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = -440,
     .height = 142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_8},  // 19
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_14},  // 20
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_16},  // 21
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_18},  // 22
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_20},  // 23
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_22},  // 24
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_24},  // 25
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = -142,
     .angle = -0.0f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 26
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = -142,
     .opacity = 0.5f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 27
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = -142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_22},  // 28
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = -142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_20},  // 29
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = -142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_26},  // 30
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = -142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_28},  // 31
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 440,
     .height = 133,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 32
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 440,
     .height = 133,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_31},  // 33
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 440,
     .height = 133,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_5},  // 34
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 440,
     .height = 133,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_33},  // 35
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 440,
     .height = 133,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_35},  // 36
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 440,
     .height = 133,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_37},  // 37
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .frame = 1,
     .width = 440,
     .height = 133,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_39},  // 38
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = 142,
     .angle = -0.0f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 39
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = 142,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_31},  // 40
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = 142,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_5},  // 41
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = 142,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 42
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = 142,
     .opacity = 0.4f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 43
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = 142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 44
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 1,
     .width = 440,
     .height = 142,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_22},  // 45
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = 200,
     .opacity = 0.5f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 46
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = 200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_37},  // 47
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 2,
     .width = 440,
     .height = 200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_39},  // 48
    {.type = &Rain_type_info,
     .animation = &text_Smoke,
     .width = 441,
     .height = -280,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_39},  // 49
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_41},  // 50
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_43},  // 51
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_45},  // 52
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_47},  // 53
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_22},  // 54
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_49},  // 55
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = -200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_51},  // 56
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = -160,
     .angle = -0.0f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 57
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = -160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_47},  // 58
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = -160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_22},  // 59
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = -160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_53},  // 60
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = -160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_55},  // 61
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = -160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_51},  // 62
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = -160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_57},  // 63
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 4,
     .width = 601,
     .height = 147,
     .opacity = 0.3f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 64
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 4,
     .width = 601,
     .height = 147,
     .opacity = 0.4f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 65
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 4,
     .width = 601,
     .height = 147,
     .opacity = 0.4f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 66
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = 160,
     .angle = -0.0f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 67
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = 160,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 68
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = 160,
     .opacity = 0.4f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 69
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = 160,
     .opacity = 0.5f,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 70
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .width = 601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 71
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .width = 601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_59},  // 72
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .width = 601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_5},  // 73
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .width = 601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_2},  // 74
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .width = 601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_61},  // 75
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .width = 601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_63},  // 76
    {.type = &Rain_type_info,
     .animation = &text_Default,
     .width = 601,
     .height = 160,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_64},  // 77
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = 200,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_11},  // 78
    {.type = &Rain_type_info,
     .animation = &text_Rain,
     .frame = 3,
     .width = 601,
     .height = 200,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_64},  // 79
    {.type = &Rain_type_info,
     .animation = &text_Smoke,
     .frame = 2,
     .width = 602,
     .height = -283,
     .opacity = 0.9f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_67},  // 80
    {.type = &Rain_type_info,
     .animation = &text_Smoke,
     .frame = 2,
     .width = 602,
     .height = -283,
     .opacity = 0.9f,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_69},  // 81
    {.type = &Rain_type_info,
     .animation = &text_Smoke,
     .frame = 2,
     .width = 602,
     .height = -283,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_71},  // 82
    {.type = &Rain_type_info,
     .animation = &text_Smoke,
     .frame = 2,
     .width = 602,
     .height = -283,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_73},  // 83
    {.type = &Rain_type_info,
     .animation = &text_Smoke,
     .frame = 1,
     .width = 602,
     .height = -283,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_64},  // 84
    {.type = &Rain_type_info,
     .animation = &text_Smoke,
     .frame = 1,
     .width = 602,
     .height = -283,
     .angle = 180,
     .number_count = 1,
     .numbers = numbers_0,
     .behaviour_count = 2,
     .behaviours = rain_slots_49},  // 85
};
