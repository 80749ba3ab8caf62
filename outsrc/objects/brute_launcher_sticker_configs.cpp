// Boss1Brute (object type 380): the first boss, starting on "IntroIdle", its frame changes handed
// to the 1-Boss sheet (text 0 is the four letters "null"). RocketLauncher (383): a launcher that
// falls and bounces on its platform mover, its landings handed to the Global sheet (number 3 is
// 100). Sticker (384): one sticker-book picture drawn only over opaque pixels (blend mode 9),
// pinned by the events, which pick its animation and frame. None draws a random number.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

// Outlines about the centred hotspot (fractions of the displayed size).
const float brute_outline[] = {-0.3f, -0.5f, 0.3f, -0.5f, 0.5f, 0.0f, 0.3f, 0.5f, -0.3f, 0.5f, -0.5f, 0.0f};
const float launcher_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
const float launcher_tip[] = {-0.5f, -0.5f, 0.5f, 0.0f, -0.5f, 0.5f};
const float sticker_7[] = {-0.5f, -0.5f, 0.0f, -0.5f, 0.5f, -0.25f, 0.5f, 0.25f,
                           0.0f, 0.5f, -0.5f, 0.5f, -0.5f, 0.0f};
const float sticker_8[] = {-0.25f, -0.5f, 0.25f, -0.5f, 0.5f, -0.25f, 0.5f, 0.25f,
                           0.25f, 0.5f, -0.25f, 0.5f, -0.5f, 0.25f, -0.5f, -0.25f};
