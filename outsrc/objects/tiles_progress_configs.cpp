// Tiled backgrounds of object types 449 to 454 and the progress dictionary (type 420).
// MainMenuTilesB: the main menu's backdrop. StickerbookBg: the sticker-book pages' faint additive
// wash. Boss2TilesB: two bands of the 2-Boss arena, one turned. Stage41Tiles: a thin strip of 4-1
// that sways a pixel to either side twice a second (a wave: three draws). GameProgress: the
// dictionary the sheets keep the game's progress in, made at layout start after every restart.
#include <cmath>

#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "services/dictionary/dictionary_object.h"

namespace {

const TiledBackgroundConfig MainMenuTilesB_rows[] = {
    {.type_id = type_MainMenuTilesB, .image_id = 3443, .width = 1280, .height = 656},  // 1
};
const TiledBackgroundConfig StickerbookBg_rows[] = {
    {.type_id = type_StickerbookBg, .image_id = 6082, .width = 704, .height = 424, .opacity = 0.05f,
     .effect_bits = 1},  // 1
    {.type_id = type_StickerbookBg, .image_id = 6082, .width = 704, .height = 424, .opacity = 0.1f,
     .effect_bits = 1},  // 2
};
const TiledBackgroundConfig Boss2TilesB_rows[] = {
    {.type_id = type_Boss2TilesB, .image_id = 5318, .width = 32, .height = 415, .angle = -90},  // 1
    {.type_id = type_Boss2TilesB, .image_id = 5318, .width = 32, .height = 523},               // 2
};
const double strip_numbers[] = {0, 0};
const WaveSettings strip_sway = {.movement = 0, .period = 0.5, .magnitude = 1};
const BehaviourSlot strip_slots[] = {{SlotKind::wave, &strip_sway}};
const TiledBackgroundConfig Stage41Tiles_rows[] = {
    {.type_id = type_Stage41Tiles, .image_id = 8136, .width = 487, .height = 3, .opacity = 0.5f,
     .number_count = 2, .numbers = strip_numbers, .behaviour_count = 1, .behaviours = strip_slots},  // 1
};

}  // namespace

FrameObject* create_MainMenuTilesB_1(double x, double y) {
    return create_tiled_background_config(MainMenuTilesB_rows[0], x, y);
}
FrameObject* create_StickerbookBg_1(double x, double y) {
    return create_tiled_background_config(StickerbookBg_rows[0], x, y);
}
FrameObject* create_StickerbookBg_2(double x, double y) {
    return create_tiled_background_config(StickerbookBg_rows[1], x, y);
}
FrameObject* create_Boss2TilesB_1(double x, double y) {
    return create_tiled_background_config(Boss2TilesB_rows[0], x, y);
}
FrameObject* create_Boss2TilesB_2(double x, double y) {
    return create_tiled_background_config(Boss2TilesB_rows[1], x, y);
}
FrameObject* create_Stage41Tiles_1(double x, double y) {
    return create_tiled_background_config(Stage41Tiles_rows[0], x, y);
}

FrameObject* create_GameProgress_1(double x, double y) {
    // Dictionaries stand on whole coordinates, truncated toward zero; kept across layouts.
    DictionaryObject* d = create_dictionary_object(std::trunc(x), std::trunc(y), type_GameProgress);
    d->flags |= flag_global;
    d->values->numbers[0] = 1;
    d->values->numbers[1] = 0;
    return d;
}
