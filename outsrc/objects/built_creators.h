// The creators of built configurations that are not Breakables, declared without their kinds'
// headers, so that layouts and sheets reach every creator through stub_creators.h. The tables
// and builders are in sprite_configs.h, ui_text.h and tiled_backgrounds.h.
#pragma once

#include <cstdint>

#include "runtime/objects/frame_object.h"

// A built creator by name, so that checks can walk every table of creators.
struct BuiltCreatorEntry {
    const char* name;
    FrameObject* (*create)(double x, double y);
    int32_t type_id;
};

#define SPRITE_CONFIG_CREATOR(type, k) FrameObject* create_##type##_##k(double x, double y);
#include "outsrc/objects/sprite_config_creators.inc"
#undef SPRITE_CONFIG_CREATOR

#define TILED_ROW_CREATOR(type, k) FrameObject* create_##type##_##k(double x, double y);
#include "outsrc/objects/tiled_row_creators.inc"
#undef TILED_ROW_CREATOR

#include "outsrc/objects/ui_text_numbers.inc"
#define UI_TEXT_CREATOR(k) FrameObject* create_UIText_##k(double x, double y);
UI_TEXT_CONFIG_NUMBERS(UI_TEXT_CREATOR)
#undef UI_TEXT_CREATOR

FrameObject* create_CommonTilesC_1(double x, double y);
FrameObject* create_CommonTilesC_2(double x, double y);
FrameObject* create_Boss1Tiles_1(double x, double y);
FrameObject* create_Boss1Tiles_2(double x, double y);
FrameObject* create_Sb6Tiles_1(double x, double y);
FrameObject* create_Sb6Tiles_2(double x, double y);

#define KIND_CONFIG_CREATOR(type, k) FrameObject* create_##type##_##k(double x, double y);
#include "outsrc/objects/types_66_115_kind_creators.inc"
#undef KIND_CONFIG_CREATOR

#include "outsrc/objects/built_creators_149_207.inc"

#define CAMERA_ZONE_CONFIG(k) FrameObject* create_CameraZone_##k(double x, double y);
#include "outsrc/objects/camera_zone_numbers.inc"
#undef CAMERA_ZONE_CONFIG
#define CHAIN_CREATOR(k) FrameObject* create_Chain_##k(double x, double y);
#include "outsrc/objects/chain_creators.inc"
#undef CHAIN_CREATOR
#include "outsrc/objects/built_creators_455_531.inc"
#include "outsrc/objects/built_creators_391_455.inc"
// Terrain tile maps built from compiled level data (terrain_tilemaps.h).
FrameObject* create_CommonTilemap_1(double x, double y);
FrameObject* create_CommonTilemap_16(double x, double y);
FrameObject* create_GroundW1_14(double x, double y);
FrameObject* create_CommonTilemap_13(double x, double y);
FrameObject* create_GroundW1_15(double x, double y);
FrameObject* create_CommonTilemap_7(double x, double y);
FrameObject* create_GroundW1_8(double x, double y);
FrameObject* create_CommonTilemap_8(double x, double y);
FrameObject* create_GroundW1_1(double x, double y);
FrameObject* create_CommonTilemap_15(double x, double y);
FrameObject* create_GroundW1_12(double x, double y);
FrameObject* create_CommonTilemap_14(double x, double y);
FrameObject* create_GroundW1_13(double x, double y);
FrameObject* create_CommonTilemap_10(double x, double y);
FrameObject* create_GroundW1_9(double x, double y);
FrameObject* create_CommonTilemap_9(double x, double y);
FrameObject* create_GroundW1_7(double x, double y);
FrameObject* create_CommonTilemap_11(double x, double y);
FrameObject* create_GroundW1_10(double x, double y);
FrameObject* create_CommonTilemap_17(double x, double y);
FrameObject* create_GroundW1_16(double x, double y);