// Image point ids of the runtime's name table: "slam" 2, "rider" 15, "belly" 16, "imagepoint 1"
// to "imagepoint 3" 17 to 19.
const int32_t idle_points[] = {17, 15};
const int32_t walk_points[] = {15, 18};
const int32_t walk_step_points[] = {15, 18, 19};
const int32_t rider_point[] = {15};
const int32_t slam_points[] = {15, 2};
const int32_t fall_points[] = {16, 17, 15};
const int32_t fall_low_points[] = {16, 17, 18, 15};
const int32_t point_1[] = {17};
const AnimationFrame brute_frames_0[] = {
    {4037, 12, 2, 1.0f, idle_points, brute_outline},
    {4038, 12, 2, 1.0f, idle_points, brute_outline},
    {4039, 12, 2, 1.0f, idle_points, brute_outline},
    {4040, 12, 2, 1.0f, idle_points, brute_outline},
    {4041, 12, 2, 1.0f, idle_points, brute_outline},
    {4042, 12, 2, 1.0f, idle_points, brute_outline},
    {4043, 12, 2, 1.0f, idle_points, brute_outline},
    {4044, 12, 2, 1.0f, idle_points, brute_outline},
    {4045, 12, 2, 1.0f, idle_points, brute_outline},
    {4046, 12, 2, 1.0f, idle_points, brute_outline},
    {4047, 12, 2, 1.0f, idle_points, brute_outline},
    {4048, 12, 2, 1.0f, idle_points, brute_outline},
    {4049, 12, 2, 1.0f, idle_points, brute_outline},
    {4050, 12, 2, 1.0f, idle_points, brute_outline},
    {4051, 12, 2, 1.0f, idle_points, brute_outline},
    {4052, 12, 2, 1.0f, idle_points, brute_outline},
    {4053, 12, 2, 1.0f, idle_points, brute_outline},
    {4054, 12, 2, 1.0f, idle_points, brute_outline},
    {4055, 12, 2, 1.0f, idle_points, brute_outline}
};
const AnimationFrame brute_frames_1[] = {
    {4056, 12, 2, 1.0f, walk_points, brute_outline},
    {4057, 12, 2, 1.0f, walk_points, brute_outline},
    {4058, 12, 2, 1.0f, walk_points, brute_outline},
    {4059, 12, 2, 1.0f, walk_points, brute_outline},
    {4060, 12, 2, 1.0f, walk_points, brute_outline},
    {4061, 12, 2, 1.0f, walk_points, brute_outline},
    {4062, 12, 2, 1.0f, walk_points, brute_outline},
    {4063, 12, 2, 1.0f, walk_points, brute_outline},
    {4064, 12, 3, 1.0f, walk_step_points, brute_outline},
    {4065, 12, 2, 1.0f, walk_points, brute_outline},
    {4066, 12, 2, 1.0f, walk_points, brute_outline},
    {4067, 12, 2, 1.0f, walk_points, brute_outline},
    {4068, 12, 2, 1.0f, walk_points, brute_outline},
    {4069, 12, 2, 1.0f, walk_points, brute_outline},
    {4070, 12, 2, 1.0f, walk_points, brute_outline},
    {4071, 12, 2, 1.0f, walk_points, brute_outline},
    {4072, 12, 3, 1.0f, walk_step_points, brute_outline}
};
const AnimationFrame brute_frames_2[] = {
    {4073, 12, 1, 1.0f, rider_point, brute_outline},
    {4074, 12, 1, 1.0f, rider_point, brute_outline},
    {4075, 12, 1, 1.0f, rider_point, brute_outline},
    {4076, 12, 1, 1.0f, rider_point, brute_outline},
    {4077, 12, 1, 1.0f, rider_point, brute_outline},
    {4078, 12, 1, 1.0f, rider_point, brute_outline},
    {4079, 12, 1, 1.0f, rider_point, brute_outline},
    {4080, 12, 1, 1.0f, rider_point, brute_outline},
    {4081, 12, 1, 0.5f, rider_point, brute_outline},
    {4082, 12, 2, 0.5f, slam_points, brute_outline},
    {4083, 12, 1, 1.0f, rider_point, brute_outline},
    {4084, 12, 1, 1.0f, rider_point, brute_outline},
    {4085, 12, 1, 1.0f, rider_point, brute_outline},
    {4086, 12, 1, 1.0f, rider_point, brute_outline},
    {4087, 12, 1, 1.0f, rider_point, brute_outline},
    {4088, 12, 1, 1.0f, rider_point, brute_outline},
    {4089, 12, 1, 1.0f, rider_point, brute_outline}
};
const AnimationFrame brute_frames_3[] = {
    {4090, 12, 1, 1.0f, rider_point, brute_outline},
    {4091, 12, 1, 1.0f, rider_point, brute_outline},
    {4092, 12, 1, 1.0f, rider_point, brute_outline},
    {4093, 12, 1, 1.0f, rider_point, brute_outline},
    {4094, 12, 1, 1.0f, rider_point, brute_outline},
    {4095, 12, 1, 1.0f, rider_point, brute_outline},
    {4096, 12, 1, 1.0f, rider_point, brute_outline},
    {4097, 12, 1, 1.0f, rider_point, brute_outline},
    {4098, 12, 1, 1.0f, rider_point, brute_outline},
    {4099, 12, 1, 1.0f, rider_point, brute_outline},
    {4100, 12, 1, 1.0f, rider_point, brute_outline},
    {4101, 12, 1, 1.0f, rider_point, brute_outline}
};
const AnimationFrame brute_frames_4[] = {
    {4102, 12, 1, 1.0f, rider_point, brute_outline},
    {4103, 12, 1, 1.0f, rider_point, brute_outline},
    {4104, 12, 1, 2.0f, rider_point, brute_outline},
    {4105, 12, 1, 2.0f, rider_point, brute_outline},
    {4106, 12, 1, 1.0f, rider_point, brute_outline},
    {4107, 12, 1, 1.0f, rider_point, brute_outline},
    {4108, 12, 1, 1.0f, rider_point, brute_outline},
    {4109, 12, 1, 1.0f, rider_point, brute_outline},
    {4110, 12, 1, 1.0f, rider_point, brute_outline},
    {4111, 12, 1, 1.0f, rider_point, brute_outline}
};
const AnimationFrame brute_frames_5[] = {
    {4112, 12, 3, 1.0f, fall_points, brute_outline},
    {4113, 12, 3, 1.0f, fall_points, brute_outline},
    {4114, 12, 3, 1.0f, fall_points, brute_outline},
    {4115, 12, 3, 1.0f, fall_points, brute_outline},
    {4116, 12, 3, 1.0f, fall_points, brute_outline},
    {4117, 12, 3, 1.0f, fall_points, brute_outline},
    {4118, 12, 3, 1.0f, fall_points, brute_outline},
    {4119, 12, 3, 0.5f, fall_points, brute_outline},
    {4120, 12, 3, 0.5f, fall_points, brute_outline},
    {4121, 12, 3, 0.5f, fall_points, brute_outline},
    {4122, 12, 3, 0.5f, fall_points, brute_outline},
    {4123, 12, 3, 0.5f, fall_points, brute_outline},
    {4124, 12, 4, 1.0f, fall_low_points, brute_outline},
    {4125, 12, 3, 1.0f, fall_points, brute_outline},
    {4126, 12, 3, 1.0f, fall_points, brute_outline},
    {4127, 12, 3, 1.0f, fall_points, brute_outline}
};
const AnimationFrame brute_frames_6[] = {
    {4128, 12, 1, 1.0f, point_1, brute_outline}, {4129, 12, 1, 1.0f, point_1, brute_outline},
    {4130, 12, 1, 1.0f, point_1, brute_outline}, {4131, 12, 1, 1.0f, point_1, brute_outline},
    {4132, 12, 1, 1.0f, point_1, brute_outline}, {4133, 12, 1, 1.0f, point_1, brute_outline},
    {4134, 12, 1, 1.0f, point_1, brute_outline}, {4135, 12, 1, 1.0f, point_1, brute_outline},
    {4136, 12, 1, 1.0f, point_1, brute_outline}
};
const AnimationFrame brute_frames_7[] = {
    {4137, 12, 1, 1.0f, rider_point, brute_outline},
    {4138, 12, 1, 1.0f, rider_point, brute_outline},
    {4139, 12, 1, 1.0f, rider_point, brute_outline},
    {4140, 12, 1, 1.0f, rider_point, brute_outline},
    {4141, 12, 1, 1.0f, rider_point, brute_outline},
    {4142, 12, 1, 1.0f, rider_point, brute_outline},
    {4143, 12, 1, 1.0f, rider_point, brute_outline},
    {4144, 12, 1, 1.0f, rider_point, brute_outline},
    {4145, 12, 1, 1.0f, rider_point, brute_outline},
    {4146, 12, 1, 1.0f, rider_point, brute_outline},
    {4147, 12, 1, 1.0f, rider_point, brute_outline},
    {4148, 12, 1, 1.0f, rider_point, brute_outline},
    {4149, 12, 1, 1.0f, rider_point, brute_outline},
    {4150, 12, 1, 1.0f, rider_point, brute_outline},
    {4151, 12, 1, 1.0f, rider_point, brute_outline},
    {4152, 12, 1, 1.0f, rider_point, brute_outline},
    {4153, 12, 1, 1.0f, rider_point, brute_outline},
    {4154, 12, 1, 1.0f, rider_point, brute_outline},
    {4155, 12, 1, 1.0f, rider_point, brute_outline}
};
const AnimationFrame brute_frames_8[] = {
    {4156, 12, 3, 0.5f, fall_points, brute_outline},
    {4157, 12, 3, 0.5f, fall_points, brute_outline},
    {4158, 12, 3, 1.0f, fall_points, brute_outline},
    {4159, 12, 3, 1.0f, fall_points, brute_outline},
    {4160, 12, 3, 1.0f, fall_points, brute_outline},
    {4161, 12, 3, 1.0f, fall_points, brute_outline},
    {4162, 12, 3, 1.0f, fall_points, brute_outline},
    {4163, 12, 3, 1.0f, fall_points, brute_outline},
    {4164, 12, 3, 1.0f, fall_points, brute_outline},
    {4165, 12, 3, 1.0f, fall_points, brute_outline},
    {4166, 12, 3, 1.0f, fall_points, brute_outline},
    {4167, 12, 3, 1.0f, fall_points, brute_outline},
    {4168, 12, 3, 1.0f, fall_points, brute_outline},
    {4169, 12, 3, 1.0f, fall_points, brute_outline},
    {4170, 12, 3, 1.0f, fall_points, brute_outline}
};
const AnimationFrame brute_frames_9[] = {
    {4171, 12, 2, 1.0f, idle_points, brute_outline},
    {4172, 12, 2, 1.0f, idle_points, brute_outline},
    {4173, 12, 2, 1.0f, idle_points, brute_outline},
    {4174, 12, 2, 1.0f, idle_points, brute_outline},
    {4175, 12, 2, 1.0f, idle_points, brute_outline},
    {4176, 12, 2, 1.0f, idle_points, brute_outline},
    {4177, 12, 2, 1.0f, idle_points, brute_outline},
    {4178, 12, 2, 1.0f, idle_points, brute_outline},
    {4179, 12, 2, 1.0f, idle_points, brute_outline},
    {4180, 12, 2, 1.0f, idle_points, brute_outline},
    {4181, 12, 2, 1.0f, idle_points, brute_outline},
    {4182, 12, 2, 1.0f, idle_points, brute_outline},
    {4183, 12, 2, 1.0f, idle_points, brute_outline},
    {4184, 12, 2, 1.0f, idle_points, brute_outline},
    {4185, 12, 2, 1.0f, idle_points, brute_outline},
    {4186, 12, 2, 1.0f, idle_points, brute_outline},
    {4187, 12, 2, 1.0f, idle_points, brute_outline},
    {4188, 12, 2, 1.0f, idle_points, brute_outline},
    {4189, 12, 2, 1.0f, idle_points, brute_outline}
};
const AnimationEntry brute_animations[] = {
    {"Idle", 0, 10.0f, -1, 0, 19, brute_frames_0},
    {"Walk", 0, 17.0f, -1, 0, 17, brute_frames_1},
    {"Slam1x", 0, 10.0f, 1, 0, 17, brute_frames_2},
    {"Turn", 0, 16.0f, 1, 0, 12, brute_frames_3},
    {"Bump", 0, 16.0f, 1, 0, 10, brute_frames_4},
    {"Fall", 0, 16.0f, 1, 0, 16, brute_frames_5},
    {"Stunned", 0, 10.0f, 6, 0, 9, brute_frames_6},
    {"Getup", 0, 10.0f, 1, 0, 19, brute_frames_7},
    {"IntroLand", 0, 16.0f, 1, 0, 15, brute_frames_8},
    {"IntroIdle", 0, 10.0f, -1, 0, 19, brute_frames_9},
};
const AnimationFrame launcher_frames_0[] = {
    {9841, 8, 1, 1.0f, point_1, launcher_box}
};
const AnimationFrame launcher_frames_1[] = {
    {9842, 8, 1, 3.0f, point_1, launcher_box}, {9843, 8, 1, 1.0f, point_1, launcher_box},
    {9844, 8, 1, 1.0f, point_1, launcher_box}
};
const AnimationFrame launcher_frames_2[] = {
    {9845, 8, 0, 1.0f, nullptr, launcher_box}, {9846, 8, 0, 1.0f, nullptr, launcher_box},
    {9847, 8, 0, 1.0f, nullptr, launcher_box}, {9848, 8, 0, 1.0f, nullptr, launcher_box}
};
const AnimationFrame launcher_frames_3[] = {
    {9849, 8, 0, 1.0f, nullptr, launcher_box}, {9850, 8, 0, 1.0f, nullptr, launcher_box},
    {9851, 8, 0, 1.0f, nullptr, launcher_box}, {9852, 8, 0, 1.0f, nullptr, launcher_box}
};
const AnimationFrame launcher_frames_4[] = {
    {9853, 6, 1, 1.0f, point_1, launcher_tip}, {9854, 6, 1, 1.0f, point_1, launcher_tip},
    {9855, 6, 1, 1.0f, point_1, launcher_tip}, {9856, 6, 1, 1.0f, point_1, launcher_tip},
    {9853, 8, 1, 1.0f, point_1, launcher_box}, {9854, 8, 1, 1.0f, point_1, launcher_box},
    {9855, 8, 1, 1.0f, point_1, launcher_box}, {9856, 8, 1, 1.0f, point_1, launcher_box}
};
const AnimationEntry launcher_animations[] = {
    {"Default", 0, 0.0f, -1, 0, 1, launcher_frames_0},
    {"Lockon", 0, 16.0f, 1, 0, 3, launcher_frames_1},
    {"Charge0", 0, 32.0f, 6, 0, 4, launcher_frames_2},
    {"Charge1", 0, 32.0f, -1, 0, 4, launcher_frames_3},
    {"Fire", 0, 32.0f, -1, 4, 8, launcher_frames_4},
};
const AnimationFrame sticker_frames_0[] = {
    {6086, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6087, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6088, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6089, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_1[] = {
    {6090, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6091, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6092, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6093, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_2[] = {
    {6094, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6095, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6096, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6097, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_3[] = {
    {6098, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6099, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6100, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6101, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_4[] = {
    {6102, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6103, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6104, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6105, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_5[] = {
    {6106, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6107, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6108, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6109, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_6[] = {
    {6110, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6111, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6112, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6113, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_7[] = {
    {6114, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6115, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6116, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6117, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_8[] = {
    {6118, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6119, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6120, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6121, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_9[] = {
    {6122, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6123, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6124, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6125, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_10[] = {
    {6126, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6127, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6128, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6129, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_11[] = {
    {6130, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6131, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6132, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6133, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_12[] = {
    {6134, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6135, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6136, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6137, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_13[] = {
    {6138, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6139, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6140, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6141, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_14[] = {
    {6142, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6143, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6144, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6145, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_15[] = {
    {6146, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6147, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6148, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6149, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_16[] = {
    {6150, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6151, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6152, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6153, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_17[] = {
    {6154, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6155, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6156, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6157, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_18[] = {
    {6158, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6159, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6160, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6161, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_19[] = {
    {6162, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6163, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6164, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6165, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_20[] = {
    {6166, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6167, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6168, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6169, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_21[] = {
    {6170, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6171, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6172, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6173, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_22[] = {
    {6174, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6175, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6176, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6177, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_23[] = {
    {6178, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6179, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6180, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6181, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_24[] = {
    {6182, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6183, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6184, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6185, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_25[] = {
    {6186, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6187, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6188, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6189, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_26[] = {
    {6190, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6191, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6192, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6193, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_27[] = {
    {6194, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6195, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6196, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6197, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_28[] = {
    {6198, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6199, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6200, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6201, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_29[] = {
    {6202, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6203, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6204, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6205, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_30[] = {
    {6206, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6207, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6208, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6209, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_31[] = {
    {6210, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6211, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6212, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6213, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_32[] = {
    {6214, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6215, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6216, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6217, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_33[] = {
    {6218, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6219, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6220, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6221, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_34[] = {
    {6222, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6223, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6224, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6225, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_35[] = {
    {6226, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6227, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6228, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6229, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_36[] = {
    {6230, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6231, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6232, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6233, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_37[] = {
    {6234, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6235, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6236, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6237, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_38[] = {
    {6238, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6239, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6240, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6241, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_39[] = {
    {6242, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6243, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6244, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6245, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_40[] = {
    {6246, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6247, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6248, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6249, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_41[] = {
    {6250, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5897, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5897, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5897, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_42[] = {
    {6251, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6252, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6253, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6254, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_43[] = {
    {6255, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6256, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6257, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6258, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_44[] = {
    {6259, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6260, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6261, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6262, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_45[] = {
    {6263, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6264, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6265, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6266, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_46[] = {
    {6267, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6268, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6269, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6270, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_47[] = {
    {6271, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6272, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6273, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6274, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_48[] = {
    {6275, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6276, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6277, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6278, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_49[] = {
    {6279, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6280, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6281, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6282, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_50[] = {
    {6283, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6284, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6285, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6286, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_51[] = {
    {6287, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6288, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6289, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6290, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_52[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_53[] = {
    {5921, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5921, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5921, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {5921, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_54[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_55[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_56[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_57[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_58[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_59[] = {
    {6291, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6292, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6293, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6294, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_60[] = {
    {6295, 14, 0, 1.0f, nullptr, sticker_7}, {6296, 14, 0, 1.0f, nullptr, sticker_7},
    {6297, 14, 0, 1.0f, nullptr, sticker_7}, {6298, 14, 0, 1.0f, nullptr, sticker_7}
};
const AnimationFrame sticker_frames_61[] = {
    {6299, 16, 0, 1.0f, nullptr, sticker_8}, {6300, 16, 0, 1.0f, nullptr, sticker_8},
    {6301, 16, 0, 1.0f, nullptr, sticker_8}, {6302, 16, 0, 1.0f, nullptr, sticker_8}
};
const AnimationFrame sticker_frames_62[] = {
    {6303, 16, 0, 1.0f, nullptr, sticker_8}, {6304, 16, 0, 1.0f, nullptr, sticker_8},
    {6305, 16, 0, 1.0f, nullptr, sticker_8}, {6306, 16, 0, 1.0f, nullptr, sticker_8}
};
const AnimationFrame sticker_frames_63[] = {
    {6307, 16, 0, 1.0f, nullptr, sticker_8}, {6308, 16, 0, 1.0f, nullptr, sticker_8},
    {6309, 16, 0, 1.0f, nullptr, sticker_8}, {6310, 16, 0, 1.0f, nullptr, sticker_8}
};
const AnimationFrame sticker_frames_64[] = {
    {6311, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6312, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6313, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6314, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_65[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_66[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_67[] = {
    {6315, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6316, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6317, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6318, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_68[] = {
    {6319, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6320, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6321, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6322, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_69[] = {
    {6323, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6324, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6325, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6326, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_70[] = {
    {6327, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6328, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6329, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6330, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_71[] = {
    {6331, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6332, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6333, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6334, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_72[] = {
    {6335, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6336, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6337, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6338, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_73[] = {
    {6339, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6340, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6341, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6342, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_74[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_75[] = {
    {6343, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6344, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6345, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6346, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_76[] = {
    {6347, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6348, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6349, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6350, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_77[] = {
    {6351, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6352, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6353, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6354, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_78[] = {
    {6355, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6356, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6357, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6358, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_79[] = {
    {6359, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6360, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6361, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6362, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_80[] = {
    {6363, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6364, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6365, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6366, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_81[] = {
    {6367, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6368, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6369, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6370, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_82[] = {
    {6371, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6372, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6373, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6374, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_83[] = {
    {6375, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6376, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6377, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6378, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_84[] = {
    {6379, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6380, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6381, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6382, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_85[] = {
    {6383, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6384, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6385, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6386, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_86[] = {
    {6387, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6388, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6389, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6390, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_87[] = {
    {6391, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6392, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6393, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6394, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_88[] = {
    {6395, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6396, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6397, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6398, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_89[] = {
    {6399, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6400, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6401, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6402, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_90[] = {
    {6403, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6404, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6405, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6406, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_91[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_92[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_93[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_94[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_95[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_96[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_97[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_98[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_99[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_100[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_101[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_102[] = {
    {6407, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6408, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6409, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6410, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_103[] = {
    {6411, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6412, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6413, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6414, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_104[] = {
    {6415, 16, 0, 1.0f, nullptr, sticker_8}, {6416, 16, 0, 1.0f, nullptr, sticker_8},
    {6417, 16, 0, 1.0f, nullptr, sticker_8}, {6418, 16, 0, 1.0f, nullptr, sticker_8}
};
const AnimationFrame sticker_frames_105[] = {
    {6419, 16, 0, 1.0f, nullptr, sticker_8}, {6420, 16, 0, 1.0f, nullptr, sticker_8},
    {6421, 16, 0, 1.0f, nullptr, sticker_8}, {6422, 16, 0, 1.0f, nullptr, sticker_8}
};
const AnimationFrame sticker_frames_106[] = {
    {6423, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6424, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6425, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6426, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_107[] = {
    {6427, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6428, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6429, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6427, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_108[] = {
    {6430, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6431, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6432, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6433, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_109[] = {
    {6434, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_110[] = {
    {6435, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6436, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6437, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6438, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_111[] = {
    {6439, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6440, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6441, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6442, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_112[] = {
    {6016, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6017, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_113[] = {
    {6443, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6444, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_114[] = {
    {6020, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6021, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_115[] = {
    {6022, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6023, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_116[] = {
    {6024, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6025, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_117[] = {
    {6026, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6027, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame sticker_frames_118[] = {
    {304, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationEntry sticker_animations[] = {
    {"Sticker1", 0, 0.0f, 1, 0, 4, sticker_frames_0},
    {"Sticker2", 0, 0.0f, 1, 0, 4, sticker_frames_1},
    {"Sticker3", 0, 0.0f, 1, 0, 4, sticker_frames_2},
    {"Sticker4", 0, 0.0f, 1, 0, 4, sticker_frames_3},
    {"Sticker5", 0, 0.0f, 1, 0, 4, sticker_frames_4},
    {"Sticker6", 0, 0.0f, 1, 0, 4, sticker_frames_5},
    {"Sticker7", 0, 0.0f, 1, 0, 4, sticker_frames_6},
    {"Sticker8", 0, 0.0f, 1, 0, 4, sticker_frames_7},
    {"Sticker9", 0, 0.0f, 1, 0, 4, sticker_frames_8},
    {"Sticker10", 0, 0.0f, 1, 0, 4, sticker_frames_9},
    {"Sticker11", 0, 0.0f, 1, 0, 4, sticker_frames_10},
    {"Sticker12", 0, 0.0f, 1, 0, 4, sticker_frames_11},
    {"Sticker13", 0, 0.0f, 1, 0, 4, sticker_frames_12},
    {"Sticker14", 0, 0.0f, 1, 0, 4, sticker_frames_13},
    {"Sticker15", 0, 0.0f, 1, 0, 4, sticker_frames_14},
    {"Sticker16", 0, 0.0f, 1, 0, 4, sticker_frames_15},
    {"Sticker17", 0, 0.0f, 1, 0, 4, sticker_frames_16},
    {"Sticker18", 0, 0.0f, 1, 0, 4, sticker_frames_17},
    {"Sticker19", 0, 0.0f, 1, 0, 4, sticker_frames_18},
    {"Sticker20", 0, 0.0f, 1, 0, 4, sticker_frames_19},
    {"Sticker21", 0, 0.0f, 1, 0, 4, sticker_frames_20},
    {"Sticker22", 0, 0.0f, 1, 0, 4, sticker_frames_21},
    {"Sticker23", 0, 0.0f, 1, 0, 4, sticker_frames_22},
    {"Sticker24", 0, 0.0f, 1, 0, 4, sticker_frames_23},
    {"Sticker25", 0, 0.0f, 1, 0, 4, sticker_frames_24},
    {"Sticker26", 0, 0.0f, 1, 0, 4, sticker_frames_25},
    {"Sticker27", 0, 0.0f, 1, 0, 4, sticker_frames_26},
    {"Sticker28", 0, 0.0f, 1, 0, 4, sticker_frames_27},
    {"Sticker29", 0, 0.0f, 1, 0, 4, sticker_frames_28},
    {"Sticker30", 0, 0.0f, 1, 0, 4, sticker_frames_29},
    {"Sticker31", 0, 0.0f, 1, 0, 4, sticker_frames_30},
    {"Sticker32", 0, 0.0f, 1, 0, 4, sticker_frames_31},
    {"Sticker33", 0, 0.0f, 1, 0, 4, sticker_frames_32},
    {"Sticker34", 0, 0.0f, 1, 0, 4, sticker_frames_33},
    {"Sticker35", 0, 0.0f, 1, 0, 4, sticker_frames_34},
    {"Sticker36", 0, 0.0f, 1, 0, 4, sticker_frames_35},
    {"Sticker37", 0, 0.0f, 1, 0, 4, sticker_frames_36},
    {"Sticker38", 0, 0.0f, 1, 0, 4, sticker_frames_37},
    {"Sticker39", 0, 0.0f, 1, 0, 4, sticker_frames_38},
    {"Sticker40", 0, 0.0f, 1, 0, 4, sticker_frames_39},
    {"Sticker41", 0, 0.0f, 1, 0, 4, sticker_frames_40},
    {"heartroot", 0, 0.0f, 1, 0, 4, sticker_frames_41},
    {"Sticker42", 0, 0.0f, 1, 0, 4, sticker_frames_42},
    {"Sticker43", 0, 0.0f, 1, 0, 4, sticker_frames_43},
    {"Sticker44", 0, 0.0f, 1, 0, 4, sticker_frames_44},
    {"Sticker45", 0, 0.0f, 1, 0, 4, sticker_frames_45},
    {"Sticker46", 0, 0.0f, 1, 0, 4, sticker_frames_46},
    {"Sticker47", 0, 0.0f, 1, 0, 4, sticker_frames_47},
    {"Sticker48", 0, 0.0f, 1, 0, 4, sticker_frames_48},
    {"Sticker49", 0, 0.0f, 1, 0, 4, sticker_frames_49},
    {"Sticker50", 0, 0.0f, 1, 0, 4, sticker_frames_50},
    {"Sticker51", 0, 0.0f, 1, 0, 4, sticker_frames_51},
    {"Sticker52", 0, 0.0f, 1, 0, 1, sticker_frames_52},
    {"Animation2", 0, 0.0f, 1, 0, 4, sticker_frames_53},
    {"Sticker53", 0, 0.0f, 1, 0, 1, sticker_frames_54},
    {"Sticker54", 0, 0.0f, 1, 0, 4, sticker_frames_55},
    {"Sticker55", 0, 0.0f, 1, 0, 4, sticker_frames_56},
    {"Sticker56", 0, 0.0f, 1, 0, 4, sticker_frames_57},
    {"Sticker57", 0, 0.0f, 1, 0, 4, sticker_frames_58},
    {"Sticker58", 0, 0.0f, 1, 0, 4, sticker_frames_59},
    {"Sticker59", 0, 0.0f, 1, 0, 4, sticker_frames_60},
    {"Sticker60", 0, 0.0f, 1, 0, 4, sticker_frames_61},
    {"Sticker61", 0, 0.0f, 1, 0, 4, sticker_frames_62},
    {"Sticker62", 0, 0.0f, 1, 0, 4, sticker_frames_63},
    {"Sticker63", 0, 0.0f, 1, 0, 4, sticker_frames_64},
    {"Sticker64", 0, 0.0f, 1, 0, 4, sticker_frames_65},
    {"Sticker65", 0, 0.0f, 1, 0, 4, sticker_frames_66},
    {"Sticker66", 0, 0.0f, 1, 0, 4, sticker_frames_67},
    {"Sticker67", 0, 0.0f, 1, 0, 4, sticker_frames_68},
    {"Sticker68", 0, 0.0f, 1, 0, 4, sticker_frames_69},
    {"Sticker69", 0, 0.0f, 1, 0, 4, sticker_frames_70},
    {"Sticker70", 0, 0.0f, 1, 0, 4, sticker_frames_71},
    {"Sticker71", 0, 0.0f, 1, 0, 4, sticker_frames_72},
    {"Sticker72", 0, 0.0f, 1, 0, 4, sticker_frames_73},
    {"Sticker73", 0, 0.0f, 1, 0, 1, sticker_frames_74},
    {"Sticker74", 0, 0.0f, 1, 0, 4, sticker_frames_75},
    {"Sticker75", 0, 0.0f, 1, 0, 4, sticker_frames_76},
    {"Sticker76", 0, 0.0f, 1, 0, 4, sticker_frames_77},
    {"Sticker77", 0, 0.0f, 1, 0, 4, sticker_frames_78},
    {"Sticker78", 0, 0.0f, 1, 0, 4, sticker_frames_79},
    {"Sticker79", 0, 0.0f, 1, 0, 4, sticker_frames_80},
    {"Sticker80", 0, 0.0f, 1, 0, 4, sticker_frames_81},
    {"Sticker81", 0, 0.0f, 1, 0, 4, sticker_frames_82},
    {"Sticker82", 0, 0.0f, 1, 0, 4, sticker_frames_83},
    {"Sticker83", 0, 0.0f, 1, 0, 4, sticker_frames_84},
    {"Sticker84", 0, 0.0f, 1, 0, 4, sticker_frames_85},
    {"Sticker85", 0, 0.0f, 1, 0, 4, sticker_frames_86},
    {"Sticker86", 0, 0.0f, 1, 0, 4, sticker_frames_87},
    {"Sticker87", 0, 0.0f, 1, 0, 4, sticker_frames_88},
    {"Sticker88", 0, 0.0f, 1, 0, 4, sticker_frames_89},
    {"Sticker89", 0, 0.0f, 1, 0, 4, sticker_frames_90},
    {"Sticker90", 0, 0.0f, 1, 0, 4, sticker_frames_91},
    {"Sticker91", 0, 0.0f, 1, 0, 4, sticker_frames_92},
    {"Sticker92", 0, 0.0f, 1, 0, 4, sticker_frames_93},
    {"Sticker93", 0, 0.0f, 1, 0, 4, sticker_frames_94},
    {"Sticker94", 0, 0.0f, 1, 0, 4, sticker_frames_95},
    {"Sticker95", 0, 0.0f, 1, 0, 4, sticker_frames_96},
    {"Sticker96", 0, 0.0f, 1, 0, 4, sticker_frames_97},
    {"Sticker97", 0, 0.0f, 1, 0, 4, sticker_frames_98},
    {"Sticker98", 0, 0.0f, 1, 0, 4, sticker_frames_99},
    {"Sticker99", 0, 0.0f, 1, 0, 4, sticker_frames_100},
    {"Sticker100", 0, 0.0f, 1, 0, 4, sticker_frames_101},
    {"Sticker101", 0, 0.0f, 1, 0, 4, sticker_frames_102},
    {"Sticker102", 0, 0.0f, 1, 0, 4, sticker_frames_103},
    {"Sticker103", 0, 0.0f, 1, 0, 4, sticker_frames_104},
    {"Sticker104", 0, 0.0f, 1, 0, 4, sticker_frames_105},
    {"Sticker105", 0, 0.0f, 1, 0, 4, sticker_frames_106},
    {"Sticker106", 0, 0.0f, 1, 0, 4, sticker_frames_107},
    {"Sticker107", 0, 0.0f, 1, 0, 4, sticker_frames_108},
    {"Sticker108", 0, 0.0f, 1, 0, 1, sticker_frames_109},
    {"Sticker109", 0, 0.0f, 1, 0, 4, sticker_frames_110},
    {"Sticker110", 0, 0.0f, 1, 0, 4, sticker_frames_111},
    {"Sticker111", 0, 0.0f, 1, 0, 4, sticker_frames_112},
    {"Sticker112", 0, 0.0f, 1, 0, 4, sticker_frames_113},
    {"Sticker113", 0, 0.0f, 1, 0, 4, sticker_frames_114},
    {"Sticker114", 0, 0.0f, 1, 0, 4, sticker_frames_115},
    {"Sticker115", 0, 0.0f, 1, 0, 4, sticker_frames_116},
    {"Sticker116", 0, 0.0f, 1, 0, 4, sticker_frames_117},
    {"letmelive", 0, 0.0f, 1, 0, 1, sticker_frames_118},
};

void brute_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_Boss1Brute(*f, *s);
}
const int32_t actors[] = {family_Actors, 0};
const double brute_numbers[] = {0, 0, 0, 0, 0, 1};

const int32_t drill_attachables[] = {family_DrillAttachables, 0};
const double launcher_numbers[] = {0, 0, 0, 100, 0, 0};
const PlatformSettings launcher_platform = {.max_speed = 330, .acceleration = 1500, .deceleration = 1500,
                                            .jump_strength = 650, .gravity = 1500, .max_fall_speed = 1000,
                                            .on_landed = platform_trigger<on_landed_RocketLauncher>};
const BehaviourSlot launcher_slots[] = {{SlotKind::platform, &launcher_platform}};

const double sticker_numbers[] = {0, 0, 0, 0};
const BehaviourSlot sticker_slots[] = {{SlotKind::pin}};

}  // namespace

const SpriteTypeInfo Boss1Brute_type_info = {type_Boss1Brute, std::size(brute_animations), brute_animations,
                                             actors};
const SpriteConfig Boss1Brute_configs[Boss1Brute_config_count] = {
    {.type = &Boss1Brute_type_info, .animation = &text_IntroIdle_1063, .width = 300, .height = 300, .number_count = 6,
     .numbers = brute_numbers, .text_0 = &text_null, .on_frame_changed = brute_frame_changed},  // 1
};
static_assert(std::size(brute_animations) == 10);

const SpriteTypeInfo RocketLauncher_type_info = {type_RocketLauncher, std::size(launcher_animations),
                                                 launcher_animations, drill_attachables};
const SpriteConfig RocketLauncher_configs[RocketLauncher_config_count] = {
    {.type = &RocketLauncher_type_info, .animation = &text_Default, .width = 38, .height = 24, .number_count = 6,
     .numbers = launcher_numbers, .behaviour_count = 1, .behaviours = launcher_slots},  // 1
};

// "Default" names no sticker: a new one shows "Sticker1" frame 0, stopped.
const SpriteTypeInfo Sticker_type_info = {type_Sticker, std::size(sticker_animations), sticker_animations};
const SpriteConfig Sticker_configs[Sticker_config_count] = {
    {.type = &Sticker_type_info, .animation = &text_Default, .width = 35, .height = 27, .effect_bits = 9,
     .number_count = 4, .numbers = sticker_numbers, .behaviour_count = 1, .behaviours = sticker_slots},  // 1
};
static_assert(std::size(sticker_animations) == 119);
