// SceneryProp (object type 372): themed set dressing. Each animation is a sheet of picture
// variants (most have speed 0, so the configured frame stays); every prop carries a wave (slot
// 0), a rotate (slot 1) and an unpinned pin (slot 2). Number 0 = 1 marks a pin anchor for the
// decorations that the start of a layout pins to it. Row k - 1 is configuration k: animation,
// frame, width, height, angle, opacity, collisions, number 0, behaviour slots.
// Frame row: image id, polygon floats, image-point count, relative duration, image-point ids,
// polygon (fractions of the image size about its origin).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float prop_poly_3[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
const float prop_poly_4[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float prop_poly_5[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float prop_poly_7[] = {-0.5f, -0.5f, 0,    -0.5f, 0.5f, -0.5f, 0.5f,
                             0,     0.5f,  0.5f, -0.5f, 0.5f, -0.5f, 0};
const float prop_poly_8[] = {-0.5f, -0.5f, 0, -0.5f, 0.5f,  -0.5f, 0.5f,  0,
                             0.5f,  0.5f,  0, 0.5f,  -0.5f, 0.5f,  -0.5f, 0};
// The first picture of "Default" stands on its bottom-left corner.
const float prop_default_0[] = {-0.03448276f, -0.9459459f, 0.9655172f,   -0.9459459f,
                                0.9655172f,   0.05405408f, -0.03448276f, 0.05405408f};
const int32_t prop_drill_points[] = {17};

const AnimationFrame prop_frames_0[] = {
    {4622, 8, 0, 1.0f, nullptr, prop_default_0}, {4623, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4624, 6, 0, 1.0f, nullptr, prop_poly_3},    {4625, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4626, 6, 0, 1.0f, nullptr, prop_poly_3},    {4627, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4628, 6, 0, 1.0f, nullptr, prop_poly_3},    {4629, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4630, 6, 0, 1.0f, nullptr, prop_poly_3},    {4631, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4632, 6, 0, 1.0f, nullptr, prop_poly_3},    {4633, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4634, 6, 0, 1.0f, nullptr, prop_poly_3},    {4635, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4636, 6, 0, 1.0f, nullptr, prop_poly_3},    {4637, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_1[] = {
    {4638, 6, 0, 1.0f, nullptr, prop_poly_3}, {4639, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4640, 6, 0, 1.0f, nullptr, prop_poly_3}, {4641, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4642, 6, 0, 1.0f, nullptr, prop_poly_3}, {4643, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4644, 6, 0, 1.0f, nullptr, prop_poly_3}, {4645, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4646, 6, 0, 1.0f, nullptr, prop_poly_3}, {4647, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4648, 6, 0, 1.0f, nullptr, prop_poly_3}, {4649, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4650, 6, 0, 1.0f, nullptr, prop_poly_3}, {4651, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4652, 6, 0, 1.0f, nullptr, prop_poly_3}, {4653, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4654, 6, 0, 1.0f, nullptr, prop_poly_3}, {4655, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4656, 6, 0, 1.0f, nullptr, prop_poly_3}, {4657, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4658, 6, 0, 1.0f, nullptr, prop_poly_3}, {4659, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4660, 8, 0, 1.0f, nullptr, prop_poly_4}, {4661, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4662, 8, 0, 1.0f, nullptr, prop_poly_4}, {4663, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4664, 6, 0, 1.0f, nullptr, prop_poly_3}, {4665, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4666, 6, 0, 1.0f, nullptr, prop_poly_3}, {4667, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_2[] = {
    {4668, 6, 0, 1.0f, nullptr, prop_poly_3},  {4669, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4670, 6, 0, 1.0f, nullptr, prop_poly_3},  {4671, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4672, 6, 0, 1.0f, nullptr, prop_poly_3},  {4673, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4674, 6, 0, 1.0f, nullptr, prop_poly_3},  {4675, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4676, 6, 0, 1.0f, nullptr, prop_poly_3},  {4677, 16, 0, 1.0f, nullptr, prop_poly_8},
    {4678, 6, 0, 1.0f, nullptr, prop_poly_3},  {4679, 16, 0, 1.0f, nullptr, prop_poly_8},
    {4680, 16, 0, 1.0f, nullptr, prop_poly_8},
};
const AnimationFrame prop_frames_3[] = {
    {4681, 8, 0, 1.0f, nullptr, prop_poly_4}, {4682, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4683, 8, 0, 1.0f, nullptr, prop_poly_4}, {4684, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4685, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_4[] = {
    {4686, 6, 0, 1.0f, nullptr, prop_poly_3}, {4687, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4688, 6, 0, 1.0f, nullptr, prop_poly_3}, {4689, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4690, 6, 0, 1.0f, nullptr, prop_poly_3}, {4691, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4692, 6, 0, 1.0f, nullptr, prop_poly_3}, {4693, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4694, 6, 0, 1.0f, nullptr, prop_poly_3}, {4695, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4696, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_5[] = {
    {4697, 6, 0, 1.0f, nullptr, prop_poly_3}, {4698, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4699, 6, 0, 1.0f, nullptr, prop_poly_3}, {4700, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4701, 6, 0, 1.0f, nullptr, prop_poly_3}, {4702, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4703, 6, 0, 1.0f, nullptr, prop_poly_3}, {4704, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4705, 6, 0, 1.0f, nullptr, prop_poly_3}, {4706, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_6[] = {
    {4707, 10, 0, 1.0f, nullptr, prop_poly_5},
    {4708, 10, 0, 1.0f, nullptr, prop_poly_5},
    {4709, 10, 0, 1.0f, nullptr, prop_poly_5},
    {4710, 10, 0, 1.0f, nullptr, prop_poly_5},
};
const AnimationFrame prop_frames_7[] = {
    {4711, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_8[] = {
    {4712, 6, 0, 1.0f, nullptr, prop_poly_3}, {4713, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4714, 6, 0, 1.0f, nullptr, prop_poly_3}, {4715, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4716, 6, 0, 1.0f, nullptr, prop_poly_3}, {4717, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_9[] = {
    {4718, 8, 0, 1.0f, nullptr, prop_poly_4}, {4719, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4720, 8, 0, 1.0f, nullptr, prop_poly_4}, {4721, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4722, 8, 0, 1.0f, nullptr, prop_poly_4}, {4723, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4724, 8, 0, 1.0f, nullptr, prop_poly_4}, {4725, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_10[] = {
    {4726, 8, 0, 8.0f, nullptr, prop_poly_4},
    {4727, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_11[] = {
    {4728, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4729, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4730, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4731, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_12[] = {
    {4732, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_13[] = {
    {4733, 6, 0, 1.0f, nullptr, prop_poly_3}, {4734, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4735, 6, 0, 1.0f, nullptr, prop_poly_3}, {4736, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4737, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_14[] = {
    {4738, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4739, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4740, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4739, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_15[] = {
    {4741, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4742, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_16[] = {
    {4743, 10, 0, 1.0f, nullptr, prop_poly_5},
    {4744, 10, 0, 1.0f, nullptr, prop_poly_5},
    {4745, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4746, 14, 0, 1.0f, nullptr, prop_poly_7},
};
const AnimationFrame prop_frames_17[] = {
    {4747, 6, 0, 1.0f, nullptr, prop_poly_3}, {4748, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4749, 6, 0, 1.0f, nullptr, prop_poly_3}, {4750, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4751, 6, 0, 1.0f, nullptr, prop_poly_3}, {4752, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4753, 6, 0, 1.0f, nullptr, prop_poly_3},
};
const AnimationFrame prop_frames_18[] = {
    {4754, 8, 1, 1.0f, prop_drill_points, prop_poly_4},
};
const AnimationFrame prop_frames_19[] = {
    {4755, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4756, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4757, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_20[] = {
    {4758, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4759, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_21[] = {
    {4760, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4761, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4762, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4761, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_22[] = {
    {4763, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4764, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4765, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4764, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_23[] = {
    {4766, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4767, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4768, 8, 0, 1.0f, nullptr, prop_poly_4},
    {4769, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_24[] = {
    {4770, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationFrame prop_frames_25[] = {
    {4771, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4772, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4773, 6, 0, 1.0f, nullptr, prop_poly_3},
    {4774, 8, 0, 1.0f, nullptr, prop_poly_4},
};
const AnimationEntry prop_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 16, prop_frames_0},
    {"BG", 0, 0.0f, 1, 0, 30, prop_frames_1},
    {"Machine", 0, 0.0f, 1, 0, 13, prop_frames_2},
    {"StovePipe", 0, 0.0f, 1, 0, 5, prop_frames_3},
    {"Volcano", 0, 0.0f, 1, 0, 11, prop_frames_4},
    {"Swamp", 0, 0.0f, 1, 0, 10, prop_frames_5},
    {"Rope", 0, 0.0f, 1, 0, 4, prop_frames_6},
    {"FakeHook", 0, 5.0f, 1, 0, 1, prop_frames_7},
    {"Graveyard", 0, 0.0f, 1, 0, 6, prop_frames_8},
    {"Shop", 0, 0.0f, 1, 0, 8, prop_frames_9},
    {"ShopRadio", 0, 12.0f, -1, 0, 2, prop_frames_10},
    {"Sailcloth", 0, 6.0f, -1, 0, 4, prop_frames_11},
    {"LanternPost", 0, 5.0f, 1, 0, 1, prop_frames_12},
    {"Cobwebs", 0, 0.0f, 1, 0, 5, prop_frames_13},
    {"Tpole", 0, 0.0f, 1, 0, 4, prop_frames_14},
    {"Dusty", 0, 0.0f, 1, 0, 2, prop_frames_15},
    {"Tline", 0, 0.0f, 1, 0, 4, prop_frames_16},
    {"NarFetish", 0, 0.0f, 1, 0, 7, prop_frames_17},
    {"Drill", 0, 5.0f, 1, 0, 1, prop_frames_18},
    {"Pipe", 0, 0.0f, 1, 0, 3, prop_frames_19},
    {"Posters", 0, 0.0f, 1, 0, 2, prop_frames_20},
    {"Poster1", 0, 6.0f, -1, 0, 4, prop_frames_21},
    {"Poster2", 0, 6.0f, -1, 0, 4, prop_frames_22},
    {"Rubble", 0, 0.0f, 1, 0, 4, prop_frames_23},
    {"TrollyWreck", 0, 0.0f, 1, 0, 1, prop_frames_24},
    {"PalaceRave", 0, 0.0f, 1, 0, 4, prop_frames_25},
};

const double prop_number_0[] = {0.0};
const double prop_number_1[] = {1.0};
const RotateSettings prop_still = {.speed = 0.0f};
const RotateSettings prop_turning = {.speed = 50.0f};
const BehaviourSlot prop_pin = {SlotKind::pin};

// Wave settings: enabled, movement, period and its random range, offset and its random range,
// magnitude and its random range (sine in every configuration).
const WaveSettings prop_wave_0 = {
    .movement = 1, .period = 4.0, .period_offset = 0.2, .magnitude = 0.5};
const WaveSettings prop_wave_1 = {.movement = 1, .period = 4.0, .magnitude = 1.0};
const WaveSettings prop_wave_2 = {.movement = 1,
                                  .period = 4.0,
                                  .period_random = 2,
                                  .period_offset_random = 4.0,
                                  .magnitude = 1.0,
                                  .magnitude_random = 1};
const WaveSettings prop_wave_3 = {.enabled = 0,
                                  .movement = 1,
                                  .period = 4.0,
                                  .period_random = 2,
                                  .period_offset_random = 4.0,
                                  .magnitude = 1.0,
                                  .magnitude_random = 1};
const WaveSettings prop_wave_4 = {.enabled = 0,
                                  .movement = 4,
                                  .period = 4.0,
                                  .period_offset_random = 4.0,
                                  .magnitude = 1.0,
                                  .magnitude_random = 1};
const WaveSettings prop_wave_5 = {.movement = 1, .period = 4.0};
const WaveSettings prop_wave_6 = {
    .movement = 1, .period = 0.5, .period_offset_random = 0.5, .magnitude = 1.0};
const WaveSettings prop_wave_7 = {.movement = 1, .period = 2.0, .magnitude = 0.5};
const WaveSettings prop_wave_8 = {
    .movement = 1, .period = 2.0, .period_offset_random = 0.5, .magnitude = 0.5};
const WaveSettings prop_wave_9 = {
    .movement = 1, .period = 4.0, .period_offset = 0.1, .magnitude = 0.5};
const WaveSettings prop_wave_10 = {
    .movement = 1, .period = 2.0, .period_offset = 1.5, .magnitude = 0.5};
const WaveSettings prop_wave_11 = {.movement = 1,
                                   .period = 3.0,
                                   .period_random = 2,
                                   .period_offset_random = 3.0,
                                   .magnitude = 1.0};
const WaveSettings prop_wave_12 = {
    .movement = 1, .period = 6.0, .period_offset_random = 6.0, .magnitude = 1.0};
const WaveSettings prop_wave_13 = {
    .movement = 1, .period = 4.0, .period_offset_random = 4.0, .magnitude = 2.0};
const WaveSettings prop_wave_14 = {.movement = 4, .period = 6.0, .magnitude = 2.0};
const WaveSettings prop_wave_15 = {.movement = 3, .period = 6.0, .magnitude = 2.0};
const WaveSettings prop_wave_16 = {
    .movement = 4, .period = 6.0, .period_offset_random = 6.0, .magnitude = 1.0};
const WaveSettings prop_wave_17 = {
    .movement = 5, .period = 0.5, .period_offset_random = 0.5, .magnitude_random = 2};
const WaveSettings prop_wave_18 = {
    .movement = 5, .period = 4.0, .period_offset_random = 4.0, .magnitude = 1.0};
const WaveSettings prop_wave_19 = {.enabled = 0, .movement = 1, .period = 4.0};
const WaveSettings prop_wave_20 = {
    .enabled = 0, .movement = 7, .period = 4.0, .period_offset_random = 6.0, .magnitude = 2.0};
const WaveSettings prop_wave_21 = {
    .movement = 5, .period = 4.0, .period_offset_random = 4.0, .magnitude = 4.0};
const WaveSettings prop_wave_22 = {.enabled = 0, .movement = 1, .period = 0.0};
const WaveSettings prop_wave_23 = {.enabled = 0, .movement = 7, .period = 0.0};
const WaveSettings prop_wave_24 = {
    .movement = 5, .period = 4.0, .period_offset_random = 6.0, .magnitude = 2.0};
const WaveSettings prop_wave_25 = {.movement = 5,
                                   .period = 4.0,
                                   .period_offset = 1.0,
                                   .period_offset_random = 4.0,
                                   .magnitude = 1.0};
const WaveSettings prop_wave_26 = {
    .movement = 1, .period = 4.0, .period_offset = 2.7, .magnitude = 0.5};
const WaveSettings prop_wave_27 = {.movement = 1, .period = 4.0, .magnitude = 2.0};
const WaveSettings prop_wave_28 = {
    .movement = 1, .period = 4.0, .period_offset = 3.0, .magnitude = 1.0};
const WaveSettings prop_wave_29 = {
    .movement = 1, .period = 2.0, .period_offset = 0.5, .magnitude = 0.5};
const WaveSettings prop_wave_30 = {.movement = 1, .period = 4.0, .magnitude = 0.5};
const WaveSettings prop_wave_31 = {
    .movement = 1, .period = 4.0, .period_offset_random = 2.0, .magnitude = 1.0};
const WaveSettings prop_wave_32 = {
    .movement = 1, .period = 4.0, .period_offset = 0.1, .magnitude = 1.0};
const BehaviourSlot prop_slots_0[] = {
    {SlotKind::wave, &prop_wave_0}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_1[] = {
    {SlotKind::wave, &prop_wave_1}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_2[] = {
    {SlotKind::wave, &prop_wave_2}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_3[] = {
    {SlotKind::wave, &prop_wave_3}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_4[] = {
    {SlotKind::wave, &prop_wave_4}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_5[] = {
    {SlotKind::wave, &prop_wave_5}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_6[] = {
    {SlotKind::wave, &prop_wave_6}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_7[] = {
    {SlotKind::wave, &prop_wave_7}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_8[] = {
    {SlotKind::wave, &prop_wave_8}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_9[] = {
    {SlotKind::wave, &prop_wave_9}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_10[] = {
    {SlotKind::wave, &prop_wave_10}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_11[] = {
    {SlotKind::wave, &prop_wave_11}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_12[] = {
    {SlotKind::wave, &prop_wave_12}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_13[] = {
    {SlotKind::wave, &prop_wave_13}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_14[] = {
    {SlotKind::wave, &prop_wave_14}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_15[] = {
    {SlotKind::wave, &prop_wave_15}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_16[] = {
    {SlotKind::wave, &prop_wave_16}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_17[] = {
    {SlotKind::wave, &prop_wave_17}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_18[] = {
    {SlotKind::wave, &prop_wave_18}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_19[] = {
    {SlotKind::wave, &prop_wave_19}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_20[] = {
    {SlotKind::wave, &prop_wave_20}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_21[] = {
    {SlotKind::wave, &prop_wave_21}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_22[] = {
    {SlotKind::wave, &prop_wave_22}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_23[] = {
    {SlotKind::wave, &prop_wave_23}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_24[] = {
    {SlotKind::wave, &prop_wave_24}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_25[] = {
    {SlotKind::wave, &prop_wave_25}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_26[] = {
    {SlotKind::wave, &prop_wave_26}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_27[] = {
    {SlotKind::wave, &prop_wave_27}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_28[] = {
    {SlotKind::wave, &prop_wave_28}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_29[] = {
    {SlotKind::wave, &prop_wave_5}, {SlotKind::rotate, &prop_turning}, prop_pin};
const BehaviourSlot prop_slots_30[] = {
    {SlotKind::wave, &prop_wave_29}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_31[] = {
    {SlotKind::wave, &prop_wave_30}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_32[] = {
    {SlotKind::wave, &prop_wave_31}, {SlotKind::rotate, &prop_still}, prop_pin};
const BehaviourSlot prop_slots_33[] = {
    {SlotKind::wave, &prop_wave_32}, {SlotKind::rotate, &prop_still}, prop_pin};

}  // namespace

const SpriteTypeInfo SceneryProp_type_info = {type_SceneryProp, 26, prop_animations};

// animation, frame, width, height, angle, opacity, collisions, number 0, behaviour slots
#define PROP(anim, f, w, h, turn, alpha, coll, n0, slots)                                        \
    {                                                                                            \
        .type = &SceneryProp_type_info, .animation = &anim, .frame = f, .width = w, .height = h, \
        .opacity = alpha, .angle = turn, .collisions = coll, .number_count = 1,                  \
        .numbers = prop_number_##n0, .behaviour_count = 3, .behaviours = slots                   \
    }
const SpriteConfig SceneryProp_configs[SceneryProp_config_count] = {
    PROP(text_Tline, 3, -455, 148, 0, 1, false, 1, prop_slots_0),  // 1
    PROP(text_BG, 3, -402, 205, 0, 1, false, 0, prop_slots_1),     // 2
    PROP(text_BG, 2, -402, 205, 0, 1, false, 0, prop_slots_1),     // 3
    PROP(text_BG, 3, -402, 205, 0, 1, false, 0, prop_slots_1),     // 4
    PROP(text_BG, 2, -402, 205, 0, 1, false, 0, prop_slots_2),     // 5
    PROP(text_BG, 3, -402, 205, 0, 1, false, 0, prop_slots_2),     // 6
    PROP(text_Dusty, 0, -402, 205, 0, 1, false, 0, prop_slots_2),  // 7
    // 8: drawn source-atop over what lies beneath.
    {.type = &SceneryProp_type_info,
     .animation = &text_BG,
     .frame = 3,
     .width = -402,
     .height = 205,
     .opacity = 1,
     .angle = 0,
     .collisions = false,
     .effect_bits = 9,
     .number_count = 1,
     .numbers = prop_number_0,
     .behaviour_count = 3,
     .behaviours = prop_slots_3},
    PROP(text_Dusty, 1, -353, 116, 0, 1, false, 0, prop_slots_2),                         // 9
    PROP(text_Tline, 1, -340, 94, 0, 1, false, 1, prop_slots_0),                          // 10
    PROP(text_Tline, 1, -340, 94, 0, 1, true, 1, prop_slots_0),                           // 11
    PROP(text_Volcano, 4, -299, 69, -90, 1, false, 0, prop_slots_4),                      // 12
    PROP(text_Volcano, 4, -299, 69, -20, 1, false, 0, prop_slots_4),                      // 13
    PROP(text_Volcano, 4, -299, 69, 0, 1, false, 0, prop_slots_4),                        // 14
    PROP(text_Volcano, 4, -299, 69, 0, 1, false, 0, prop_slots_5),                        // 15
    PROP(text_Volcano, 4, -299, 69, 90, 1, false, 0, prop_slots_4),                       // 16
    PROP(text_PalaceRave, 1, -258, 39, 0, 1, false, 0, prop_slots_6),                     // 17
    PROP(text_Rope, 0, -258, 80, 0, 1, true, 1, prop_slots_7),                            // 18
    PROP(text_Rope, 0, -258, 80, 0, 1, true, 1, prop_slots_8),                            // 19
    PROP(text_Tline, 0, -258, 80, 0, 1, false, 1, prop_slots_9),                          // 20
    PROP(text_Tline, 0, -258, 80, 0, 1, false, 1, prop_slots_0),                          // 21
    PROP(text_Rope, 0, -258, 80, 0, 1, true, 1, prop_slots_1),                            // 22
    PROP(text_BG, 15, -205, 192, 0, 1, false, 0, prop_slots_2),                           // 23
    PROP(text_Rope, 1, -145, 40, 0, 1, false, 0, prop_slots_1),                           // 24
    PROP(text_Rope, 1, -145, 40, 0, 1, true, 1, prop_slots_10),                           // 25
    PROP(text_Rope, 1, -145, 40, 0, 1, true, 1, prop_slots_11),                           // 26
    PROP(text_Rope, 1, -145, 40, 0, 1, true, 1, prop_slots_1),                            // 27
    PROP(text_Tline, 2, -145, 40, 0, 1, false, 1, prop_slots_0),                          // 28
    PROP(text_Rope, 1, -145, 40, 0, 1, true, 1, prop_slots_1),                            // 29
    PROP(text_Rope, 3, -145, 40, 90, 1, false, 1, prop_slots_0),                          // 30
    PROP(text_Rubble, 1, -128, 45, 0, 1, false, 0, prop_slots_5),                         // 31
    PROP(text_Rubble, 2, -128, 45, 0, 1, false, 0, prop_slots_5),                         // 32
    PROP(text_Swamp, 6, -128, 57, 0, 1, false, 0, prop_slots_4),                          // 33
    PROP(text_Cobwebs, 2, -128, 70, -90, 0.4f, false, 0, prop_slots_12),                  // 34
    PROP(text_Cobwebs, 2, -128, 70, -90, 0.6f, false, 0, prop_slots_12),                  // 35
    PROP(text_Cobwebs, 2, -128, 70, -90, 0.8f, false, 0, prop_slots_12),                  // 36
    PROP(text_Cobwebs, 2, -128, 70, 0, 0.4f, false, 0, prop_slots_12),                    // 37
    PROP(text_Cobwebs, 2, -128, 70, 0, 0.8f, false, 0, prop_slots_12),                    // 38
    PROP(text_Cobwebs, 2, -128, 70, 90, 0.8f, false, 0, prop_slots_12),                   // 39
    PROP(text_Rubble, 0, -128, 128, -90, 1, false, 0, prop_slots_5),                      // 40
    PROP(text_Rubble, 20, -128, 128, -90, 1, false, 0, prop_slots_5),                     // 41
    PROP(text_Rubble, 20, -128, 128, 0, 0.1f, false, 0, prop_slots_5),                    // 42
    PROP(text_Rubble, 20, -128, 128, 0, 0.2f, false, 0, prop_slots_5),                    // 43
    PROP(text_Rubble, 0, -128, 128, 0, 0.5f, false, 0, prop_slots_5),                     // 44
    PROP(text_Rubble, 20, -128, 128, 0, 0.5f, false, 0, prop_slots_5),                    // 45
    PROP(text_Rubble, 0, -128, 128, 0, 1, false, 0, prop_slots_5),                        // 46
    PROP(text_Rubble, 3, -128, 128, 0, 1, false, 0, prop_slots_5),                        // 47
    PROP(text_Rubble, 20, -128, 128, 0, 1, false, 0, prop_slots_5),                       // 48
    PROP(text_Rubble, 0, -128, 128, 90, 1, false, 0, prop_slots_5),                       // 49
    PROP(text_Rubble, 3, -128, 128, 90, 1, false, 0, prop_slots_5),                       // 50
    PROP(text_Rubble, 20, -128, 128, 90, 1, false, 0, prop_slots_5),                      // 51
    PROP(text_Rubble, 0, -128, 128, 180, 0.5f, false, 0, prop_slots_5),                   // 52
    PROP(text_Rubble, 0, -128, 128, 180, 1, false, 0, prop_slots_5),                      // 53
    PROP(text_Rubble, 3, -128, 128, 180, 1, false, 0, prop_slots_5),                      // 54
    PROP(text_Rubble, 20, -128, 128, 180, 1, false, 0, prop_slots_5),                     // 55
    PROP(text_BG, 6, -109, 115, -90, 1, false, 0, prop_slots_5),                          // 56
    PROP(text_BG, 7, -109, 115, -90, 1, false, 0, prop_slots_5),                          // 57
    PROP(text_BG, 8, -109, 115, -90, 1, false, 0, prop_slots_5),                          // 58
    PROP(text_BG, 6, -109, 115, -90, 1, true, 0, prop_slots_13),                          // 59
    PROP(text_BG, 7, -109, 115, -90, 1, true, 0, prop_slots_13),                          // 60
    PROP(text_BG, 6, -109, 115, 0, 1, false, 0, prop_slots_5),                            // 61
    PROP(text_BG, 7, -109, 115, 0, 1, false, 0, prop_slots_5),                            // 62
    PROP(text_BG, 8, -109, 115, 0, 1, false, 0, prop_slots_5),                            // 63
    PROP(text_BG, 17, -109, 115, 0, 1, false, 0, prop_slots_5),                           // 64
    PROP(text_BG, 6, -109, 115, 90, 1, false, 0, prop_slots_5),                           // 65
    PROP(text_BG, 7, -109, 115, 90, 1, false, 0, prop_slots_5),                           // 66
    PROP(text_BG, 8, -109, 115, 90, 1, false, 0, prop_slots_5),                           // 67
    PROP(text_BG, 7, -109, 115, 90, 1, true, 0, prop_slots_13),                           // 68
    PROP(text_BG, 6, -109, 115, 180, 1, false, 0, prop_slots_5),                          // 69
    PROP(text_BG, 7, -109, 115, 180, 1, false, 0, prop_slots_5),                          // 70
    PROP(text_BG, 8, -109, 115, 180, 1, false, 0, prop_slots_5),                          // 71
    PROP(text_BG, 6, -109, 115, 180, 1, true, 0, prop_slots_13),                          // 72
    PROP(text_BG, 7, -109, 115, 180, 1, true, 0, prop_slots_13),                          // 73
    PROP(text_PalaceRave, 2, -100, 41, 0, 1, false, 0, prop_slots_5),                     // 74
    PROP(text_Pipe, 2, -92, 151, 0, 1, false, 0, prop_slots_5),                           // 75
    PROP(text_Pipe, 2, -92, 151, 90, 1, false, 0, prop_slots_5),                          // 76
    PROP(text_BG, 19, -88, 48, 0, 1, false, 0, prop_slots_5),                             // 77
    PROP(text_BG, 20, -88, 48, 0, 1, false, 0, prop_slots_5),                             // 78
    PROP(text_BG, 9, -88, 61, 0, 1, false, 0, prop_slots_5),                              // 79
    PROP(text_Pipe, 0, -82, 145, 0, 1, false, 0, prop_slots_5),                           // 80
    PROP(text_Pipe, 0, -82, 145, 90, 1, false, 0, prop_slots_5),                          // 81
    PROP(text_Cobwebs, 0, -78, 70, -90, 0.2f, false, 0, prop_slots_12),                   // 82
    PROP(text_Cobwebs, 0, -78, 70, -90, 0.4f, false, 0, prop_slots_14),                   // 83
    PROP(text_Cobwebs, 0, -78, 70, -90, 0.65f, false, 0, prop_slots_12),                  // 84
    PROP(text_Cobwebs, 0, -78, 70, -90, 0.8f, false, 0, prop_slots_12),                   // 85
    PROP(text_Cobwebs, 0, -78, 70, 0, 0.4f, false, 0, prop_slots_12),                     // 86
    PROP(text_Cobwebs, 0, -78, 70, 0, 0.4f, false, 0, prop_slots_15),                     // 87
    PROP(text_Cobwebs, 0, -78, 70, 0, 0.5f, false, 0, prop_slots_12),                     // 88
    PROP(text_Cobwebs, 0, -78, 70, 0, 0.8f, false, 0, prop_slots_12),                     // 89
    PROP(text_Cobwebs, 0, -78, 70, 90, 0.3f, false, 0, prop_slots_12),                    // 90
    PROP(text_Cobwebs, 0, -78, 70, 90, 0.8f, false, 0, prop_slots_12),                    // 91
    PROP(text_Cobwebs, 0, -78, 70, 180, 0.2f, false, 0, prop_slots_12),                   // 92
    PROP(text_Cobwebs, 4, -78, 90, 0, 0.4f, false, 0, prop_slots_12),                     // 93
    PROP(text_Cobwebs, 1, -78, 90, 0, 0.5f, false, 0, prop_slots_12),                     // 94
    PROP(text_Cobwebs, 1, -78, 90, 0, 0.6f, false, 0, prop_slots_12),                     // 95
    PROP(text_Cobwebs, 4, -78, 90, 0, 0.6f, false, 0, prop_slots_16),                     // 96
    PROP(text_Cobwebs, 1, -78, 90, 0, 0.8f, false, 0, prop_slots_12),                     // 97
    PROP(text_Cobwebs, 1, -78, 90, 90, 0.8f, false, 0, prop_slots_12),                    // 98
    PROP(text_Cobwebs, 1, -78, 90, 180, 0.2f, false, 0, prop_slots_12),                   // 99
    PROP(text_Cobwebs, 1, -78, 90, 180, 0.4f, false, 0, prop_slots_12),                   // 100
    PROP(text_Cobwebs, 1, -78, 90, 180, 0.65f, false, 0, prop_slots_12),                  // 101
    PROP(text_Cobwebs, 1, -78, 90, 180, 0.8f, false, 0, prop_slots_12),                   // 102
    PROP(text_PalaceRave, 3, -77, 256, 0, 1, false, 0, prop_slots_6),                     // 103
    PROP(text_Machine, 1, -74, 12, -90, 1, false, 0, prop_slots_5),                       // 104
    PROP(text_Machine, 1, -74, 12, 0, 1, false, 0, prop_slots_5),                         // 105
    PROP(text_Machine, 0, -74, 34, -90, 1, false, 0, prop_slots_5),                       // 106
    PROP(text_Machine, 0, -74, 34, 0, 1, false, 0, prop_slots_5),                         // 107
    PROP(text_Machine, 0, -74, 34, 90, 1, false, 0, prop_slots_5),                        // 108
    PROP(text_BG, 0, -69, 122, -90, 1, false, 0, prop_slots_4),                           // 109
    PROP(text_BG, 0, -69, 122, -90, 1, false, 0, prop_slots_5),                           // 110
    PROP(text_BG, 0, -69, 122, 0, 1, false, 0, prop_slots_4),                             // 111
    PROP(text_BG, 0, -69, 122, 0, 1, false, 0, prop_slots_5),                             // 112
    PROP(text_BG, 0, -69, 122, 90, 1, false, 0, prop_slots_5),                            // 113
    PROP(text_BG, 0, -69, 122, 180, 1, false, 0, prop_slots_5),                           // 114
    PROP(text_Tpole, 2, -68, 246, 0, 1, false, 1, prop_slots_5),                          // 115
    PROP(text_Machine, 1, -66, 12, 0, 1, false, 0, prop_slots_5),                         // 116
    PROP(text_BG, 1, -55, 99, -90, 1, false, 0, prop_slots_4),                            // 117
    PROP(text_BG, 18, -55, 99, -90, 1, false, 0, prop_slots_5),                           // 118
    PROP(text_BG, 1, -55, 99, 0, 1, false, 0, prop_slots_4),                              // 119
    PROP(text_BG, 18, -55, 99, 0, 1, false, 0, prop_slots_4),                             // 120
    PROP(text_BG, 18, -55, 99, 0, 1, false, 0, prop_slots_5),                             // 121
    PROP(text_Cobwebs, 3, -49, 67, 90, 0.2f, false, 0, prop_slots_12),                    // 122
    PROP(text_PalaceRave, 0, -42, 104, 0, 1, false, 0, prop_slots_5),                     // 123
    PROP(text_PalaceRave, 0, -42, 104, 0, 1, false, 0, prop_slots_17),                    // 124
    PROP(text_NarFetish, 0, -42, 104, 0, 1, true, 1, prop_slots_18),                      // 125
    PROP(text_NarFetish, 5, -42, 104, 0, 1, true, 1, prop_slots_18),                      // 126
    PROP(text_NarFetish, 6, -42, 104, 0, 1, true, 1, prop_slots_18),                      // 127
    PROP(text_NarFetish, 4, -42, 105, -30, 1, true, 1, prop_slots_18),                    // 128
    PROP(text_NarFetish, 2, -42, 105, -10, 1, true, 1, prop_slots_18),                    // 129
    PROP(text_NarFetish, 1, -42, 105, 0, 1, true, 1, prop_slots_18),                      // 130
    PROP(text_NarFetish, 2, -42, 105, 0, 1, true, 1, prop_slots_18),                      // 131
    PROP(text_NarFetish, 3, -42, 105, 0, 1, true, 1, prop_slots_18),                      // 132
    PROP(text_NarFetish, 4, -42, 105, 0, 1, true, 1, prop_slots_18),                      // 133
    PROP(text_NarFetish, 3, -42, 105, 15, 1, true, 1, prop_slots_18),                     // 134
    PROP(text_NarFetish, 2, -42, 105, 25, 1, true, 1, prop_slots_18),                     // 135
    PROP(text_Swamp, 7, -40, 35, 0, 0.3f, false, 0, prop_slots_4),                        // 136
    PROP(text_Swamp, 3, -40, 35, 0, 0.5f, false, 0, prop_slots_4),                        // 137
    PROP(text_Swamp, 7, -40, 35, 0, 0.5f, false, 0, prop_slots_4),                        // 138
    PROP(text_Swamp, 7, -40, 35, 0, 0.6f, false, 0, prop_slots_4),                        // 139
    PROP(text_Swamp, 0, -40, 35, 0, 1, false, 0, prop_slots_4),                           // 140
    PROP(text_Swamp, 3, -40, 35, 0, 1, false, 0, prop_slots_4),                           // 141
    PROP(text_Swamp, 7, -40, 35, 0, 1, false, 0, prop_slots_4),                           // 142
    PROP(text_Tpole, 1, -37, 127, 0, 1, false, 1, prop_slots_5),                          // 143
    PROP(text_Machine, 2, -32, 26, -90, 1, false, 0, prop_slots_19),                      // 144
    PROP(text_Machine, 2, -32, 26, 0, 1, false, 0, prop_slots_19),                        // 145
    PROP(text_Machine, 2, -32, 26, 90, 1, false, 0, prop_slots_19),                       // 146
    PROP(text_Machine, 2, -32, 26, 180, 1, false, 0, prop_slots_19),                      // 147
    PROP(text_Machine, 3, -32, 35, 180, 1, false, 0, prop_slots_19),                      // 148
    PROP(text_BG, 16, -32, 51, 0, 1, false, 0, prop_slots_4),                             // 149
    PROP(text_PalaceRave, 0, -31.365f, 77.666f, 0, 1, false, 0, prop_slots_17),           // 150
    PROP(text_NarFetish, 3, -30.594f, 76.485f, 0, 1, true, 1, prop_slots_18),             // 151
    PROP(text_Default, 0, -29, 37, 0, 1, false, 0, prop_slots_5),                         // 152
    PROP(text_Default, 15, -29, 48, 0, 1, false, 0, prop_slots_5),                        // 153
    PROP(text_Swamp, 4, -28, 25, 0, 0.5f, false, 0, prop_slots_4),                        // 154
    PROP(text_Swamp, 8, -28, 25, 0, 0.5f, false, 0, prop_slots_4),                        // 155
    PROP(text_Swamp, 8, -28, 25, 0, 0.8f, false, 0, prop_slots_4),                        // 156
    PROP(text_Swamp, 1, -28, 25, 0, 1, false, 0, prop_slots_4),                           // 157
    PROP(text_Swamp, 4, -28, 25, 0, 1, false, 0, prop_slots_4),                           // 158
    PROP(text_Swamp, 8, -28, 25, 0, 1, false, 0, prop_slots_4),                           // 159
    PROP(text_Default, 8, -27, 25, 0, 0.5f, false, 0, prop_slots_5),                      // 160
    PROP(text_BG, 23, -26, 26, 0, 1, false, 0, prop_slots_5),                             // 161
    PROP(text_BG, 24, -26, 26, 0, 1, false, 0, prop_slots_5),                             // 162
    PROP(text_BG, 25, -26, 26, 0, 1, false, 0, prop_slots_5),                             // 163
    PROP(text_Posters, 0, -25, 28, 0, 0.1f, false, 0, prop_slots_20),                     // 164
    PROP(text_Posters, 0, -25, 28, 0, 0.5f, false, 0, prop_slots_20),                     // 165
    PROP(text_Posters, 0, -25, 28, 0, 0.7f, false, 0, prop_slots_20),                     // 166
    PROP(text_Posters, 0, -25, 28, 0, 1, false, 0, prop_slots_20),                        // 167
    PROP(text_Machine, 6, -22, 8, 90, 1, false, 0, prop_slots_5),                         // 168
    PROP(text_LanternPost, 0, -21, 40, 0, 1, false, 0, prop_slots_5),                     // 169
    PROP(text_Stovepipe, 2, -20, 20, 0, 1, false, 0, prop_slots_5),                       // 170
    PROP(text_Default, 6, -19, 20, 0, 0.7f, false, 0, prop_slots_5),                      // 171
    PROP(text_Default, 4, -18, 11, 0, 1, false, 0, prop_slots_5),                         // 172
    PROP(text_FakeHook, 0, -18, 19, 0, 1, false, 0, prop_slots_5),                        // 173
    PROP(text_Default, 12, -17, 7, 22.1086f, 1, false, 0, prop_slots_5),                  // 174
    PROP(text_Default, 12, -17, 7, 60.2446f, 1, false, 0, prop_slots_5),                  // 175
    PROP(text_Swamp, 2, -17, 13, 0, 1, false, 0, prop_slots_4),                           // 176
    PROP(text_Swamp, 5, -17, 13, 0, 1, false, 0, prop_slots_4),                           // 177
    PROP(text_Swamp, 9, -17, 13, 0, 1, false, 0, prop_slots_4),                           // 178
    PROP(text_Poster2, 2, -17, 24, 0, 1, false, 0, prop_slots_21),                        // 179
    PROP(text_Default, 7, -16, 24, 0, 0.5f, false, 0, prop_slots_5),                      // 180
    PROP(text_Default, 7, -16, 24, 0, 1, false, 0, prop_slots_5),                         // 181
    PROP(text_BG, 10, -14, 48, 0, 1, false, 0, prop_slots_5),                             // 182
    PROP(text_BG, 10, -14, 48, 90, 1, false, 0, prop_slots_5),                            // 183
    PROP(text_BG, 28, -14, 256, 0, 1, false, 0, prop_slots_5),                            // 184
    PROP(text_BG, 12, -14, 256, 0, 1, false, 0, prop_slots_5),                            // 185
    PROP(text_BG, 29, -14, 256, 0, 1, false, 0, prop_slots_5),                            // 186
    PROP(text_Posters, 1, -13, 19, 0, 0.7f, false, 0, prop_slots_20),                     // 187
    PROP(text_Posters, 1, -13, 19, 0, 0.8f, false, 0, prop_slots_20),                     // 188
    PROP(text_Posters, 1, -13, 19, 0, 0.8f, false, 0, prop_slots_21),                     // 189
    PROP(text_Posters, 1, -13, 19, 0, 1, false, 0, prop_slots_21),                        // 190
    PROP(text_Volcano, 2, -13, 23, 0, 1, false, 0, prop_slots_5),                         // 191
    PROP(text_Volcano, 2, -13, 23, 180, 1, false, 0, prop_slots_5),                       // 192
    PROP(text_Stovepipe, 4, -12, 20, 0, 1, false, 0, prop_slots_5),                       // 193
    PROP(text_BG, 13, -11, 48, 90, 1, false, 0, prop_slots_5),                            // 194
    PROP(text_Default, 10, -10, 15, -90, 1, false, 0, prop_slots_19),                     // 195
    PROP(text_Volcano, 5, -10, 15, -90, 1, false, 0, prop_slots_4),                       // 196
    PROP(text_Volcano, 5, -10, 15, -90, 1, true, 1, prop_slots_22),                       // 197
    PROP(text_Volcano, 5, -10, 15, -90, 1, true, 1, prop_slots_23),                       // 198
    PROP(text_Default, 10, -10, 15, 0, 1, false, 0, prop_slots_19),                       // 199
    PROP(text_Default, 10, -10, 15, 0, 1, false, 0, prop_slots_5),                        // 200
    PROP(text_Default, 11, -10, 15, 0, 1, false, 0, prop_slots_5),                        // 201
    PROP(text_Volcano, 5, -10, 15, 0, 1, true, 1, prop_slots_22),                         // 202
    PROP(text_Volcano, 5, -10, 15, 0, 1, true, 1, prop_slots_23),                         // 203
    PROP(text_Default, 10, -10, 15, 90, 1, false, 0, prop_slots_19),                      // 204
    PROP(text_Volcano, 5, -10, 15, 90, 1, false, 0, prop_slots_4),                        // 205
    PROP(text_Volcano, 5, -10, 15, 90, 1, true, 1, prop_slots_23),                        // 206
    PROP(text_Default, 10, -10, 15, 180, 1, false, 0, prop_slots_19),                     // 207
    PROP(text_Volcano, 5, -10, 15, 180, 1, true, 1, prop_slots_23),                       // 208
    PROP(text_Stovepipe, 3, -10, 21, 0, 1, false, 0, prop_slots_5),                       // 209
    PROP(text_Stovepipe, 1, -8, -21, -90, 1, false, 0, prop_slots_5),                     // 210
    PROP(text_Stovepipe, 1, -8, -21, 0, 1, false, 0, prop_slots_5),                       // 211
    PROP(text_Stovepipe, 0, -8, 21, 0, 1, false, 0, prop_slots_5),                        // 212
    PROP(text_Stovepipe, 1, -8, 21, 0, 1, false, 0, prop_slots_5),                        // 213
    PROP(text_Stovepipe, 0, -8, 21, 180, 1, false, 0, prop_slots_5),                      // 214
    PROP(text_Stovepipe, 0, 8, -21, -90, 1, false, 0, prop_slots_5),                      // 215
    PROP(text_Stovepipe, 1, 8, -21, -90, 1, false, 0, prop_slots_5),                      // 216
    PROP(text_Stovepipe, 0, 8, -21, 0, 1, false, 0, prop_slots_5),                        // 217
    PROP(text_Stovepipe, 1, 8, -21, 0, 1, false, 0, prop_slots_5),                        // 218
    PROP(text_Stovepipe, 0, 8, -21, 90, 1, false, 0, prop_slots_5),                       // 219
    PROP(text_Stovepipe, 0, 8, -21, 180, 1, false, 0, prop_slots_5),                      // 220
    PROP(text_Stovepipe, 1, 8, -21, 180, 1, false, 0, prop_slots_5),                      // 221
    PROP(text_Stovepipe, 1, 8, 21, -90, 1, false, 0, prop_slots_5),                       // 222
    PROP(text_Stovepipe, 0, 8, 21, 0, 1, false, 0, prop_slots_5),                         // 223
    PROP(text_Stovepipe, 1, 8, 21, 0, 1, false, 0, prop_slots_5),                         // 224
    PROP(text_Stovepipe, 0, 8, 21, 90, 1, false, 0, prop_slots_5),                        // 225
    PROP(text_Stovepipe, 1, 8, 21, 90, 1, false, 0, prop_slots_5),                        // 226
    PROP(text_Stovepipe, 0, 8, 21, 180, 1, false, 0, prop_slots_5),                       // 227
    PROP(text_Volcano, 9, 10, -58, 0, 1, false, 0, prop_slots_5),                         // 228
    PROP(text_Volcano, 5, 10, -15, 90, 1, false, 0, prop_slots_4),                        // 229
    PROP(text_Default, 10, 10, 15, -90, 1, false, 0, prop_slots_19),                      // 230
    PROP(text_Default, 10, 10, 15, 0, 1, false, 0, prop_slots_19),                        // 231
    PROP(text_Default, 10, 10, 15, 0, 1, false, 0, prop_slots_4),                         // 232
    PROP(text_Default, 10, 10, 15, 0, 1, false, 0, prop_slots_5),                         // 233
    PROP(text_Default, 11, 10, 15, 0, 1, false, 0, prop_slots_5),                         // 234
    PROP(text_Volcano, 5, 10, 15, 0, 1, true, 1, prop_slots_22),                          // 235
    PROP(text_Volcano, 5, 10, 15, 0, 1, true, 1, prop_slots_23),                          // 236
    PROP(text_Default, 10, 10, 15, 90, 1, false, 0, prop_slots_19),                       // 237
    PROP(text_Default, 10, 10, 15, 90, 1, false, 0, prop_slots_4),                        // 238
    PROP(text_Volcano, 5, 10, 15, 90, 1, false, 0, prop_slots_4),                         // 239
    PROP(text_Volcano, 5, 10, 15, 90, 1, true, 1, prop_slots_23),                         // 240
    PROP(text_Default, 10, 10, 15, 180, 1, false, 0, prop_slots_19),                      // 241
    PROP(text_Default, 10, 10, 15, 180, 1, false, 0, prop_slots_5),                       // 242
    PROP(text_Stovepipe, 3, 10, 21, 0, 1, false, 0, prop_slots_5),                        // 243
    PROP(text_Volcano, 9, 10, 58, 0, 1, false, 0, prop_slots_5),                          // 244
    PROP(text_BG, 13, 11, 48, -90, 1, false, 0, prop_slots_5),                            // 245
    PROP(text_BG, 13, 11, 48, 0, 1, false, 0, prop_slots_5),                              // 246
    PROP(text_Posters, 1, 13, 19, 0, 0.4f, false, 0, prop_slots_21),                      // 247
    PROP(text_Posters, 1, 13, 19, 0, 0.7f, false, 0, prop_slots_20),                      // 248
    PROP(text_Posters, 1, 13, 19, 0, 0.8f, false, 0, prop_slots_21),                      // 249
    PROP(text_Posters, 1, 13, 19, 0, 1, false, 0, prop_slots_21),                         // 250
    PROP(text_Volcano, 2, 13, 23, 0, 1, false, 0, prop_slots_5),                          // 251
    PROP(text_Volcano, 1, 13, 23, 0, 1, false, 0, prop_slots_4),                          // 252
    PROP(text_Volcano, 3, 13, 23, 0, 1, false, 0, prop_slots_4),                          // 253
    PROP(text_Volcano, 2, 13, 23, 180, 1, false, 0, prop_slots_5),                        // 254
    PROP(text_BG, 11, 14, -256, 180, 1, false, 0, prop_slots_5),                          // 255
    PROP(text_BG, 12, 14, -256, 180, 1, false, 0, prop_slots_5),                          // 256
    PROP(text_BG, 10, 14, -48, 180, 1, false, 0, prop_slots_5),                           // 257
    PROP(text_BG, 10, 14, 48, -90, 1, false, 0, prop_slots_5),                            // 258
    PROP(text_BG, 10, 14, 48, 0, 1, false, 0, prop_slots_5),                              // 259
    PROP(text_BG, 11, 14, 256, 0, 1, false, 0, prop_slots_19),                            // 260
    PROP(text_BG, 12, 14, 256, 0, 1, false, 0, prop_slots_19),                            // 261
    PROP(text_BG, 12, 14, 256, 0, 1, false, 0, prop_slots_5),                             // 262
    PROP(text_Default, 7, 16, 24, 0, 0.5f, false, 0, prop_slots_5),                       // 263
    PROP(text_Swamp, 2, 17, 13, 0, 1, false, 0, prop_slots_4),                            // 264
    PROP(text_Swamp, 5, 17, 13, 0, 1, false, 0, prop_slots_4),                            // 265
    PROP(text_Swamp, 9, 17, 13, 0, 1, false, 0, prop_slots_4),                            // 266
    PROP(text_Drill, 0, 17, 22, 0, 1, false, 0, prop_slots_5),                            // 267
    PROP(text_Poster2, 2, 17, 24, 0, 0.5f, false, 0, prop_slots_21),                      // 268
    PROP(text_Poster2, 0, 17, 24, 0, 0.7f, false, 0, prop_slots_21),                      // 269
    PROP(text_Poster2, 0, 17, 24, 0, 1, false, 0, prop_slots_21),                         // 270
    PROP(text_Poster2, 1, 17, 24, 0, 1, false, 0, prop_slots_21),                         // 271
    PROP(text_Poster2, 2, 17, 24, 0, 1, false, 0, prop_slots_21),                         // 272
    PROP(text_Poster2, 0, 17, 24, 0, 1, false, 0, prop_slots_24),                         // 273
    PROP(text_Default, 4, 18, 11, 0, 1, false, 0, prop_slots_5),                          // 274
    PROP(text_Default, 6, 19, 20, 0, 0.5f, false, 0, prop_slots_5),                       // 275
    PROP(text_Default, 6, 19, 20, 0, 1, false, 0, prop_slots_5),                          // 276
    PROP(text_Default, 3, 19, 50, 0, 1, false, 0, prop_slots_5),                          // 277
    PROP(text_Stovepipe, 2, 20, -20, -90, 1, false, 0, prop_slots_5),                     // 278
    PROP(text_Stovepipe, 2, 20, -20, 0, 1, false, 0, prop_slots_5),                       // 279
    PROP(text_Stovepipe, 2, 20, -20, 90, 1, false, 0, prop_slots_5),                      // 280
    PROP(text_Stovepipe, 2, 20, 20, 0, 1, false, 0, prop_slots_5),                        // 281
    PROP(text_Stovepipe, 2, 20, 20, 180, 1, false, 0, prop_slots_5),                      // 282
    PROP(text_LanternPost, 0, 21, 40, 0, 1, false, 0, prop_slots_5),                      // 283
    PROP(text_Machine, 6, 22, 8, 0, 1, false, 0, prop_slots_5),                           // 284
    PROP(text_Machine, 6, 22, 8, 90, 1, false, 0, prop_slots_5),                          // 285
    PROP(text_Shop, 0, 24, 14, 0, 1, false, 0, prop_slots_5),                             // 286
    PROP(text_Shop, 4, 24, 14, 0, 1, false, 0, prop_slots_5),                             // 287
    PROP(text_ShopRadio, 0, 24, 28, 0, 1, false, 0, prop_slots_5),                        // 288
    PROP(text_Machine, 4, 24, 29, 0, 1, false, 0, prop_slots_19),                         // 289
    PROP(text_Machine, 7, 24, 64, 180, 1, false, 0, prop_slots_19),                       // 290
    PROP(text_Posters, 0, 25, 28, 0, 0.2f, false, 0, prop_slots_20),                      // 291
    PROP(text_Posters, 0, 25, 28, 0, 0.7f, false, 0, prop_slots_20),                      // 292
    PROP(text_Posters, 0, 25, 28, 0, 1, false, 0, prop_slots_20),                         // 293
    PROP(text_Volcano, 8, 26, -58, 0, 1, false, 0, prop_slots_5),                         // 294
    PROP(text_BG, 21, 26, 26, 0, 0.6f, false, 0, prop_slots_5),                           // 295
    PROP(text_BG, 22, 26, 26, 0, 0.6f, false, 0, prop_slots_5),                           // 296
    PROP(text_BG, 21, 26, 26, 0, 1, false, 0, prop_slots_5),                              // 297
    PROP(text_BG, 22, 26, 26, 0, 1, false, 0, prop_slots_5),                              // 298
    PROP(text_BG, 23, 26, 26, 0, 1, false, 0, prop_slots_5),                              // 299
    PROP(text_BG, 24, 26, 26, 0, 1, false, 0, prop_slots_5),                              // 300
    PROP(text_BG, 25, 26, 26, 0, 1, false, 0, prop_slots_5),                              // 301
    PROP(text_Volcano, 8, 26, 58, 0, 1, false, 0, prop_slots_5),                          // 302
    PROP(text_Volcano, 7, 27, -58, 0, 1, false, 0, prop_slots_5),                         // 303
    PROP(text_Machine, 5, 27, 36, 0, 1, false, 0, prop_slots_19),                         // 304
    PROP(text_Machine, 5, 27, 36, 180, 1, false, 0, prop_slots_19),                       // 305
    PROP(text_Volcano, 7, 27, 58, 0, 1, false, 0, prop_slots_5),                          // 306
    PROP(text_Swamp, 8, 28, 25, 0, 0.5f, false, 0, prop_slots_4),                         // 307
    PROP(text_Swamp, 1, 28, 25, 0, 1, false, 0, prop_slots_4),                            // 308
    PROP(text_Swamp, 4, 28, 25, 0, 1, false, 0, prop_slots_4),                            // 309
    PROP(text_Swamp, 8, 28, 25, 0, 1, false, 0, prop_slots_4),                            // 310
    PROP(text_Swamp, 4, 28, 25, 90, 1, false, 0, prop_slots_4),                           // 311
    PROP(text_Default, 0, 29, 37, 0, 1, false, 0, prop_slots_5),                          // 312
    PROP(text_Default, 15, 29, 48, 0, 1, false, 0, prop_slots_5),                         // 313
    PROP(text_NarFetish, 1, 30.594116f, 76.48529f, 0, 1, true, 1, prop_slots_18),         // 314
    PROP(text_NarFetish, 2, 30.594116f, 76.48529f, 0, 1, true, 1, prop_slots_18),         // 315
    PROP(text_NarFetish, 4, 30.594116f, 76.48529f, 0, 1, true, 1, prop_slots_18),         // 316
    PROP(text_PalaceRave, 0, 31.365095f, 77.665955f, 0, 1, false, 0, prop_slots_17),      // 317
    PROP(text_Machine, 2, 32, 26, -90, 1, false, 0, prop_slots_19),                       // 318
    PROP(text_Machine, 2, 32, 26, 0, 1, false, 0, prop_slots_19),                         // 319
    PROP(text_Machine, 2, 32, 26, 90, 1, false, 0, prop_slots_19),                        // 320
    PROP(text_Machine, 2, 32, 26, 180, 1, false, 0, prop_slots_19),                       // 321
    PROP(text_Machine, 3, 32, 35, 0, 1, false, 0, prop_slots_19),                         // 322
    PROP(text_Machine, 3, 32, 35, 180, 1, false, 0, prop_slots_19),                       // 323
    PROP(text_BG, 16, 32, 51, 90, 1, false, 0, prop_slots_4),                             // 324
    PROP(text_Default, 14, 33, 21, 0, 1, false, 0, prop_slots_5),                         // 325
    PROP(text_Shop, 3, 37, 24, 0, 1, false, 0, prop_slots_5),                             // 326
    PROP(text_Shop, 7, 37, 24, 0, 1, false, 0, prop_slots_5),                             // 327
    PROP(text_Volcano, 0, 37, 38, 0, 1, false, 0, prop_slots_4),                          // 328
    PROP(text_Swamp, 7, 40, 35, 0, 0.3f, false, 0, prop_slots_4),                         // 329
    PROP(text_Swamp, 3, 40, 35, 0, 0.5f, false, 0, prop_slots_4),                         // 330
    PROP(text_Swamp, 7, 40, 35, 0, 0.5f, false, 0, prop_slots_4),                         // 331
    PROP(text_Swamp, 0, 40, 35, 0, 1, false, 0, prop_slots_4),                            // 332
    PROP(text_Swamp, 3, 40, 35, 0, 1, false, 0, prop_slots_4),                            // 333
    PROP(text_Swamp, 7, 40, 35, 0, 1, false, 0, prop_slots_4),                            // 334
    PROP(text_PalaceRave, 0, 42, 104, 0, 1, false, 0, prop_slots_17),                     // 335
    PROP(text_NarFetish, 0, 42, 104, 0, 1, true, 1, prop_slots_18),                       // 336
    PROP(text_NarFetish, 1, 42, 105, -21.5424f, 1, true, 1, prop_slots_18),               // 337
    PROP(text_NarFetish, 4, 42, 105, -15, 1, true, 1, prop_slots_18),                     // 338
    PROP(text_NarFetish, 2, 42, 105, 0, 1, true, 1, prop_slots_18),                       // 339
    PROP(text_NarFetish, 3, 42, 105, 0, 1, true, 1, prop_slots_18),                       // 340
    PROP(text_NarFetish, 2, 42, 105, 0, 1, true, 1, prop_slots_25),                       // 341
    PROP(text_NarFetish, 1, 42, 105, 10, 1, true, 1, prop_slots_18),                      // 342
    PROP(text_NarFetish, 3, 42, 105, 10, 1, true, 1, prop_slots_18),                      // 343
    PROP(text_NarFetish, 4, 42, 105, 20, 1, true, 1, prop_slots_18),                      // 344
    PROP(text_NarFetish, 2, 42, 105, 45, 1, true, 1, prop_slots_18),                      // 345
    PROP(text_Cobwebs, 3, 49, 67, -90, 0.4f, false, 0, prop_slots_12),                    // 346
    PROP(text_Cobwebs, 3, 49, 67, 0, 0.2f, false, 0, prop_slots_12),                      // 347
    PROP(text_BG, 1, 55, -99, 90, 1, false, 0, prop_slots_4),                             // 348
    PROP(text_BG, 1, 55, 99, 0, 1, false, 0, prop_slots_4),                               // 349
    PROP(text_BG, 18, 55, 99, 0, 1, false, 0, prop_slots_4),                              // 350
    PROP(text_BG, 18, 55, 99, 0, 1, false, 0, prop_slots_5),                              // 351
    PROP(text_BG, 1, 55, 99, 90, 1, false, 0, prop_slots_4),                              // 352
    PROP(text_BG, 18, 55, 99, 90, 1, false, 0, prop_slots_4),                             // 353
    PROP(text_BG, 18, 55, 99, 90, 1, false, 0, prop_slots_5),                             // 354
    PROP(text_BG, 1, 55, 99, 95, 1, false, 0, prop_slots_4),                              // 355
    PROP(text_Shop, 5, 66, -17, -90, 1, false, 0, prop_slots_5),                          // 356
    PROP(text_Machine, 1, 66, 12, 0, 1, false, 0, prop_slots_5),                          // 357
    PROP(text_Shop, 5, 66, 17, 0, 1, false, 0, prop_slots_5),                             // 358
    PROP(text_Tpole, 2, 68, 246, -45, 1, false, 1, prop_slots_5),                         // 359
    PROP(text_Tpole, 0, 68, 246, 0, 1, false, 1, prop_slots_5),                           // 360
    PROP(text_Tpole, 2, 68, 246, 0, 1, false, 1, prop_slots_5),                           // 361
    PROP(text_BG, 0, 69, -122, 90, 1, false, 0, prop_slots_4),                            // 362
    PROP(text_BG, 0, 69, -122, 90, 1, false, 0, prop_slots_5),                            // 363
    PROP(text_BG, 0, 69, -122, 180, 1, false, 0, prop_slots_4),                           // 364
    PROP(text_BG, 0, 69, -122, 180, 1, false, 0, prop_slots_5),                           // 365
    PROP(text_BG, 0, 69, 122, -90, 1, false, 0, prop_slots_5),                            // 366
    PROP(text_BG, 0, 69, 122, 0, 1, false, 0, prop_slots_4),                              // 367
    PROP(text_BG, 0, 69, 122, 0, 1, false, 0, prop_slots_5),                              // 368
    PROP(text_BG, 0, 69, 122, 90, 1, false, 0, prop_slots_4),                             // 369
    PROP(text_BG, 0, 69, 122, 90, 1, false, 0, prop_slots_5),                             // 370
    PROP(text_Machine, 1, 74, 12, -90, 1, false, 0, prop_slots_5),                        // 371
    PROP(text_Machine, 1, 74, 12, 0, 1, false, 0, prop_slots_5),                          // 372
    PROP(text_Machine, 0, 74, 34, -90, 1, false, 0, prop_slots_5),                        // 373
    PROP(text_Machine, 0, 74, 34, 0, 1, false, 0, prop_slots_5),                          // 374
    PROP(text_Machine, 0, 74, 34, 90, 1, false, 0, prop_slots_5),                         // 375
    PROP(text_PalaceRave, 3, 77, 256, 0, 1, false, 0, prop_slots_6),                      // 376
    PROP(text_Cobwebs, 0, 78, 70, 0, 0.7f, false, 0, prop_slots_12),                      // 377
    PROP(text_Cobwebs, 0, 78, 70, 0, 0.8f, false, 0, prop_slots_12),                      // 378
    PROP(text_Sailcloth, 0, 78, 70, 0, 1, false, 0, prop_slots_5),                        // 379
    PROP(text_Cobwebs, 0, 78, 70, 90, 0.6f, false, 0, prop_slots_12),                     // 380
    PROP(text_Cobwebs, 0, 78, 70, 90, 0.8f, false, 0, prop_slots_12),                     // 381
    PROP(text_Cobwebs, 1, 78, 90, -90, 0.8f, false, 0, prop_slots_12),                    // 382
    PROP(text_Cobwebs, 1, 78, 90, 0, 0.8f, false, 0, prop_slots_12),                      // 383
    PROP(text_Cobwebs, 1, 78, 90, 90, 0.8f, false, 0, prop_slots_12),                     // 384
    PROP(text_Cobwebs, 1, 78, 90, 180, 0.8f, false, 0, prop_slots_12),                    // 385
    PROP(text_Pipe, 0, 82, 145, -90, 1, false, 0, prop_slots_5),                          // 386
    PROP(text_Pipe, 0, 82, 145, 0, 1, false, 0, prop_slots_5),                            // 387
    PROP(text_BG, 26, 85, 50, 0, 1, false, 0, prop_slots_5),                              // 388
    PROP(text_BG, 19, 88, 48, 0, 1, false, 0, prop_slots_5),                              // 389
    PROP(text_BG, 20, 88, 48, 0, 1, false, 0, prop_slots_5),                              // 390
    PROP(text_BG, 9, 88, 61, 0, 1, false, 0, prop_slots_5),                               // 391
    PROP(text_Pipe, 2, 92, 151, 0, 1, false, 0, prop_slots_5),                            // 392
    PROP(text_Volcano, 6, 94, -37, 180, 1, false, 0, prop_slots_3),                       // 393
    PROP(text_Volcano, 6, 94, 37, 0, 1, false, 0, prop_slots_3),                          // 394
    PROP(text_BG, 27, 96, 44, 0, 1, false, 0, prop_slots_5),                              // 395
    PROP(text_Default, 13, 96, 100, 0, 1, false, 1, prop_slots_5),                        // 396
    PROP(text_Shop, 2, 96, 118, 0, 1, false, 0, prop_slots_5),                            // 397
    PROP(text_Shop, 6, 99, 25, 0, 1, false, 0, prop_slots_5),                             // 398
    PROP(text_PalaceRave, 2, 100, 41, 0, 1, false, 0, prop_slots_5),                      // 399
    PROP(text_Shop, 1, 100, 41, 0, 1, false, 0, prop_slots_5),                            // 400
    PROP(text_BG, 7, 109, -115, -90, 1, false, 0, prop_slots_5),                          // 401
    PROP(text_BG, 6, 109, -115, 0, 1, false, 0, prop_slots_5),                            // 402
    PROP(text_BG, 6, 109, 115, -90, 1, false, 0, prop_slots_5),                           // 403
    PROP(text_BG, 7, 109, 115, -90, 1, false, 0, prop_slots_5),                           // 404
    PROP(text_BG, 8, 109, 115, -90, 1, false, 0, prop_slots_5),                           // 405
    PROP(text_BG, 17, 109, 115, -90, 1, false, 0, prop_slots_5),                          // 406
    PROP(text_BG, 8, 109, 115, -90, 1, true, 0, prop_slots_13),                           // 407
    PROP(text_BG, 6, 109, 115, 0, 1, false, 0, prop_slots_5),                             // 408
    PROP(text_BG, 7, 109, 115, 0, 1, false, 0, prop_slots_5),                             // 409
    PROP(text_BG, 8, 109, 115, 0, 1, false, 0, prop_slots_5),                             // 410
    PROP(text_BG, 17, 109, 115, 0, 1, false, 0, prop_slots_5),                            // 411
    PROP(text_BG, 6, 109, 115, 90, 1, false, 0, prop_slots_5),                            // 412
    PROP(text_BG, 7, 109, 115, 90, 1, false, 0, prop_slots_5),                            // 413
    PROP(text_BG, 8, 109, 115, 90, 1, false, 0, prop_slots_5),                            // 414
    PROP(text_BG, 7, 109, 115, 90, 1, true, 0, prop_slots_13),                            // 415
    PROP(text_BG, 8, 109, 115, 90, 1, true, 0, prop_slots_13),                            // 416
    PROP(text_BG, 6, 109, 115, 180, 1, false, 0, prop_slots_5),                           // 417
    PROP(text_BG, 7, 109, 115, 180, 1, false, 0, prop_slots_5),                           // 418
    PROP(text_BG, 8, 109, 115, 180, 1, false, 0, prop_slots_5),                           // 419
    PROP(text_BG, 17, 109, 115, 180, 1, false, 0, prop_slots_5),                          // 420
    PROP(text_BG, 7, 109, 115, 180, 1, true, 0, prop_slots_13),                           // 421
    PROP(text_BG, 8, 109, 115, 180, 1, true, 0, prop_slots_13),                           // 422
    PROP(text_TrollyWreck, 20, 112.780716f, 115.23247f, -80, 1, false, 0, prop_slots_5),  // 423
    PROP(text_Rubble, 0, 128, -128, 90, 1, false, 0, prop_slots_5),                       // 424
    PROP(text_Cobwebs, 2, 128, -70, 90, 0.8f, false, 0, prop_slots_12),                   // 425
    PROP(text_Rubble, 1, 128, 45, 0, 1, false, 0, prop_slots_5),                          // 426
    PROP(text_Rubble, 2, 128, 45, 0, 1, false, 0, prop_slots_5),                          // 427
    PROP(text_Swamp, 6, 128, 57, 0, 1, false, 0, prop_slots_4),                           // 428
    PROP(text_Cobwebs, 2, 128, 70, -90, 0.2f, false, 0, prop_slots_12),                   // 429
    PROP(text_Cobwebs, 2, 128, 70, -90, 0.4f, false, 0, prop_slots_12),                   // 430
    PROP(text_Cobwebs, 2, 128, 70, 0, 0.1f, false, 0, prop_slots_12),                     // 431
    PROP(text_Cobwebs, 2, 128, 70, 0, 0.2f, false, 0, prop_slots_12),                     // 432
    PROP(text_Cobwebs, 2, 128, 70, 0, 0.3f, false, 0, prop_slots_12),                     // 433
    PROP(text_Cobwebs, 2, 128, 70, 0, 0.8f, false, 0, prop_slots_12),                     // 434
    PROP(text_Cobwebs, 2, 128, 70, 90, 0.2f, false, 0, prop_slots_12),                    // 435
    PROP(text_Cobwebs, 2, 128, 70, 90, 0.8f, false, 0, prop_slots_12),                    // 436
    PROP(text_Cobwebs, 2, 128, 70, 180, 0.65f, false, 0, prop_slots_12),                  // 437
    PROP(text_Cobwebs, 2, 128, 70, 180, 0.8f, false, 0, prop_slots_12),                   // 438
    PROP(text_Rubble, 0, 128, 128, -90, 1, false, 0, prop_slots_5),                       // 439
    PROP(text_Rubble, 0, 128, 128, 0, 0.5f, false, 0, prop_slots_5),                      // 440
    PROP(text_Rubble, 20, 128, 128, 0, 0.5f, false, 0, prop_slots_5),                     // 441
    PROP(text_Rubble, 0, 128, 128, 0, 1, false, 0, prop_slots_5),                         // 442
    PROP(text_Rubble, 20, 128, 128, 0, 1, false, 0, prop_slots_5),                        // 443
    PROP(text_Rubble, 0, 128, 128, 90, 0.5f, false, 0, prop_slots_5),                     // 444
    PROP(text_Rubble, 0, 128, 128, 90, 1, false, 0, prop_slots_5),                        // 445
    PROP(text_Rubble, 20, 128, 128, 180, 0.5f, false, 0, prop_slots_5),                   // 446
    PROP(text_Rubble, 0, 128, 128, 180, 1, false, 0, prop_slots_5),                       // 447
    PROP(text_TrollyWreck, 20, 138, 141, 0, 1, false, 0, prop_slots_5),                   // 448
    PROP(text_Rope, 1, 145, -40, -90, 1, true, 0, prop_slots_7),                          // 449
    PROP(text_Rope, 1, 145, -40, 180, 1, true, 0, prop_slots_7),                          // 450
    PROP(text_Rope, 1, 145, 40, -90, 1, true, 0, prop_slots_7),                           // 451
    PROP(text_Rope, 3, 145, 40, -90, 1, false, 1, prop_slots_26),                         // 452
    PROP(text_Rope, 1, 145, 40, 0, 1, true, 0, prop_slots_7),                             // 453
    PROP(text_Rope, 1, 145, 40, 0, 1, true, 1, prop_slots_8),                             // 454
    PROP(text_Rope, 1, 145, 40, 0, 1, true, 1, prop_slots_1),                             // 455
    PROP(text_Rope, 1, 145, 40, 0, 1, true, 1, prop_slots_27),                            // 456
    PROP(text_Tline, 2, 145, 40, 0, 1, false, 1, prop_slots_0),                           // 457
    PROP(text_BG, 15, 205, 192, 0, 1, false, 0, prop_slots_1),                            // 458
    PROP(text_BG, 14, 205, 192, 0, 1, false, 0, prop_slots_28),                           // 459
    PROP(text_BG, 15, 205, 192, 0, 1, false, 0, prop_slots_2),                            // 460
    PROP(text_Machine, 8, 206, 123, 0, 1, false, 0, prop_slots_5),                        // 461
    PROP(text_Machine, 12, 206, 206, 0, 1, true, 1, prop_slots_29),                       // 462
    PROP(text_Machine, 10, 246, 144, 180, 1, false, 0, prop_slots_5),                     // 463
    PROP(text_Machine, 11, 246, 246, 0, 1, false, 0, prop_slots_5),                       // 464
    PROP(text_Rope, 0, 258, 80, 0, 1, true, 0, prop_slots_7),                             // 465
    PROP(text_Rope, 2, 258, 80, 0, 1, true, 0, prop_slots_7),                             // 466
    PROP(text_Rope, 0, 258, 80, 0, 1, true, 1, prop_slots_7),                             // 467
    PROP(text_Rope, 2, 258, 80, 0, 1, true, 1, prop_slots_7),                             // 468
    PROP(text_Rope, 0, 258, 80, 0, 1, true, 1, prop_slots_30),                            // 469
    PROP(text_Tline, 0, 258, 80, 0, 1, false, 1, prop_slots_31),                          // 470
    PROP(text_Rope, 0, 258, 80, 0, 1, true, 1, prop_slots_1),                             // 471
    PROP(text_Rope, 0, 258, 80, 0, 1, true, 1, prop_slots_27),                            // 472
    PROP(text_Rope, 2, 258, 80, 0, 1, true, 1, prop_slots_0),                             // 473
    PROP(text_Tline, 0, 258, 80, 0, 1, false, 1, prop_slots_0),                           // 474
    PROP(text_Tline, 0, 258, 80, 0, 1, true, 1, prop_slots_0),                            // 475
    PROP(text_Rope, 2, 258, 80, 0, 1, true, 1, prop_slots_26),                            // 476
    PROP(text_Volcano, 4, 299, -69, -90, 1, false, 0, prop_slots_4),                      // 477
    PROP(text_Volcano, 4, 299, -69, 0, 1, false, 0, prop_slots_4),                        // 478
    PROP(text_Volcano, 4, 299, -69, 90, 1, false, 0, prop_slots_3),                       // 479
    PROP(text_Volcano, 4, 299, -69, 90, 1, false, 0, prop_slots_4),                       // 480
    PROP(text_Volcano, 10, 299, -69, 90, 1, false, 0, prop_slots_4),                      // 481
    PROP(text_Volcano, 4, 299, -69, 180, 1, false, 0, prop_slots_3),                      // 482
    PROP(text_Volcano, 4, 299, -69, 180, 1, false, 0, prop_slots_4),                      // 483
    PROP(text_Volcano, 4, 299, 69, -90, 1, false, 0, prop_slots_4),                       // 484
    PROP(text_Volcano, 4, 299, 69, 0, 1, false, 0, prop_slots_4),                         // 485
    PROP(text_Volcano, 4, 299, 69, 18.8203f, 1, false, 0, prop_slots_4),                  // 486
    PROP(text_Volcano, 4, 299, 69, 90, 1, false, 0, prop_slots_3),                        // 487
    PROP(text_Volcano, 4, 299, 69, 90, 1, false, 0, prop_slots_4),                        // 488
    PROP(text_Volcano, 10, 299, 69, 90, 1, false, 0, prop_slots_4),                       // 489
    PROP(text_Volcano, 4, 299, 69, 180, 1, false, 0, prop_slots_4),                       // 490
    PROP(text_Tline, 1, 340, 94, 0, 1, false, 0, prop_slots_0),                           // 491
    PROP(text_Tline, 1, 340, 94, 0, 1, false, 1, prop_slots_9),                           // 492
    PROP(text_Tline, 1, 340, 94, 0, 1, false, 1, prop_slots_0),                           // 493
    PROP(text_Dusty, 1, 353, 116, 0, 1, false, 0, prop_slots_2),                          // 494
    PROP(text_BG, 3, 402, 205, 0, 1, false, 0, prop_slots_1),                             // 495
    PROP(text_BG, 2, 402, 205, 0, 1, false, 0, prop_slots_32),                            // 496
    PROP(text_BG, 3, 402, 205, 0, 1, false, 0, prop_slots_33),                            // 497
    PROP(text_BG, 2, 402, 205, 0, 1, false, 0, prop_slots_28),                            // 498
    PROP(text_BG, 3, 402, 205, 0, 1, false, 0, prop_slots_28),                            // 499
    PROP(text_BG, 2, 402, 205, 0, 1, false, 0, prop_slots_2),                             // 500
    PROP(text_BG, 3, 402, 205, 0, 1, false, 0, prop_slots_2),                             // 501
    PROP(text_Dusty, 0, 402, 205, 0, 1, false, 0, prop_slots_2),                          // 502
    PROP(text_Tline, 3, 455, 148, 0, 1, false, 1, prop_slots_0),                          // 503
};
#undef PROP
