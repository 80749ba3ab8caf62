// The base of every instance in a layout, its null-instance form, reference numbers and the
// process-wide draw transform.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/objects/behaviour.h"
#include "runtime/objects/collision_base.h"
#include "runtime/objects/effect_params.h"
#include "runtime/objects/pool.h"

class Layer;
class Frames;
class RuntimeString;

// Instance flag bits.
enum : uint32_t {
    flag_visible = 0x1,
    flag_destroyed = 0x2,
    flag_constructed = 0x4,
    flag_background = 0x10,
    flag_global = 0x40,
    flag_null = 0x80,
    flag_on_visible_layer = 0x1000,
    flag_no_collisions = 0x2000,
    flag_no_effects = 0x4000,
    flag_solid = 0x8000,
    flag_jump_thru = 0x10000,
    flag_tilemap_collision = 0x20000,
    flag_polygon_collision = 0x40000,
    flag_box_collision = 0x80000,
    flag_obstacle = 0x100000,
};

constexpr int frame_object_slots = 5;  // behaviour slots and child slots each

// One node of an instance's destroy-hook list. flag 0: immediate notification from
// destroy_notify; flag 1: the destroy pass at commit.
struct DestroyHook {
    void* data;
    void (*callback)(class FrameObject* instance, void* data, int flag);
    DestroyHook* next;
};

// The shared empty operation of instance hooks and frame tables.
void do_nothing();

// Kinds derive from FrameObject and give themselves a user-provided constructor: a kind with an
// implicit default constructor would be zero-filled by value-initialisation, serial included.
class FrameObject {
public:
    FrameObject(double x, double y, int32_t type_id);
    // Restores nothing of the kind, returns the effect parameters and alterable values to their
    // pools, adds 1 to the serial, releases every behaviour, sets the type id to -1.
    virtual ~FrameObject();

    // The sixteen operations, in table order (the deleting destructor is the second).
    virtual float get_dt();
    virtual void release();
    virtual int32_t get_x();
    virtual int32_t get_y();
    virtual float get_angle();
    virtual void set_angle(float degrees);
    virtual void set_size(float width, float height);
    virtual float get_width();
    virtual void set_width(float width);
    virtual float get_height();
    virtual void set_height(float height);
    virtual void draw();
    virtual void first_hook();
    virtual void second_hook();
    virtual void third_hook();

    // The instance's own time step: manager dt when own_time_scale is exactly -1, else the frame
    // time capped at 1/30 s times own_time_scale (the game's time scale does not apply).
    float get_scaled_dt();
    float get_stored_width() const { return width; }
    float get_stored_height() const { return height; }

    double get_z();
    void set_z(double z);
    void set_position(double new_x, double new_y);
    void set_x(double new_x);
    void set_y(double new_y);
    // Position writes that leave the collision box and the grid alone (emitters moved onto an
    // image point, for example). The single-axis ones return the previous value.
    void set_position_raw(double new_x, double new_y) {
        if (new_x != x || new_y != y) {
            x = new_x;
            y = new_y;
        }
    }
    double set_x_raw(double value) {
        double old = x;
        if (value != x) x = value;
        return old;
    }
    double set_y_raw(double value) {
        double old = y;
        if (value != y) y = value;
        return old;
    }
    void move_at_angle(double degrees, double distance);
    bool has_family(int32_t family_id) const;
    // 0 left, 1 top, 2 right, 3 bottom, in layer-offset coordinates.
    float get_box_edge(int edge) const;
    void make_null();
    // Flag 0x2000: an instance with collisions disabled overlaps nothing.
    void set_collisions_enabled(bool on) {
        if (on) {
            flags &= ~flag_no_collisions;
        } else {
            flags |= flag_no_collisions;
        }
    }
    bool are_collisions_enabled() const { return (flags & flag_no_collisions) == 0; }
    bool is_null() const { return (flags & flag_null) != 0; }

    // Serial of this life of the slot. Read and written only through these, never as a plain
    // field: the compiler treats a dying or just-constructed object's fields as dead, and would
    // otherwise drop the increment in the destructor or read a stale value after reuse.
    uint32_t get_serial() const { return instance_serial(this); }

    // Object type id of this life, -1 once released. Read through this where the instance may
    // have been released: the destructor's store is kept from being dropped the same way as the
    // serial's.
    int32_t get_type_id() const { return instance_type_id(this); }
    bool is_released() const { return get_type_id() == -1; }
    // The same reads for a pointer whose object may already be released (a dead object's
    // members are not accessed, only the bytes of its slot).
    friend uint32_t instance_serial(const FrameObject* o);
    friend int32_t instance_type_id(const FrameObject* o);

    // Placement and lists (runtime/objects/lifecycle.cpp, instance_list.cpp).
    void add_to_lists();
    void destroy();
    void destroy_notify();

    // Z order and layer moves (runtime/layers/z_order.cpp).
    void move_to_front();
    void move_to_back();
    void move_behind(FrameObject* other);
    void move_in_front_of(FrameObject* other);
    void set_layer(int32_t layer_index);
    int32_t get_z_index();

