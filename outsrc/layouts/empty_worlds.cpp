// Layouts "Empty W1" to "Empty W4" (frames 4 to 7): one blank level per world, with the world's
// backdrop layers, its two terrain tile maps, a start area with the player and the grapple parts,
// and the level overlay set. All four include only the Global sheet. Their tails, identical in
// shape: `SpeedTimerEnd` at `QuimboBox2` and `GrappleChain` at `ObjectType82` on "Stage", then the
// three sticker partners on "UI". Float-authored values (parallax rates, some positions) are the
// single-precision value written out with 12 significant digits.
#include <iterator>

#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/small_layouts.h"
#include "outsrc/objects/alias_creators.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

// Built configurations of the breakable props (outsrc/objects/breakable.h) that the world 2 to 4
// start areas place; declared here to keep the sprite headers out.
FrameObject* create_Breakable_32(double x, double y);
FrameObject* create_Breakable_78(double x, double y);
FrameObject* create_Breakable_380(double x, double y);

namespace {

const LayoutEffectParam w1_water_params[] = {
    {0, 0, 0.1},
    {0, 1, 0.3},
    {0, 2, 0.3},
    {0, 3, 2},
    {0, 4, 4},
    {0, 5, 7},
    {0, 6, 180},
    {0, 7, 400},
    {0, 8, 0.3},
};
const LayoutEffectParam w2_px7_params[] = {
    {0, 0, 80},
    {0, 1, 50},
    {0, 2, 0.6},
    {0, 3, 0.4},
    {0, 4, 1},
    {0, 5, 1},
};
const LayoutEffectParam w2_px6_params[] = {
    {0, 0, 120},
    {0, 1, 90},
    {0, 2, 0.7},
    {0, 3, 0.4},
    {0, 4, 3},
    {0, 5, 3},
};
const LayoutEffectParam w4_water_params[] = {
    {0, 0, 0.9},
    {0, 1, 0.7},
    {0, 2, 0.8},
    {1, 0, 0.1},
    {1, 1, 0.3},
    {1, 2, 0.3},
    {1, 3, 2},
    {1, 4, 4},
    {1, 5, 7},
    {1, 6, 180},
    {1, 7, 400},
    {1, 8, 0.3},
};

const LayoutContainer* const containers[] = {&container_player, &container_grapple,
                                             &container_sticker};

// ---- "Empty W1" ----

const LayoutLayer w1_layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 109, .background_g = 167, .background_b = 175},
    {.id = 45, .name = "SkyMask"},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596},
    {.id = 47, .name = "PX5", .parallax_x = 0.600000023842, .parallax_y = 0.600000023842},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 224, .effect_chain = 14,
     .effect_params = w1_water_params,
     .effect_param_count = static_cast<int32_t>(std::size(w1_water_params))},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(w1_layers) == 21);

const LayoutPlacement w1_sky_run[] = {
    {create_Rain_37, 307.333312988, 89},
    {create_Rain_77, 319.333312988, 128},
    {create_Rain_38, 309.333312988, 140},
    {create_Collectible_15, -127.588691711, -40.8260192871, on_created_Collectible},
    {create_Collectible_16, -95.5886917114, -40.8260192871, on_created_Collectible},
    {create_Collectible_17, -63.5886917114, -40.8260192871, on_created_Collectible},
    {create_Collectible_19, -31.5886917114, -40.8260192871, on_created_Collectible},
    {create_Collectible_20, 0.411308288574, -40.8260192871, on_created_Collectible},
};

const LayoutPlacement w1_sky_mask_run[] = {
    {create_ScreenMask_4, 0, 0},
};

const LayoutPlacement w1_px6_run[] = {
    {create_FadeCover_10, -457, 160},
};

const LayoutPlacement w1_stage_bg_run[] = {
    {create_ObjectType325_1, -116, -8},
};

const LayoutPlacement w1_earth_run[] = {
    {create_GroundW1_13, 0, 0},
    {create_ObjectType115_1, 0, 0},
};

const LayoutPlacement w1_stage_run[] = {
    {create_CommonTilemap_14, 0, 0},
    {create_ObjectType115_1, 0, 0},
    {create_QuimboBox2_1, -53, 18},
    {create_QuimboBox_1, -53, 18},
    {create_QuimboDrill_1, -53, 18, on_created_QuimboDrill},
    {create_QuimboPlayer_2, -60, 18},
    {create_ObjectType60_1, -116, -8},
    {create_ObjectType28_1, -69, -8},
    {create_ObjectType82_1, -94, 15},
    {create_CameraFocus_1, -47.8498764038, -6.31451034546},
};

