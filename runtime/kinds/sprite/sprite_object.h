// The animated image kind: each instance shows one frame of one animation of its object type's
// animation table, with a scale per axis (negative mirrors or flips), an angle, image points and
// a collision polygon per frame.
#pragma once

#include <cstdint>

#include "runtime/collision/collision_base.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/pool.h"
#include "runtime/text/runtime_string.h"

namespace render {
class Image;
}

struct AnimationFrame {
    uint16_t image_id;
    uint8_t polygon_floats;     // two per vertex
    uint8_t image_point_count;
    float duration;             // relative: shown for duration / speed seconds
    const int32_t* image_point_ids;  // in the order of the image's points
    const float* polygon;  // x, y in fractions of the image size, relative to the hotspot
};

struct AnimationEntry {
    const char* name;
    uint8_t ping_pong;     // bit 0: forwards and backwards alternately
    float speed;           // frames per second; 0 = a still image
    int32_t repeat_count;  // -1 = for ever; otherwise cycles before the animation finishes
    int32_t repeat_to;     // frame a repeating cycle starts again at
    uint32_t frame_count;  // at least 1
    const AnimationFrame* frames;
};

// animation_flags bits.
enum : uint8_t {
    animation_stopped = 0x1,
    animation_backwards = 0x4,
    animation_in_callback = 0x20,
};

class SpriteObject;
using FrameChangedCallback = void (*)(Frames* frames, SpriteObject* sprite);

class SpriteObject : public FrameObject {
public:
    SpriteObject(double x, double y, int32_t type_id);
    ~SpriteObject() override;

    float get_dt() override;
    void release() override;
    float get_angle() override;
    void set_angle(float degrees) override;
    void set_size(float w, float h) override;
    float get_width() override;
    void set_width(float w) override;
    float get_height() override;
    void set_height(float h) override;
    // runtime/kinds/sprite/sprite_draw.cpp
    void draw() override;

    // Animation requests; while the frame-change callback runs (bit 5) they are queued and
    // carried out at the start of the next update_animation, animation first.
    void set_animation(const RuntimeString& name, int from_beginning);
    void set_animation_now(const RuntimeString& name, int from_beginning);
    void set_frame(int frame_index);
    void set_frame_now(int frame_index);
    void start_animation(int from_beginning);
    void stop_animation() { animation_flags |= animation_stopped; }
    void stop_if_static();
    void set_animation_speed(float speed);
    float get_animation_speed() const { return animation_speed; }
    void get_animation_name(RuntimeString& out) const;
    uint32_t get_frame_count() const;
    bool is_animation_playing(const RuntimeString& name) const;
    bool animation_finished(const RuntimeString& name) const;
    // The per-tick step: queued requests, then at most one frame forwards.
    void update_animation();
    void apply_frame(const AnimationFrame* previous);

    void set_scale(float factor);
    void set_mirrored(bool on);
    void set_flipped(bool on);
    bool is_mirrored() const { return scale_x < 0.0f; }
    bool is_flipped() const { return scale_y < 0.0f; }

    // Image points in layout coordinates; anything unknown gives the origin (x, y).
    void get_image_point(int id, double& out_x, double& out_y);
    double get_image_point_x(int id);
    double get_image_point_y(int id);
    void get_image_point_at(int index, double& out_x, double& out_y);  // 1-based; 0 = origin
    double get_image_point_x_at(int index);
    double get_image_point_y_at(int index);
    void get_image_point_checked(int index, int id, double& out_x, double& out_y);
    double get_image_point_x_checked(int index, int id);
    double get_image_point_y_checked(int index, int id);

    // The frame record shown: frame `frame` of the current animation, frame 0 when out of range;
    // null without an animation.
    const AnimationFrame* current_frame_record() const;

    float scale_x = 1.0f;
    float scale_y = 1.0f;
    render::Image* image = nullptr;
    SpriteCollision collision;
    uint8_t animation_flags = 0;
    float frame_timer = 0.0f;      // seconds towards the next frame
    float animation_speed = 0.0f;  // frames per second, never negative
    uint8_t repeat_counter = 0;
    uint16_t frame = 0;
    const AnimationEntry* animation = nullptr;
    uint32_t animation_count = 0;
    const AnimationEntry* animations = nullptr;
    const char* finished_animation = nullptr;
    RuntimeString pending_animation;
    int8_t pending_from_beginning = 0;
    int16_t pending_frame = -1;
    FrameChangedCallback on_frame_changed = nullptr;
    void* pool_next = nullptr;

private:
    void point_at(int position, double& out_x, double& out_y);
    void refresh_size_and_shape();
};

Pool<SpriteObject>& sprite_pool();

// The kind's null instance: no animation, no image, on the null layer. Never destroyed.
SpriteObject& null_sprite_object();

// Where sprites get the image of an image id: the image bank unless a test sets its own table.
// Null restores the image bank.
using SpriteImageLookup = render::Image* (*)(uint32_t id);
void set_sprite_image_lookup(SpriteImageLookup lookup);

// The image-point id of a name (ASCII case ignored); -1 for an empty or unknown name.
int32_t image_point_index_of_name(const RuntimeString& name);
int32_t image_point_index_of_name(const char* name);
constexpr int32_t image_point_name_count = 41;

// What a saved state keeps of a sprite's look: its animation, frame, animation flags and flags.
struct SpriteLook {
    const AnimationEntry* animation = nullptr;
    uint16_t frame = 0;
    uint8_t animation_flags = 0;
    uint32_t flags = 0;
};
SpriteLook sprite_look(const SpriteObject& sprite);

// The look of another sprite, for restoring saved state: animation (from the beginning), frame,
// stopped state and collision state.
void copy_sprite_state(SpriteObject* self, const SpriteObject* source);
void copy_sprite_state(SpriteObject* self, const SpriteLook& source);

// Sine and cosine of a stored (negated) sprite angle in degrees, by the sprite's polynomial:
// exactly (0, 1) for 0 only.
void sprite_angle_sin_cos(float stored_degrees, float& sine, float& cosine);
