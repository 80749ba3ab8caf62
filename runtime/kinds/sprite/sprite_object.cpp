#include "runtime/kinds/sprite/sprite_object.h"

#include <cmath>
#include <algorithm>
#include <cstring>

#include "platform/images/image_bank.h"

namespace {
render::Image* bank_image(uint32_t id) { return render::get_image(id); }

SpriteImageLookup image_lookup = &bank_image;

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Same length and the same bytes after mapping A-Z onto a-z.
bool same_span(const char* a, size_t a_length, const char* b, size_t b_length) {
    if (a_length != b_length) return false;
    for (size_t i = 0; i < a_length; ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool same_name(const char* name, const char* text, size_t length) {
    return name != nullptr && same_span(name, std::strlen(name), text, length);
}

bool same_name(const char* name, const RuntimeString& text) {
    return same_name(name, text.data(), text.length());
}

bool usable(const render::Image* image) {
    return image != nullptr && image->width != 0 && image->height != 0;
}

// The hotspot moved by a thousandth of a pixel away from the value its fraction of the size
// rounds back to, so a hotspot on a pixel edge keeps its side when scaled.
float nudge(float hotspot, int16_t size) {
    float s = static_cast<float>(size);
    float q = hotspot / s;
    double back = static_cast<double>(q) * static_cast<double>(s);
    if (back > static_cast<double>(hotspot)) return hotspot + 0.001f;
    if (back < static_cast<double>(hotspot)) return hotspot - 0.001f;
    return hotspot;
}

constexpr const char* image_point_names[image_point_name_count] = {
    "foot",         "breath",       "slam",         "hair",         "camera",
    "socket",       "eye1",         "mouth",        "foot2",        "socket2",
    "spike",        "center",       "cannon",       "exhaust",      "platform",
    "rider",        "belly",        "imagepoint 1", "imagepoint 2", "imagepoint 3",
    "imagepoint 4", "head",         "spine1",       "spine2",       "spine3",
    "arm2",         "leg1",         "leg2",         "imagepoint 5", "imagepoint 6",
    "imagepoint 7", "imagepoint 8", "imagepoint 9", "deck",         "imagepoint 10",
    "imagepoint 11", "imagepoint 12", "rope",       "sk3",          "sk2",
    "sk1",
};
static_assert(std::size(image_point_names) == image_point_name_count);

int32_t point_id_of(const char* text, size_t length) {
    if (length == 0) return -1;
    for (int32_t id = 0; id < image_point_name_count; ++id) {
        if (same_name(image_point_names[id], text, length)) return id;
    }
    return -1;
}
}  // namespace

void set_sprite_image_lookup(SpriteImageLookup lookup) {
    image_lookup = lookup != nullptr ? lookup : &bank_image;
}

int32_t image_point_index_of_name(const RuntimeString& name) {
    return point_id_of(name.data(), name.length());
}

int32_t image_point_index_of_name(const char* name) {
    return name == nullptr ? -1 : point_id_of(name, std::strlen(name));
}

void sprite_angle_sin_cos(float stored, float& sine, float& cosine) {
    if (stored == 0.0f) {
        sine = 0.0f;
        cosine = 1.0f;
        return;
    }
    float r = static_cast<float>(static_cast<double>(stored) / 57.29577951308232);
    float k = std::round(r / 6.2831855f);
    r = r - k * 6.2831855f;
    float sign = 1.0f;
    if (r > 1.5707964f) {
        r = 3.1415927f - r;
        sign = -1.0f;
    } else if (r < -1.5707964f) {
        r = -3.1415927f - r;
        sign = -1.0f;
    }
    float e = r * r;
    sine = (((0.008306325f - e * 0.00018363654f) * e - 0.16664828f) * e + 0.9999966f) * r;
    cosine = (((0.04148775f - e * 0.0012712094f) * e - 0.49991244f) * e + 0.9999933f) * sign;
}

Pool<SpriteObject>& sprite_pool() {
    static Pool<SpriteObject> pool;
    return pool;
}

SpriteObject& null_sprite_object() {
    // Built once and kept for the whole run, so it outlives every static that reads it.
    static SpriteObject* instance = [] {
        auto* o = new SpriteObject(0.0, 0.0, -1);
        o->make_null();
        return o;
    }();
    return *instance;
}

SpriteObject::SpriteObject(double x0, double y0, int32_t type) : FrameObject(x0, y0, type) {
    animation_flags &= static_cast<uint8_t>(~0x3Fu);
    collision.owner = this;
    FrameObject::collision = &collision;
    own_time_scale = -1.0f;
    flags |= flag_polygon_collision;
}

SpriteObject::~SpriteObject() { collision.remove_from_grid(); }

float SpriteObject::get_dt() { return get_scaled_dt(); }

void SpriteObject::release() {
    this->~SpriteObject();
    sprite_pool().give_back(this);
}

const AnimationFrame* SpriteObject::current_frame_record() const {
    if (animation == nullptr || animation->frames == nullptr || animation->frame_count == 0) {
        return nullptr;
    }
    return &animation->frames[frame < animation->frame_count ? frame : 0];
}

void SpriteObject::set_animation(const RuntimeString& name, int from_beginning) {
    if (animation_flags & animation_in_callback) {
        pending_animation.assign(name);
        pending_from_beginning = static_cast<int8_t>(from_beginning);
        return;
    }
    pending_animation.clear();
    set_animation_now(name, from_beginning);
}

void SpriteObject::set_animation_now(const RuntimeString& name, int from_beginning) {
    const AnimationEntry* entry = nullptr;
    for (uint32_t i = 0; animations != nullptr && i < animation_count; ++i) {
        if (same_name(animations[i].name, name)) {
            entry = &animations[i];
            break;
        }
    }
    if (entry == nullptr) {
        if (animation != nullptr || animations == nullptr || animation_count == 0) return;
        entry = &animations[0];
    }
    if (entry == animation && !(animation_flags & animation_stopped)) return;
    const AnimationFrame* previous = current_frame_record();
    animation = entry;
    animation_speed = entry->speed;
    animation_flags &= static_cast<uint8_t>(~(animation_backwards | animation_stopped));
    frame_timer = 0.0f;
    if (from_beginning == 1 || entry->frame_count == 0) {
        frame = 0;
    } else if (frame >= entry->frame_count) {
        frame = static_cast<uint16_t>(entry->frame_count - 1);
    }
    apply_frame(previous);
}

void SpriteObject::set_frame(int frame_index) {
    if (animation_flags & animation_in_callback) {
        // Negative requests clamp to frame 0 when carried out; -1 is kept for "none".
        pending_frame = static_cast<int16_t>(std::clamp(frame_index, 0, 32767));
        return;
    }
    set_frame_now(frame_index);
}

void SpriteObject::set_frame_now(int frame_index) {
    if (animation == nullptr || animation->frame_count == 0) return;
    int last = static_cast<int>(animation->frame_count) - 1;
    int f = std::clamp(frame_index, 0, last);
    if (f == frame) return;
    const AnimationFrame* previous = current_frame_record();
    frame = static_cast<uint16_t>(f);
    frame_timer = 0.0f;
    apply_frame(previous);
}

void SpriteObject::start_animation(int from_beginning) {
    frame_timer = 0.0f;
    animation_flags &= static_cast<uint8_t>(~animation_stopped);
    if (from_beginning != 1 || frame == 0) return;
    if (animation_flags & animation_in_callback) {
        pending_frame = 0;
        return;
    }
    const AnimationFrame* previous = current_frame_record();
    frame = 0;
    apply_frame(previous);
}

void SpriteObject::stop_if_static() {
    uint32_t frames_in_animation = animation != nullptr ? animation->frame_count : 0;
    if (animation_speed <= 0.0f || (frames_in_animation <= 1 && animation_count <= 1)) {
        animation_flags |= animation_stopped;
    }
}

void SpriteObject::set_animation_speed(float speed) {
    animation_flags &= static_cast<uint8_t>(~animation_backwards);
    if (speed < 0.0f) {
        animation_flags |= animation_backwards;
        speed = -speed;
    }
    animation_speed = speed;
}

void SpriteObject::get_animation_name(RuntimeString& out) const {
    if (animation == nullptr || animation->name == nullptr) {
        out.clear();
        return;
    }
    out.assign_cstr(animation->name);
}

uint32_t SpriteObject::get_frame_count() const {
    return animation != nullptr ? animation->frame_count : 0;
}

bool SpriteObject::is_animation_playing(const RuntimeString& name) const {
    if (!pending_animation.empty()) {
        return same_span(pending_animation.data(), pending_animation.length(), name.data(),
                         name.length());
    }
    return animation != nullptr && same_name(animation->name, name);
}

bool SpriteObject::animation_finished(const RuntimeString& name) const {
    return finished_animation != nullptr && same_name(finished_animation, name);
}

void SpriteObject::update_animation() {
    finished_animation = nullptr;
    if (!pending_animation.empty()) {
        RuntimeString name(pending_animation);
        set_animation_now(name, pending_from_beginning);
        pending_animation.clear();
    }
    if (pending_frame != -1) {
        set_frame_now(pending_frame);
        pending_frame = -1;
    }
    if (animation == nullptr || animation->frame_count == 0 || animation->frames == nullptr) return;
    const AnimationEntry& a = *animation;
    int32_t count = static_cast<int32_t>(a.frame_count);
    if (frame >= a.frame_count) frame = 0;
    if ((animation_flags & animation_stopped) || animation_speed == 0.0f) return;

    frame_timer = static_cast<float>(static_cast<double>(frame_timer) + static_cast<double>(get_dt()));
    float t = a.frames[frame].duration / animation_speed;
    if (t > frame_timer) return;
    frame_timer -= t;  // one frame per tick at most; the rest carries over

    int32_t step = (animation_flags & animation_backwards) ? -1 : 1;
    int32_t next = frame + step;
    const AnimationFrame* previous = &a.frames[frame];
    if (next < 0 || next >= count) {
        int32_t candidate;
        bool counted = true;
        if (a.ping_pong & 1) {
            bool was_forwards = step == 1;
            animation_flags ^= animation_backwards;
            candidate = frame - step;
            if (was_forwards) {
                next = candidate;  // turning at the last frame completes no cycle
                counted = false;
            }
        } else {
            candidate = a.repeat_to;
        }
        if (counted) {
            if (a.repeat_count < 0) {
                next = candidate;
            } else {
                ++repeat_counter;
                if (static_cast<int32_t>(repeat_counter) < a.repeat_count) {
                    next = candidate;
                } else {
                    finished_animation = a.name;
                    animation_flags |= animation_stopped;
                    repeat_counter = 0;
                }
            }
        }
    }
    frame = static_cast<uint16_t>(std::clamp(next, 0, count - 1));
    apply_frame(previous);
}

void SpriteObject::apply_frame(const AnimationFrame* previous) {
    const AnimationFrame* record = current_frame_record();
    if (record == nullptr) return;
    render::Image* img = image_lookup(record->image_id);
    // A missing or empty image has no size to scale or place a hotspot by.
    if (!usable(img)) return;
    image = img;
    width = static_cast<float>(img->width) * scale_x;
    height = static_cast<float>(img->height) * scale_y;
    collision.image = img;
    collision.hotspot_x = nudge(img->hotspot_x, img->width);
    collision.hotspot_y = nudge(img->hotspot_y, img->height);
    collision.frame_polygon = record->polygon;
    collision.frame_polygon_floats = record->polygon != nullptr ? record->polygon_floats : 0;
    collision.update_shape();
    if (record != previous && on_frame_changed != nullptr) {
        uint8_t before = animation_flags & animation_in_callback;
        animation_flags |= animation_in_callback;
        on_frame_changed(frames, this);
        animation_flags = static_cast<uint8_t>((animation_flags & ~animation_in_callback) | before);
    }
}

void SpriteObject::set_angle(float degrees) {
    float m = degrees - std::floor(degrees / 360.0f) * 360.0f;
    collision.angle = -m;
    sprite_angle_sin_cos(collision.angle, collision.sine, collision.cosine);
    collision.update_shape();
}

float SpriteObject::get_angle() { return -collision.angle; }

void SpriteObject::set_width(float w) {
    if (!usable(image)) return;
    scale_x = w / static_cast<float>(image->width);
    width = static_cast<float>(image->width) * scale_x;
    collision.scale_x = scale_x;
    collision.update_shape();
}

void SpriteObject::set_height(float h) {
    if (!usable(image)) return;
    scale_y = h / static_cast<float>(image->height);
    height = static_cast<float>(image->height) * scale_y;
    collision.scale_y = scale_y;
    collision.update_shape();
}

void SpriteObject::set_size(float w, float h) {
    if (!usable(image)) return;
    scale_x = w / static_cast<float>(image->width);
    scale_y = h / static_cast<float>(image->height);
    refresh_size_and_shape();
}

void SpriteObject::refresh_size_and_shape() {
    float iw = image != nullptr ? static_cast<float>(image->width) : 0.0f;
    float ih = image != nullptr ? static_cast<float>(image->height) : 0.0f;
    width = iw * scale_x;
    height = ih * scale_y;
    collision.scale_x = scale_x;
    collision.scale_y = scale_y;
    collision.update_shape();
}

float SpriteObject::get_width() {
    return image != nullptr ? static_cast<float>(image->width) * scale_x : 0.0f;
}

float SpriteObject::get_height() {
    return image != nullptr ? static_cast<float>(image->height) * scale_y : 0.0f;
}

void SpriteObject::set_scale(float factor) {
    scale_x = scale_y = factor;
    refresh_size_and_shape();
}

void SpriteObject::set_mirrored(bool on) {
    scale_x = std::fabs(scale_x);
    if (on) scale_x = -scale_x;
    refresh_size_and_shape();
}

void SpriteObject::set_flipped(bool on) {
    scale_y = std::fabs(scale_y);
    if (on) scale_y = -scale_y;
    refresh_size_and_shape();
}

// Image points.

void SpriteObject::point_at(int position, double& out_x, double& out_y) {
    out_x = x;
    out_y = y;
    const AnimationFrame* record = current_frame_record();
    if (image == nullptr || record == nullptr || image->points == nullptr || position < 0 ||
        position >= record->image_point_count || position >= render::kImagePoints) {
        return;
    }
    float px = image->points[position].x;
    float py = image->points[position].y;
    const SpriteCollision& c = collision;
    float dx, dy;
    if (c.collision_kind == collision_kind_sprite_plain) {
        dx = px - c.hotspot_in_box_x;
        dy = py - c.hotspot_in_box_y;
    } else {
        dx = c.cosine * (scale_x * px) + c.sine * (scale_y * py) - c.box_offset_x - c.hotspot_in_box_x;
        dy = c.cosine * (scale_y * py) - c.sine * (scale_x * px) - c.box_offset_y - c.hotspot_in_box_y;
    }
    out_x = x + static_cast<double>(dx);
    out_y = y + static_cast<double>(dy);
}

void SpriteObject::get_image_point(int id, double& out_x, double& out_y) {
    const AnimationFrame* record = current_frame_record();
    int position = -1;
    if (record != nullptr && record->image_point_ids != nullptr) {
        for (int i = 0; i < record->image_point_count; ++i) {
            if (record->image_point_ids[i] == id) {
                position = i;
                break;
            }
        }
    }
    point_at(position, out_x, out_y);
}

double SpriteObject::get_image_point_x(int id) {
    double px, py;
    get_image_point(id, px, py);
    return px;
}

double SpriteObject::get_image_point_y(int id) {
    double px, py;
    get_image_point(id, px, py);
    return py;
}

void SpriteObject::get_image_point_at(int index, double& out_x, double& out_y) {
    point_at(index - 1, out_x, out_y);
}

double SpriteObject::get_image_point_x_at(int index) {
    double px, py;
    get_image_point_at(index, px, py);
    return px;
}

double SpriteObject::get_image_point_y_at(int index) {
    double px, py;
    get_image_point_at(index, px, py);
    return py;
}

void SpriteObject::get_image_point_checked(int index, int id, double& out_x, double& out_y) {
    const AnimationFrame* record = current_frame_record();
    int position = index - 1;
    bool matches = record != nullptr && record->image_point_ids != nullptr && position >= 0 &&
                   position < record->image_point_count && record->image_point_ids[position] == id;
    point_at(matches ? position : -1, out_x, out_y);
}

double SpriteObject::get_image_point_x_checked(int index, int id) {
    double px, py;
    get_image_point_checked(index, id, px, py);
    return px;
}

double SpriteObject::get_image_point_y_checked(int index, int id) {
    double px, py;
    get_image_point_checked(index, id, px, py);
    return py;
}

SpriteLook sprite_look(const SpriteObject& sprite) {
    return {sprite.animation, sprite.frame, sprite.animation_flags, sprite.flags};
}

void copy_sprite_state(SpriteObject* self, const SpriteObject* source) {
    copy_sprite_state(self, sprite_look(*source));
}

void copy_sprite_state(SpriteObject* self, const SpriteLook& source) {
    if (self->animation != nullptr && self->animation->name != nullptr &&
        std::strcmp(self->animation->name, "SkullCollected") == 0) {
        return;
    }
    RuntimeString name;
    int frame_index = source.frame;
    if (source.animation != nullptr && source.animation->name != nullptr &&
        std::strcmp(source.animation->name, "Roar") == 0) {
        name.assign_cstr("RoarEnd");
        frame_index = 0;
    } else if (source.animation != nullptr && source.animation->name != nullptr) {
        name.assign_cstr(source.animation->name);
    }
    self->set_animation(name, 1);
    self->set_frame(frame_index);
    self->animation_flags = static_cast<uint8_t>(
        (self->animation_flags & ~animation_stopped) | (source.animation_flags & animation_stopped));
    self->set_collisions_enabled((source.flags & flag_no_collisions) == 0);
}
