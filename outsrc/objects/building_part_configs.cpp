// BuildingPart (object type 443): the solid foundations, walls, details and roofs of world 4's
// buildings (the roofs' outlines are thin slanted bands, their slopes); slot 0 solid, slot 1 an
// unpinned pin. WormMask (444): the mask the 2-Boss sheet sets over each open worm segment.
// MainMenuTiles (445): the main menu's tiled strip the menu's sheet slides. One building row:
// animation, frame, width, height, angle, opacity, collisions.
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

namespace {

const int32_t point_1[] = {17};  // "imagepoint 1"
const float poly_def_0[] = {-0.4819277f, -0.4819277f, 0.481928f, -0.4819277f,
    0.481928f, 0.481928f, -0.4819277f, 0.481928f};
const float poly_f_0[] = {-0.4761905f, -0.31578922f, 0.47619098f, -0.31578922f,
    0.47619098f, 0.31578878f, -0.4761905f, 0.31578878f};
const float poly_f_1[] = {-0.4772727f, -0.31578922f, 0.477273f, -0.31578922f,
    0.477273f, 0.31578878f, -0.4772727f, 0.31578878f};
const float poly_f_2[] = {-0.4411765f, -0.31578922f, 0.441176f, -0.31578922f,
    0.441176f, 0.31578878f, -0.4411765f, 0.31578878f};
const float poly_f_3[] = {-0.4819277f, -0.4545455f, 0.481928f, -0.4545455f,
    0.481928f, 0.45454502f, -0.4819277f, 0.45454502f};
const float poly_f_4[] = {-0.382353f, -0.20278582f, 0.41176498f, -0.20278582f,
    0.41176498f, 0.15015417f, -0.382353f, 0.15015417f};
const float poly_f_5[] = {-0.28301886f, -0.31578922f, 0.5660374f, -0.31578922f,
    0.5660374f, 0.31578878f, -0.28301886f, 0.31578878f};
const float poly_f_6[] = {-0.4819277f, -0.4285715f, 0.481928f, -0.4285715f,
    0.481928f, 0.452381f, -0.4819277f, 0.452381f};
const float poly_d_01[] = {0.35526276f, -0.96000004f, 0.3947367f, -0.96000004f,
    0.3947367f, 0.0f, -0.57894737f, 0.0f};
const float poly_d_2[] = {0.35526264f, -0.6315789f, 0.39473665f, -0.6315789f,
    0.39473665f, 0.34210515f, -0.52631575f, 0.34210515f,
    -0.52631575f, -0.30263183f};
const float poly_d_3[] = {0.2625f, -0.7f, 0.33750004f, -0.7f,
    0.33750004f, 0.100000024f, -0.55f, 0.100000024f};
const float poly_d_4[] = {0.26923037f, -0.76712334f, 0.34615338f, -0.76712334f,
    0.34615338f, 0.1095891f, -0.5641026f, 0.1095891f};
const float poly_r_0[] = {0.24647838f, -0.5f, 0.24647838f, -0.42307693f,
    -0.69014084f, 0.44230807f, -0.69014084f, 0.36538506f};
const float poly_r_2[] = {0.4117645f, -0.46153858f, 0.4117645f, -0.30769128f,
    -0.39705855f, 0.40384573f, -0.39705855f, 0.23076868f};
const float poly_r_6[] = {0.36458266f, -0.5252526f, 0.36458266f, -0.44444457f,
    -0.5104163f, 0.40530342f, -0.5625f, 0.36363643f};
const float poly_r_7[] = {0.444443f, -0.51282066f, 0.444443f, -0.30769268f,
    -0.222222f, 0.28205234f, -0.305556f, 0.15384632f};
const float poly_r_8[] = {0.47619045f, -0.11764732f, 0.47619045f, 0.35294068f,
    -0.49206352f, 0.2941177f, -0.49206352f, -0.11764732f};
const float poly_m_01[] = {-0.34666666f, -0.49218747f, 0.6533333f, -0.49218747f,
    0.6533333f, 0.49218702f, -0.34666666f, 0.49218702f};
const float poly_m_24[] = {-0.4873418f, -0.4772727f, 0.487342f, -0.4772727f,
    0.487342f, 0.47727197f, -0.4873418f, 0.47727197f};
const AnimationFrame default_frames[] = {
    {10032, 8, 0, 1.0f, nullptr, poly_def_0}};
const AnimationFrame foundation_frames[] = {
    {9918, 8, 0, 1.0f, nullptr, poly_f_0},
    {9919, 8, 0, 1.0f, nullptr, poly_f_1},
    {9920, 8, 0, 1.0f, nullptr, poly_f_2},
    {10033, 8, 0, 1.0f, nullptr, poly_f_3},
    {10034, 8, 0, 1.0f, nullptr, poly_f_4},
    {10035, 8, 0, 1.0f, nullptr, poly_f_5},
    {9924, 8, 0, 1.0f, nullptr, poly_f_6}};
const AnimationFrame wall_frames[] = {
    {10036, 8, 0, 1.0f, nullptr, poly_f_0},
    {10037, 8, 0, 1.0f, nullptr, poly_f_1},
    {10038, 8, 0, 1.0f, nullptr, poly_f_2},
    {10039, 8, 0, 1.0f, nullptr, poly_f_4}};
const AnimationFrame detail_frames[] = {
    {10040, 8, 0, 1.0f, nullptr, poly_d_01},
    {10041, 8, 0, 1.0f, nullptr, poly_d_01},
    {10042, 10, 0, 1.0f, nullptr, poly_d_2},
    {10043, 8, 0, 1.0f, nullptr, poly_d_3},
    {10044, 8, 0, 1.0f, nullptr, poly_d_4}};
const AnimationFrame roof_frames[] = {
    {10045, 8, 0, 1.0f, nullptr, poly_r_0},
    {10046, 8, 0, 1.0f, nullptr, poly_r_0},
    {10047, 8, 0, 1.0f, nullptr, poly_r_2},
    {10048, 8, 0, 1.0f, nullptr, poly_r_0},
    {10049, 8, 0, 1.0f, nullptr, poly_r_0},
    {10050, 8, 0, 1.0f, nullptr, poly_r_2},
    {10051, 8, 0, 1.0f, nullptr, poly_r_6},
    {10052, 8, 0, 1.0f, nullptr, poly_r_7},
    {10053, 8, 0, 1.0f, nullptr, poly_r_8}};
const AnimationFrame mask_frames[] = {
    {5335, 8, 1, 1.0f, point_1, poly_m_01},
    {5336, 8, 1, 1.0f, point_1, poly_m_01},
    {5323, 8, 1, 1.0f, point_1, poly_m_24},
    {5324, 8, 1, 1.0f, point_1, poly_m_24},
    {5325, 8, 1, 1.0f, point_1, poly_m_24}};
const AnimationEntry part_animations[] = {{"Default", 0, 5.0f, 1, 0, 1, default_frames},
                                          {"Foundation1", 0, 0.0f, 1, 0, 7, foundation_frames},
                                          {"Wall", 0, 0.0f, 1, 0, 4, wall_frames},
                                          {"Detail", 0, 0.0f, 1, 0, 5, detail_frames},
                                          {"Roof", 0, 0.0f, 1, 0, 9, roof_frames}};
const AnimationEntry mask_animations[] = {{"OpenMask", 0, 0.0f, 1, 0, 5, mask_frames}};
const int32_t solid_structures[] = {family_SolidStructures, 0};
const double part_numbers[] = {0};
const SolidSettings part_solid = {};
const BehaviourSlot part_slots[] = {{SlotKind::solid, &part_solid}, {SlotKind::pin}};
const BehaviourSlot mask_slots[] = {{SlotKind::pin}};
const TiledBackgroundConfig menu_strip = {.type_id = type_MainMenuTiles, .image_id = 3318, .width = 1080,
                                          .height = 360};

}  // namespace