// ---- "Empty W2" ----

const LayoutLayer w2_layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0.25, .parallax_y = 0.25, .has_background = true,
     .background_r = 102, .background_g = 102, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.34999999404, .parallax_y = 0.34999999404,
     .effect_key = 128, .effect_chain = 8, .effect_params = w2_px7_params,
     .effect_param_count = static_cast<int32_t>(std::size(w2_px7_params))},
    {.id = 46, .name = "PX6", .parallax_x = 0.40000000596, .parallax_y = 0.40000000596,
     .effect_key = 128, .effect_chain = 8, .effect_params = w2_px6_params,
     .effect_param_count = static_cast<int32_t>(std::size(w2_px6_params))},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 49, .name = "PX3", .parallax_x = 0.939999997616, .parallax_y = 0.949999988079},
    {.id = 50, .name = "PX2", .parallax_x = 0.959999978542, .parallax_y = 0.97000002861},
    {.id = 51, .name = "PX1", .parallax_x = 0.980000019073, .parallax_y = 0.990000009537,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 56, .name = "Lava"},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(w2_layers) == 21);

const LayoutPlacement w2_sky_run[] = {
    {create_Sb6TilesC_6, -1, -63},
    {create_Sb6TilesC_2, -10, 554},
    {create_FadeCover_11, -439, 467},
};

const LayoutPlacement w2_px7_run[] = {
    {create_Stage22TilesB_4, -276, 613},
};

const LayoutPlacement w2_px6_run[] = {
    {create_CommonDecor_27, -227, 1534},
    {create_ParallaxBgW2A_5, -227, 753},
    {create_LightGlow_60, 1199, 1172},
    {create_LightGlow_60, 1308, 1196},
    {create_LightGlow_60, 1414, 1172},
    {create_LightGlow_60, 690, 1173},
    {create_LightGlow_60, 799, 1197},
    {create_LightGlow_60, 905, 1173},
    {create_LightGlow_60, 179, 1170},
    {create_LightGlow_60, 288, 1194},
    {create_LightGlow_60, 394, 1170},
    {create_LightGlow_60, 1733, 1170},
    {create_LightGlow_60, 1882, 1169},
    {create_LightGlow_60, 2250, 1177},
    {create_LightGlow_60, 2421, 1157},
    {create_LightGlow_60, 2744, 1150},
    {create_LightGlow_60, 2928, 1169},
    {create_LightGlow_60, 3255, 1173},
    {create_LightGlow_60, 3421, 1160},
    {create_LightGlow_60, 3768, 1143},
    {create_LightGlow_60, 3962, 1164},
    {create_LightGlow_60, 4291, 1167},
    {create_LightGlow_60, 4438, 1183},
    {create_LightGlow_60, 4783, 1157},
    {create_LightGlow_60, 4982, 1161},
    {create_LightGlow_60, 5315, 1148},
    {create_LightGlow_60, 5491, 1157},
};

const LayoutPlacement w2_px5_run[] = {
    {create_Rain_81, 333, 516},
    {create_Rain_80, 340, 525},
    {create_Rain_82, 333, 529},
    {create_Rain_83, 340, 538},
    {create_ParallaxBgW2C_13, -358, 489},
    {create_ParallaxBgW2C_11, -358, 725},
    {create_ParallaxBgW2C_12, -358, 604},
    {create_ParallaxBgW2C_10, -358, 743},
};

const LayoutPlacement w2_px3_run[] = {
    {create_ThemeDecor_161, -234, 849},
};

const LayoutPlacement w2_px2_run[] = {
    {create_SceneryProp_6, -94, 544},
};

const LayoutPlacement w2_px1_run[] = {
    {create_ThemeDecor_289, -65, 876},
};

const LayoutPlacement w2_stage_bg_run[] = {
    {create_Scenery_76, -9, 930},
    {create_Breakable_32, -28, 924},
    {create_Breakable_380, -50, 925},
    {create_Breakable_78, -30, 861},
    {create_WarpPoint_1, 403, 801},
    {create_Collectible_15, 273.777191162, 641.709594727, on_created_Collectible},
    {create_Collectible_16, 305.777191162, 641.709594727, on_created_Collectible},
    {create_Collectible_17, 337.777191162, 641.709594727, on_created_Collectible},
    {create_Collectible_19, 369.777191162, 641.709594727, on_created_Collectible},
    {create_Collectible_20, 401.777191162, 641.709594727, on_created_Collectible},
};

