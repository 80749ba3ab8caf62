#include "outsrc/sheets/event_helpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/input/controllers.h"
#include "platform/input/keyboard_mouse.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"

double value_to_number(const Value& value) {
    if (value.kind() == Value::number_kind) return value.number();
    if (value.kind() == Value::text_kind) {
        const RuntimeString& t = value.text();
        if (t.empty()) return 0.0;
        return parse_number(t.data(), t.end());
    }
    return 0.0;
}

RuntimeString& string_concat_moved(RuntimeString& out, const RuntimeString& left,
                                   RuntimeString&& right) {
    if (&left == &right) {
        // The left text lives in the buffer about to be rewritten: read it from a copy.
        RuntimeString copy(left);
        return string_concat_moved(out, copy, std::move(right));
    }
    const uint32_t ln = left.length();
    const uint32_t rn = right.length();
    const uint32_t total = RuntimeString::checked_count(uint64_t{ln} + rn);
    char* end = right.resize(total);
    char* p = end - total;
    std::memmove(p + ln, p, rn);
    std::memcpy(p, left.data(), ln);
    if (&out != &right) out = std::move(right);
    return out;
}

bool string_equals(const RuntimeString& a, const RuntimeString& b) {
    return a.length() == b.length() && std::memcmp(a.data(), b.data(), a.length()) == 0;
}

bool string_differs(const RuntimeString& a, const RuntimeString& b) { return !string_equals(a, b); }

void text_to_upper(RuntimeString& out, const RuntimeString& text) { out = string_uppercase(text); }

bool text_equals_number(const RuntimeString& text, int32_t n) {
    return parse_number_strict(text.data(), text.end()) == static_cast<double>(n);
}

void number_to_text(RuntimeString& out, double value) {
    // 2^512: every instance reference number is at least this.
    const double reference_floor = std::ldexp(1.0, 512);
    if (value >= reference_floor && value <= DBL_MAX) {
        number_to_string(out, value);
    } else {
        number_to_string_rounded(out, value);
    }
}

RuntimeString& concat_number(RuntimeString& out, const RuntimeString& left, double value) {
    RuntimeString digits;
    number_to_text(digits, value);
    return string_concat_moved(out, left, std::move(digits));
}

float angle_difference(float from, float to) {
    float diff = to - from;
    float s = diff < 0.0f ? 1.0f : -1.0f;
    float t = s * diff + 180.0f;
    t = t - std::floor(t / 360.0f) * 360.0f;
    return t * s - s * 180.0f;
}

float angle_rotate_toward(float from, float to, float step) {
    float d = angle_difference(from, to);
    float turn = d < 0.0f ? std::fmax(-step, d) : std::fmin(step, d);
    return from + turn;
}

bool angle_within(float angle, float target, float limit) {
    return std::fabs(angle_difference(angle, target)) <= limit;
}

void sol_select_only(InstanceList& list, FrameObject* instance) { list.select_one(instance); }

void sol_select_none(InstanceList& list) {
    list.resize(list.level_base + 1);
    list.current_count = 1;
    list.current[0] = {list.null_instance, 0};
    list.first_selected = list.null_instance;
}

bool sol_any_picked(const InstanceList& list) { return list.has_selection(); }

bool layer_shown(Frames& f, int32_t layer_id) {
    Layer* layer = f.layer_at(f.get_layer_index(layer_id, missing_layer_index));
    return layer != nullptr && layer->visible != 0;
}

void pin_with(FrameObject& o, int32_t nth_pin, FrameObject& target, int32_t mode) {
    if (target.is_null()) return;
    int32_t seen = 0;
    for (Behaviour* b : o.behaviours) {
        auto* pin = dynamic_cast<PinBehaviour*>(b);
        if (pin == nullptr) continue;
        if (seen++ == nth_pin) {
            pin->pin_to(&target, mode);
            return;
        }
    }
}

bool game_running() { return the_manager.time_scale != 0.0f; }

Layer* layer_of(Frames& f, int32_t layer_id) {
    return f.layer_at(f.get_layer_index(layer_id, missing_layer_index));
}

void set_layer_visible(Frames& f, int32_t layer_id, bool visible) {
    if (Layer* layer = layer_of(f, layer_id)) layer->set_visible(visible);
}

void set_layer_opacity(Frames& f, int32_t layer_id, float opacity) {
    if (Layer* layer = layer_of(f, layer_id)) layer->opacity = std::clamp(opacity, 0.0f, 1.0f);
}

bool instance_visible(const FrameObject& o) {
    return (o.flags & flag_visible) != 0 && (o.flags & flag_on_visible_layer) != 0;
}

