// Object types 421 and 423 to 432 as rows. NpcCharacter: the shopkeepers, moles, parsnip and
// beach folk the sheets animate (number 0 = 0 lets a turn flip them). Mandragora: the creature the
// Global sheet pops and runs on its platform mover. CyclopsFace: the 3-4 cyclops' expressions.
// Stage43Attachment: the looping pieces 4-3 pins to its machines at image point number 0.
// Boss4PartJ: a final-boss piece through colour-factor chain 2. NarCannon: the gunner's
// cannonball, a bullet under gravity that spins. Stage1ABreakable: the solid crates of 1-A.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_391_455.h"
#include "outsrc/strings/text_constants.h"

namespace {

#define F(id, d) {id, 8, 0, d, nullptr, sprite_rect_polygon}
const AnimationFrame npc_frames_0[] = {F(7640, 1.0f), F(7641, 1.0f), F(7642, 1.0f), F(7643, 1.0f)};
const AnimationFrame npc_frames_1[] = {F(7644, 1.0f), F(7645, 1.0f), F(7646, 1.0f), F(7647, 2.0f),
    F(7648, 2.0f)};
const AnimationFrame npc_frames_2[] = {F(7649, 1.0f), F(7650, 2.0f), F(7651, 1.0f), F(7652, 2.0f),
    F(7653, 1.0f), F(7654, 1.0f), F(7655, 2.0f), F(7656, 1.0f), F(7657, 1.0f), F(7658, 1.0f),
    F(7659, 1.0f)};
const AnimationFrame npc_frames_3[] = {F(7660, 1.0f), F(7661, 1.0f), F(7662, 1.0f), F(7663, 1.0f)};
const AnimationFrame npc_frames_4[] = {F(7664, 1.0f), F(7665, 1.0f), F(7666, 1.0f), F(7667, 1.0f)};
const AnimationFrame npc_frames_5[] = {F(7668, 1.0f), F(7669, 1.0f), F(7670, 1.0f), F(7671, 1.0f),
    F(7672, 1.0f), F(7640, 1.0f)};
const AnimationFrame npc_frames_6[] = {F(7673, 1.0f), F(7674, 1.0f), F(7675, 1.0f), F(7676, 1.0f),
    F(7677, 1.0f), F(7678, 1.0f)};
const AnimationFrame npc_frames_7[] = {F(7678, 1.0f), F(7679, 1.0f), F(7680, 1.0f), F(7681, 1.0f)};
const AnimationFrame npc_frames_8[] = {F(7682, 1.0f), F(7683, 1.0f), F(7684, 1.0f), F(7685, 1.0f),
    F(7686, 1.0f), F(7687, 1.0f), F(7688, 1.0f), F(7689, 1.0f), F(7690, 1.0f), F(7691, 1.0f),
    F(7692, 1.0f), F(7693, 1.0f), F(7694, 1.0f), F(7695, 1.0f)};
const AnimationFrame npc_frames_9[] = {F(7678, 1.0f), F(7696, 1.0f), F(7697, 1.0f), F(7697, 1.0f)};
const AnimationFrame npc_frames_10[] = {F(7698, 1.0f), F(7699, 1.0f), F(7700, 1.0f), F(7701, 1.0f)};
const AnimationFrame npc_frames_11[] = {F(7702, 1.0f), F(7703, 1.0f), F(7704, 1.0f), F(7705, 1.0f),
    F(7706, 1.0f), F(7707, 1.0f), F(7708, 1.0f), F(7709, 1.0f), F(7710, 1.0f), F(7711, 1.0f),
    F(7712, 1.0f), F(7713, 1.0f), F(7714, 1.0f), F(7701, 1.0f)};
const AnimationFrame npc_frames_12[] = {F(7702, 1.0f), F(7715, 1.0f), F(7716, 1.0f), F(7717, 2.0f),
    F(7714, 1.0f), F(7701, 1.0f)};
const AnimationFrame npc_frames_13[] = {F(7718, 1.0f), F(7719, 1.0f), F(7720, 1.0f), F(7721, 1.0f),
    F(7722, 1.0f), F(7721, 1.0f), F(7722, 1.0f)};
const AnimationFrame npc_frames_14[] = {F(7723, 1.0f), F(7724, 1.0f), F(7725, 1.0f), F(7726, 1.0f)};
const AnimationFrame npc_frames_15[] = {F(7727, 1.0f), F(7728, 1.0f), F(7729, 1.0f), F(7730, 1.0f),
    F(7731, 2.0f), F(7732, 2.0f), F(7733, 3.0f), F(7734, 2.0f), F(7735, 1.0f), F(7736, 1.0f),
    F(7737, 2.0f), F(7738, 1.0f)};
const AnimationFrame npc_frames_16[] = {F(7739, 1.0f), F(7740, 1.0f), F(7741, 2.0f)};
const AnimationFrame npc_frames_17[] = {F(7739, 1.0f), F(7742, 1.0f), F(7743, 1.0f), F(7743, 1.0f)};
const AnimationFrame npc_frames_18[] = {F(7744, 1.0f), F(7745, 1.0f), F(7746, 2.0f), F(7747, 1.0f),
    F(7748, 1.0f), F(7749, 1.0f), F(7748, 1.0f), F(7749, 1.0f), F(7748, 1.0f)};
const AnimationFrame npc_frames_19[] = {F(7750, 1.0f), F(7751, 1.0f), F(7752, 1.0f), F(7753, 1.0f),
    F(7754, 2.0f), F(7755, 2.0f), F(7756, 1.0f), F(7757, 2.0f), F(7758, 1.0f), F(7759, 1.0f),
    F(7760, 2.0f), F(7761, 1.0f)};
const AnimationFrame npc_frames_20[] = {F(7762, 1.0f), F(7763, 1.0f), F(7764, 1.0f), F(7765, 1.0f)};
const AnimationFrame npc_frames_21[] = {F(7766, 1.0f), F(7767, 1.0f), F(7768, 1.0f), F(7769, 1.0f)};
const AnimationEntry npc_animations[] = {
    {"Default", 0, 6.0f, -1, 0, 4, npc_frames_0},
    {"Parsnip", 1, 12.0f, -1, 0, 5, npc_frames_1},
    {"ParsnipFall", 0, 16.0f, 1, 0, 11, npc_frames_2},
    {"Sit", 0, 6.0f, -1, 0, 4, npc_frames_3},
    {"Sit2", 0, 6.0f, -1, 0, 4, npc_frames_4},
    {"Stand", 0, 6.0f, 1, 0, 6, npc_frames_5},
    {"Stand2", 0, 6.0f, 1, 0, 6, npc_frames_6},
    {"Idle2", 0, 6.0f, 1, 0, 4, npc_frames_7},
    {"Wave2", 0, 12.0f, 1, 0, 14, npc_frames_8},
    {"Turn2", 1, 16.0f, 1, 0, 4, npc_frames_9},
    {"MuscleMole", 0, 6.0f, -1, 0, 4, npc_frames_10},
    {"MMWave", 0, 6.0f, 1, 0, 14, npc_frames_11},
    {"MMGesture", 0, 6.0f, 1, 0, 6, npc_frames_12},
    {"MMUgh", 1, 8.0f, 1, 0, 7, npc_frames_13},
    {"Shopkeeper", 0, 6.0f, -1, 0, 4, npc_frames_14},
    {"ShopGesture", 0, 12.0f, 1, 0, 12, npc_frames_15},
    {"ShopNo", 1, 12.0f, 2, 0, 3, npc_frames_16},
    {"ShopTurn", 1, 16.0f, 1, 0, 4, npc_frames_17},
    {"ShopSob", 1, 12.0f, 1, 0, 9, npc_frames_18},
    {"ShopGestureOld", 0, 12.0f, 1, 0, 12, npc_frames_19},
    {"MuscleMole2", 0, 6.0f, -1, 0, 4, npc_frames_20},
    {"Beach", 0, 6.0f, -1, 0, 4, npc_frames_21}};
const AnimationFrame mandragora_frames_0[] = {F(1171, 1.0f)};
const AnimationFrame mandragora_frames_1[] = {F(1172, 1.0f), F(1173, 1.0f), F(1174, 1.0f),
    F(1171, 1.0f)};
const AnimationFrame mandragora_frames_2[] = {F(1175, 1.0f), F(1176, 1.0f), F(1177, 1.0f),
    F(1178, 1.0f), F(1179, 1.0f), F(1180, 1.0f), F(1181, 1.0f), F(1182, 1.0f)};
const AnimationEntry mandragora_animations[] = {
    {"Idle", 0, 8.0f, -1, 0, 1, mandragora_frames_0},
    {"Pop", 0, 8.0f, 1, 0, 4, mandragora_frames_1},
    {"Run", 0, 12.0f, -1, 0, 8, mandragora_frames_2}};
const AnimationFrame face_frames_0[] = {F(5344, 1.0f)};
const AnimationFrame face_frames_1[] = {F(5345, 1.0f), F(5346, 1.0f), F(5347, 1.0f)};
const AnimationFrame face_frames_2[] = {F(5348, 1.0f), F(5349, 1.0f), F(5350, 1.0f)};
const AnimationFrame face_frames_3[] = {F(5350, 1.0f), F(5351, 1.0f), F(5352, 1.0f)};
const AnimationFrame face_frames_4[] = {F(5353, 1.0f), F(5354, 1.0f), F(5355, 1.0f), F(5356, 1.0f)};
const AnimationFrame face_frames_5[] = {F(5357, 1.0f), F(5358, 1.0f), F(5359, 1.0f), F(5360, 1.0f),
    F(5361, 1.0f), F(5362, 1.0f), F(5363, 1.0f)};
const AnimationFrame face_frames_6[] = {F(5356, 1.0f), F(5355, 1.0f), F(5354, 1.0f)};
const AnimationEntry face_animations[] = {
    {"Frown", 0, 0.0f, 1, 0, 1, face_frames_0},
    {"FrowntoO", 0, 12.0f, 1, 0, 3, face_frames_1},
    {"OtoSmile", 0, 12.0f, 1, 0, 3, face_frames_2},
    {"SmileToO", 0, 12.0f, 1, 0, 3, face_frames_3},
    {"SmileToGrin", 0, 12.0f, 1, 0, 4, face_frames_4},
    {"Roar", 0, 12.0f, -1, 4, 7, face_frames_5},
    {"RoarEnd", 0, 12.0f, 1, 0, 3, face_frames_6}};
const AnimationFrame attachment_frames_0[] = {F(2524, 1.0f), F(2525, 1.0f), F(2526, 1.0f),
    F(2527, 1.0f), F(2528, 1.0f), F(2529, 1.0f), F(2530, 1.0f), F(2531, 1.0f), F(2532, 1.0f),
    F(2533, 1.0f), F(2534, 1.0f), F(2535, 1.0f), F(2536, 1.0f), F(2537, 1.0f), F(2538, 1.0f),
    F(2539, 1.0f)};
const AnimationFrame attachment_frames_1[] = {F(2524, 1.0f), F(2525, 1.0f), F(2526, 1.0f),
    F(2527, 1.0f), F(2528, 1.0f), F(2529, 1.0f), F(2530, 1.0f), F(2531, 1.0f), F(2532, 1.0f),
    F(2533, 1.0f), F(2534, 1.0f), F(2535, 1.0f), F(2536, 1.0f), F(2537, 1.0f), F(2538, 1.0f),
    F(2539, 1.0f)};
const AnimationEntry attachment_animations[] = {
    {"Default", 0, 24.0f, -1, 0, 16, attachment_frames_0},
    {"Back", 0, 24.0f, -1, 0, 16, attachment_frames_1}};
const AnimationFrame part_j_frames_0[] = {F(6980, 1.0f)};
const AnimationEntry part_j_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, part_j_frames_0}};
const AnimationFrame ball_frames_0[] = {F(291, 1.0f), F(292, 1.0f), F(293, 1.0f), F(294, 1.0f),
    F(295, 1.0f), F(296, 1.0f)};