const LayoutPlacement w2_lava_run[] = {
    {create_ObjectType529_21, -576, 2640},
    {create_ObjectType536_2, -192, 2648},
    {create_ObjectType536_2, -448, 2648},
    {create_Lava_76, -198, 2622},
    {create_Lava_56, -121, 2621},
    {create_Lava_70, -345, 2621},
    {create_Lava_43, -277, 2621},
    {create_Lava_96, -482, 2621},
    {create_LavaEmbers_12, -282, 2635},
    {create_LavaSpray_17, -279, 2627},
};

const LayoutPlacement w2_earth_run[] = {
    {create_DirtW2_9, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_CommonParticlesB_1, 256, 768},
};

const LayoutPlacement w2_stage_run[] = {
    {create_GroundW2_10, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_QuimboBox2_1, 307, 783},
    {create_QuimboBox_1, 307, 783},
    {create_QuimboDrill_1, 307, 783, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 300, 783},
    {create_CameraFocus_1, 326, 752},
    {create_ObjectType325_1, 297.159667969, 692.826965332},
    {create_ObjectType60_1, 297.159667969, 700.826965332},
    {create_ObjectType28_1, 344.159667969, 700.826965332},
    {create_ObjectType82_1, 319.159667969, 723.826965332},
};

const LayoutPlacement w2_overlay_run[] = {
    {create_LightGlow_60, -407, 2621},
    {create_LightGlow_60, -309, 2588},
    {create_LightGlow_60, -185, 2622},
    {create_CameraZone_928, 416, 784},
};

// ---- "Empty W3" ----

const LayoutLayer w3_layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 120, .background_g = 145, .background_b = 153},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 54, .name = "Overlay"},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(w3_layers) == 20);

const LayoutPlacement w3_px7_run[] = {
    {create_CommonTilesD_2, -229.260375977, 135.329650879},
};

const LayoutPlacement w3_px6_run[] = {
    {create_CommonTilesB_3, -153.666931152, 246.128417969},
};

const LayoutPlacement w3_px5_run[] = {
    {create_Sb9Panel_3, -166, 804},
};

const LayoutPlacement w3_px4_run[] = {
    {create_ObjectType1_13, -60, -100},
};

const LayoutPlacement w3_px3_run[] = {
    {create_ThemeDecor_161, -234, 849},
    {create_ObjectType1_14, -40, -100},
};

const LayoutPlacement w3_px1_run[] = {
    {create_ThemeDecor_289, -65, 876},
};

const LayoutPlacement w3_stage_bg_run[] = {
    {create_ObjectType176_13, 0, -120},
    {create_Scenery_76, -9, 930},
    {create_Breakable_32, -28, 924},
    {create_Breakable_380, -50, 925},
    {create_Breakable_78, -30, 861},
    {create_WarpPoint_1, 368, 1460},
    {create_CheckpointTrigger_9, -61, 1384},
    {create_CheckpointPost_3, -61, 1395},
    {create_SceneryProp_283, -52, 1429},
    {create_CheckpointPost_5, -61, 1395},
    {create_Checkpoint_1, -61, 1404},
    {create_Collectible_15, 211.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_16, 243.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_17, 275.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_19, 307.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_20, 339.887878418, 1207.47595215, on_created_Collectible},
};

const LayoutPlacement w3_earth_run[] = {
    {create_DirtW3_8, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_CommonParticlesB_1, 256, 1338},
    {create_CommonParticles_1, 384, 1338},
};

const LayoutPlacement w3_stage_run[] = {
    {create_GroundW3_9, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_QuimboBox2_1, 307, 1353},
    {create_QuimboBox_1, 307, 1353},
    {create_QuimboDrill_1, 307, 1353, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 300, 1353},
    {create_CameraFocus_1, 326, 1322},
    {create_ObjectType325_1, 299, 1262},
    {create_ObjectType60_1, 299, 1270},
    {create_ObjectType28_1, 346, 1270},
    {create_ObjectType82_1, 321, 1293},
};