SpriteObject& as_sprite(FrameObject& o) { return static_cast<SpriteObject&>(o); }

bool trigger_once(Frames& f, int32_t& slot) {
    int32_t tick = static_cast<int32_t>(f.ticks_in_frame);
    bool pass = tick - slot != 1;
    slot = tick;
    return pass;
}

bool every_seconds(Frames& f, double& last, double interval) {
    double now = f.time_in_frame;
    if (now >= last + interval) {
        last += interval;
        if (now >= last + 0.04) last = now;
        return true;
    }
    if (now < last - 0.1) last = now;
    return false;
}

uint64_t event_random_draws = 0;

float random_unit() {
    ++event_random_draws;
    return static_cast<float>(random_draw());
}

float random_range(float a, float b) { return a + random_unit() * (b - a); }

int32_t random_choose(int32_t n) {
    if (n <= 0) {
        random_unit();
        return 0;
    }
    int32_t k = static_cast<int32_t>(std::floor(static_cast<double>(random_unit()) * n));
    return k < n ? k : n - 1;
}

bool random_bit() { return random_unit() >= 0.5f; }

DictionaryObject* settings_dictionary() {
    InstanceList& list = instance_lists[settings_type_id];
    // The bottom level: Settings is read whatever the running events picked.
    if (list.instance_count < 2) return nullptr;
    FrameObject* o = list.storage[1].instance;
    if (o == nullptr || o->is_null() || o->get_type_id() != settings_type_id) return nullptr;
    return static_cast<DictionaryObject*>(o);
}

double settings_number(Frames&, const RuntimeString& key) {
    DictionaryObject* d = settings_dictionary();
    if (d == nullptr) return 0.0;
    return value_to_number(*d->get(key));
}

int32_t settings_code(Frames& f, const RuntimeString& key, int32_t max_code) {
    double v = std::trunc(settings_number(f, key));
    if (!(v >= 0.0 && v <= static_cast<double>(max_code))) return -1;
    return static_cast<int32_t>(v);
}

namespace {

// The SDL key of a key binding, or -1 for none (codes outside the key table carry bit 0x100).
int32_t bound_sdl_key(Frames& f, const RuntimeString& key) {
    int32_t vk = settings_code(f, key, 0x1FF);
    if (vk <= 0) return -1;
    int32_t sdl = vk_to_sdl_key(vk);
    return sdl > 0 ? sdl : -1;
}

}  // namespace

bool settings_key_down(Frames& f, const RuntimeString& key) {
    int32_t sdl = bound_sdl_key(f, key);
    return sdl > 0 && is_key_down(sdl);
}

bool settings_key_pressed(Frames& f, const RuntimeString& key) {
    int32_t sdl = bound_sdl_key(f, key);
    return sdl > 0 && is_key_pressed(sdl);
}

bool settings_key_released(Frames& f, const RuntimeString& key) {
    int32_t sdl = bound_sdl_key(f, key);
    return sdl > 0 && is_key_released(sdl);
}

bool settings_button_down(Frames& f, const RuntimeString& key, int32_t pad) {
    int32_t button = settings_code(f, key, 15);
    return button >= 0 && Gamepad::is_button_down(pad, button);
}

bool settings_button_pressed(Frames& f, const RuntimeString& key, int32_t pad) {
    int32_t button = settings_code(f, key, 15);
    return button >= 0 && Gamepad::is_button_pressed(pad, button);
}

bool settings_button_released(Frames& f, const RuntimeString& key, int32_t pad) {
    int32_t button = settings_code(f, key, 15);
    return button >= 0 && Gamepad::is_button_released(pad, button);
}

double sfx_volume(Frames& f, double offset_db) {
    return offset_db - settings_number(f, text_OptVolSFX) - frame_state(f).MuteSFX;
}

double music_volume(Frames& f, double offset_db) {
    return offset_db - settings_number(f, text_OptVolBGM) - frame_state(f).MuteBGM;
}

int play_sound(Frames& f, const RuntimeString& name, double offset_db, const RuntimeString& tag) {
    return g_media.play_by_name(name, false, false, sfx_volume(f, offset_db), tag, 0.0f);
}

int play_music(Frames& f, const RuntimeString& name, double offset_db) {
    return g_media.play_by_name(name, true, false, music_volume(f, offset_db), text_BGM, 0.0f);
}

void set_rate(const RuntimeString& tag, float rate) { g_media.set_playback_rate(tag, rate); }
bool is_tag_playing(const RuntimeString& tag) { return g_media.is_tag_playing(tag); }
void stop_tag(const RuntimeString& tag) { g_media.stop(tag); }

