// The player character, the camera focus, the results panel pieces and the HUD icon: animation
// tables and one row per configuration. One frame row: image id, polygon floats, image-point
// count, relative duration, image-point ids, collision polygon (fractions of the image size about
// the hotspot).
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t points_17_3[] = {17, 3};
const int32_t points_17_18_3[] = {17, 18, 3};
const int32_t points_3[] = {3};
const int32_t points_17_18[] = {17, 18};
const double numbers_0[] = {1, 6, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 400, 0, 0,   0, 0,
                            1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,   0, 0.4, 0};
const double numbers_1[] = {1, 111, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 400, 0, 0,   0, 0,
                            1, 1,   0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,   0, 0.4, 0};
const double numbers_2[] = {0, 0};
const SpriteEffectParam effect_params_0[] = {
    {0x0, 8},        {0x10000, 216},  {0x20000, 217},  {0x30000, 30},   {0x40000, 30},
    {0x50000, 50},   {0x60000, 0.01}, {0x1, 23},       {0x10001, 90},   {0x20001, 94},
    {0x30001, 8},    {0x40001, 8},    {0x50001, 10},   {0x60001, 0.01}, {0x2, 119},
    {0x10002, 157},  {0x20002, 53},   {0x30002, 200},  {0x40002, 20},   {0x50002, 20},
    {0x60002, 0.01}, {0x3, 85},       {0x10003, 114},  {0x20003, 37},   {0x30003, 100},
    {0x40003, 20},   {0x50003, 20},   {0x60003, 0.01}, {0x4, 1},        {0x10004, 0},
    {0x20004, 0}};
const SpriteEffectParam effect_params_1[] = {
    {0x0, 8},       {0x10000, 216},  {0x20000, 217}, {0x30000, 8},   {0x40000, 216},
    {0x50000, 217}, {0x60000, 0.01}, {0x1, 23},      {0x10001, 90},  {0x20001, 94},
    {0x30001, 23},  {0x40001, 90},   {0x50001, 94},  {0x60001, 0.01}};
const PlatformSettings platform_settings_0 = {
    .max_speed = 150,
    .acceleration = 800,
    .deceleration = 500,
    .jump_strength = 400,
    .gravity = 1000,
    .max_fall_speed = 800,
    .enabled = true,
    .on_jump = platform_trigger<on_jump_QuimboPlayer>,
    .on_landed = platform_trigger<on_landed_QuimboPlayer>};
const StepSettings step_settings_1 = {.step_size = 5};
const LineOfSightSettings line_of_sight_settings_2 = {.range = 10000, .cone = 360};
const BehaviourSlot player_slots_on[] = {{SlotKind::platform, &platform_settings_0},
                                         {SlotKind::step, &step_settings_1},
                                         {SlotKind::line_of_sight, &line_of_sight_settings_2}};
const PlatformSettings platform_settings_4 = {
    .max_speed = 150,
    .acceleration = 800,
    .deceleration = 500,
    .jump_strength = 400,
    .gravity = 1000,
    .max_fall_speed = 800,
    .enabled = false,
    .on_jump = platform_trigger<on_jump_QuimboPlayer>,
    .on_landed = platform_trigger<on_landed_QuimboPlayer>};
const BehaviourSlot player_slots_off[] = {{SlotKind::platform, &platform_settings_4},
                                          {SlotKind::step, &step_settings_1},
                                          {SlotKind::line_of_sight, &line_of_sight_settings_2}};
const ScrollToSettings scroll_to_settings_6 = {};
const BehaviourSlot camera_slots_7[] = {{SlotKind::scroll_to, &scroll_to_settings_6}};
const FadeSettings fade_settings_8 = {.fade_out = 0.3f, .destroy_at_end = true, .active = true};
const BehaviourSlot boss4_decor_b_slots_9[] = {{SlotKind::fade, &fade_settings_8}};

