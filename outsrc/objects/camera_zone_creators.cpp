// The wave set-ups of the camera-zone rows from 45 on, and their creators and constructors. The
// type (its one stopped "Default" frame on image 5666, family InvisibleHelpers) is shared with
// configurations 1 to 44.
#include <iterator>

#include "outsrc/objects/camera_zones.h"
#include "outsrc/objects/object_types.h"

namespace {

// Value-only waves (movement 7): the camera reads the value, nothing moves.
const WaveSettings still = {.enabled = 0, .movement = 7};
const WaveSettings sway_3s = {.enabled = 1, .movement = 7, .period = 3, .period_offset = 1, .magnitude = 3};
const WaveSettings sway_06s = {.enabled = 1, .movement = 7, .period = 0.6, .magnitude = 1};
const WaveSettings off_06s = {.enabled = 0, .movement = 7, .period = 0.6};
const WaveSettings sway_6s = {.enabled = 1, .movement = 7, .period = 6, .magnitude = 2};

}  // namespace

const BehaviourSlot camera_zone_still[2] = {{SlotKind::pin}, {SlotKind::wave, &still}};
const BehaviourSlot camera_zone_sway_3s[2] = {{SlotKind::pin}, {SlotKind::wave, &sway_3s}};
const BehaviourSlot camera_zone_sway_06s[2] = {{SlotKind::pin}, {SlotKind::wave, &sway_06s}};
const BehaviourSlot camera_zone_off_06s[2] = {{SlotKind::pin}, {SlotKind::wave, &off_06s}};
const BehaviourSlot camera_zone_sway_6s[2] = {{SlotKind::pin}, {SlotKind::wave, &sway_6s}};

const SpriteConfig* camera_zone_config(uint32_t k) {
    struct Range {
        uint32_t first;
        const SpriteConfig* rows;
    };
    static const Range ranges[] = {
        {45, CameraZone_configs_45_144},
        {145, CameraZone_configs_145_244},
        {245, CameraZone_configs_245_344},
        {345, CameraZone_configs_345_444},
        {445, CameraZone_configs_445_1223},
    };
    if (k < camera_zone_rows_first || k > camera_zone_rows_last) return nullptr;
    for (size_t i = std::size(ranges); i-- > 0;)
        if (k >= ranges[i].first) return &ranges[i].rows[k - ranges[i].first];
    return nullptr;
}

#define CAMERA_ZONE_CONFIG(k)                                                                 \
    static_assert((k) >= camera_zone_rows_first && (k) <= camera_zone_rows_last);            \
    SpriteObject* construct_CameraZone_##k(void* slot, double x, double y) {                 \
        return construct_sprite_config(slot, x, y, *camera_zone_config(k));                  \
    }                                                                                         \
    FrameObject* create_CameraZone_##k(double x, double y) {                                 \
        return create_sprite_config(*camera_zone_config(k), x, y);                           \
    }
#include "outsrc/objects/camera_zone_numbers.inc"
#undef CAMERA_ZONE_CONFIG

const BuiltCreatorEntry camera_zone_creators[] = {
#define CAMERA_ZONE_CONFIG(k) {"create_CameraZone_" #k, &create_CameraZone_##k, type_CameraZone},
#include "outsrc/objects/camera_zone_numbers.inc"
#undef CAMERA_ZONE_CONFIG
};
const uint32_t camera_zone_creator_count = std::size(camera_zone_creators);
static_assert(std::size(camera_zone_creators) == camera_zone_rows_last - camera_zone_rows_first + 1);