const LayoutPlacement w3_overlay_run[] = {
    {create_ObjectType176_14, -20, -120},
    {create_CameraZone_923, 416, 1408},
};

// ---- "Empty W4" ----

const LayoutLayer w4_layers[] = {
    {.id = 41, .name = "Sky", .parallax_x = 0, .parallax_y = 0, .has_background = true,
     .background_r = 139, .background_g = 185, .background_b = 154},
    {.id = 55, .name = "PX7", .parallax_x = 0.0500000007451, .parallax_y = 0.0500000007451},
    {.id = 46, .name = "PX6", .parallax_x = 0.10000000149, .parallax_y = 0.10000000149},
    {.id = 47, .name = "PX5", .parallax_x = 0.449999988079, .parallax_y = 0.449999988079},
    {.id = 48, .name = "PX4", .parallax_x = 0.800000011921, .parallax_y = 0.800000011921},
    {.id = 49, .name = "PX3", .parallax_x = 0.850000023842, .parallax_y = 0.850000023842},
    {.id = 50, .name = "PX2", .parallax_x = 0.939999997616, .parallax_y = 0.939999997616},
    {.id = 51, .name = "PX1", .parallax_x = 0.959999978542, .parallax_y = 0.959999978542,
     .own_texture = true},
    {.id = 9, .name = "StageBG"},
    {.id = 52, .name = "Smoke", .opacity = 0.75f},
    {.id = 10, .name = "Earth", .own_texture = true},
    {.id = 11, .name = "Stage", .own_texture = true},
    {.id = 53, .name = "Water", .effect_key = 240, .effect_chain = 15,
     .effect_params = w4_water_params,
     .effect_param_count = static_cast<int32_t>(std::size(w4_water_params))},
    {.id = 54, .name = "Overlay"},
    {.id = 43, .name = "UI", .parallax_x = 0, .parallax_y = 0},
    {.id = 42, .name = "Mask", .parallax_x = 0, .parallax_y = 0, .opacity = 0.4f, .effect_key = 16,
     .effect_chain = 1},
    {.id = 44, .name = "Pause", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 26, .name = "OptionsBase", .parallax_x = 0, .parallax_y = 0, .visible = false},
    {.id = 27, .name = "Options", .parallax_x = 0, .parallax_y = 0, .own_texture = true},
    {.id = 28, .name = "Controls", .parallax_x = 0, .parallax_y = 0},
    {.id = 29, .name = "InputConfirm", .parallax_x = 0, .parallax_y = 0, .visible = false},
};
static_assert(std::size(w4_layers) == 21);

const LayoutPlacement w4_px7_run[] = {
    {create_Rain_65, -22, 173},
    {create_Rain_65, 644, 218},
    {create_Rain_11, 298, 196},
    {create_Rain_13, 531, 152},
    {create_Rain_13, 211, 158},
    {create_Rain_4, 88, 129},
    {create_Rain_4, 583, 113},
};

const LayoutPlacement w4_px6_run[] = {
    {create_ParallaxBgW4B_3, 13, 265},
    {create_Sb13Tiles_3, 13, 265},
};

const LayoutPlacement w4_px4_run[] = {
    {create_Stage41TilesB_12, -42, 811},
};

const LayoutPlacement w4_px3_run[] = {
    {create_ObjectType255_13, -1098, -421},
    {create_ThemeDecor_159, -234, 849},
};

const LayoutPlacement w4_px2_run[] = {
    {create_ObjectType255_13, -95, 621},
    {create_ThemeDecor_10, 141, 1422},
};

const LayoutPlacement w4_px1_run[] = {
    {create_ThemeDecor_287, -65, 876},
};