const AnimationFrame player_frames_0[] = {
    {9108, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9109, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9110, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9111, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_1[] = {
    {9112, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9113, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9114, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9115, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_2[] = {
    {9116, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9117, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9118, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9119, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_3[] = {
    {9120, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9121, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9122, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9123, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9124, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9125, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9126, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9127, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_4[] = {
    {9128, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9129, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9130, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9131, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_5[] = {
    {9132, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9133, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9134, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9135, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_6[] = {
    {9136, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9137, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9138, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_7[] = {
    {9139, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9140, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9141, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9142, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_8[] = {
    {9143, 8, 2, 4, points_17_3, sprite_rect_polygon},
    {9144, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9145, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9146, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9147, 8, 2, 2, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_9[] = {
    {9148, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9149, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9150, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9151, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_10[] = {
    {9152, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9153, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9154, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_11[] = {
    {9155, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9156, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9157, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9158, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_12[] = {
    {9159, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9160, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9161, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9162, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_13[] = {
    {9163, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9164, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9165, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9166, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_14[] = {
    {9167, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9168, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9169, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9170, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9171, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9172, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9173, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9174, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9175, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9176, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9177, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9178, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9179, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9180, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_15[] = {
    {9181, 8, 2, 4, points_17_3, sprite_rect_polygon},
    {9182, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9183, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9184, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9185, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9186, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9187, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9188, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9189, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9190, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9191, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9192, 8, 2, 2, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_16[] = {
    {9193, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9194, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9195, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9196, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9197, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9198, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9199, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9200, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9201, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9202, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_17[] = {
    {9203, 8, 3, 3, points_17_18_3, sprite_rect_polygon},
    {9204, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9205, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9206, 8, 3, 3, points_17_18_3, sprite_rect_polygon},
    {9207, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9208, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9209, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9210, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9211, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9212, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9213, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9214, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9215, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9216, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9217, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9218, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9219, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9220, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_18[] = {
    {9221, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9222, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9223, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9224, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_19[] = {
    {9225, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9226, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9227, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9228, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9229, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9230, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9231, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9232, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_20[] = {
    {9233, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9234, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9235, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9236, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9237, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9238, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9239, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9240, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9241, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9242, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9243, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9244, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9245, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9246, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9247, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9248, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_21[] = {
    {9249, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9250, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9251, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9252, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_22[] = {
    {9253, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9254, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9255, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_23[] = {
    {9256, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9257, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9258, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9256, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9257, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9258, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9259, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9260, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9261, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9262, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9263, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9264, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9265, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9266, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9267, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9268, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9269, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9270, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9271, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9272, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9273, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9274, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9275, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_24[] = {
    {9276, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9277, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9278, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9279, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9280, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9281, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9282, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9281, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9283, 8, 2, 4, points_17_3, sprite_rect_polygon},
    {9284, 8, 2, 4, points_17_3, sprite_rect_polygon},
    {9285, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9286, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9287, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9288, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9289, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9290, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9291, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9292, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9293, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9294, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9295, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_25[] = {
    {9296, 8, 1, 1, points_3, sprite_rect_polygon}, {9297, 8, 1, 1, points_3, sprite_rect_polygon},
    {9298, 8, 1, 1, points_3, sprite_rect_polygon}, {9299, 8, 1, 1, points_3, sprite_rect_polygon},
    {9300, 8, 1, 1, points_3, sprite_rect_polygon}, {9301, 8, 1, 1, points_3, sprite_rect_polygon},
    {9302, 8, 1, 1, points_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_26[] = {
    {9303, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9304, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9305, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9306, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9307, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9308, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9309, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9310, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9311, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9312, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9313, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9314, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9315, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9316, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9317, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9318, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9319, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9320, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9321, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9322, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9323, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9324, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9325, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9326, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9327, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9328, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9329, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9330, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_27[] = {
    {9331, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9332, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9333, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9334, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9335, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9336, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9337, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9338, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9339, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9340, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9341, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9342, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9343, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9344, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9345, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9346, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9343, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9347, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9348, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9349, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9350, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9351, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9352, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9353, 8, 2, 1, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_28[] = {
    {9354, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9355, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9356, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9357, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9358, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9359, 8, 3, 2, points_17_18_3, sprite_rect_polygon},
    {9360, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_29[] = {
    {9331, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9361, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9332, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9333, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9334, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9335, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9336, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9337, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9338, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9339, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9340, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9341, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9362, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9363, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9364, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9365, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9319, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9320, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9321, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9322, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9323, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9366, 8, 2, 1, points_17_3, sprite_rect_polygon},
    {9367, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9368, 8, 2, 2, points_17_3, sprite_rect_polygon},
    {9369, 8, 2, 2, points_17_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_30[] = {
    {9370, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9371, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9372, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9373, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9374, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9375, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9376, 8, 3, 12, points_17_18_3, sprite_rect_polygon},
    {9377, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9378, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9379, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9380, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9381, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9382, 8, 3, 20, points_17_18_3, sprite_rect_polygon},
    {9383, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9384, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9385, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9386, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9387, 8, 3, 1, points_17_18_3, sprite_rect_polygon},
    {9388, 8, 3, 0.8f, points_17_18_3, sprite_rect_polygon},
    {9389, 8, 3, 0.8f, points_17_18_3, sprite_rect_polygon},
    {9390, 8, 3, 0.8f, points_17_18_3, sprite_rect_polygon},
    {9391, 8, 3, 0.8f, points_17_18_3, sprite_rect_polygon},
    {9388, 8, 3, 0.8f, points_17_18_3, sprite_rect_polygon},
};
const AnimationFrame player_frames_31[] = {
    {9392, 8, 2, 0.8f, points_17_18, sprite_rect_polygon},
};
const AnimationEntry player_animations[] = {
    {"Idle", 0, 8, -1, 0, 4, player_frames_0},
    {"IdleUp", 0, 8, -1, 0, 4, player_frames_1},
    {"IdleDown", 0, 8, -1, 0, 4, player_frames_2},
    {"Run", 0, 16, -1, 0, 8, player_frames_3},
    {"Drill", 0, 24, -1, 0, 4, player_frames_4},
    {"Jump", 0, 8, 1, 0, 4, player_frames_5},
    {"Fall", 0, 16, -1, 0, 3, player_frames_6},
    {"Land", 0, 12, 1, 0, 4, player_frames_7},
    {"CrusherLand", 0, 16, 1, 0, 5, player_frames_8},
    {"Socket", 0, 16, -1, 0, 4, player_frames_9},
    {"Float", 0, 16, -1, 0, 3, player_frames_10},
    {"Hang", 0, 16, -1, 0, 4, player_frames_11},
    {"Hang2", 0, 16, -1, 0, 4, player_frames_12},
    {"Swing", 0, 16, -1, 0, 4, player_frames_13},
    {"Gesture", 0, 16, 1, 0, 14, player_frames_14},
    {"Intro0", 0, 16, 1, 0, 12, player_frames_15},
    {"Intro1", 0, 16, 1, 0, 10, player_frames_16},
    {"Outro0", 0, 16, 1, 0, 18, player_frames_17},
    {"Outro1", 0, 8, -1, 0, 4, player_frames_18},
    {"DrillFlip", 0, 16, 1, 0, 8, player_frames_19},
    {"DrillSpin", 0, 24, -1, 0, 16, player_frames_20},
    {"Shock", 0, 16, -1, 0, 4, player_frames_21},
    {"Thrown", 0, 16, -1, 0, 3, player_frames_22},
    {"Stand", 0, 8, -1, 19, 23, player_frames_23},
    {"Shock1", 0, 16, 1, 0, 21, player_frames_24},
    {"Shock2", 0, 8, 8, 3, 7, player_frames_25},
    {"Threaten", 0, 8, 1, 0, 28, player_frames_26},
    {"ThumbsDown", 0, 8, 1, 0, 24, player_frames_27},
    {"LandAndPlant", 0, 16, 1, 0, 7, player_frames_28},
    {"Threaten2", 0, 8, 1, 0, 25, player_frames_29},
    {"Outro2", 0, 8, 6, 19, 23, player_frames_30},
    {"Outro3", 0, 8, 6, 19, 1, player_frames_31},
};

void player_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_QuimboPlayer(*f, *s);
}

const int32_t player_families[] = {family_QuimboForms, 0};

}  // namespace

const SpriteTypeInfo QuimboPlayer_type_info = {type_QuimboPlayer, 32, player_animations,
                                               player_families};

const SpriteConfig QuimboPlayer_configs[QuimboPlayer_config_count] = {
    {.type = &QuimboPlayer_type_info,
     .animation = &text_Idle,
     .width = 28,
     .height = 28,
     .effect_bits = 0x50,
     .effect_param_count = 31,
     .effect_params = effect_params_0,
     .number_count = 35,
     .numbers = numbers_0,
     .text_0 = &text_Dirt1,
     .on_frame_changed = player_frame_changed,
     .behaviour_count = 3,
     .behaviours = player_slots_on},  // 1
    {.type = &QuimboPlayer_type_info,
     .animation = &text_Idle,
     .width = 28,
     .height = 28,
     .effect_bits = 0x50,
     .effect_param_count = 31,
     .effect_params = effect_params_0,
     .number_count = 35,
     .numbers = numbers_1,
     .text_0 = &text_Dirt1,
     .on_frame_changed = player_frame_changed,
     .behaviour_count = 3,
     .behaviours = player_slots_on},  // 2
    {.type = &QuimboPlayer_type_info,
     .animation = &text_Outro1,
     .width = 60,
     .height = 40,
     .effect_bits = 0x50,
     .effect_param_count = 31,
     .effect_params = effect_params_0,
     .number_count = 35,
     .numbers = numbers_1,
     .text_0 = &text_Dirt1,
     .on_frame_changed = player_frame_changed,
     .behaviour_count = 3,
     .behaviours = player_slots_off},  // 3
    {.type = &QuimboPlayer_type_info,
     .animation = &text_Gesture,
     .width = 392.0f / 3.0f,
     .height = 392.0f / 3.0f,
     .effect_bits = 0x50,
     .effect_param_count = 31,
     .effect_params = effect_params_0,
     .number_count = 35,
     .numbers = numbers_1,
     .text_0 = &text_Dirt1,
     .on_frame_changed = player_frame_changed,
     .behaviour_count = 3,
     .behaviours = player_slots_on},  // 4
};

namespace {

const AnimationFrame camera_frames_0[] = {
    {5663, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry camera_animations[] = {
    {"Default", 0, 5, 1, 0, 1, camera_frames_0},
};

const int32_t camera_families[] = {family_InvisibleHelpers, 0};

}  // namespace

const SpriteTypeInfo CameraFocus_type_info = {type_CameraFocus, 1, camera_animations,
                                              camera_families};

const SpriteConfig CameraFocus_configs[CameraFocus_config_count] = {
    {.type = &CameraFocus_type_info,
     .animation = &text_Default,
     .width = 12,
     .height = 12,
     .visible = false,
     .number_count = 2,
     .numbers = numbers_2,
     .behaviour_count = 1,
     .behaviours = camera_slots_7},  // 1
};

namespace {

const AnimationFrame boss4_decor_b_frames_0[] = {
    {7252, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7253, 8, 0, 1, nullptr, sprite_rect_polygon},
    {7254, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry boss4_decor_b_animations[] = {
    {"Default", 0, 16, -1, 0, 3, boss4_decor_b_frames_0},
};

const AnimationFrame hud_icon_frames_0[] = {
    {2925, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry hud_icon_animations[] = {
    {"Default", 0, 0, 1, 0, 1, hud_icon_frames_0},
};

}  // namespace

const SpriteTypeInfo Boss4DecorB_type_info = {type_Boss4DecorB, 1, boss4_decor_b_animations};

const SpriteConfig Boss4DecorB_configs[Boss4DecorB_config_count] = {
    {.type = &Boss4DecorB_type_info,
     .animation = &text_Default,
     .width = 58,
     .height = 20,
     .effect_bits = 1,
     .behaviour_count = 1,
     .behaviours = boss4_decor_b_slots_9},  // 1
};

const SpriteTypeInfo QuimboHudIcon_type_info = {type_QuimboHudIcon, 1, hud_icon_animations};

const SpriteConfig QuimboHudIcon_configs[QuimboHudIcon_config_count] = {
    {.type = &QuimboHudIcon_type_info,
     .animation = &text_Default,
     .width = 38,
     .height = 38,
     .effect_bits = 0x40,
     .effect_param_count = 14,
     .effect_params = effect_params_1},  // 1
};

namespace {

const AnimationFrame hud_panel_frames_0[] = {
    {2592, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2593, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2594, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame hud_panel_frames_1[] = {
    {2595, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2596, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2597, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame hud_panel_frames_2[] = {
    {2598, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2599, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2600, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationFrame hud_panel_frames_3[] = {
    {2601, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2602, 8, 0, 1, nullptr, sprite_rect_polygon},
    {2603, 8, 0, 1, nullptr, sprite_rect_polygon},
};
const AnimationEntry hud_panel_animations[] = {
    {"Top", 0, 10, -1, 0, 3, hud_panel_frames_0},
    {"Bottom", 0, 10, -1, 0, 3, hud_panel_frames_1},
    {"TopBoss", 0, 10, -1, 0, 3, hud_panel_frames_2},
    {"Animation2", 0, 10, -1, 0, 3, hud_panel_frames_3},
};

}  // namespace

const SpriteTypeInfo HudPanel_type_info = {type_HudPanel, 4, hud_panel_animations};

const SpriteConfig HudPanel_configs[HudPanel_config_count] = {
    {.type = &HudPanel_type_info,
     .animation = &text_Bottom,
     .width = 379,
     .height = 84,
     .visible = false},  // 1
    {.type = &HudPanel_type_info,
     .animation = &text_Top,
     .width = 401,
     .height = 94,
     .visible = false},  // 2
};
