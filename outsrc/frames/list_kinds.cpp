#include "outsrc/frames/list_kinds.h"

#include <array>
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/kinds/tilemap/tilemap.h"
#include "services/dictionary/dictionary_object.h"

namespace {
// Object types by kind; every type id not listed, and every family but the two tile-map ones, is
// a sprite.
constexpr int16_t tiled_background_types[] = {
    0, 1, 6, 12, 25, 28, 42, 62, 90, 112, 115, 123, 126, 143, 152, 164, 176, 224, 225, 229, 230,
    231, 235, 240, 246, 255, 276, 289, 290, 302, 304, 305, 306, 310, 314, 329, 330, 331, 341, 343,
    344, 350, 351, 364, 366, 367, 375, 382, 401, 413, 422, 424, 445, 449, 451, 452, 454, 467, 479,
    485, 486, 489, 510, 521, 531, 534, 535, 539,
};
constexpr int16_t particles_types[] = {
    8, 14, 17, 37, 53, 54, 72, 85, 95, 168, 179, 241, 250, 270, 283, 293, 378, 390, 425, 484, 492,
};
constexpr int16_t nine_patch_types[] = {
    13, 48, 58, 68, 70, 118, 169, 286, 311, 353, 355, 358, 385, 389, 399, 513, 530,
};
constexpr int16_t tilemap_types[] = {
    24, 47, 106, 142, 191, 212, 221, 278, 359, 463,
};
constexpr int16_t sprite_font_types[] = {
    23, 480, 487, 525,
};
constexpr int16_t dictionary_types[] = {
    56, 113, 320, 420, 458, 497,
};
constexpr int16_t text_object_types[] = {
    520,
};
constexpr int16_t tilemap_families[] = {551, 552};
constexpr int16_t unused_types[] = {204};

template <size_t N>
constexpr void mark(std::array<ListKind, instance_list_count>& table, const int16_t (&ids)[N],
                    ListKind kind) {
    for (int16_t id : ids) table[static_cast<size_t>(id)] = kind;
}

constexpr std::array<ListKind, instance_list_count> build_kind_table() {
    std::array<ListKind, instance_list_count> table{};
    table.fill(ListKind::sprite);
    mark(table, tiled_background_types, ListKind::tiled_background);
    mark(table, particles_types, ListKind::particles);
    mark(table, nine_patch_types, ListKind::nine_patch);
    mark(table, tilemap_types, ListKind::tilemap);
    mark(table, tilemap_families, ListKind::tilemap);
    mark(table, sprite_font_types, ListKind::sprite_font);
    mark(table, dictionary_types, ListKind::dictionary);
    mark(table, text_object_types, ListKind::text);
    mark(table, unused_types, ListKind::unused);
    return table;
}

constexpr std::array<ListKind, instance_list_count> list_kinds = build_kind_table();

constexpr int32_t count_kind(ListKind kind, int32_t first, int32_t end) {
    int32_t n = 0;
    for (int32_t id = first; id < end; ++id) n += list_kinds[static_cast<size_t>(id)] == kind;
    return n;
}
static_assert(count_kind(ListKind::sprite, 0, object_type_count) == 415);
static_assert(count_kind(ListKind::tiled_background, 0, object_type_count) == 68);
static_assert(count_kind(ListKind::particles, 0, object_type_count) == 21);
static_assert(count_kind(ListKind::nine_patch, 0, object_type_count) == 17);
static_assert(count_kind(ListKind::tilemap, 0, object_type_count) == 10);
static_assert(count_kind(ListKind::sprite_font, 0, object_type_count) == 4);
static_assert(count_kind(ListKind::dictionary, 0, object_type_count) == 6);
static_assert(count_kind(ListKind::text, 0, object_type_count) == 1);
static_assert(count_kind(ListKind::sprite, object_type_count, instance_list_count) == 18);
}  // namespace

ListKind list_kind(int32_t id) {
    if (id < 0 || id >= instance_list_count) return ListKind::unused;
    return list_kinds[static_cast<size_t>(id)];
}

FrameObject* kind_null_instance(ListKind kind) {
    switch (kind) {
        case ListKind::sprite:
            return &null_sprite_object();
        case ListKind::tiled_background:
            return &null_tiled_background();
        case ListKind::particles:
            return &null_particles();
        case ListKind::nine_patch:
            return &null_nine_patch();
        case ListKind::tilemap:
            return &null_tilemap();
        case ListKind::sprite_font:
            return &null_sprite_font();
        case ListKind::dictionary:
            return &dictionary_null_instance();
        case ListKind::text:
            return &null_text_object();
        case ListKind::unused:
            break;
    }
    return &null_frame_object();
}

void frames_init_lists(Frames&) {
    // Type 204 gets the plain null instance too: a list never hands out a null pointer.
    for (int32_t id = 0; id < instance_list_count; ++id) {
        instance_lists[id].set_null_instance(kind_null_instance(list_kind(id)));
    }
}
