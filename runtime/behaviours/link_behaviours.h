// Pin, scroll-to and line of sight: behaviours that relate their instance to another instance
// or to the view. Pin and scroll-to run in the late pass, after the event sheet.
#pragma once

#include <cstdint>

#include "runtime/behaviours/behaviours.h"

class PinBehaviour : public PooledBehaviour<PinBehaviour> {
public:
    enum Mode : uint8_t {
        position_and_angle = 0, position_only = 1, angle_only = 2, rope = 3, bar = 4,
        image_point = 5,
    };
    // Image point mode options.
    enum : uint8_t {
        option_x = 0x1, option_y = 0x2, option_angle = 0x4, option_width_difference = 0x8,
        option_width_ratio = 0x10, option_height_difference = 0x20, option_height_ratio = 0x40,
    };

    ~PinBehaviour() override;
    void init(FrameObject* o);
    void pin_to(FrameObject* target, int32_t mode);
    void link(FrameObject* target);
    void unpin();
    bool is_pinned() const;
    void update(FrameObject* o);
    static void on_target_destroyed(FrameObject* instance, void* behaviour, int flag);

    uint8_t mode = position_and_angle;
    uint8_t options = 0;
    int32_t image_point_index = -1;  // 1-based
    int32_t image_point_id = -1;     // takes precedence over the index
    FrameObject* owner = nullptr;
    DestroyHook destroy_hook = {nullptr, nullptr, nullptr};
    FrameObject* target = nullptr;
    int32_t target_serial = 0;
    float angle_offset = 0.0f;  // degrees
    float last_target_angle = 0.0f;
    float distance = 0.0f;
    float x_offset = 0.0f, y_offset = 0.0f;
    float width_value = 0.0f, height_value = 0.0f;
    uint8_t destroy_with_target = 0;

private:
    void unlink_hook();
    // The instance whose destroy hooks hold destroy_hook, whatever destroy_with_target says now,
    // and its serial then.
    FrameObject* hooked = nullptr;
    uint32_t hooked_serial = 0;
};

class ScrollToBehaviour : public PooledBehaviour<ScrollToBehaviour> {
public:
    void init(FrameObject* o);
    void shake(float magnitude, float duration, int32_t mode);
    void set_enabled(bool on) { enabled = on ? 1 : 0; }
    void update(FrameObject* o);
    // Applies the averaged scroll of this tick and empties the accumulator; returns how many
    // instances took part.
    static uint32_t apply_scroll();

    float shake_magnitude = 0.0f;
    float shake_duration = 0.0f;   // seconds
    float shake_time_left = 0.0f;  // seconds, manager time
    int32_t shake_mode = 0;        // 0: fades out over the duration; other: constant
    uint8_t enabled = 0;
};

// Shared by every scroll-to behaviour; all zero between ticks.
struct ScrollAccumulator {
    double sum_x = 0.0, sum_y = 0.0;
    float shake_x = 0.0f, shake_y = 0.0f;
    uint32_t count = 0;
};
extern ScrollAccumulator scroll_accumulator;

class LineOfSightBehaviour : public PooledBehaviour<LineOfSightBehaviour> {
public:
    void init(FrameObject* o);
    bool has_line_of_sight(FrameObject* o, FrameObject* t);
    // True when nothing blocks the ray.
    bool cast_ray(double x1, double y1, double x2, double y2);

    int32_t obstacle_mode = 0;  // 0: solids; other: the listed types and families
    float range = 0.0f;
    float cone = 0.0f;  // degrees
    int32_t obstacle_type_ids[5] = {-1, -1, -1, -1, -1};
    int32_t obstacle_family_ids[5] = {-1, -1, -1, -1, -1};
};

// Length of one ray piece, and the most pieces a ray is cut into; a longer ray is blocked.
constexpr float line_of_sight_piece = 30.0f;
constexpr int32_t line_of_sight_max_pieces = 4096;
