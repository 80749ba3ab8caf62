// The game state: the current frame, its layers and scroll, the deferred creation and
// destruction queues, the wait tables, tick and time counters, and the globals the runtime
// writes. One static object (the_frames); it is large, never put one on a stack.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "runtime/frames/frame.h"
#include "runtime/layers/layer.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"
#include "runtime/text/runtime_string.h"
#include "runtime/text/string_map.h"
#include "runtime/text/value.h"

class Frames;

// A wait continuation: the rest of an event after a "Wait" action.
using WaitFunction = void (*)(Frames&);

constexpr uint32_t wait_capacity = 16384;
constexpr int wait_type_slots = 6;

struct WaitEvent {
    WaitFunction continuation;
    double seconds_left;
    int32_t id;                // -1: timed (counted down)
    const int32_t* type_list;  // ids ending with -1, at most wait_type_slots
    uint16_t snapshot_counts[wait_type_slots];
    uint16_t first_object;
    uint16_t object_count;
    uint32_t saved_tag;
};

struct WaitObject {
    FrameObject* instance = nullptr;
    uint32_t serial = 0xFFFFFFFFu;
};

// The view part of the state snapshot. Only the layers' visibility is restored, so only that is
// kept, together with how many layers were saved.
struct ViewState {
    double scroll_x = 0.0;
    double scroll_y = 0.0;
    double layout_angle = 0.0;
    double layout_scale = 1.0;
    int32_t layer_count = 0;
    uint8_t layer_visible[layer_id_count] = {};
    int32_t music_sound = -1;
    double music_volume = 0.0;
    double music_rate = 1.0;
    double music_pan = 0.0;
    double music_position = 0.0;
    RuntimeString music_tag;
    bool music_muted = false;
    bool music_loop = false;
};

// The generated operations of the game state, in table order.
struct FramesOps {
    void (*update_behaviors)(Frames&);
    void (*update_behaviors_late)(Frames&);
    void (*set_frame)(Frames&, int32_t index);  // the frame factory
    void (*unused)(Frames&);
    void (*init_lists)(Frames&);
};

// Supplied by the generated side: its table, the name of a wait continuation's sheet for the
// wait report ("unknown" for anything else), and the state-load request of a layout start.
const FramesOps& generated_frames_ops();
const char* event_function_name(WaitFunction continuation);

class Frames {
public:
    Frames();
    ~Frames();
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;

    // One tick; false when the quit flag is set.
    bool update(double dt);
    // Leaves the frame: full disposes of every instance; otherwise instances flagged global
    // (0x40) are parked in kept_instances.
    void reset(bool full);
    void restore_global_instances();

    // Layers: created by the layout initialiser in index order; they never move afterwards.
    Layer& add_layer();
    int32_t layer_count() const { return static_cast<int32_t>(layers.size()); }
    // The layer at the index; null_layer for an index outside the frame's layers (generated code
    // passes 0xffff for a layer the frame lacks).
    Layer& layer(int32_t i) {
        return i >= 0 && i < layer_count() ? layers[static_cast<size_t>(i)] : null_layer;
    }
    // The layer at the index, or null for an index outside the frame's layers.
    Layer* layer_at(int32_t i);
    int32_t get_layer_index(int32_t layer_id, int32_t fallback) const;
    int32_t find_layer_index(const RuntimeString& name, int32_t fallback) const;
    void set_layer_color(int32_t index, int32_t colour);
    void view_to_layout(float& x, float& y) const;
    int32_t get_mouse_x() const;
    int32_t get_mouse_y() const;

    // Instances (runtime/objects/lifecycle.cpp).
    FrameObject* add_instance(FrameObject* instance, Layer* target);
    FrameObject* create_instance(FrameObject* instance, int32_t layer_index);
    void commit_instances();
    void process_destroy_queue();
    uint32_t count_instances() const;

