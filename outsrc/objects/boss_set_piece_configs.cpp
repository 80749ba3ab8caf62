// BossHand (object type 166), the final boss's grabbing hand; MintDrill (162), the rival's thrown
// drills, at rest on a disabled bullet; Stage43Floater (163), nine bobbing pictures of 4-3 (number
// 0 pairs each with its anchor; two waves move nothing, the sheet reads their values);
// CyclopsWalker (156), the walking cyclops of 1-1 and 3-4; Stage14OldBlock (158), 1-4Old's
// square or octagonal block; Stage42Tiles (164), world 4's tiled bands. One frame row: image id,
// polygon floats, image-point count, relative duration, image-point ids, collision polygon.
#include <iterator>
#include <new>

#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"

namespace {

const float full_box[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
#define BOX(id, d) {id, 8, 0, d, nullptr, full_box}
#define BOX_RUN4(a) BOX(a, 1.0f), BOX(a + 1, 1.0f), BOX(a + 2, 1.0f), BOX(a + 3, 1.0f)
#define BOX_RUN20(a) BOX_RUN4(a), BOX_RUN4(a + 4), BOX_RUN4(a + 8), BOX_RUN4(a + 12), BOX_RUN4(a + 16)

// ---- BossHand ----------------------------------------------------------------------------------

const AnimationFrame hand_idle_frames[] = {BOX_RUN4(7186), BOX_RUN4(7190), BOX_RUN4(7194), BOX_RUN4(7198)};
const AnimationFrame hand_grab_frames[] = {BOX_RUN4(7202), BOX_RUN4(7206), BOX(7210, 1.0f),
                                           BOX(7211, 2.0f), BOX(7212, 2.0f)};
const AnimationFrame hand_release_frames[] = {BOX_RUN4(7213), BOX_RUN4(7217), BOX(7221, 1.0f)};
// "Grab" closes once, then loops over its last three frames; "Release" plays once.
const AnimationEntry hand_animations[] = {{"Idle", 0, 12.0f, -1, 0, 16, hand_idle_frames},
                                          {"Grab", 0, 12.0f, -1, 8, 11, hand_grab_frames},
                                          {"Release", 0, 12.0f, 1, 0, 9, hand_release_frames}};
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};  // 561, 562
// The colour tint (effect set 2, chain 2) at full red, green and blue.
const SpriteEffectParam tint_white[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

// ---- MintDrill ---------------------------------------------------------------------------------

const float drill_box[] = {-0.8461539f, -0.5f, 0.1538461f, -0.5f, 0.1538461f, 0.5f, -0.8461539f, 0.5f};
const AnimationFrame drill_frames[] = {{7330, 8, 0, 1.0f, nullptr, drill_box},
                                       {7331, 8, 0, 1.0f, nullptr, drill_box}};
const AnimationEntry drill_animations[] = {{"Default", 0, 0.0f, 1, 0, 2, drill_frames}};
const double drill_1[] = {0, 0};
const double drill_2[] = {0, 1};

// At rest and off until the 4-Boss events throw it; it keeps the sprite's angle as it flies.
void attach_drill_bullet(SpriteObject& s) {
    auto* bullet = new (behaviour_pool<BulletBehaviour>().take()) BulletBehaviour();
    s.behaviours[0] = bullet;
    bullet->speed = 0.0f;
    bullet->acceleration = 0.0f;
    bullet->gravity = 0.0f;
    bullet->bounce_off_solids = 0;
    bullet->set_angle = 1;
    bullet->enabled = 0;
    bullet->init(&s);
}

// ---- Stage43Floater ----------------------------------------------------------------------------

const int32_t two_points[] = {17, 18};  // "imagepoint 1", "imagepoint 2"
const float floater_box[] = {0.4574777f, -0.4929577f, 0.4574777f, 0.4929578f,
                             -0.4926687f, 0.4929578f, -0.4926687f, -0.492958f};
const AnimationFrame floater_frames[] = {{10192, 8, 2, 1.0f, two_points, floater_box}};
const AnimationEntry floater_animations[] = {{"Default", 1, 0.0f, -1, 0, 1, floater_frames}};
// Values only: the sheet offsets the floater from its anchor by them; the second starts at pi.
const WaveSettings floater_x = {.movement = 7, .period = 1.5, .magnitude = 1};
const WaveSettings floater_y = {.movement = 7, .period = 1, .period_offset = 0.5, .magnitude = 1};
const BehaviourSlot floater_slots[] = {{SlotKind::wave, &floater_x}, {SlotKind::wave, &floater_y}};
const double floater_numbers[9][1] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}};

// ---- CyclopsWalker -----------------------------------------------------------------------------

const AnimationFrame walk_frames[] = {BOX_RUN20(4982)};
const AnimationFrame walk_full_frames[] = {BOX_RUN20(5002)};
const AnimationFrame hand_frames[] = {BOX(5022, 1.0f), BOX(5023, 1.0f)};
const AnimationFrame walk_wave_frames[] = {BOX_RUN20(5024)};
const AnimationEntry cyclops_animations[] = {{"Default", 0, 8.0f, -1, 0, 20, walk_frames},
                                             {"WalkFull", 0, 8.0f, -1, 0, 20, walk_full_frames},
                                             {"Hand", 0, 0.0f, -1, 0, 2, hand_frames},
                                             {"WalkWaveSM", 0, 8.0f, 1, 0, 20, walk_wave_frames}};
