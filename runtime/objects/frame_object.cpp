#include "runtime/objects/frame_object.h"

#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "runtime/layers/layer.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "runtime/text/runtime_string.h"

Behaviour empty_behaviour;
DrawTransform draw_transform;

void do_nothing() {}

namespace {
constexpr double degrees_per_radian = 57.29577951308232;
}

float degree_cos(double degrees) {
    if (degrees == 90.0 || degrees == 270.0) return 0.0f;
    float a = static_cast<float>(degrees);
    return std::cos(static_cast<float>(static_cast<double>(a) / degrees_per_radian));
}

float degree_sin(double degrees) {
    if (degrees == 180.0) return 0.0f;
    float a = static_cast<float>(degrees);
    return std::sin(static_cast<float>(static_cast<double>(a) / degrees_per_radian));
}

FrameObject::FrameObject(double x0, double y0, int32_t type) {
    x = x0;
    y = y0;
    type_id = type;
    red = green = blue = opacity = 1.0f;
    flags = flag_visible | flag_constructed;
    collision = nullptr;
    families = nullptr;
    effect_bits = 0;
    effect_params = nullptr;
    values = alloc_alterable_values();
    destroy_hooks = nullptr;
    last_solid_contact = nullptr;
    for (int i = 0; i < frame_object_slots; ++i) {
        behaviours[i] = nullptr;
        children[i] = nullptr;
    }
    words[0] = words[1] = 0;
    creation_number = -1;
}

FrameObject::FrameObject(RingHeadTag) {
    x = y = 0.0;
    type_id = -1;
    red = green = blue = opacity = 1.0f;
    flags = 0;
    collision = nullptr;
    families = nullptr;
    effect_bits = 0;
    effect_params = nullptr;
    values = nullptr;
    destroy_hooks = nullptr;
    last_solid_contact = nullptr;
    for (int i = 0; i < frame_object_slots; ++i) {
        behaviours[i] = nullptr;
        children[i] = nullptr;
    }
    words[0] = words[1] = 0;
    creation_number = -1;
    next_in_layer = this;
    prev_in_layer = this;
    serial = 0;
}

FrameObject::~FrameObject() {
    free_effect_params(effect_params);
    effect_params = nullptr;
    free_alterable_values(values);
    values = nullptr;
    bump_serial();
    for (Behaviour*& b : behaviours) {
        if (b != nullptr && b != &empty_behaviour) b->release();
        b = nullptr;
    }
    mark_released();
}

Pool<FrameObject>& frame_object_pool() {
    static Pool<FrameObject> pool;
    return pool;
}

void destroy_frame_object(FrameObject* instance) { instance->FrameObject::~FrameObject(); }

float FrameObject::get_dt() { return static_cast<float>(the_manager.dt); }

void FrameObject::release() {
    this->~FrameObject();
    frame_object_pool().give_back(this);
}

int32_t FrameObject::get_x() { return static_cast<int32_t>(x); }
int32_t FrameObject::get_y() { return static_cast<int32_t>(y); }

float FrameObject::get_angle() {
    log_cstr(LogStream{}, "get angle generic not implemented\n");
    return 0.0f;
}

void FrameObject::set_angle(float degrees) {
    log_cstr(LogStream{}, "set angle generic not implemented: ");
    log_float(LogStream{}, degrees);
    log_cstr(LogStream{}, "\n");
}

void FrameObject::set_size(float w, float h) {
    log_cstr(LogStream{}, "set size generic not implemented: ");
    log_float(LogStream{}, w);
    log_cstr(LogStream{}, " ");
    log_float(LogStream{}, h);
    log_cstr(LogStream{}, "\n");
}

float FrameObject::get_width() {
    log_cstr(LogStream{}, "get width generic not implemented\n");
    return width;
}

void FrameObject::set_width(float w) {
    log_cstr(LogStream{}, "set width generic not implemented: ");
    log_float(LogStream{}, w);
    log_cstr(LogStream{}, "\n");
}

float FrameObject::get_height() {
    log_cstr(LogStream{}, "get height generic not implemented\n");
    return height;
}

void FrameObject::set_height(float h) {
    log_cstr(LogStream{}, "set height generic not implemented: ");
    log_float(LogStream{}, h);
    log_cstr(LogStream{}, "\n");
}

void FrameObject::draw() {}
void FrameObject::first_hook() {}
void FrameObject::second_hook() {}
void FrameObject::third_hook() {}

float FrameObject::get_scaled_dt() {
    if (own_time_scale == -1.0f) return static_cast<float>(the_manager.dt);
    return static_cast<float>(the_manager.scale_by_frame_time(own_time_scale));
}

double FrameObject::get_z() {
    log_cstr(LogStream{}, "FrameObject::get_z\n");
    return 0.0;
}

void FrameObject::set_z(double z) {
    log_cstr(LogStream{}, "FrameObject::set_z: ");
    log_double(LogStream{}, z);
    log_cstr(LogStream{}, "\n");
}

namespace {
void tell_grid(FrameObject* o) {
    CollisionBase* c = o->collision;
    if (c == nullptr || c->broadphase_handle == -1 || o->layer == nullptr) return;
    o->layer->grid.move(c->broadphase_handle, c->left, c->top, c->right, c->bottom);
}
}  // namespace

