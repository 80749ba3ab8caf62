// PageIcon (object type 505): the sixteen sticker-book pages on the world map, a 4 x 4 grid;
// numbers 0 and 1 are the column and the row, the animation "SB<n>" that of page 4 x row + column
// + 1. MapCursor (514): the world map's cursor.
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/types_455_531.h"
#include "outsrc/strings/text_constants.h"

namespace {

const float page_box[] = {-0.435f, -0.397f, 0.435f, -0.397f, 0.435f, 0.379f, -0.435f, 0.379f};
#define PAGE(id) {id, 8, 0, 1.0f, nullptr, page_box}
// Page 1 has its own blank; pages 2 to 16 share image 3742 and show image 3741 + n.
const AnimationFrame page_frames[16][2] = {
    {PAGE(3740), PAGE(3741)},
    {PAGE(3742), PAGE(3743)},
    {PAGE(3742), PAGE(3744)},
    {PAGE(3742), PAGE(3745)},
    {PAGE(3742), PAGE(3746)},
    {PAGE(3742), PAGE(3747)},
    {PAGE(3742), PAGE(3748)},
    {PAGE(3742), PAGE(3749)},
    {PAGE(3742), PAGE(3750)},
    {PAGE(3742), PAGE(3751)},
    {PAGE(3742), PAGE(3752)},
    {PAGE(3742), PAGE(3753)},
    {PAGE(3742), PAGE(3754)},
    {PAGE(3742), PAGE(3755)},
    {PAGE(3742), PAGE(3756)},
    {PAGE(3742), PAGE(3757)},
};
#undef PAGE
#define SB(n) {"SB" #n, 0, 0.0f, 1, 0, 2, page_frames[(n) - 1]}
const AnimationEntry page_animations[] = {SB(1),  SB(2),  SB(3),  SB(4),  SB(5),  SB(6),  SB(7),  SB(8),
                                          SB(9),  SB(10), SB(11), SB(12), SB(13), SB(14), SB(15), SB(16)};
#undef SB
// Column, row pairs.
const double cells[4][4][2] = {
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
    {{1, 0}, {1, 1}, {1, 2}, {1, 3}},
    {{2, 0}, {2, 1}, {2, 2}, {2, 3}},
    {{3, 0}, {3, 1}, {3, 2}, {3, 3}},
};

const float cursor_box[] = {-1.0f, -0.471f, -0.2f, -0.471f, -0.2f, -0.021f, -1.0f, -0.021f};
#define CURSOR(id) {id, 8, 0, 1.0f, nullptr, cursor_box}
const AnimationFrame cursor_frames[] = {CURSOR(3698), CURSOR(3699), CURSOR(3700)};
#undef CURSOR
const AnimationEntry cursor_animations[] = {{"Default", 0, 10.0f, -1, 0, 3, cursor_frames}};

}  // namespace

const SpriteTypeInfo PageIcon_type_info = {type_PageIcon, 16, page_animations};
#define PAGE_ICON(n, start, column, row)                                                          \
    {.type = &PageIcon_type_info, .animation = &text_SB##n, .frame = start, .width = 92, .height = 58, \
     .number_count = 2, .numbers = cells[column][row]}
const SpriteConfig PageIcon_configs[PageIcon_config_count] = {
    PAGE_ICON(1, 1, 0, 0),  // 1
    PAGE_ICON(5, 0, 0, 1),  // 2
    PAGE_ICON(9, 0, 0, 2),  // 3
    PAGE_ICON(13, 0, 0, 3),  // 4
    PAGE_ICON(2, 0, 1, 0),  // 5
    PAGE_ICON(6, 0, 1, 1),  // 6
    PAGE_ICON(10, 0, 1, 2),  // 7
    PAGE_ICON(14, 0, 1, 3),  // 8
    PAGE_ICON(3, 0, 2, 0),  // 9
    PAGE_ICON(7, 0, 2, 1),  // 10
    PAGE_ICON(11, 0, 2, 2),  // 11
    PAGE_ICON(15, 0, 2, 3),  // 12
    PAGE_ICON(4, 0, 3, 0),  // 13
    PAGE_ICON(8, 0, 3, 1),  // 14
    PAGE_ICON(12, 0, 3, 2),  // 15
    PAGE_ICON(16, 0, 3, 3),  // 16
};
#undef PAGE_ICON

const SpriteTypeInfo MapCursor_type_info = {type_MapCursor, 1, cursor_animations};
const SpriteConfig MapCursor_configs[MapCursor_config_count] = {
    {.type = &MapCursor_type_info, .animation = &text_Default, .width = 304, .height = 240,
     .number_count = 1, .numbers = cells[0][0]},
};