const LayoutPlacement w4_stage_bg_run[] = {
    {create_Scenery_76, -9, 930},
    {create_Breakable_32, -28, 924},
    {create_Breakable_380, -50, 925},
    {create_Breakable_78, -30, 861},
    {create_WarpPoint_1, 368, 1460},
    {create_CheckpointTrigger_9, -61, 1384},
    {create_CheckpointPost_3, -61, 1395},
    {create_SceneryProp_283, -52, 1429},
    {create_CheckpointPost_5, -61, 1395},
    {create_Checkpoint_1, -61, 1404},
    {create_Collectible_15, 211.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_16, 243.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_17, 275.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_19, 307.887878418, 1207.47595215, on_created_Collectible},
    {create_Collectible_20, 339.887878418, 1207.47595215, on_created_Collectible},
    {create_Scenery_155, 579, 1538},
    {create_Scenery_159, 577, 1541},
    {create_Scenery_159, 603, 1539},
    {create_Scenery_126, 608, 1538},
    {create_Scenery_159, 531, 1537},
    {create_Scenery_155, 534, 1540},
    {create_Scenery_174, 543, 1539},
    {create_Scenery_159, 529, 1545},
    {create_Scenery_155, 492, 1541},
    {create_Scenery_159, 491, 1538},
    {create_Scenery_155, 610, 1545},
    {create_Scenery_126, 342, 1539},
    {create_Scenery_159, 349, 1537},
    {create_Scenery_155, 350, 1544},
    {create_Scenery_159, 296, 1540},
    {create_Scenery_155, 298, 1536},
    {create_Scenery_174, 304, 1541},
    {create_Scenery_155, 310, 1540},
    {create_Scenery_159, 276, 1543},
    {create_Scenery_155, 277, 1546},
    {create_Scenery_155, 373, 1544},
    {create_Scenery_159, 390, 1537},
};

const LayoutPlacement w4_earth_run[] = {
    {create_GroundW4_6, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_CommonParticlesB_1, 256, 1338},
    {create_CommonParticles_1, 384, 1338},
};

const LayoutPlacement w4_stage_run[] = {
    {create_TerrainW4_10, 0, 0},
    {create_ObjectType115_2, 0, 0},
    {create_QuimboBox2_1, 307, 1353},
    {create_QuimboBox_1, 307, 1353},
    {create_QuimboDrill_1, 307, 1353, on_created_QuimboDrill},
    {create_QuimboPlayer_2, 300, 1353},
    {create_CameraFocus_1, 326, 1322},
    {create_ObjectType325_1, 299, 1262},
    {create_ObjectType60_1, 299, 1270},
    {create_ObjectType28_1, 346, 1270},
    {create_ObjectType82_1, 321, 1293},
};

const LayoutPlacement w4_water_run[] = {
    {create_Water_12, 1, 1553},
    {create_WaterBody_22, 48, 1552},
    {create_WaterBody_23, 44, 1552},
    {create_WaterTiles_6, 0, 0},
};

const LayoutPlacement w4_overlay_run[] = {
    {create_ObjectType255_13, -158, -120},
    {create_CameraZone_1070, 512, 1440},
};