    float set_scroll_x(double x);
    float set_scroll_y(double y);
    float set_scroll(double x, double y);
    void set_layout_scale(float s);
    void set_canvas_size(int32_t w, int32_t h);
    void save_view_state(ViewState& snapshot);
    void load_view_state(const ViewState& snapshot);
    // The same two operations under the names some generated code uses.
    void get_layout_angle(ViewState& snapshot) { save_view_state(snapshot); }
    void set_layout_angle(const ViewState& snapshot) { load_view_state(snapshot); }

    // Waits (runtime/waits/waits.cpp).
    WaitEvent* schedule_wait(WaitFunction continuation, double seconds, int32_t id,
                             const int32_t* type_list, bool next_tick);
    void run_waits(double dt);
    void run_wait(WaitEvent& entry, WaitFunction continuation);

    void update_behaviors() { ops->update_behaviors(*this); }
    void update_behaviors_late() { ops->update_behaviors_late(*this); }
    void set_frame(int32_t index) { ops->set_frame(*this, index); }
    void init_lists() { ops->init_lists(*this); }

    const FramesOps* ops;
    int32_t width = 0, height = 0;
    int32_t grid_left = 0, grid_top = 0, grid_right = 0, grid_bottom = 0;
    int32_t frame_index = -1;
    uint32_t background_colour = 0;
    Frame* current_frame;  // a base Frame that does nothing until the first frame is set
    std::vector<FrameObject*> destroy_queue;
    std::vector<FrameObject*> pending_creations;
    std::deque<Layer> layers;
    bool quit = false;
    double scroll_x = 320.0, scroll_y = 180.0;
    float view_left = 0.0f, view_top = 0.0f;
    int32_t key_pressed_this_tick = -1;
    int32_t requested_frame = -1;
    int32_t event_depth = 0;
    uint32_t ticks_in_frame = 0, total_ticks = 0;
    double time_in_frame = 0.0, total_time = 0.0;

    // Function-call area of the generated code.
    double call_numbers[4] = {0, 0, 0, 0};
    RuntimeString call_texts[4];
    Value call_values[4];
    double call_result_number = 0.0;
    RuntimeString call_result_text;
    Value call_result_value;
    int32_t call_parameter_count = 0;

    uint64_t layout_effect_bits = 0;
    EffectParams* layout_effect_params = nullptr;
    float display_scale = 1.0f;
    float layout_scale = 1.0f;
    bool unbounded_scrolling = true;
    std::vector<FrameObject*> kept_instances;
    int32_t layer_remap[layer_id_count];

    uint32_t wait_count = 0;
    WaitEvent waits[wait_capacity];
    uint32_t wait_object_fill = 0;
    WaitObject wait_objects[wait_capacity];

    StringMap<RuntimeString*> text_variables_by_name;
    StringMap<double*> number_variables_by_name;
    bool rerun_requested = false;
    int32_t creation_counters[instance_list_count] = {};
    ViewState view_snapshot;

    // Globals of the generated part that the language detection writes.
    RuntimeString Platform;
    RuntimeString SystemLanguage;
    double SwapAB = 0.0;
    double DemoSwitch = 0.0;
    RuntimeString BuildType;

    // Scroll averaging of the camera-following behaviour, run once per tick after the late
    // behaviour pass; null until that behaviour is present.
    void (*scroll_hook)(Frames&) = nullptr;

    // Dynamic timers: nothing in this game adds to them; the reset logs how many it dropped.
    uint32_t dynamic_timer_count = 0;

private:
    void switch_requested_frames();
    void scroll_averaging();
    // Destroy pass scratch: the batch being released and the lists it touched.
    std::vector<FrameObject*> destroy_spare_;
    std::vector<int32_t> touched_lists_;
    bool destroy_pass_running_ = false;
    bool view_angle_logged_ = false;
    float last_canvas_factor_ = -1.0f;
};

extern Frames the_frames;

// Frame index of a layout name, ASCII case ignored; -1 for any other name.
int32_t frame_index_of_name(const RuntimeString& name);
int32_t frame_index_of_name(const char* name);
// The 58 layout names by frame index.
extern const char* const frame_names[frame_count];
