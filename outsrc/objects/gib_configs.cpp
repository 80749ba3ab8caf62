// The gib (object type 346): a loose piece thrown by a defeat, a wreck or a breakage. One
// configuration; its 52 animations are the pieces, chosen by the create actions. One frame row:
// image id, polygon floats, image-point count, relative duration, image-point ids, collision
// polygon.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

#define RECT_FRAME(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}

namespace {

const int32_t actors[] = {family_Actors, 0};
// "head", "spine1", "spine2", "spine3", "arm2", "leg1", "leg2".
const int32_t narvog_points[] = {21, 22, 23, 24, 25, 26, 27};

const AnimationFrame gib_beetle0_frames[] = {RECT_FRAME(7801)};
const AnimationFrame gib_beetle1_frames[] = {RECT_FRAME(7802)};
const AnimationFrame gib_beetle2_frames[] = {RECT_FRAME(7803)};
const AnimationFrame gib_beetle3_frames[] = {RECT_FRAME(7804)};
const AnimationFrame gib_beetle4_frames[] = {RECT_FRAME(7805)};
const AnimationFrame gib_narvog_frames[] = {{7806, 8, 7, 2.0f, narvog_points, sprite_rect_polygon},
    {7807, 8, 7, 1.0f, narvog_points, sprite_rect_polygon}};
const AnimationFrame gib_narbones_frames[] = {RECT_FRAME(7808), RECT_FRAME(7809), RECT_FRAME(7810),
    RECT_FRAME(7811), RECT_FRAME(7812), RECT_FRAME(7813), RECT_FRAME(7814), RECT_FRAME(7815),
    RECT_FRAME(7816)};
const AnimationFrame gib_drill_frames[] = {RECT_FRAME(7817)};
const AnimationFrame gib_player_frames[] = {RECT_FRAME(7818), RECT_FRAME(7819), RECT_FRAME(7820),
    RECT_FRAME(7821), RECT_FRAME(7819), RECT_FRAME(7820), RECT_FRAME(7821)};
const AnimationFrame gib_parsnip_frames[] = {RECT_FRAME(3374), RECT_FRAME(3375), RECT_FRAME(3376),
    RECT_FRAME(3377), RECT_FRAME(3378), RECT_FRAME(3379)};
const AnimationFrame gib_parsnip2_frames[] = {RECT_FRAME(7822), RECT_FRAME(7823), RECT_FRAME(7824),
    RECT_FRAME(7825), RECT_FRAME(7826), RECT_FRAME(7827)};
const AnimationFrame gib_mandragora_frames[] = {RECT_FRAME(3374), RECT_FRAME(3375),
    RECT_FRAME(3376), RECT_FRAME(3377), RECT_FRAME(3378), RECT_FRAME(3379)};
const AnimationFrame gib_bigparsnip_frames[] = {RECT_FRAME(7828), RECT_FRAME(7829),
    RECT_FRAME(3370), RECT_FRAME(7830), RECT_FRAME(7831), RECT_FRAME(7832)};
const AnimationFrame gib_heartroot_frames[] = {RECT_FRAME(3380), RECT_FRAME(3381), RECT_FRAME(3382),
    RECT_FRAME(3383), RECT_FRAME(3384), RECT_FRAME(3385)};
const AnimationFrame gib_nest_frames[] = {RECT_FRAME(7833), RECT_FRAME(7834), RECT_FRAME(7835),
    RECT_FRAME(7836), RECT_FRAME(7837), RECT_FRAME(7838)};
const AnimationFrame gib_hat_frames[] = {RECT_FRAME(3386)};
const AnimationFrame gib_sack_frames[] = {RECT_FRAME(7839), RECT_FRAME(7840), RECT_FRAME(7841),
    RECT_FRAME(7842)};
const AnimationFrame gib_animation2_frames[] = {RECT_FRAME(7843), RECT_FRAME(7844),
    RECT_FRAME(7845), RECT_FRAME(7846), RECT_FRAME(7847), RECT_FRAME(7848)};
const AnimationFrame gib_tools_frames[] = {RECT_FRAME(3387)};
const AnimationFrame gib_hrold_frames[] = {RECT_FRAME(7849), RECT_FRAME(7850), RECT_FRAME(7851),
    RECT_FRAME(7852), RECT_FRAME(7853), RECT_FRAME(7854)};
const AnimationFrame gib_narbhelm_frames[] = {RECT_FRAME(7855)};
const AnimationFrame gib_narplane_frames[] = {RECT_FRAME(3388), RECT_FRAME(3389), RECT_FRAME(3390),
    RECT_FRAME(7856), RECT_FRAME(7857)};
const AnimationFrame gib_narplanewing_frames[] = {RECT_FRAME(7858), RECT_FRAME(7859),
    RECT_FRAME(7860)};
const AnimationFrame gib_gunship_frames[] = {RECT_FRAME(7861), RECT_FRAME(7862), RECT_FRAME(7863)};
const AnimationFrame gib_mechparts_frames[] = {RECT_FRAME(7864), RECT_FRAME(7865), RECT_FRAME(7866),
    RECT_FRAME(7867)};
const AnimationFrame gib_spoon_frames[] = {RECT_FRAME(3392)};
const AnimationFrame gib_chefhat_frames[] = {RECT_FRAME(7868)};
const AnimationFrame gib_knife_frames[] = {RECT_FRAME(3393)};
const AnimationFrame gib_pick_frames[] = {RECT_FRAME(7869)};
const AnimationFrame gib_sword_frames[] = {RECT_FRAME(7870)};
const AnimationFrame gib_block_frames[] = {RECT_FRAME(3394), RECT_FRAME(3395), RECT_FRAME(3396)};
const AnimationFrame gib_rifle_frames[] = {RECT_FRAME(3397)};
const AnimationFrame gib_shield_frames[] = {RECT_FRAME(7871)};
const AnimationFrame gib_steakeye_frames[] = {RECT_FRAME(7872)};
const AnimationFrame gib_beetlepara_frames[] = {RECT_FRAME(7873), RECT_FRAME(7874),
    RECT_FRAME(7875), RECT_FRAME(7876), RECT_FRAME(7877), RECT_FRAME(7878)};
const AnimationFrame gib_copter_frames[] = {RECT_FRAME(7879), RECT_FRAME(7880), RECT_FRAME(7881),
    RECT_FRAME(7882), RECT_FRAME(7883), RECT_FRAME(7884)};
const AnimationFrame gib_stick_frames[] = {RECT_FRAME(7885)};
const AnimationFrame gib_quimbointro_frames[] = {RECT_FRAME(7886), RECT_FRAME(7887),
    RECT_FRAME(7888), RECT_FRAME(7889), RECT_FRAME(7890)};
const AnimationFrame gib_paintbrush_frames[] = {RECT_FRAME(7891)};
const AnimationFrame gib_paintpot_frames[] = {RECT_FRAME(7892)};
const AnimationFrame gib_narhelmet_frames[] = {RECT_FRAME(7893)};
const AnimationFrame gib_icechunk_frames[] = {RECT_FRAME(7894), RECT_FRAME(7895), RECT_FRAME(7896)};
const AnimationFrame gib_container_frames[] = {RECT_FRAME(7897), RECT_FRAME(7898), RECT_FRAME(7899),
    RECT_FRAME(7900)};
const AnimationFrame gib_snowmo_frames[] = {RECT_FRAME(7901), RECT_FRAME(7902), RECT_FRAME(7903),
    RECT_FRAME(7904)};
const AnimationFrame gib_mortar_frames[] = {RECT_FRAME(7905)};
const AnimationFrame gib_post_frames[] = {RECT_FRAME(7906), RECT_FRAME(7907), RECT_FRAME(7908),
    RECT_FRAME(7909)};
const AnimationFrame gib_skull_frames[] = {RECT_FRAME(7910)};
const AnimationFrame gib_building_frames[] = {RECT_FRAME(7911), RECT_FRAME(7912), RECT_FRAME(7913),
    RECT_FRAME(7914), RECT_FRAME(7915), RECT_FRAME(7916), RECT_FRAME(7917), RECT_FRAME(7918)};
const AnimationFrame gib_chandelier_frames[] = {RECT_FRAME(7919), RECT_FRAME(7920),
    RECT_FRAME(7921), RECT_FRAME(7922)};
const AnimationFrame gib_palacefloor_frames[] = {RECT_FRAME(7923), RECT_FRAME(7924),
    RECT_FRAME(7925), RECT_FRAME(7926)};
const AnimationFrame gib_plank_frames[] = {RECT_FRAME(7927), RECT_FRAME(7928)};
const AnimationFrame gib_coin_frames[] = {RECT_FRAME(3346), RECT_FRAME(3347), RECT_FRAME(3348),
    RECT_FRAME(3349), RECT_FRAME(3350), RECT_FRAME(3351), RECT_FRAME(3352)};

const AnimationEntry gib_animations[] = {
    {"Beetle0", 0, 10.0f, -1, 0, 1, gib_beetle0_frames},
    {"Beetle1", 0, 10.0f, -1, 0, 1, gib_beetle1_frames},
    {"Beetle2", 0, 10.0f, -1, 0, 1, gib_beetle2_frames},
    {"Beetle3", 0, 10.0f, -1, 0, 1, gib_beetle3_frames},
    {"Beetle4", 0, 10.0f, -1, 0, 1, gib_beetle4_frames},
    {"Narvog", 0, 1.0f, 1, 0, 2, gib_narvog_frames},
    {"NarBones", 0, 0.0f, 1, 0, 9, gib_narbones_frames},
    {"Drill", 0, 10.0f, -1, 0, 1, gib_drill_frames},
    {"Player", 0, 16.0f, 1, 0, 7, gib_player_frames},
    {"Parsnip", 0, 20.0f, -1, 0, 6, gib_parsnip_frames},
    {"Parsnip2", 0, 20.0f, -1, 0, 6, gib_parsnip2_frames},
    {"Mandragora", 0, 20.0f, -1, 0, 6, gib_mandragora_frames},
    {"BigParsnip", 0, 0.0f, 1, 0, 6, gib_bigparsnip_frames},
    {"Heartroot", 0, 20.0f, -1, 0, 6, gib_heartroot_frames},
    {"Nest", 0, 0.0f, -1, 0, 6, gib_nest_frames},
    {"Hat", 0, 5.0f, 1, 0, 1, gib_hat_frames},
    {"Sack", 0, 16.0f, -1, 0, 4, gib_sack_frames},
    {"Animation2", 0, 20.0f, 1, 0, 6, gib_animation2_frames},
    {"Tools", 0, 0.0f, 1, 0, 1, gib_tools_frames},
    {"HROld", 0, 20.0f, -1, 0, 6, gib_hrold_frames},
    {"NarBHelm", 0, 5.0f, 1, 0, 1, gib_narbhelm_frames},
    {"NarPlane", 0, 0.0f, 1, 0, 5, gib_narplane_frames},
    {"NarPlaneWing", 0, 5.0f, 1, 0, 3, gib_narplanewing_frames},
    {"Gunship", 0, 0.0f, 1, 0, 3, gib_gunship_frames},
    {"MechParts", 0, 0.0f, 1, 0, 4, gib_mechparts_frames},
    {"Spoon", 0, 5.0f, 1, 0, 1, gib_spoon_frames},
    {"ChefHat", 0, 5.0f, 1, 0, 1, gib_chefhat_frames},
    {"Knife", 0, 5.0f, 1, 0, 1, gib_knife_frames},
    {"Pick", 0, 5.0f, 1, 0, 1, gib_pick_frames},
    {"Sword", 0, 5.0f, 1, 0, 1, gib_sword_frames},
    {"Block", 0, 0.0f, 1, 0, 3, gib_block_frames},
    {"Rifle", 0, 0.0f, 1, 0, 1, gib_rifle_frames},
    {"Shield", 0, 0.0f, 1, 0, 1, gib_shield_frames},
    {"SteakEye", 0, 5.0f, 1, 0, 1, gib_steakeye_frames},
    {"BeetlePara", 0, 10.0f, -1, 0, 6, gib_beetlepara_frames},
    {"Copter", 0, 24.0f, -1, 0, 6, gib_copter_frames},
    {"Stick", 0, 0.0f, 1, 0, 1, gib_stick_frames},
    {"QuimboIntro", 0, 8.0f, -1, 2, 5, gib_quimbointro_frames},
    {"Paintbrush", 0, 5.0f, 1, 0, 1, gib_paintbrush_frames},
    {"PaintPot", 0, 5.0f, 1, 0, 1, gib_paintpot_frames},
    {"NarHelmet", 0, 5.0f, 1, 0, 1, gib_narhelmet_frames},
    {"IceChunk", 0, 0.0f, 1, 0, 3, gib_icechunk_frames},
    {"Container", 0, 0.0f, 1, 0, 4, gib_container_frames},
    {"SnowMo", 0, 0.0f, 1, 0, 4, gib_snowmo_frames},
    {"Mortar", 0, 5.0f, 1, 0, 1, gib_mortar_frames},
    {"Post", 0, 0.0f, 1, 0, 4, gib_post_frames},
    {"Skull", 0, 0.0f, 1, 0, 1, gib_skull_frames},
    {"Building", 0, 0.0f, 1, 0, 8, gib_building_frames},
    {"Chandelier", 0, 0.0f, 1, 0, 4, gib_chandelier_frames},
    {"PalaceFloor", 0, 0.0f, 1, 0, 4, gib_palacefloor_frames},
    {"Plank", 0, 0.0f, 1, 0, 2, gib_plank_frames},
    {"Coin", 0, 12.0f, -1, 0, 7, gib_coin_frames},
};
static_assert(std::size(gib_animations) == 52);

const double gib_numbers[] = {0, 0, 0, 0, 700};

// Thrown at 200 px/s under gravity 700, turning at 180 degrees a second; the wave's value sways
// a parachuting piece.
const BulletSettings gib_bullet = {.speed = 200, .gravity = 700, .enabled = true};
const RotateSettings gib_rotate = {.speed = 180};
const WaveSettings gib_sway = {.movement = 7, .period = 4, .magnitude = 20};
const BehaviourSlot gib_slots[] = {
    {SlotKind::bullet, &gib_bullet}, {SlotKind::rotate, &gib_rotate}, {SlotKind::wave, &gib_sway}};

}  // namespace

const SpriteTypeInfo Gib_type_info = {type_Gib, 52, gib_animations, actors};
const SpriteConfig Gib_configs[Gib_config_count] = {
    // "Default" is not in the table: the gib starts on "Beetle0".
    {.type = &Gib_type_info, .animation = &text_Default, .width = 28, .height = 25,
     .number_count = 5, .numbers = gib_numbers, .behaviour_count = 3, .behaviours = gib_slots},
};
