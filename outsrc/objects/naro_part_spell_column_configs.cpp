// The final boss's floating part, spell and light column. Boss4Part (object type 321): a Naro
// part shaded through colour chain 2, bobbing (vertical wave, half a cycle in) and drifting
// (horizontal wave); six draws. NaroSpell (328): the additive spell visuals, their frame changes
// handed to the 4-Boss sheet. Boss4Overlay (330): an additive 96 x 600 light column centred on its
// position that fades in over 1 s, holds 1 s, fades out over 0.2 s and is gone.
#include <iterator>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/strings/text_constants.h"

namespace {

// "imagepoint 1" to "imagepoint 4" are ids 17 to 20, 5 to 9 are 28 to 32, 10 to 12 are 34 to 36.
const int32_t points_1[] = {17};
const int32_t points_1_3[] = {17, 18, 19};
const int32_t points_1_4[] = {17, 18, 19, 20};
const int32_t barrage_points[] = {17, 18, 19, 20, 28, 29, 30, 31, 32, 34, 35, 36};
// Outlines about the centred hotspot (fractions of the displayed size).
const float spell_hexagon[] = {-0.25f, -0.5f, 0.25f, -0.5f, 0.5f, 0.0f, 0.25f, 0.5f, -0.25f, 0.5f, -0.5f, 0.0f};
const float spell_pentagon[] = {0.0f, -0.5f, 0.5f, -0.1f, 0.3f, 0.5f, -0.3f, 0.5f, -0.5f, -0.1f};

const AnimationFrame part_frames_0[] = {
    {6988, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon},
    {6989, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon},
    {6990, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon},
    {6991, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon}
};
const AnimationFrame part_frames_1[] = {
    {6992, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {6993, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {6994, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {6995, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {6996, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {6997, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {6998, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {6999, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {7000, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon},
    {7001, 8, uint8_t(std::size(points_1)), 1.0f, points_1, sprite_rect_polygon}
};
const AnimationFrame part_frames_2[] = {
    {7002, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7003, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7004, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7005, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7006, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7007, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7008, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7009, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7010, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7011, 8, uint8_t(std::size(points_1_4)), 2.0f, points_1_4, sprite_rect_polygon},
    {7012, 8, uint8_t(std::size(points_1_4)), 2.0f, points_1_4, sprite_rect_polygon}
};
const AnimationFrame part_frames_3[] = {
    {7013, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7014, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7015, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7016, 8, uint8_t(std::size(points_1_4)), 8.0f, points_1_4, sprite_rect_polygon},
    {7017, 8, uint8_t(std::size(points_1_4)), 3.0f, points_1_4, sprite_rect_polygon},
    {7018, 8, uint8_t(std::size(points_1_4)), 2.0f, points_1_4, sprite_rect_polygon},
    {7019, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7020, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon}
};
const AnimationFrame part_frames_4[] = {
    {7021, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7022, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7023, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7024, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7025, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7026, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7027, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7028, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7029, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7030, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7031, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7032, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7033, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7034, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon}
};
const AnimationFrame part_frames_5[] = {
    {7035, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon},
    {7036, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon},
    {7037, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon},
    {7038, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon},
    {7039, 8, uint8_t(std::size(points_1_3)), 1.0f, points_1_3, sprite_rect_polygon}
};
const AnimationFrame part_frames_6[] = {
    {7040, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7041, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7042, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon},
    {7043, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon}
};
const AnimationFrame part_frames_7[] = {
    {7044, 8, uint8_t(std::size(points_1_4)), 1.0f, points_1_4, sprite_rect_polygon}
};
const AnimationEntry part_animations[] = {
    {"Default", 0, 16.0f, -1, 0, 4, part_frames_0},
    {"Animation2", 0, 0.0f, 1, 0, 10, part_frames_1},
    {"Death", 0, 28.0f, -1, 9, 11, part_frames_2},
    {"Death1", 0, 28.0f, 1, 0, 8, part_frames_3},
    {"Death2", 0, 6.0f, 1, 0, 14, part_frames_4},
    {"Death3", 0, 28.0f, 1, 0, 5, part_frames_5},
    {"Death4", 0, 16.0f, 1, 0, 4, part_frames_6},
    {"Death5", 0, 16.0f, 1, 0, 1, part_frames_7},
};
const AnimationFrame spell_frames_0[] = {
    {6915, 12, 0, 1.0f, nullptr, spell_hexagon}, {6916, 12, 0, 1.0f, nullptr, spell_hexagon},
    {6917, 12, 0, 1.0f, nullptr, spell_hexagon}, {6918, 12, 0, 1.0f, nullptr, spell_hexagon},
    {6919, 12, 0, 1.0f, nullptr, spell_hexagon}, {6920, 12, 0, 1.0f, nullptr, spell_hexagon},
    {6921, 12, 0, 1.0f, nullptr, spell_hexagon}, {6922, 12, 0, 1.0f, nullptr, spell_hexagon}
};
const AnimationFrame spell_frames_1[] = {
    {6923, 12, 0, 1.0f, nullptr, spell_hexagon}, {6924, 12, 0, 1.0f, nullptr, spell_hexagon},
    {6925, 12, 0, 1.0f, nullptr, spell_hexagon}, {6926, 12, 0, 1.0f, nullptr, spell_hexagon},
    {6927, 12, 0, 1.0f, nullptr, spell_hexagon}, {6928, 12, 0, 1.0f, nullptr, spell_hexagon},
    {6929, 12, 0, 1.0f, nullptr, spell_hexagon}, {6930, 12, 0, 1.0f, nullptr, spell_hexagon},
    {6931, 12, 0, 1.0f, nullptr, spell_hexagon}
};
const AnimationFrame spell_frames_2[] = {
    {6932, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6933, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6934, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6935, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame spell_frames_3[] = {
    {6936, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6937, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6938, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6939, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6940, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6941, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6942, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6939, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6943, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6937, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6938, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6939, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6944, 8, 0, 3.0f, nullptr, sprite_rect_polygon},
    {6945, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {6946, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {6947, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {6948, 8, 0, 2.0f, nullptr, sprite_rect_polygon},
    {6949, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6950, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6944, 8, 0, 3.0f, nullptr, sprite_rect_polygon},
    {6951, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6952, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6953, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6954, 8, 0, 1.0f, nullptr, sprite_rect_polygon},
    {6955, 8, 0, 1.0f, nullptr, sprite_rect_polygon}
};
const AnimationFrame spell_frames_4[] = {
    {6956, 10, 12, 10.0f, barrage_points, spell_pentagon},
    {6957, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6958, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6959, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6960, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6961, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6962, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6963, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6964, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6965, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6966, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6967, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6968, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6969, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6970, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6971, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6972, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6973, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6974, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6975, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6976, 10, 12, 1.0f, barrage_points, spell_pentagon},
    {6977, 10, 12, 1.0f, barrage_points, spell_pentagon}
};
const AnimationEntry spell_animations[] = {
    {"Default", 0, 16.0f, 1, 0, 8, spell_frames_0},
    {"Spear", 0, 16.0f, 1, 0, 9, spell_frames_1},
    {"PreLightning", 0, 16.0f, 1, 0, 4, spell_frames_2},
    {"Lightning", 0, 16.0f, 1, 0, 25, spell_frames_3},
    {"MassBarrage", 0, 8.0f, 1, 0, 22, spell_frames_4},
};

void part_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_Boss4Part(*f, *s);
}
void spell_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_NaroSpell(*f, *s);
}
const int32_t naro_parts_all[] = {family_NaroPartsAll, 0};
// The colour chain (2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};
const WaveSettings part_bob = {.movement = 1, .period = 2, .period_offset = 1, .magnitude = 16};
const WaveSettings part_drift = {.movement = 0, .period = 4, .magnitude = 32};
const BehaviourSlot part_slots[] = {{SlotKind::wave, &part_bob}, {SlotKind::wave, &part_drift}};

const FadeSettings column_fade = {.fade_in = 1.0f, .wait = 1.0f, .fade_out = 0.2f, .destroy_at_end = true,
                                  .active = true};
const BehaviourSlot column_slots[] = {{SlotKind::fade, &column_fade}};
const TiledBackgroundConfig column_row = {.type_id = type_Boss4Overlay, .image_id = 7230, .width = 96,
                                          .height = 600, .hotspot_x = 0.5f, .hotspot_y = 0.5f, .opacity = 0.6f,
                                          .effect_bits = 1, .behaviour_count = 1, .behaviours = column_slots};

}  // namespace

// Frame 8 asked of "Default" (four frames) gives frame 3.
const SpriteTypeInfo Boss4Part_type_info = {type_Boss4Part, std::size(part_animations), part_animations,
                                            naro_parts_all};
const SpriteConfig Boss4Part_configs[Boss4Part_config_count] = {
    {.type = &Boss4Part_type_info, .animation = &text_Default, .frame = 8, .width = 56, .height = 128,
     .effect_bits = 0x20, .effect_param_count = 3, .effect_params = tint_white,
     .on_frame_changed = part_frame_changed, .behaviour_count = 2, .behaviours = part_slots},  // 1
};
const SpriteTypeInfo NaroSpell_type_info = {type_NaroSpell, std::size(spell_animations), spell_animations};
const SpriteConfig NaroSpell_configs[NaroSpell_config_count] = {
    {.type = &NaroSpell_type_info, .animation = &text_Default, .width = 96, .height = 300, .effect_bits = 1,
     .on_frame_changed = spell_frame_changed},  // 1
};
static_assert(std::size(part_animations) == 8 && std::size(spell_animations) == 5);

FrameObject* create_Boss4Overlay_1(double x, double y) { return create_tiled_background_config(column_row, x, y); }