const LayoutDesc& empty_w1_layout() {
    static const LayoutRun runs[] = {
        {0, w1_sky_run, std::size(w1_sky_run)},
        {1, w1_sky_mask_run, std::size(w1_sky_mask_run)},
        {2, w1_px6_run, std::size(w1_px6_run)},
        {8, w1_stage_bg_run, std::size(w1_stage_bg_run)},
        {10, w1_earth_run, std::size(w1_earth_run)},
        {11, w1_stage_run, std::size(w1_stage_run)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {
        .frame_index = 4,
        .width = 13000,
        .height = 3008,
        .left = -641,
        .top = -199,
        .right = 13000,
        .bottom = 3008,
        .unbounded_scrolling = true,
        .layers = w1_layers,
        .layer_count = static_cast<int32_t>(std::size(w1_layers)),
        .include_sheet = sheet_Global_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    return desc;
}

const LayoutDesc& empty_w2_layout() {
    static const LayoutRun runs[] = {
        {0, w2_sky_run, std::size(w2_sky_run)},
        {1, w2_px7_run, std::size(w2_px7_run)},
        {2, w2_px6_run, std::size(w2_px6_run)},
        {3, w2_px5_run, std::size(w2_px5_run)},
        {5, w2_px3_run, std::size(w2_px3_run)},
        {6, w2_px2_run, std::size(w2_px2_run)},
        {7, w2_px1_run, std::size(w2_px1_run)},
        {8, w2_stage_bg_run, std::size(w2_stage_bg_run)},
        {10, w2_lava_run, std::size(w2_lava_run)},
        {11, w2_earth_run, std::size(w2_earth_run)},
        {12, w2_stage_run, std::size(w2_stage_run)},
        {13, w2_overlay_run, std::size(w2_overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 14),
        level_overlay_run(OverlayLayer::UI, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {
        .frame_index = 5,
        .width = 13000,
        .height = 3008,
        .left = -641,
        .top = -199,
        .right = 13000,
        .bottom = 3008,
        .unbounded_scrolling = true,
        .layers = w2_layers,
        .layer_count = static_cast<int32_t>(std::size(w2_layers)),
        .include_sheet = sheet_Global_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    return desc;
}

const LayoutDesc& empty_w3_layout() {
    static const LayoutRun runs[] = {
        {1, w3_px7_run, std::size(w3_px7_run)},
        {2, w3_px6_run, std::size(w3_px6_run)},
        {3, w3_px5_run, std::size(w3_px5_run)},
        {4, w3_px4_run, std::size(w3_px4_run)},
        {5, w3_px3_run, std::size(w3_px3_run)},
        {7, w3_px1_run, std::size(w3_px1_run)},
        {8, w3_stage_bg_run, std::size(w3_stage_bg_run)},
        {10, w3_earth_run, std::size(w3_earth_run)},
        {11, w3_stage_run, std::size(w3_stage_run)},
        {12, w3_overlay_run, std::size(w3_overlay_run)},
        level_overlay_run(OverlayLayer::Mask, 13),
        level_overlay_run(OverlayLayer::UI, 14),
        level_overlay_run(OverlayLayer::Pause, 15),
        level_overlay_run(OverlayLayer::OptionsBase, 16),
        level_overlay_run(OverlayLayer::Options, 17),
        level_overlay_run(OverlayLayer::Controls, 18),
        level_overlay_run(OverlayLayer::InputConfirm, 19),
    };
    static const LayoutDesc desc = {
        .frame_index = 6,
        .width = 13000,
        .height = 3008,
        .left = -641,
        .top = -199,
        .right = 13000,
        .bottom = 3028,
        .unbounded_scrolling = true,
        .layers = w3_layers,
        .layer_count = static_cast<int32_t>(std::size(w3_layers)),
        .include_sheet = sheet_Global_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    return desc;
}

const LayoutDesc& empty_w4_layout() {
    static const LayoutRun runs[] = {
        {1, w4_px7_run, std::size(w4_px7_run)},
        {2, w4_px6_run, std::size(w4_px6_run)},
        {4, w4_px4_run, std::size(w4_px4_run)},
        {5, w4_px3_run, std::size(w4_px3_run)},
        {6, w4_px2_run, std::size(w4_px2_run)},
        {7, w4_px1_run, std::size(w4_px1_run)},
        {8, w4_stage_bg_run, std::size(w4_stage_bg_run)},
        {10, w4_earth_run, std::size(w4_earth_run)},
        {11, w4_stage_run, std::size(w4_stage_run)},
        {12, w4_water_run, std::size(w4_water_run)},
        {13, w4_overlay_run, std::size(w4_overlay_run)},
        level_overlay_run(OverlayLayer::UI, 14),
        level_overlay_run(OverlayLayer::Mask, 15),
        level_overlay_run(OverlayLayer::Pause, 16),
        level_overlay_run(OverlayLayer::OptionsBase, 17),
        level_overlay_run(OverlayLayer::Options, 18),
        level_overlay_run(OverlayLayer::Controls, 19),
        level_overlay_run(OverlayLayer::InputConfirm, 20),
    };
    static const LayoutDesc desc = {
        .frame_index = 7,
        .width = 13000,
        .height = 3008,
        .left = -1098,
        .top = -421,
        .right = 13182,
        .bottom = 3921,
        .unbounded_scrolling = true,
        .layers = w4_layers,
        .layer_count = static_cast<int32_t>(std::size(w4_layers)),
        .include_sheet = sheet_Global_include,
        .runs = runs,
        .run_count = static_cast<int32_t>(std::size(runs)),
        .containers = containers,
        .container_count = static_cast<int32_t>(std::size(containers)),
    };
    return desc;
}

}  // namespace

const LayoutDesc& empty_world_layout(int32_t world) {
    switch (world) {
        case 1: return empty_w1_layout();
        case 2: return empty_w2_layout();
        case 3: return empty_w3_layout();
        default: return empty_w4_layout();
    }
}

void layout_init_Empty_W1(Frames& f) { build_layout(f, empty_w1_layout()); }
void layout_init_Empty_W2(Frames& f) { build_layout(f, empty_w2_layout()); }
void layout_init_Empty_W3(Frames& f) { build_layout(f, empty_w3_layout()); }
void layout_init_Empty_W4(Frames& f) { build_layout(f, empty_w4_layout()); }
