#include "tools/headless_run/headless_run.h"

#include "outsrc/frames/state_snapshot.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "platform/input/controllers.h"
#include "platform/window/platform.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "services/ajax/ajax.h"
#include "services/storage/local_storage.h"

namespace headless {
namespace {

// FNV-1a, 64 bits.
struct Hash {
    uint64_t h = 0xcbf29ce484222325ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 0x100000001b3ull;
        }
    }
    template <typename T>
    void value(T v) {
        bytes(&v, sizeof v);
    }
    // Numbers as the game compares them: -0 and 0 are one value.
    void number(double v) { value(v == 0 ? 0.0 : v); }
    void text(const char* s, size_t n) {
        value(static_cast<uint64_t>(n));
        bytes(s, n);
    }
};

bool is_live(const FrameObject* o) {
    return o != nullptr && !o->is_null() && (o->flags & flag_destroyed) == 0;
}

// The n-th live instance of a type in list order, or null.
FrameObject* nth_live(int32_t type_id, uint32_t n) {
    if (type_id < 0 || type_id >= object_type_count) return nullptr;
    InstanceList& l = instance_lists[type_id];
    for (uint32_t i = 1; i < l.current_count; ++i) {
        FrameObject* o = l.current[i].instance;
        if (!is_live(o)) continue;
        if (n-- == 0) return o;
    }
    return nullptr;
}

uint32_t live_count(int32_t type_id) {
    InstanceList& l = instance_lists[type_id];
    uint32_t n = 0;
    for (uint32_t i = 1; i < l.current_count; ++i) n += is_live(l.current[i].instance) ? 1 : 0;
    return n;
}

std::string number_text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

const char* frame_name(int32_t index) {
    return index >= 0 && index < frame_count ? frame_names[index] : "(none)";
}

}  // namespace

uint64_t state_hash(Frames& f, HashParts parts) {
    Hash h;
    std::vector<bool> hashed(object_type_count, !parts.snapshot_types_only);
    for (uint32_t i = 0; i < snapshot_type_count; ++i)
        if (snapshot_type_ids[i] >= 0 && snapshot_type_ids[i] < object_type_count) hashed[snapshot_type_ids[i]] = true;
    for (int32_t t : parts.skipped_types)
        if (t >= 0 && t < object_type_count) hashed[t] = false;
    for (int32_t t = 0; t < object_type_count; ++t) {
        if (!hashed[t]) continue;
        InstanceList& l = instance_lists[t];
        for (uint32_t i = 1; i < l.current_count; ++i) {
            FrameObject* o = l.current[i].instance;
            if (!is_live(o)) continue;
            h.value(t);
            h.number(o->x);
            h.number(o->y);
            h.value(o->layer != nullptr ? o->layer->index : -1);
            h.value(o->flags & flag_visible);
            if (o->values != nullptr) {
                for (double n : o->values->numbers) h.number(n);
                for (const RuntimeString& s : o->values->texts) h.text(s.data(), s.length());
            }
            if (auto* sprite = dynamic_cast<SpriteObject*>(o)) {
                const char* name = sprite->animation != nullptr && sprite->animation->name != nullptr
                                       ? sprite->animation->name
                                       : "";
                if (parts.animation_frames) {
                    h.text(name, std::strlen(name));
                    h.value(sprite->frame);
                }
                h.number(sprite->get_angle());
            } else if (auto* font = dynamic_cast<SpriteFont*>(o)) {
                h.text(font->text.data(), font->text.length());
            }
        }
    }
    h.number(f.scroll_x);
    h.number(f.scroll_y);
    for (int32_t i = 0; i < f.layer_count(); ++i) h.value(f.layer(i).visible);
    if (parts.random_state) h.value(random_seed);
    return h.h;
}

std::vector<uint32_t> instance_counts() {
    std::vector<uint32_t> out(object_type_count);
    for (int32_t t = 0; t < object_type_count; ++t) out[t] = live_count(t);
    return out;
}

namespace {

// A number global of the game by its name; false for a text global or an unknown name.
bool read_global(Frames& f, const std::string& name, double& out) {
#define GLOBAL_NUMBER_state(n)                     \
    if (name == #n) {                              \
        out = static_cast<double>(frame_state(f).n); \
        return true;                               \
    }
#define GLOBAL_NUMBER_frames(n)             \
    if (name == #n) {                       \
        out = static_cast<double>(f.n);     \
        return true;                        \
    }
#define GLOBAL_NUMBER(n, initial, owner) GLOBAL_NUMBER_##owner(n)
#define GLOBAL_TEXT(n, initial, owner)
    GLOBAL_VARIABLES(GLOBAL_NUMBER, GLOBAL_TEXT)
#undef GLOBAL_NUMBER
#undef GLOBAL_TEXT
#undef GLOBAL_NUMBER_state
#undef GLOBAL_NUMBER_frames
    return false;
}

}  // namespace

