// The DebugText configurations.
#include "outsrc/objects/debug_text.h"

#include "outsrc/objects/object_types.h"

const TextType debug_text_type = {type_DebugText, debug_text_font_image, 8, 8, 0, &latin_glyph_map,
                                  0, {}, 0, nullptr};

const TextConfig debug_text_configs[debug_text_config_count] = {
#include "outsrc/objects/debug_text_rows.inc"
};

#define DEBUG_TEXT_DEFINE(k)                                                              \
    SpriteFont* construct_DebugText_##k(void* slot, double x, double y) {                 \
        return construct_text_config(slot, x, y, debug_text_type, debug_text_configs[(k) - 1]); \
    }                                                                                     \
    FrameObject* create_DebugText_##k(double x, double y) {                               \
        return create_text_config(x, y, debug_text_type, debug_text_configs[(k) - 1]);    \
    }
DEBUG_TEXT_CONFIG_NUMBERS(DEBUG_TEXT_DEFINE)
#undef DEBUG_TEXT_DEFINE

const BuiltCreatorEntry debug_text_creators[debug_text_config_count] = {
#define DEBUG_TEXT_ENTRY(k) {"create_DebugText_" #k, &create_DebugText_##k, type_DebugText},
    DEBUG_TEXT_CONFIG_NUMBERS(DEBUG_TEXT_ENTRY)
#undef DEBUG_TEXT_ENTRY
};