const AnimationEntry ball_animations[] = {
    {"Default", 0, 16.0f, -1, 0, 6, ball_frames_0}};
const AnimationFrame crate_frames_0[] = {F(8855, 1.0f), F(8856, 1.0f)};
const AnimationFrame crate_frames_1[] = {F(8857, 1.0f), F(8858, 1.0f)};
const AnimationEntry crate_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 2, crate_frames_0},
    {"Steak", 0, 0.0f, 1, 0, 2, crate_frames_1}};
#undef F
static_assert(std::size(npc_animations) == 22 && std::size(face_animations) == 7);

const int32_t scenery_shakers[] = {family_Actors, 0};  // 554
const int32_t naro_parts[] = {family_NaroPartsAll, family_NaroParts, 0};
const int32_t breakables[] = {family_Breakables, 0};
const double number_0_is_0[] = {0};
const double number_0_is_1[] = {1};
const double number_0_is_2[] = {2};
const double creature_numbers[] = {0, 250};

void npc_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) on_frame_changed_NpcCharacter(*f, *s);
}
const PlatformSettings creature_platform = {.max_speed = 100, .acceleration = 300, .deceleration = 300,
                                            .jump_strength = 50, .gravity = 500, .max_fall_speed = 800};
const BehaviourSlot creature_slots[] = {{SlotKind::platform, &creature_platform}};
const BehaviourSlot pin_slots[] = {{SlotKind::pin}};
// Chain 2 at position 0: red, green and blue factors, all 1.
const SpriteEffectParam part_j_effects[] = {{0x00000, 1}, {0x10000, 1}, {0x20000, 1}};
// Up at 400 pixels a second, back down under 450; the picture spins at 300 degrees a second.
const BulletSettings ball_flight = {.speed = 400, .gravity = 450, .enabled = true};
const RotateSettings ball_spin = {.speed = 300};
const BehaviourSlot ball_slots[] = {{SlotKind::bullet, &ball_flight}, {SlotKind::rotate, &ball_spin}};
const SolidSettings crate_solid = {};
const BehaviourSlot crate_slots[] = {{SlotKind::solid, &crate_solid}};

}  // namespace

