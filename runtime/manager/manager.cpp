#include "runtime/manager/manager.h"

#include <algorithm>

#include "runtime/frames/frames.h"
#include "runtime/log/log.h"
#include "runtime/manager/platform_seams.h"

Manager the_manager;
PlatformSeams platform_seams;
uint32_t random_seed = 0;
int program_argc = 0;
char** program_argv = nullptr;

double random_draw() {
    random_seed = random_seed * 214013u + 2531011u;
    return static_cast<double>((random_seed >> 16) & 0x7FFF) / 32768.0;
}

void InputTable::press(int32_t code) {
    for (int32_t i = 0; i < count; ++i) {
        if (entries[i].code == code) {
            entries[i].state = input_pressed;
            return;
        }
    }
    if (count >= input_table_size) return;
    entries[count++] = {code, input_pressed};
}

void InputTable::release(int32_t code) {
    for (int32_t i = 0; i < count; ++i) {
        if (entries[i].code == code) {
            entries[i].state = input_released;
            return;
        }
    }
}

void InputTable::age() {
    int32_t i = 0;
    while (i < count) {
        if (entries[i].state == input_released) {
            entries[i] = entries[count - 1];
            --count;
            continue;  // the moved entry is examined in the same place
        }
        entries[i].state = input_held;
        ++i;
    }
}

int32_t InputTable::state_of(int32_t code) const {
    for (int32_t i = 0; i < count; ++i) {
        if (entries[i].code == code) return entries[i].state;
    }
    return -1;
}

void Manager::add_key(int32_t code, bool pressed) {
    if (pressed) {
        last_key = code;
        keys.press(code);
        if (frames != nullptr) frames->key_pressed_this_tick = code;
    } else {
        keys.release(code);
    }
}

void Manager::add_mouse_button(int32_t button, bool pressed) {
    if (pressed) {
        last_mouse_button = button;
        mouse_buttons.press(button);
    } else {
        mouse_buttons.release(button);
    }
}

double Manager::scale_by_frame_time(float value) const {
    return value * (1.0 / std::max(30.0, 1.0 / frame_timer.frame_duration));
}

int32_t Manager::run() {
    frames = &the_frames;
    frames->reset(true);
    platform_seams.platform_init();
    platform_seams.load_sound_bank();
    set_fullscreen(false);
    platform_seams.decode_image_bank();
    detect_language();
    frames->init_lists();
    random_seed = static_cast<uint32_t>(platform_seams.get_calendar_time());
    frame_timer.init();
    frame_timer.set_fps(60);
    frames->background_colour = 0xFF000000u;
    set_frame(0);
    while (step()) {
    }
    frames->current_frame->on_quit(*frames);
    frames->current_frame->on_end(*frames);
    frames->reset(false);
    platform_seams.media_shutdown();
    platform_seams.platform_shutdown();
    return 0;
}

bool Manager::step() {
    if (platform_seams.age_input != nullptr) {
        platform_seams.age_input();
    } else {
        keys.age();
        mouse_buttons.age();
    }
    platform_seams.pump_events();
    uint32_t held = platform_seams.controller_buttons();
    controller_pressed = held & ~controller_held;
    controller_released = controller_held & ~held;
    controller_held = held;
    platform_seams.gamepad_update();
    platform_seams.ajax_complete_requests();
    platform_seams.trigger_reset();
    platform_seams.local_storage_update();
    platform_seams.map_mouse_position(mouse_x, mouse_y);
    bool suspended = platform_seams.is_update_suspended();
    if (suspended && platform_seams.is_quit_requested()) return false;
    if (!suspended) {
        int32_t result = update();
        if (frames->rerun_requested) {
            frames->rerun_requested = false;
            update();
        }
        if (result == 0) return false;
        if (platform_seams.is_quit_requested()) return false;
        platform_seams.media_update();
    }
    if (platform_seams.is_window_shown() && platform_seams.begin_frame()) {
        platform_seams.draw_frame();
        platform_seams.reset_draw_offset();
        platform_seams.present();
    }
    frame_timer.wait();
    return true;
}

int32_t Manager::update() {
    if (!first_update_done) {
        first_update_done = true;
        frames->current_frame->on_start(*frames);
    }
    dt = 1.0 / std::max(30.0, 1.0 / frame_timer.frame_duration) * static_cast<double>(time_scale);
    return frames->update(dt) ? 1 : 0;
}

bool Manager::set_frame(int32_t index) {
    if (index != restart_frame_index && (index < 0 || index >= frame_count)) {
        log_cstr(LogStream{}, "Cannot set frame: ");
        log_int(LogStream{}, index);
        log_cstr(LogStream{}, "\n");
        return false;
    }
    Frames& f = *frames;
    if (f.frame_index != -1) {
        f.current_frame->on_end(f);
        f.reset(false);
    }
    if (index == restart_frame_index) {
        ++restart_count;
        platform_seams.media_stop_all();
        // The layout set-up creates the persistent instances again after a restart, so the
        // ones parked by the reset above go back to their pools instead of coming back twice.
        for (FrameObject* o : f.kept_instances) o->release();
        f.kept_instances.clear();
        f.reset(true);
        platform_seams.clear_to_black_and_present();
        index = 0;
    }
    log_cstr(LogStream{}, "Setting frame: ");
    log_int(LogStream{}, index);
    log_cstr(LogStream{}, "\n");
    f.set_frame(index);
    log_cstr(LogStream{}, "Frame set: ");
    log_string(LogStream{}, f.current_frame->name);
    log_cstr(LogStream{}, "\n");
    return true;
}

void Manager::set_fullscreen(bool on) {
    if (on) {
        platform_seams.hide_cursor();
    } else {
        platform_seams.show_cursor();
    }
    if (!window_created) {
        fullscreen = on;
        window_created = true;
        platform_seams.create_window(on);
        return;
    }
    if (on != fullscreen) {
        fullscreen = on;
        platform_seams.request_fullscreen(on);
    }
}