void FrameObject::set_position(double nx, double ny) {
    if (nx == x && ny == y) return;
    double dx = nx - x;
    double dy = ny - y;
    x = nx;
    y = ny;
    if (collision != nullptr) {
        collision->left += static_cast<float>(dx);
        collision->right += static_cast<float>(dx);
        collision->top += static_cast<float>(dy);
        collision->bottom += static_cast<float>(dy);
        tell_grid(this);
    }
}

void FrameObject::set_x(double nx) {
    if (nx == x) return;
    double dx = nx - x;
    x = nx;
    if (collision != nullptr) {
        collision->left += static_cast<float>(dx);
        collision->right += static_cast<float>(dx);
        tell_grid(this);
    }
}

void FrameObject::set_y(double ny) {
    if (ny == y) return;
    double dy = ny - y;
    y = ny;
    if (collision != nullptr) {
        collision->top += static_cast<float>(dy);
        collision->bottom += static_cast<float>(dy);
        tell_grid(this);
    }
}

void FrameObject::move_at_angle(double degrees, double distance) {
    double c = degree_cos(degrees);
    double s = degree_sin(degrees);
    set_position(x + c * distance, y + s * distance);
}

bool FrameObject::has_family(int32_t family_id) const {
    if (is_released() || families == nullptr) return false;
    for (const int32_t* f = families; *f != 0; ++f) {
        if (*f == family_id) return true;
    }
    return false;
}

float FrameObject::get_box_edge(int edge) const {
    float ox = layer != nullptr ? static_cast<float>(layer->offset_x) : 0.0f;
    float oy = layer != nullptr ? static_cast<float>(layer->offset_y) : 0.0f;
    if (collision != nullptr) {
        switch (edge) {
            case 0: return collision->left + ox;
            case 1: return collision->top + oy;
            case 2: return collision->right + ox;
            case 3: return collision->bottom + oy;
            default: return 0.0f;
        }
    }
    switch (edge) {
        case 0: return static_cast<float>(x) + ox;
        case 1: return static_cast<float>(y) + oy;
        case 2: return static_cast<float>(x + width) + ox;
        case 3: return static_cast<float>(y + height) + oy;
        default: return 0.0f;
    }
}

void FrameObject::make_null() {
    flags |= flag_null;
    layer = &null_layer;
    red = green = blue = opacity = 0.0f;
    width = height = 0.0f;
    if (collision != nullptr) {
        collision->left = collision->top = collision->right = collision->bottom = 0.0f;
    }
    for (int i = 0; i < frame_object_slots; ++i) {
        behaviours[i] = &empty_behaviour;
        children[i] = this;
    }
}

FrameObject& null_frame_object() {
    static FrameObject* instance = [] {
        static FrameObject o(0.0, 0.0, -1);
        o.make_null();
        return &o;
    }();
    return *instance;
}

void instance_or_null(FrameObject* instance, FrameObject*& out) {
    out = (instance == nullptr || instance->is_null()) ? nullptr : instance;
}

// Instance reference numbers.

namespace {
constexpr uint64_t ref_exponent_bits = 0x6000000000000000ull;  // 2^513

struct InstanceBlock {
    uintptr_t begin;
    size_t slot_count;
    size_t slot_size;
    size_t in_use_offset;
};

std::map<uintptr_t, InstanceBlock>& instance_blocks() {
    // Never destroyed: instances may be released while other statics are torn down.
    static auto* blocks = new std::map<uintptr_t, InstanceBlock>;
    return *blocks;
}
}  // namespace

void register_instance_block(const void* begin, size_t slot_count, size_t slot_size,
                             size_t in_use_offset) {
    uintptr_t b = reinterpret_cast<uintptr_t>(begin);
    instance_blocks()[b] = InstanceBlock{b, slot_count, slot_size, in_use_offset};
}

void keep_pool_block(void* block) {
    static auto* blocks = new std::vector<void*>;
    blocks->push_back(block);
}

double encode_instance_ref(const FrameObject* instance) {
    uint64_t bits = ref_exponent_bits | (reinterpret_cast<uintptr_t>(instance) >> 3);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

FrameObject* decode_instance_ref_number(double number) {
    // 2^512 up to the largest finite double, both included.
    if (!(number >= 0x1p512 && number <= 1.7976931348623157e308)) return nullptr;
    uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    uintptr_t address = static_cast<uintptr_t>(bits << 3);
    auto& blocks = instance_blocks();
    auto it = blocks.upper_bound(address);
    if (it == blocks.begin()) return nullptr;
    --it;
    const InstanceBlock& block = it->second;
    uintptr_t offset = address - block.begin;
    if (offset >= block.slot_count * block.slot_size || offset % block.slot_size != 0) {
        return nullptr;
    }
    uint32_t in_use;
    std::memcpy(&in_use, reinterpret_cast<const void*>(address + block.in_use_offset),
                sizeof in_use);
    if (in_use == 0) return nullptr;
    FrameObject* o = reinterpret_cast<FrameObject*>(address);
    return instance_type_id(o) == -1 ? nullptr : o;
}

FrameObject* decode_instance_ref(const RuntimeString& text) {
    return decode_instance_ref_number(parse_number(text.data(), text.end()));
}

void set_draw_transform(float scale, float angle) {
    draw_transform.scale = scale;
    draw_transform.angle = angle;
    draw_transform.cos = degree_cos(angle);
    draw_transform.sin = degree_sin(angle);
    draw_transform.scale_cos = draw_transform.cos * scale;
    draw_transform.scale_sin = draw_transform.sin * scale;
}