bool read_quantity(Frames& f, const Quantity& q, uint32_t tick, double& out) {
    switch (q.kind) {
        case Quantity::tick: out = tick; return true;
        case Quantity::frame: out = f.frame_index; return true;
        case Quantity::scroll_x: out = f.scroll_x; return true;
        case Quantity::scroll_y: out = f.scroll_y; return true;
        case Quantity::count: out = live_count(q.type_id); return true;
        case Quantity::global: return read_global(f, q.name, out);
        case Quantity::shown: {
            // 1 visible, 0 hidden; a layer the layout lacks does not exist.
            int32_t id = layer_id_of_name(q.name.c_str());
            Layer* layer = f.layer_at(f.get_layer_index(id, -1));
            if (layer == nullptr) return false;
            out = layer->visible != 0 ? 1.0 : 0.0;
            return true;
        }
        default: break;
    }
    FrameObject* o = nth_live(q.type_id, q.instance);
    if (o == nullptr) return false;
    switch (q.kind) {
        case Quantity::x: out = o->x; return true;
        case Quantity::y: out = o->y; return true;
        case Quantity::angle: out = o->get_angle(); return true;
        case Quantity::anim: {
            // A sprite's animation frame; other kinds have none.
            auto* sprite = dynamic_cast<SpriteObject*>(o);
            if (sprite == nullptr) return false;
            out = sprite->frame;
            return true;
        }
        case Quantity::value:
            if (o->values == nullptr) return false;
            out = o->values->numbers[q.slot];
            return true;
        default: return false;
    }
}

bool holds(Frames& f, const Condition& c, uint32_t tick) {
    for (const Comparison& cmp : c.all) {
        double v = 0;
        if (!read_quantity(f, cmp.left, tick, v)) return false;
        bool ok = false;
        switch (cmp.op) {
            case Comparison::eq: ok = v == cmp.right; break;
            case Comparison::ne: ok = v != cmp.right; break;
            case Comparison::lt: ok = v < cmp.right; break;
            case Comparison::le: ok = v <= cmp.right; break;
            case Comparison::gt: ok = v > cmp.right; break;
            case Comparison::ge: ok = v >= cmp.right; break;
        }
        if (!ok) return false;
    }
    return true;
}

Runner::Runner(const Script& script, std::ostream& out)
    : script_(script),
      out_(out),
      fired_(script.rules.size(), 0),
      release_at_(script.rules.size(), -1),
      holding_until_(script.rules.size(), 0),
      met_(script.expectations.size(), 0) {}

Runner::~Runner() {
    if (pad_ != nullptr) {
        SDL_JoystickClose(static_cast<SDL_Joystick*>(pad_));
        SDL_JoystickDetachVirtual(pad_device_);
        platform_shutdown();
    }
}

bool Runner::start() {
    Frames& f = the_frames;
    the_manager.frames = &f;
    the_manager.dt = script_.dt;
    the_manager.frame_timer.frame_duration = script_.dt;
    f.reset(true);
    for (FrameObject* o : f.kept_instances) o->release();
    f.kept_instances.clear();
    f.init_lists();
    // The first layout sets up the globals and the dictionaries as at a program start, also
    // for a second runner in the same process.
    ++the_manager.restart_count;
    random_seed = script_.seed;
    if (script_.uses_pad) {
        // A virtual controller as pad 1, read through the same layer as a real one.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform_init();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Headless pad";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (pad == nullptr) {
            out_ << "ERROR no virtual pad: " << SDL_GetError() << "\n";
            return false;
        }
        pad_ = pad;
        pad_device_ = index;
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        pump_events();
        Gamepad::update();
    }
    for (const StoredItem& item : script_.storage) {
        int32_t slot = LocalStorage::key_index(RuntimeString(std::string_view(item.key)));
        if (slot < 0) {
            out_ << "ERROR unknown storage slot \"" << item.key << "\"\n";
            return false;
        }
        local_storage().set_item(static_cast<uint32_t>(slot), RuntimeString(std::string_view(item.text)));
    }
    int32_t index = frame_index_of_name(script_.layout.c_str());
    if (index < 0) {
        out_ << "ERROR unknown layout \"" << script_.layout << "\"\n";
        return false;
    }
    if (!the_manager.set_frame(index)) return false;
    f.current_frame->on_start(f);
    f.current_frame->on_started(f);
    f.commit_instances();
    frame_ = f.frame_index;
    out_ << "LAYOUT " << frame_ << " \"" << frame_name(frame_) << "\" seed " << script_.seed
         << " dt " << number_text(script_.dt) << "\n";
    return true;
}

void Runner::set_input(const Input& in, bool down) {
    if (in.device == Input::key) {
        the_manager.add_key(in.code, down);
    } else if (pad_ != nullptr) {
        SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(pad_), in.code, down ? 1 : 0);
    }
}