void shake(FrameObject& camera, float magnitude, float seconds) {
    Behaviour* b = camera.behaviours[0];
    // Slot 0 of a camera holds its scroll-to behaviour; anything else there has no shake.
    auto* scroll = b != nullptr ? dynamic_cast<ScrollToBehaviour*>(b) : nullptr;
    if (scroll != nullptr) scroll->shake(magnitude, seconds, 0);
}

void rumble(Frames& f, int32_t controller, double milliseconds, double low_factor,
            double high_factor) {
    double strength = settings_number(f, text_OptVibe);
    Gamepad::vibrate(controller, static_cast<float>(milliseconds),
                     static_cast<float>(strength * high_factor),
                     static_cast<float>(strength * low_factor));
}

bool wait_then(Frames& f, double seconds, WaitFunction continuation, const int32_t* keep_types) {
    return f.schedule_wait(continuation, seconds, -1, keep_types, false) != nullptr;
}

// ---- Comparisons with values, upper case, container members -------------------------------

namespace {

// NaN for a text that is not a whole number.
double strict_number_of(const Value& v) {
    if (v.kind() == Value::number_kind) return v.number();
    if (v.kind() == Value::text_kind) {
        const RuntimeString& t = v.text();
        return parse_number_strict(t.data(), t.end());
    }
    return std::nan("");
}

// The next code point of [p, end) and the bytes it took; -1 for a malformed sequence (one byte
// consumed), so a damaged text never stalls the reader.
int32_t utf8_next(const unsigned char* p, const unsigned char* end, int32_t& taken) {
    unsigned char c = p[0];
    int32_t need = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2
                 : (c & 0xF8) == 0xF0 ? 3 : -1;
    taken = 1;
    if (need < 0) return -1;
    if (need == 0) return c;
    if (end - p <= need) return -1;
    uint32_t cp = c & (0x3F >> need);
    for (int32_t i = 1; i <= need; ++i) {
        if ((p[i] & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    static const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < smallest[need]) return -1;  // overlong
    taken = need + 1;
    return static_cast<int32_t>(cp);
}

}  // namespace

bool number_greater_than_value(double x, const Value& v) { return x > strict_number_of(v); }
bool number_at_most_value(double x, const Value& v) { return x <= strict_number_of(v); }
bool number_less_than_value(double x, const Value& v) { return x < strict_number_of(v); }

RuntimeString string_uppercase(const RuntimeString& text) {
    RuntimeString out;
    if (text.empty()) return out;
    if (text.length() > 62) out.reserve(std::max<uint32_t>(text.length(), 124));
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.length();
    while (p < end) {
        int32_t taken = 1;
        int32_t cp = utf8_next(p, end, taken);
        p += taken;
        uint32_t up = to_upper_codepoint(static_cast<uint32_t>(cp));
        char buf[4];
        uint32_t n = 0;
        if (up <= 0x7F) {
            buf[n++] = static_cast<char>(up);
        } else if (up <= 0x7FF) {
            buf[n++] = static_cast<char>(0xC0 | (up >> 6));
            buf[n++] = static_cast<char>(0x80 | (up & 0x3F));
        } else if (up <= 0xFFFF) {
            buf[n++] = static_cast<char>(0xE0 | (up >> 12));
            buf[n++] = static_cast<char>(0x80 | ((up >> 6) & 0x3F));
            buf[n++] = static_cast<char>(0x80 | (up & 0x3F));
        } else if (up <= 0x10FFFF) {
            buf[n++] = static_cast<char>(0xF0 | (up >> 18));
            buf[n++] = static_cast<char>(0x80 | ((up >> 12) & 0x3F));
            buf[n++] = static_cast<char>(0x80 | ((up >> 6) & 0x3F));
            buf[n++] = static_cast<char>(0x80 | (up & 0x3F));
        }
        if (n > 0) out.append(buf, n);
    }
    return out;
}

void sol_select_siblings(InstanceList& a, const InstanceList& b, int32_t k) {
    const uint32_t c = b.current_count;
    if (a.storage_count < a.level_base + c) a.resize(a.level_base + c);
    a.current = a.storage + a.level_base;
    a.current_count = c;
    const SelectionEntry* from = b.current;
    for (uint32_t i = 0; i < c; ++i) {
        FrameObject* o = from[i].instance;
        a.current[i].instance = o != nullptr ? o->children[k] : nullptr;
        a.current[i].next = from[i].next;
    }
    a.first_selected = a.current[0].instance;
}