const SpriteTypeInfo NpcCharacter_type_info = {type_NpcCharacter, 22, npc_animations, scenery_shakers};
const SpriteTypeInfo Mandragora_type_info = {type_Mandragora, 3, mandragora_animations, scenery_shakers};
const SpriteTypeInfo CyclopsFace_type_info = {type_CyclopsFace, 7, face_animations};
const SpriteTypeInfo Stage43Attachment_type_info = {type_Stage43Attachment, 2, attachment_animations, scenery_shakers};
const SpriteTypeInfo Boss4PartJ_type_info = {type_Boss4PartJ, 1, part_j_animations, naro_parts};
const SpriteTypeInfo NarCannon_type_info = {type_NarCannon, 1, ball_animations, scenery_shakers};
const SpriteTypeInfo Stage1ABreakable_type_info = {type_Stage1ABreakable, 2, crate_animations, breakables};

#define NPC(anim, f, w, h, n)                                                                    \
    {.type = &NpcCharacter_type_info, .animation = &anim, .frame = f, .width = w, .height = h,    \
     .number_count = 1, .numbers = number_0_is_##n, .on_frame_changed = npc_frame_changed}
const SpriteConfig NpcCharacter_configs[NpcCharacter_config_count] = {
    NPC(text_Shopkeeper, 0, -35, 46, 0),  // 1: "1-Shop", "2-Shop", "3-Shop", "4-Shop"
    NPC(text_MuscleMole2, 2, -31, 60, 1),  // 2: "4-Shop"
    NPC(text_Sit2, 0, 29, 28, 0),  // 3: "3-A"
    NPC(text_MuscleMole, 0, 31, 36, 0),  // 4: "2-1", "1-4Old"
    NPC(text_Beach, 0, 48, 49, 0),  // 5: "2-A"
    NPC(text_Parsnip, 0, 62, 112, 0),  // 6: "1-1"
};
#undef NPC
#define CREATURE(anim, w, h)                                                                    \
    {.type = &Mandragora_type_info, .animation = &anim, .width = w, .height = h, .number_count = 2, \
     .numbers = creature_numbers, .behaviour_count = 1, .behaviours = creature_slots}
// "Default" gives "Idle"; "run" finds "Run", names compare without case.
const SpriteConfig Mandragora_configs[Mandragora_config_count] = {
    CREATURE(text_Default, 39, 40),  // 1: two create actions of the Global sheet; "Test Stage"
    CREATURE(text_run, 78, 80),  // 2: "Animation Test"
};
#undef CREATURE
#define FACE(anim, w, h)                                                                         \
    {.type = &CyclopsFace_type_info, .animation = &anim, .frame = 3, .width = w, .height = h,     \
     .number_count = 1, .numbers = number_0_is_0}
// Frame 3 is held to the chosen expression's last frame.
const SpriteConfig CyclopsFace_configs[CyclopsFace_config_count] = {
    FACE(text_Default, 127, 69),  // 1: "3-4"
    FACE(text_SmiletoGrin, 180, 80),  // 2: "Sb11"
};
#undef FACE
#define ATTACHMENT(f, n)                                                                          \
    {.type = &Stage43Attachment_type_info, .animation = &text_Default, .frame = f, .width = 64,    \
     .height = 24, .number_count = 1, .numbers = number_0_is_##n, .behaviour_count = 1,           \
     .behaviours = pin_slots}
const SpriteConfig Stage43Attachment_configs[Stage43Attachment_config_count] = {
    ATTACHMENT(6, 1),  // 1: "4-3" (9 instances)
    ATTACHMENT(0, 2),  // 2: "4-3" (9 instances)
};
#undef ATTACHMENT
// Effect bits 32: shader chain 2, normal blending.
const SpriteConfig Boss4PartJ_configs[Boss4PartJ_config_count] = {
    {.type = &Boss4PartJ_type_info, .animation = &text_Default, .width = 94, .height = 80, .opacity = 0.9f,
     .angle = 90, .effect_bits = 32, .effect_param_count = 3, .effect_params = part_j_effects},  // 1
};
const SpriteConfig NarCannon_configs[NarCannon_config_count] = {
    {.type = &NarCannon_type_info, .animation = &text_Default, .width = 40, .height = 40, .angle = -90,
     .behaviour_count = 2, .behaviours = ball_slots},  // 1
};
#define CRATE(f, w, h)                                                                            \
    {.type = &Stage1ABreakable_type_info, .animation = &text_Default, .frame = f, .width = w,       \
     .height = h, .behaviour_count = 1, .behaviours = crate_slots}
const SpriteConfig Stage1ABreakable_configs[Stage1ABreakable_config_count] = {
    CRATE(1, -128, 128),  // 1: "1-A" (2 instances)
    CRATE(0, -87, 77),  // 2: "1-A" (2 instances), "Test Stage"
    CRATE(0, 87, 77),  // 3: "1-A" (2 instances)
};
#undef CRATE
