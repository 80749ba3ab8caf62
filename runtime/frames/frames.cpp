#include "runtime/frames/frames.h"

#include <algorithm>
#include <cstring>

#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"

Frames the_frames;

const char* const frame_names[frame_count] = {
    "Title Cards", "Main Menu", "World Map", "HUD", "Empty W1", "Empty W2", "Empty W3",
    "Empty W4", "1-1", "1-2", "1-3", "1-A", "1-Boss", "1-Shop", "2-1", "2-2", "2-3", "2-4",
    "2-4Planes", "2-A", "2-Boss", "2-Shop", "3-1", "3-2", "3-3", "3-4", "3-A", "3-Boss",
    "3-Shop", "4-1", "4-2", "4-3", "4-4", "4-A", "4-Boss", "4-Shop", "1-4Old", "DevMenu",
    "Test Stage", "Sb1", "Sb2", "Sb3", "Sb4", "Sb5", "Sb6", "Sb7", "Sb8", "Sb9", "Sb10", "Sb11",
    "Sb12", "Sb13", "Sb14", "Sb15", "Sb16", "Animation Test", "Credits", "DemoEnd",
};

namespace {
bool equals_nocase(const char* a, size_t alen, const char* b) {
    size_t blen = std::strlen(b);
    if (alen != blen) return false;
    for (size_t i = 0; i < alen; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

int32_t frame_index_of(const char* text, size_t len) {
    if (len == 0) return -1;
    for (int32_t i = 0; i < frame_count; ++i) {
        if (equals_nocase(text, len, frame_names[i])) return i;
    }
    return -1;
}
}  // namespace

int32_t frame_index_of_name(const RuntimeString& name) {
    return frame_index_of(name.data(), name.length());
}

int32_t frame_index_of_name(const char* name) {
    return name == nullptr ? -1 : frame_index_of(name, std::strlen(name));
}

namespace {
Frame no_frame;
}

Frames::Frames() : ops(&generated_frames_ops()), current_frame(&no_frame) {
    std::fill(std::begin(layer_remap), std::end(layer_remap), -1);
}

Frames::~Frames() {
    // The layers go with the deque; instances stay in their never-freed pools.
    free_effect_params(layout_effect_params);
    layout_effect_params = nullptr;
}

Layer& Frames::add_layer() {
    Layer& l = layers.emplace_back();
    l.owner = this;
    l.index = layer_count() - 1;
    return l;
}

Layer* Frames::layer_at(int32_t i) {
    if (i < 0 || i >= layer_count()) return nullptr;
    return &layers[static_cast<size_t>(i)];
}

int32_t Frames::get_layer_index(int32_t layer_id, int32_t fallback) const {
    if (layer_id < 0 || layer_id >= layer_id_count) return fallback;
    int32_t index = layer_remap[layer_id];
    return index == -1 ? fallback : index;
}

int32_t Frames::find_layer_index(const RuntimeString& name, int32_t fallback) const {
    int32_t id = layer_id_of_name(name);
    int32_t index = id == -1 ? -1 : layer_remap[id];
    if (index == -1) {
        log_cstr(LogStream{}, "Could not find layer: ");
        log_string(LogStream{}, name);
        log_cstr(LogStream{}, "\n");
        return fallback;
    }
    return index;
}

void Frames::set_layer_color(int32_t index, int32_t colour) {
    Layer* l = layer_at(index);
    if (l == nullptr) return;
    uint32_t c = static_cast<uint32_t>(colour);
    l->background_red = static_cast<uint8_t>(c & 0xFF);
    l->background_green = static_cast<uint8_t>((c >> 8) & 0xFF);
    l->background_blue = static_cast<uint8_t>((c >> 16) & 0xFF);
}

void Frames::view_to_layout(float& x, float& y) const {
    x = static_cast<float>(x + (scroll_x - 320.0));
    y = static_cast<float>(y + (scroll_y - 180.0));
}

int32_t Frames::get_mouse_x() const {
    if (layers.empty()) return 0;
    float x = static_cast<float>(the_manager.mouse_x);
    float y = static_cast<float>(the_manager.mouse_y);
    view_to_layout(x, y);
    return static_cast<int32_t>(x);
}

int32_t Frames::get_mouse_y() const {
    if (layers.empty()) return 0;
    float x = static_cast<float>(the_manager.mouse_x);
    float y = static_cast<float>(the_manager.mouse_y);
    view_to_layout(x, y);
    return static_cast<int32_t>(y);
}

bool Frames::update(double dt) {
    current_frame->tick_begin(*this, dt);
    commit_instances();
    run_waits(dt);
    commit_instances();
    update_behaviors();
    switch_requested_frames();
    current_frame->run_events(*this);
    update_behaviors_late();
    scroll_averaging();
    key_pressed_this_tick = -1;
    time_in_frame += dt;
    total_time += dt;
    ++ticks_in_frame;
    ++total_ticks;
    return !quit;
}

void Frames::switch_requested_frames() {
    while (requested_frame != -1) {
        int32_t index = requested_frame;
        requested_frame = -1;
        if (!the_manager.set_frame(index)) continue;  // refused: the current frame goes on
        current_frame->on_start(*this);
        current_frame->on_started(*this);
        commit_instances();
    }
}

void Frames::scroll_averaging() {
    if (scroll_hook != nullptr) scroll_hook(*this);
}

namespace {
void unlink_from_layer(FrameObject* o) {
    if (o->layer != nullptr && o->layer != &null_layer && o->next_in_layer != nullptr) {
        o->layer->unlink(o);
    }
}
}  // namespace

void Frames::reset(bool full) {
    wait_count = 0;
    wait_object_fill = 0;
    commit_instances();
    log_cstr(LogStream{}, "clearing dyntimers: ");
    log_uint(LogStream{}, dynamic_timer_count);
    log_cstr(LogStream{}, "\n");
    dynamic_timer_count = 0;
    std::fill(std::begin(creation_counters), std::end(creation_counters), 0);
    rerun_requested = false;

    for (int32_t id = 0; id < object_type_count; ++id) {
        InstanceList& list = instance_lists[id];
        for (uint32_t i = 1; i < list.current_count; ++i) {
            FrameObject* o = list.current[i].instance;
            if (o == nullptr) continue;
            if (!full && (o->flags & flag_global)) {
                int32_t remembered = o->layer != nullptr ? o->layer->index : 0;
                unlink_from_layer(o);
                // Parked: the layer goes away with the frame, so the instance keeps its index.
                o->layer = nullptr;
                o->parked_layer_index = remembered;
                if (o->collision != nullptr) o->collision->broadphase_handle = -1;
                kept_instances.push_back(o);
            } else {
                unlink_from_layer(o);
                o->release();
            }
        }
        list.clear_to_null();
    }
    for (int32_t id = object_type_count; id < instance_list_count; ++id) {
        instance_lists[id].clear_to_null();
    }

    layers.clear();
    destroy_queue.clear();
    requested_frame = -1;
    event_depth = 0;
    ticks_in_frame = 0;
    std::fill(std::begin(layer_remap), std::end(layer_remap), -1);
    free_effect_params(layout_effect_params);
    layout_effect_params = nullptr;
    layout_effect_bits = 0;
    log_cstr(LogStream{}, "reset\n");
    layout_scale = 1.0f;
    display_scale = 1.0f;
    unbounded_scrolling = true;
    scroll_x = 320.0;
    scroll_y = 180.0;
    view_left = 0.5f;
    view_top = 0.5f;
    time_in_frame = 0.0;
}

void Frames::restore_global_instances() {
    std::stable_sort(kept_instances.begin(), kept_instances.end(),
                     [](const FrameObject* a, const FrameObject* b) {
                         uint32_t la = static_cast<uint32_t>(a->parked_layer_index);
                         uint32_t lb = static_cast<uint32_t>(b->parked_layer_index);
                         if (la != lb) return la < lb;
                         return a->z_key < b->z_key;
                     });
    if (layers.empty()) {
        // Nothing to stand on yet; they stay parked for a layout that has layers.
        return;
    }
    for (FrameObject* o : kept_instances) {
        int32_t index = std::max(0, std::min(o->parked_layer_index, layer_count() - 1));
        Layer* target = &layer(index);
        o->layer = target;
        o->frames = this;
        target->add_instance(o);
        if (CollisionBase* c = o->collision) {
            c->update_bbox();
            if (c->broadphase_handle == -1) {
                c->broadphase_handle = (o->flags & flag_obstacle)
                                           ? target->grid.insert_obstacle(o, *c)
                                           : target->grid.insert(o, *c);
            }
        }
        o->add_to_lists();
        if (o->type_id >= 0 && o->type_id < instance_list_count) {
            o->creation_number = creation_counters[o->type_id]++;
        }
    }
    kept_instances.clear();
}

float Frames::set_scroll_x(double x) {
    if (!unbounded_scrolling) x = std::min(static_cast<double>(width) - 320.0, std::max(320.0, x));
    scroll_x = x;
    view_left = static_cast<float>(x + 0.5 - 320.0);
    return view_left;
}

float Frames::set_scroll_y(double y) {
    if (!unbounded_scrolling) y = std::min(static_cast<double>(height) - 180.0, std::max(180.0, y));
    scroll_y = y;
    view_top = static_cast<float>(y + 0.5 - 180.0);
    return view_top;
}

float Frames::set_scroll(double x, double y) {
    set_scroll_x(x);
    return set_scroll_y(y);
}

void Frames::set_layout_scale(float s) {
    if (s != layout_scale) layout_scale = s;
}

void Frames::set_canvas_size(int32_t w, int32_t h) {
    log_cstr(LogStream{}, "Set canvas size not implemented: ");
    log_int(LogStream{}, w);
    log_cstr(LogStream{}, " ");
    log_int(LogStream{}, h);
    log_cstr(LogStream{}, "\n");
    float f = static_cast<float>(w) / 640.0f;
    float scaled = layout_scale / f;
    if (scaled != layout_scale) layout_scale = scaled;
    if (f != last_canvas_factor_) {
        last_canvas_factor_ = f;
        platform_seams.set_display_scale(static_cast<int32_t>(f));
    }
}

void Frames::save_view_state(ViewState& s) {
    s.scroll_x = scroll_x;
    s.scroll_y = scroll_y;
    if (!view_angle_logged_) {
        view_angle_logged_ = true;
        log_cstr(LogStream{}, "Get layout angle not implemented\n");
    }
    s.layout_angle = 0.0;
    s.layout_scale = layout_scale;
    s.layer_count = std::min(layer_count(), layer_id_count);
    for (int32_t i = 0; i < s.layer_count; ++i) s.layer_visible[i] = layer(i).visible;
    s.music_tag = empty_string;
    PlatformSeams::Music m{};
    if (platform_seams.find_bgm(m)) {
        s.music_sound = m.sound;
        s.music_volume = m.volume;
        s.music_rate = m.rate;
        s.music_pan = m.pan;
        s.music_loop = m.loop;
        s.music_muted = m.muted;
        s.music_position = m.position;
        s.music_tag = RuntimeString("bgm");
    }
}

void Frames::load_view_state(const ViewState& s) {
    rerun_requested = true;
    set_scroll(s.scroll_x, s.scroll_y);
    log_cstr(LogStream{}, "Set layout angle not implemented: ");
    log_float(LogStream{}, static_cast<float>(s.layout_angle));
    log_cstr(LogStream{}, "\n");
    float saved_scale = static_cast<float>(s.layout_scale);
    if (saved_scale != layout_scale) layout_scale = saved_scale;
    // Only the layers both the snapshot and the frame have.
    int32_t n = std::min({layer_count(), s.layer_count, layer_id_count});
    for (int32_t i = 0; i < n; ++i) layer(i).set_visible(s.layer_visible[i] != 0);
    if (s.music_tag.length() != 0 && !platform_seams.is_bgm_playing()) {
        PlatformSeams::Music m{s.music_sound, s.music_volume, s.music_rate, s.music_pan,
                               s.music_position, s.music_muted, s.music_loop};
        platform_seams.play_music(m, s.music_tag.c_str());
    }
}