    // Collision tests (runtime/collision/collision_tests.cpp). Offsets move a, in layout units.
    static bool overlaps(FrameObject* a, FrameObject* b);
    static bool overlaps_at(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy);
    static bool overlaps_box(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy);
    static bool overlaps_polygon_box(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy);
    static bool overlaps_polygon_rect(FrameObject* a, FrameObject* b, int32_t dx, int32_t dy);
    static bool overlaps_tilemap(FrameObject* a, FrameObject* tilemap, int32_t dx, int32_t dy);
    static bool intersects_segment(FrameObject* o, float x1, float y1, float x2, float y2);

    // Obstacle queries over every layer of the frame (runtime/layers/broadphase_grid.cpp).
    FrameObject* test_overlap_solid();
    FrameObject* test_overlap_obstacle();
    FrameObject* test_overlap_jumpthru();
    void collect_jumpthrus(std::vector<FrameObject*>& list);
    // Sets to null the list entries of the jump-thrus this instance overlaps now.
    void drop_overlapped_jumpthrus(std::vector<FrameObject*>& list);

    // Push-out helpers of the moving behaviours (runtime/behaviours/push_out.cpp); every move
    // goes through set_position. True: moved free; false: put back where it started.
    void refine_contact(float dx, float dy, FrameObject* other);
    bool push_out_object(float dx, float dy, float max, FrameObject* other);
    bool push_out_solid(float dx, float dy, float max);
    bool push_out_solid_both_ways(float dx, float dy, float distance);
    bool push_out_solid_nearest(float max);
    // Behaviour state of the five slots: 64 bytes per slot, area k for slot k.
    void save_behaviour_state(uint8_t* area);
    void load_behaviour_state(const uint8_t* area);

    // Screen tests (runtime/layers/layer.cpp); only for instances with a collision box.
    bool is_on_screen();
    bool is_outside_frame();

    double x;
    double y;
    Layer* layer = nullptr;
    uint32_t flags;
    AlterableValues* values;
    CollisionBase* collision;
    uint32_t z_key = 0;
    FrameObject* next_in_layer = nullptr;  // towards the back
    FrameObject* prev_in_layer = nullptr;  // towards the front
    float width = 0.0f;
    float height = 0.0f;
    int32_t type_id;
    const int32_t* families;  // zero-terminated family ids, or null
    float red, green, blue, opacity;
    uint64_t effect_bits;
    Frames* frames = nullptr;
    EffectParams* effect_params;
    uint32_t words[2];
    FrameObject* last_solid_contact;
    DestroyHook* destroy_hooks;
    Behaviour* behaviours[frame_object_slots];
    FrameObject* children[frame_object_slots];
    int32_t creation_number;
    // -1.0: the manager's dt; other values: see get_scaled_dt. Kinds that have their own time
    // scale set it; the base constructor leaves -1.
    float own_time_scale = -1.0f;
    // While parked between frames (a global instance has no layer then): the index of the layer
    // it stood on.
    int32_t parked_layer_index = 0;

protected:
    // For the layer ring head only: links to itself, no alterable values, no serial life.
    struct RingHeadTag {};
    explicit FrameObject(RingHeadTag);
    friend class Layer;

private:
    uint32_t serial;  // never set by a constructor; see get_serial
    void mark_released() {
        std::atomic_ref<int32_t>(type_id).store(-1, std::memory_order_relaxed);
    }
    void bump_serial() {
        std::atomic_ref<uint32_t>(serial).fetch_add(1, std::memory_order_relaxed);
    }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline uint32_t instance_serial(const FrameObject* o) {
    const auto* p = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(o) +
                                                      offsetof(FrameObject, serial));
    return std::atomic_ref<const uint32_t>(*p).load(std::memory_order_relaxed);
}
inline int32_t instance_type_id(const FrameObject* o) {
    const auto* p = reinterpret_cast<const int32_t*>(reinterpret_cast<const char*>(o) +
                                                     offsetof(FrameObject, type_id));
    return std::atomic_ref<const int32_t>(*p).load(std::memory_order_relaxed);
}
#pragma GCC diagnostic pop

// The pool of plain FrameObject instances (the base release).
Pool<FrameObject>& frame_object_pool();

// Tears down the base part alone.
void destroy_frame_object(FrameObject* instance);

// out = instance, or null when it is a null instance.
void instance_or_null(FrameObject* instance, FrameObject*& out);

// The number that carries an instance: the bit pattern of 2^513 OR (address >> 3).
double encode_instance_ref(const FrameObject* instance);
// The instance a text of an encoded reference names, only when it is a live pooled instance;
// null for any other text, for stale references and for addresses outside every pool.
FrameObject* decode_instance_ref(const RuntimeString& text);
FrameObject* decode_instance_ref_number(double number);


// Cosine and sine of an angle in degrees with the exact-zero rule (cos 0 at exactly 90 and 270,
// sin 0 at exactly 180), in single precision.
float degree_cos(double degrees);
float degree_sin(double degrees);

// The draw transform read by the kinds' draw operations.
struct DrawTransform {
    float scale = 1.0f;
    float angle = 0.0f;
    float cos = 1.0f;
    float sin = 0.0f;
    float scale_cos = 1.0f;
    float scale_sin = 0.0f;
};
extern DrawTransform draw_transform;
void set_draw_transform(float scale, float angle);

// The static null instance of the plain base kind; kinds keep their own.
FrameObject& null_frame_object();
