// Single props, helpers and decorations of the levels and menus whose configurations are rows
// only (no wave or other drawn behaviour): Boss1Decor, ChefKnife, ShopItemIcon, SpeedTimerEnd,
// MainMenuHighlight, MashPrompt, Stage34Decor, WormWeakpoint, Boss4PartI, SwitchBlock and
// WorldMapFollower.
// One frame row: image id, polygon floats, image-point count, relative duration, image-point
// ids, collision polygon.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/strings/text_constants.h"

#define RECT_FRAME(id) {id, 8, 0, 1.0f, nullptr, sprite_rect_polygon}

namespace {

const int32_t solid_structures[] = {family_SolidStructures, 0};
const int32_t invisible_helpers[] = {family_InvisibleHelpers, 0};
// Family 554: a member that starts to overlap scenery sets its sway going.
const int32_t scenery_shakers[] = {family_Actors, 0};
const int32_t final_boss_parts[] = {family_NaroPartsAll, family_NaroParts, 0};

const double two_zeros[] = {0.0, 0.0};

// Follows the world-map player marker, moved there by the events every tick.
const AnimationFrame world_map_follower_frames[] = {RECT_FRAME(3732)};
const AnimationEntry world_map_follower_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, world_map_follower_frames},
};

const AnimationFrame boss1_decor_frames[] = {RECT_FRAME(4798)};
const AnimationEntry boss1_decor_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, boss1_decor_frames},
};

// The frame shown is chosen by event code.
const AnimationFrame chef_knife_frames[] = {RECT_FRAME(1097), RECT_FRAME(1098), RECT_FRAME(1099)};
const AnimationEntry chef_knife_animations[] = {
    {"Knife", 0, 0.0f, -1, 0, 3, chef_knife_frames},
};

const AnimationFrame shop_item_gold_key_frames[] = {RECT_FRAME(3187)};
const AnimationFrame shop_item_sticker_page_frames[] = {RECT_FRAME(3188)};
const AnimationEntry shop_item_icon_animations[] = {
    {"GoldKey", 0, 0.0f, 1, 0, 1, shop_item_gold_key_frames},
    {"StickerPage", 0, 0.0f, 1, 0, 1, shop_item_sticker_page_frames},
};

const AnimationFrame speed_timer_end_frames[] = {RECT_FRAME(9970)};
const AnimationEntry speed_timer_end_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, speed_timer_end_frames},
};

const AnimationFrame main_menu_highlight_alt_frames[] = {RECT_FRAME(3434), RECT_FRAME(3435),
                                                         RECT_FRAME(3436)};
const AnimationFrame main_menu_highlight_alt2_frames[] = {RECT_FRAME(3437), RECT_FRAME(3438),
                                                          RECT_FRAME(3439)};
const AnimationEntry main_menu_highlight_animations[] = {
    {"Alt", 0, 10.0f, -1, 0, 3, main_menu_highlight_alt_frames},
    {"Alt2", 0, 10.0f, -1, 0, 3, main_menu_highlight_alt2_frames},
};

const AnimationFrame mash_prompt_default_frames[] = {
    RECT_FRAME(9040), RECT_FRAME(9041), RECT_FRAME(9042), RECT_FRAME(9043),
    RECT_FRAME(9044), RECT_FRAME(9045), RECT_FRAME(9046),
};
const AnimationFrame mash_prompt_charge_frames[] = {
    RECT_FRAME(9047), RECT_FRAME(9048), RECT_FRAME(9049), RECT_FRAME(9050),
    RECT_FRAME(9051), RECT_FRAME(9052), RECT_FRAME(9053), RECT_FRAME(9046),
};
const AnimationEntry mash_prompt_animations[] = {
    {"Default", 0, 24.0f, 1, 0, 7, mash_prompt_default_frames},
    {"Charge", 0, 24.0f, 1, 0, 8, mash_prompt_charge_frames},
};

// Two frames at speed 0: stopped for its speed, so the start frame is the picture for good.
const AnimationFrame stage34_decor_frames[] = {RECT_FRAME(5368), RECT_FRAME(5369)};
const AnimationEntry stage34_decor_animations[] = {
    {"HeadInt", 1, 0.0f, -1, 0, 2, stage34_decor_frames},
};

const AnimationFrame worm_weakpoint_frames[] = {RECT_FRAME(5786)};
const AnimationEntry worm_weakpoint_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, worm_weakpoint_frames},
};

const AnimationFrame boss4_part_i_frames[] = {RECT_FRAME(6987)};
const AnimationEntry boss4_part_i_animations[] = {
    {"Default", 0, 5.0f, 1, 0, 1, boss4_part_i_frames},
};
// Effect chain 2 ("setcolor") at position 0: red, green and blue factors.
const SpriteEffectParam boss4_part_i_colour[] = {{0x00000, 1.0}, {0x10000, 1.0}, {0x20000, 1.0}};

const AnimationFrame switch_block_default_frames[] = {RECT_FRAME(2085), RECT_FRAME(2086),
                                                      RECT_FRAME(2087)};
