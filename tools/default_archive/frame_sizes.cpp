#include "tools/default_archive/frame_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "outsrc/objects/breakable.h"
#include "outsrc/objects/types_149_207.h"
#include "outsrc/objects/types_455_531.h"
#include "outsrc/objects/types_391_455.h"
#include "outsrc/objects/sprite_configs.h"
#include "runtime/text/runtime_string.h"
#include "tools/default_archive/placeholder_images.h"

namespace default_archive {

namespace {

char fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool same_name(const char* name, const char* text, uint32_t length) {
    if (name == nullptr || std::strlen(name) != length) return false;
    for (uint32_t i = 0; i < length; ++i)
        if (fold(name[i]) != fold(text[i])) return false;
    return true;
}

// The animation a configuration starts in; an unknown name falls back to the first animation,
// as a fresh sprite does.
const AnimationEntry* find_animation(std::span<const AnimationEntry> animations, const SizedStart& start) {
    for (const AnimationEntry& a : animations)
        if (same_name(a.name, start.animation, start.animation_length)) return &a;
    return animations.empty() ? nullptr : &animations.front();
}

std::optional<int> pixels(float size) {
    float magnitude = std::round(std::fabs(size));
    if (!(magnitude >= 1.0f && magnitude <= 32767.0f)) return std::nullopt;
    return int(magnitude);
}

// The origin along one axis: -min of the polygon times the size when the polygon reaches both
// edges of the image (span 1), else the centre. Rounded to half pixels.
float hot_along(const AnimationFrame& frame, int axis, int size) {
    float centre = float(size) / 2;
    if (frame.polygon == nullptr || frame.polygon_floats < 4) return centre;
    float low = frame.polygon[axis], high = low;
    for (int i = axis; i < frame.polygon_floats; i += 2) {
        low = std::min(low, frame.polygon[i]);
        high = std::max(high, frame.polygon[i]);
    }
    if (std::fabs(high - low - 1.0f) > 0.01f) return centre;
    float hot = std::round(-low * float(size) * 2) / 2;
    return std::clamp(hot, 0.0f, float(size));
}

PlaceholderShape shape_of(const AnimationFrame& frame, int width, int height) {
    return {width, height, hot_along(frame, 0, width), hot_along(frame, 1, height)};
}

bool any_shape(const PlaceholderShape&) { return true; }

// A picture of a row-built type too small to show its fill beside its hot-spot mark keeps the
// default shape, so that it can be told apart.
bool roomy(const PlaceholderShape& s) {
    return s.width >= 5 && s.height >= 5 && s.hot_x >= 2.5f && s.hot_y >= 2.5f;
}

}  // namespace

PlaceholderShape default_shape() {
    return {kPlaceholderSize, kPlaceholderSize, kPlaceholderSize / 2.0f, kPlaceholderSize / 2.0f};
}

namespace {

// Sizes the images of one animation table that `sized` does not mark yet, and marks them.
void add_shapes(std::vector<PlaceholderShape>& shapes, std::vector<bool>& sized,
                std::span<const AnimationEntry> animations, std::span<const SizedStart> starts,
                bool (*keep)(const PlaceholderShape&) = any_shape) {
    const auto image_count = static_cast<uint32_t>(shapes.size());
    // The size each frame of each animation is first started at.
    using Size = std::optional<std::pair<int, int>>;
    std::vector<std::vector<Size>> frame_size(animations.size());
    for (size_t i = 0; i < animations.size(); ++i) frame_size[i].resize(animations[i].frame_count);
    for (const SizedStart& start : starts) {
        const AnimationEntry* a = find_animation(animations, start);
        std::optional<int> w = pixels(start.width), h = pixels(start.height);
        if (a == nullptr || a->frame_count == 0 || !w || !h) continue;
        uint32_t f = std::min(start.frame, a->frame_count - 1);
        const AnimationFrame& frame = a->frames[f];
        Size& seen = frame_size[size_t(a - animations.data())][f];
        if (!seen) seen = std::pair(*w, *h);
        if (frame.image_id < image_count && !sized[frame.image_id]) {
            PlaceholderShape shape = shape_of(frame, *w, *h);
            if (!keep(shape)) continue;
            shapes[frame.image_id] = shape;
            sized[frame.image_id] = true;
        }
    }
    // A frame no configuration starts on takes the size of the nearest started frame before it
    // in its animation (the frames an animation steps into from its start), else after it.
    for (size_t i = 0; i < animations.size(); ++i) {
        const std::vector<Size>& sizes = frame_size[i];
        for (uint32_t f = 0; f < animations[i].frame_count; ++f) {
            const AnimationFrame& frame = animations[i].frames[f];
            if (frame.image_id >= image_count || sized[frame.image_id]) continue;
            Size near;
            for (uint32_t k = f + 1; k-- > 0 && !near;) near = sizes[k];
            for (uint32_t k = f + 1; k < sizes.size() && !near; ++k) near = sizes[k];
            if (!near) continue;
            PlaceholderShape shape = shape_of(frame, near->first, near->second);
            if (!keep(shape)) continue;
            shapes[frame.image_id] = shape;
            sized[frame.image_id] = true;
        }
    }
}

// The starts of one row-built sprite type's configurations.
void add_sprite_type(std::vector<PlaceholderShape>& shapes, std::vector<bool>& sized,
                     const SpriteTypeInfo& type, std::span<const SpriteConfig> rows) {
    std::vector<SizedStart> starts;
    for (const SpriteConfig& row : rows)
        starts.push_back({row.animation->data(), row.animation->length(), row.frame, row.width, row.height});
    add_shapes(shapes, sized, {type.animations, type.animation_count}, starts, roomy);
}

}  // namespace

std::vector<PlaceholderShape> placeholder_shapes(uint32_t image_count,
                                                 std::span<const AnimationEntry> animations,
                                                 std::span<const SizedStart> starts) {
    std::vector<PlaceholderShape> shapes(image_count, default_shape());
    std::vector<bool> sized(image_count, false);
    add_shapes(shapes, sized, animations, starts);
    return shapes;
}

std::vector<PlaceholderShape> game_placeholder_shapes(uint32_t image_count) {
    std::vector<SizedStart> starts;
    starts.reserve(breakable_config_count);
    for (const BreakableConfig& row : breakable_configs)
        starts.push_back({row.animation->data(), row.animation->length(), row.frame, row.width, row.height});
    std::vector<PlaceholderShape> shapes(image_count, default_shape());
    std::vector<bool> sized(image_count, false);
    add_shapes(shapes, sized, breakable_animations, starts);
    // Then the row-built sprite types, in their lists' order; an image an earlier table sized
    // keeps that size.
#define SPRITE_CONFIG_TYPE(type, count) add_sprite_type(shapes, sized, type##_type_info, type##_configs);
#include "outsrc/objects/types_3_66_sprite_types.inc"
#include "outsrc/objects/types_115_148_sprite_types.inc"
#include "outsrc/objects/types_304_391_sprite_types.inc"
#undef SPRITE_CONFIG_TYPE
    for (uint32_t t = 0; t < types_149_207_row_set_count; ++t) {
        const SpriteRowSet& set = types_149_207_row_sets[t];
        add_sprite_type(shapes, sized, *set.type, {set.rows, set.count});
    }
    add_sprite_type(shapes, sized, Narling_type_info, Narling_configs);
    add_sprite_type(shapes, sized, CartSwitch_type_info, CartSwitch_configs);
#define SPRITE_CONFIG_TYPE(type, count) add_sprite_type(shapes, sized, type##_type_info, type##_configs);
#include "outsrc/objects/types_209_304_sprite_types.inc"
#include "outsrc/objects/types_455_531_sprite_types.inc"
#undef SPRITE_CONFIG_TYPE
#define SPRITE_CONFIG_TYPE(type, count) add_sprite_type(shapes, sized, type##_type_info, type##_configs);
#include "outsrc/objects/types_391_455_sprite_types.inc"
#undef SPRITE_CONFIG_TYPE
    for (uint32_t t = 0; t < types_391_455_row_set_count; ++t) {
        const SpriteRowSet& set = types_391_455_row_sets[t];
        add_sprite_type(shapes, sized, *set.type, {set.rows, set.count});
    }
    return shapes;
}

}  // namespace default_archive