void Runner::give_inputs() {
    Frames& f = the_frames;
    for (const auto& [input, down] : queued_) set_input(input, down);
    queued_.clear();
    const std::vector<Rule>& rules = script_.rules;
    for (size_t i = 0; i < rules.size(); ++i) {
        if (release_at_[i] == static_cast<int64_t>(tick_)) {
            set_input(rules[i].input, false);
            release_at_[i] = -1;
        }
        if (holding_until_[i] != 0 && holds(f, rules[i].until, tick_)) {
            set_input(rules[i].input, false);
            holding_until_[i] = 0;
        }
    }
    for (size_t i = 0; i < rules.size(); ++i) {
        const Rule& r = rules[i];
        if (fired_[i] != 0) continue;
        bool due = r.by_condition ? holds(f, r.when, tick_) : tick_ == r.at_tick;
        if (!due) continue;
        fired_[i] = 1;
        out_ << "INPUT " << tick_ << " line " << r.line << " " << r.input.text << "\n";
        switch (r.action) {
            case Rule::press: set_input(r.input, true); break;
            case Rule::release: set_input(r.input, false); break;
            case Rule::tap:
                set_input(r.input, true);
                release_at_[i] = tick_ + 1;
                break;
            case Rule::hold_for:
                set_input(r.input, true);
                release_at_[i] = tick_ + (r.hold_ticks > 0 ? r.hold_ticks : 1);
                break;
            case Rule::hold_until:
                if (holds(f, r.until, tick_)) break;
                set_input(r.input, true);
                holding_until_[i] = 1;
                break;
        }
    }
}

void Runner::tick() {
    Frames& f = the_frames;
    // The main loop's order: age the input tables, take the new input, the per-tick hooks of
    // the controllers, files and storage, then the update (twice when a state load asks).
    the_manager.keys.age();
    the_manager.mouse_buttons.age();
    give_inputs();
    if (pad_ != nullptr) {
        pump_events();
        uint32_t held = controller_buttons();
        the_manager.controller_pressed = held & ~the_manager.controller_held;
        the_manager.controller_released = the_manager.controller_held & ~held;
        the_manager.controller_held = held;
        Gamepad::update();
    }
    ajax_complete_requests();
    local_storage_update();
    the_manager.dt = script_.dt;
    f.update(script_.dt);
    if (f.rerun_requested) {
        f.rerun_requested = false;
        f.update(script_.dt);
    }
    write_digest();
    check_expectations();
    ++tick_;
}

void Runner::write_digest() {
    Frames& f = the_frames;
    if (f.frame_index != frame_) {
        out_ << "FRAME " << tick_ << " " << frame_ << " \"" << frame_name(frame_) << "\" -> "
             << f.frame_index << " \"" << frame_name(f.frame_index) << "\"\n";
        frame_ = f.frame_index;
    }
    std::vector<uint32_t> counts = instance_counts();
    if (counts_.empty()) counts_.assign(counts.size(), 0);
    std::string changes;
    uint32_t total = 0;
    for (size_t t = 0; t < counts.size(); ++t) {
        total += counts[t];
        if (counts[t] == counts_[t]) continue;
        const ObjectTypeInfo* info = object_type_info(static_cast<int32_t>(t));
        changes += " ";
        changes += info != nullptr ? info->name : std::to_string(t);
        changes += "=" + std::to_string(counts[t]);
    }
    counts_ = std::move(counts);
    if (!changes.empty()) out_ << "C " << tick_ << changes << "\n";
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(state_hash(f)));
    out_ << "T " << tick_ << " F " << f.frame_index << " N " << total << " H " << hash;
    for (const Quantity& q : script_.watches) {
        double v = 0;
        out_ << " " << q.text << "=" << (read_quantity(f, q, tick_, v) ? number_text(v) : "-");
    }
    out_ << "\n";
}

void Runner::check_expectations() {
    for (size_t i = 0; i < script_.expectations.size(); ++i) {
        const Expectation& e = script_.expectations[i];
        if (met_[i] != 0) continue;
        if (holds(the_frames, e.condition, tick_)) {
            met_[i] = 1;
            out_ << "MET " << tick_ << " line " << e.line << "\n";
        } else if (tick_ >= e.by_tick) {
            met_[i] = 1;  // reported once
            failed_ = true;
            out_ << "FAIL " << tick_ << " line " << e.line << ": expect " << e.text << "\n";
        }
    }
}

int Runner::run() {
    if (!start()) return 1;
    for (uint32_t i = 0; i < script_.ticks; ++i) tick();
    for (size_t i = 0; i < script_.expectations.size(); ++i) {
        if (met_[i] == 0) {
            failed_ = true;
            out_ << "FAIL " << tick_ << " line " << script_.expectations[i].line
                 << ": expect " << script_.expectations[i].text << " (the run ended first)\n";
        }
    }
    out_ << "END " << tick_ << (failed_ ? " FAILED" : " OK") << "\n";
    return failed_ ? 1 : 0;
}

}  // namespace headless