const AnimationFrame switch_block_on_frames[] = {RECT_FRAME(2088), RECT_FRAME(2086),
                                                 RECT_FRAME(2089)};
const AnimationEntry switch_block_animations[] = {
    {"Default", 0, 0.0f, 1, 0, 3, switch_block_default_frames},
    {"On", 0, 0.0f, 1, 0, 3, switch_block_on_frames},
};

// Slot 0: an enabled solid, registered as an obstacle when placed.
const SolidSettings enabled_solid = {};
const BehaviourSlot solid_slot[] = {{SlotKind::solid, &enabled_solid}};

}  // namespace

#undef RECT_FRAME

const SpriteTypeInfo Boss1Decor_type_info = {type_Boss1Decor, 1, boss1_decor_animations};
const SpriteConfig Boss1Decor_configs[Boss1Decor_config_count] = {
    {.type = &Boss1Decor_type_info, .animation = &text_Default, .width = 128, .height = 128},
};

const SpriteTypeInfo ChefKnife_type_info = {type_ChefKnife, 1, chef_knife_animations,
                                            scenery_shakers};
const SpriteConfig ChefKnife_configs[ChefKnife_config_count] = {
    {.type = &ChefKnife_type_info, .animation = &text_Default, .width = 69, .height = 21,
     .number_count = 1, .numbers = two_zeros},
};

const SpriteTypeInfo ShopItemIcon_type_info = {type_ShopItemIcon, 2, shop_item_icon_animations};
const SpriteConfig ShopItemIcon_configs[ShopItemIcon_config_count] = {
    // Blend mode 9 (source atop), no effect chain.
    {.type = &ShopItemIcon_type_info, .animation = &text_Default, .width = 118, .height = 64,
     .effect_bits = 9},
};

const SpriteTypeInfo SpeedTimerEnd_type_info = {type_SpeedTimerEnd, 1, speed_timer_end_animations,
                                                invisible_helpers};
const SpriteConfig SpeedTimerEnd_configs[SpeedTimerEnd_config_count] = {
    {.type = &SpeedTimerEnd_type_info, .animation = &text_Default, .width = 2, .height = 2,
     .visible = false, .number_count = 2, .numbers = two_zeros},
};

const SpriteTypeInfo MainMenuHighlight_type_info = {type_MainMenuHighlight, 2,
                                                    main_menu_highlight_animations};
const SpriteConfig MainMenuHighlight_configs[MainMenuHighlight_config_count] = {
    {.type = &MainMenuHighlight_type_info, .animation = &text_Default, .width = 337, .height = 30,
     .number_count = 1, .numbers = two_zeros},
};

const SpriteTypeInfo MashPrompt_type_info = {type_MashPrompt, 2, mash_prompt_animations};
const SpriteConfig MashPrompt_configs[MashPrompt_config_count] = {
    {.type = &MashPrompt_type_info, .animation = &text_Default, .width = 20, .height = 18},
};

const SpriteTypeInfo Stage34Decor_type_info = {type_Stage34Decor, 1, stage34_decor_animations};
const SpriteConfig Stage34Decor_configs[Stage34Decor_config_count] = {
    {.type = &Stage34Decor_type_info, .animation = &text_Default, .frame = 0, .width = 360,
     .height = 424, .number_count = 2, .numbers = two_zeros},
    {.type = &Stage34Decor_type_info, .animation = &text_Default, .frame = 1, .width = 360,
     .height = 424, .number_count = 2, .numbers = two_zeros},
};

const SpriteTypeInfo WormWeakpoint_type_info = {type_WormWeakpoint, 1, worm_weakpoint_animations,
                                                invisible_helpers};
const SpriteConfig WormWeakpoint_configs[WormWeakpoint_config_count] = {
    {.type = &WormWeakpoint_type_info, .animation = &text_Default, .width = 44, .height = 32,
     .visible = false},
};

const SpriteTypeInfo Boss4PartI_type_info = {type_Boss4PartI, 1, boss4_part_i_animations,
                                             final_boss_parts};
const SpriteConfig Boss4PartI_configs[Boss4PartI_config_count] = {
    {.type = &Boss4PartI_type_info, .animation = &text_Default, .width = 30, .height = 78,
     .opacity = 0.72f, .angle = 90, .effect_bits = 32, .effect_param_count = 3,
     .effect_params = boss4_part_i_colour},
};

const SpriteTypeInfo SwitchBlock_type_info = {type_SwitchBlock, 2, switch_block_animations,
                                              solid_structures};
const SpriteConfig SwitchBlock_configs[SwitchBlock_config_count] = {
    {.type = &SwitchBlock_type_info, .animation = &text_Default, .width = 184, .height = 74,
     .behaviour_count = 1, .behaviours = solid_slot},
};

const SpriteTypeInfo WorldMapFollower_type_info = {type_WorldMapFollower, 1,
                                                   world_map_follower_animations};
const SpriteConfig WorldMapFollower_configs[WorldMapFollower_config_count] = {
    {.type = &WorldMapFollower_type_info, .animation = &text_Default, .width = 12, .height = 8},
};