const double cyclops_1[] = {0, 0};
const double cyclops_2[] = {1, 0};

// ---- Stage14OldBlock ---------------------------------------------------------------------------

const float block_octagon[] = {-0.3125f, -0.3125f, 0.0f,     -0.40625f, 0.3125f,  -0.3125f,
                               0.40625f, 0.0f,     0.3125f,  0.3125f,   0.0f,     0.40625f,
                               -0.3125f, 0.3125f,  -0.40625f, 0.0f};
const AnimationFrame type0_frames[] = {BOX(2090, 1.0f)};
const AnimationFrame type1_frames[] = {{2091, 16, 0, 1.0f, nullptr, block_octagon}};
const AnimationEntry block_animations[] = {{"Type0", 0, 0.0f, 1, 0, 1, type0_frames},
                                           {"Type1", 0, 0.0f, 1, 0, 1, type1_frames}};
#undef BOX_RUN20
#undef BOX_RUN4
#undef BOX

// ---- Stage42Tiles ------------------------------------------------------------------------------

constexpr TiledBackgroundConfig band(float width, float height) {
    return {.type_id = type_Stage42Tiles, .image_id = 5527, .width = width, .height = height};
}
const TiledBackgroundConfig bands[] = {band(272, 351), band(351, 351), band(501, 351), band(509, 351),
                                       band(564, 304), band(891, 304), band(960, 304), band(1146, 304),
                                       band(2551, 351), band(4235, 304)};

}  // namespace

const SpriteTypeInfo BossHand_type_info = {type_BossHand, 3, hand_animations, naro_parts};
// "Default" is not the hand's: it starts on "Idle", frame 2.
const SpriteConfig BossHand_configs[BossHand_config_count] = {
    {.type = &BossHand_type_info, .animation = &text_Default, .frame = 2, .width = 63, .height = 60,
     .effect_bits = 0x20, .effect_param_count = 3, .effect_params = tint_white,
     .on_frame_changed = on_animation_frame_BossHand},
};

const SpriteTypeInfo MintDrill_type_info = {type_MintDrill, 1, drill_animations, nullptr,
                                            attach_drill_bullet};
const SpriteConfig MintDrill_configs[MintDrill_config_count] = {
    {.type = &MintDrill_type_info, .animation = &text_Default, .width = 26, .height = -18,
     .angle = 80, .number_count = 2, .numbers = drill_1},
    {.type = &MintDrill_type_info, .animation = &text_Default, .width = 26, .height = 18,
     .angle = 100, .number_count = 2, .numbers = drill_2},
};

const SpriteTypeInfo Stage43Floater_type_info = {type_Stage43Floater, 1, floater_animations};
#define FLOATER(n)                                                                              \
    {.type = &Stage43Floater_type_info, .animation = &text_Default, .width = 341, .height = 142, \
     .number_count = 1, .numbers = floater_numbers[n], .behaviour_count = 2,                    \
     .behaviours = floater_slots}
const SpriteConfig Stage43Floater_configs[Stage43Floater_config_count] = {
    FLOATER(0), FLOATER(1), FLOATER(2), FLOATER(3), FLOATER(4),
    FLOATER(5), FLOATER(6), FLOATER(7), FLOATER(8),
};
#undef FLOATER

const SpriteTypeInfo CyclopsWalker_type_info = {type_CyclopsWalker, 4, cyclops_animations};
const SpriteConfig CyclopsWalker_configs[CyclopsWalker_config_count] = {
    {.type = &CyclopsWalker_type_info, .animation = &text_Default, .width = 195, .height = 357,
     .visible = false, .number_count = 2, .numbers = cyclops_1,
     .on_frame_changed = on_animation_frame_CyclopsWalker},  // 1: 1-1
    {.type = &CyclopsWalker_type_info, .animation = &text_Default, .width = 195, .height = 357,
     .number_count = 2, .numbers = cyclops_2,
     .on_frame_changed = on_animation_frame_CyclopsWalker},  // 2: 3-4
};

// "Default" is not the block's: it starts on "Type0".
const SpriteTypeInfo Stage14OldBlock_type_info = {type_Stage14OldBlock, 2, block_animations};
const SpriteConfig Stage14OldBlock_configs[Stage14OldBlock_config_count] = {
    {.type = &Stage14OldBlock_type_info, .animation = &text_Default, .width = 196, .height = 196},
};

#define STAGE42_TILES(k)                                                  \
    FrameObject* create_Stage42Tiles_##k(double x, double y) {            \
        return create_tiled_background_config(bands[(k) - 1], x, y);     \
    }
STAGE42_TILES(1) STAGE42_TILES(2) STAGE42_TILES(3) STAGE42_TILES(4) STAGE42_TILES(5)
STAGE42_TILES(6) STAGE42_TILES(7) STAGE42_TILES(8) STAGE42_TILES(9) STAGE42_TILES(10)
#undef STAGE42_TILES