const SpriteTypeInfo BuildingPart_type_info = {type_BuildingPart, 5, part_animations, solid_structures};
const SpriteTypeInfo WormMask_type_info = {type_WormMask, 1, mask_animations};

#define PART(anim, f, w, h, a, alpha, collide)                                                  \
    {.type = &BuildingPart_type_info, .animation = &anim, .frame = f, .width = w, .height = h,    \
     .opacity = alpha, .angle = a, .collisions = collide, .number_count = 1,                    \
     .numbers = part_numbers, .behaviour_count = 2, .behaviours = part_slots}
const SpriteConfig BuildingPart_configs[BuildingPart_config_count] = {
    PART(text_Roof, 0, -142, 104, 0, 1, true),  // 1
    PART(text_Roof, 4, -142, 104, 0, 1, true),  // 2
    PART(text_Foundation1, 1, -132, 19, -90, 1, true),  // 3
    PART(text_Wall, 1, -132, 19, -90, 1, true),  // 4
    PART(text_Foundation1, 1, -132, 19, 0, 1, true),  // 5
    PART(text_Foundation1, 1, -132, 19, 90, 1, true),  // 6
    PART(text_Roof, 6, -96, 99, 0, 1, false),  // 7
    PART(text_Roof, 6, -96, 99, 0, 1, true),  // 8
    PART(text_Detail, 4, -78, 73, 0, 1, true),  // 9
    PART(text_Detail, 0, -76, 50, 0, 1, true),  // 10
    PART(text_Detail, 2, -76, 76, 0, 0.4f, false),  // 11
    PART(text_Foundation1, 2, -68, 19, -90, 1, true),  // 12
    PART(text_Foundation1, 2, -68, 19, 0, 1, true),  // 13
    PART(text_Foundation1, 2, -68, 19, 90, 1, true),  // 14
    PART(text_Roof, 2, -68, 52, 0, 1, true),  // 15
    PART(text_Roof, 7, -36, 39, 0, 1, true),  // 16
    PART(text_Foundation1, 4, -34, 19, 90, 1, true),  // 17
    PART(text_Roof, 7, 36, 39, 0, 1, false),  // 18
    PART(text_Foundation1, 5, 53, 19, -90, 1, true),  // 19
    PART(text_Wall, 2, 68, 19, -90, 1, true),  // 20
    PART(text_Foundation1, 2, 68, 19, 0, 1, true),  // 21
    PART(text_Wall, 2, 68, 19, 90, 1, true),  // 22
    PART(text_Roof, 2, 68, 52, 0, 1, true),  // 23
    PART(text_Detail, 1, 76, 50, 0, 0.4f, true),  // 24
    PART(text_Detail, 0, 76, 50, 0, 1, false),  // 25
    PART(text_Detail, 0, 76, 50, 0, 1, true),  // 26
    PART(text_Detail, 4, 78, 73, 0, 1, true),  // 27
    PART(text_Roof, 6, 96, 99, 0, 1, false),  // 28
    PART(text_Roof, 8, 126, 17, 0, 1, false),  // 29
    PART(text_Roof, 8, 126, 17, 0, 1, true),  // 30
    PART(text_Wall, 1, 132, 19, -90, 1, true),  // 31
    PART(text_Foundation1, 1, 132, 19, 0, 1, true),  // 32
    PART(text_Wall, 1, 132, 19, 90, 1, true),  // 33
    PART(text_Roof, 0, 142, 104, 0, 1, false),  // 34
    PART(text_Roof, 0, 142, 104, 0, 1, true),  // 35
    PART(text_Roof, 1, 142, 104, 0, 1, true),  // 36
    PART(text_Roof, 4, 142, 104, 0, 1, true),  // 37
    PART(text_Foundation1, 0, 168, 19, 0, 1, true),  // 38
};
#undef PART

// "Default" names no animation: the mask takes "OpenMask", frame 0.
const SpriteConfig WormMask_configs[WormMask_config_count] = {
    {.type = &WormMask_type_info, .animation = &text_Default, .width = 75, .height = 128, .behaviour_count = 1,
     .behaviours = mask_slots},  // 1
};

FrameObject* create_MainMenuTiles_1(double x, double y) {
    return create_tiled_background_config(menu_strip, x, y);
}
