// The inline events of the first part of the "Global" sheet body (pad input, the 0.1 s clock,
// the player's emitter, the confirm prompt, controllers, the input glyph loop, curtains, the
// level and speed-run clocks) and the start-of-layout block that sets the group-active flags.
#include <cmath>
#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/zone_checks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/objects/instance_list.h"
#include "runtime/text/number_text.h"

namespace {

struct BodyEvents {
    double clock_last = -9999999.0;  // layout seconds of the last Clock step
    double clock_interval = 0.1;
};
SheetState<BodyEvents> body_events(sheet_Global);

constexpr int32_t button_right_stick = 11;  // pad button numbering of the controller layer
constexpr int32_t image_point_hair = 3;  // image-point id "hair"
constexpr int32_t curtain_phase = 0;  // Curtain value slot
constexpr int32_t menu_text_label = 0;  // MenuText text slot

void set_visible(FrameObject& o, bool visible) {
    if (visible) {
        o.flags |= flag_visible;
    } else {
        o.flags &= ~static_cast<uint32_t>(flag_visible);
    }
}

int64_t whole(double v) { return static_cast<int64_t>(std::trunc(v)); }

bool type_exists(int32_t type_id) { return any_instance_of(type_id); }

}  // namespace

// Entry 5: any button of pad 1 makes the pad the input device.
void Global_pad_sets_input_type(Frames& f) {
    if (Gamepad::any_button_pressed(1)) frame_state(f).InputType = 0;
}

// Entry 7: Clock counts 1..19, 0 in steps of 0.1 s of layout time.
void Global_clock_step(Frames& f) {
    BodyEvents& e = *body_events;
    if (!every_seconds(f, e.clock_last, e.clock_interval)) return;
    e.clock_interval = 0.1;
    GeneratedFrameState& s = frame_state(f);
    s.Clock = static_cast<double>(whole(s.Clock + 1) % 20);
}

// Entry 9: the player's emitter sits on his hair while he is shown and not in his last outro.
void Global_player_emitter_follows(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            return !as_sprite(p).is_animation_playing(text_Outro3) && instance_visible(p);
        })) {
        return;
    }
    Pick emitters(f, type_PlayerEmitter);
    uint32_t n = 0;
    emitters.each([&](FrameObject& e) {
        FrameObject& p = players.paired(n++);
        if (p.is_null()) return;
        double px, py;
        as_sprite(p).get_image_point(image_point_hair, px, py);
        e.set_position_raw(px, py);
    });
    emitters.each([](FrameObject& e) { set_visible(e, true); });
}

// Entry 10: no emitter while the player is dead or hidden.
void Global_player_emitter_hidden(Frames& f) {
    bool hide = frame_state(f).Health <= 0;
    if (!hide) {
        Pick players(f, type_QuimboPlayer);
        hide = players.where([](FrameObject& p) { return !instance_visible(p); });
    }
    if (!hide) return;
    Pick emitters(f, type_PlayerEmitter);
    emitters.each([](FrameObject& e) { set_visible(e, false); });
}

// Entry 11: the confirm prompt stands at y 180 while the confirm layer shows.
void Global_confirm_prompt_placed(Frames& f) {
    if (!layer_shown(f, core_layer::InputConfirm)) return;
    Pick prompts(f, type_ConfirmPrompt);
    prompts.each([](FrameObject& p) { p.set_y(180); });
}

// Entry 14.
void Global_controller_connected(Frames& f) {
    if (Gamepad::connected_this_frame()) Global_controller_button_type(f);
}

// Entry 15.
void Global_controller_disconnected(Frames& f) {
    if (Gamepad::disconnected_this_frame()) frame_state(f).ButtonType = 0;
}

// Entry 16.
void Global_for_each_input_glyph(Frames& f) {
    Pick glyphs(f, type_InputGlyph);
    for_each_instance(f, glyphs, [&](FrameObject&) { Global_input_glyph(f); });
}

// Entries 17 and 18.
void Global_curtain_phase_open(Frames& f) {
    Pick curtains(f, type_Curtain);
    if (curtains.where([](FrameObject& c) {
            return c.is_on_screen() && c.values->numbers[curtain_phase] == 1;
        })) {
        Global_curtain_open(f);
    }
}

void Global_curtain_phase_close(Frames& f) {
    Pick curtains(f, type_Curtain);
    if (curtains.where([](FrameObject& c) { return c.values->numbers[curtain_phase] == 2; })) {
        Global_curtain_close(f);
    }
}

// Entry 20: the level clock lines.
void Global_timer_text_event(Frames& f) {
    Pick texts(f, type_MenuText);
    if (!texts.where([](FrameObject& t) {
            return string_equals(t.values->texts[menu_text_label], text_Timer);
        })) {
        return;
    }
    texts.each([](FrameObject& t) { static_cast<SpriteFont&>(t).set_character_spacing(-3); });
    Global_timer_text(f);
}

// "|H:MM:SS.mmm" of a play time in seconds.
static void play_time_text(RuntimeString& out, double game_time) {
    RuntimeString part;
    out = RuntimeString("|");
    number_to_text(part, std::floor(game_time / 3600));
    out.append(part);
    out.append_cstr(":");
    zero_pad_int(part, static_cast<int32_t>(whole(std::floor(game_time / 60)) % 60), 2);
    out.append(part);
    out.append_cstr(":");
    zero_pad_int(part, static_cast<int32_t>(whole(std::floor(game_time)) % 60), 2);
    out.append(part);
    out.append_cstr(".");
    zero_pad_int(part, static_cast<int32_t>(whole(std::floor(game_time * 1000)) % 1000), 3);
    out.append(part);
}

// Entry 21: the speed-run clock line shows the play time.
void Global_speed_timer_text_event(Frames& f) {
    Pick texts(f, type_MenuText);
    if (!texts.where([](FrameObject& t) {
            return string_equals(t.values->texts[menu_text_label], text_SpeedTimer);
        })) {
        return;
    }
    texts.each([](FrameObject& t) { static_cast<SpriteFont&>(t).set_character_spacing(-3); });
    RuntimeString clock;
    play_time_text(clock, frame_state(f).GameTime);
    texts.each([&](FrameObject& t) { static_cast<SpriteFont&>(t).set_text(clock); });
    Global_speed_timer_visibility(f);
}

// Entries 22 and 23: each right-stick press shows or hides the speed-run clock.
void Global_speed_timer_toggle(Frames& f) {
    if (Gamepad::is_button_pressed(1, button_right_stick)) frame_state(f).SpeedTimer += 1;
}

void Global_speed_timer_wrap(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (s.SpeedTimer > 1) s.SpeedTimer = 0;
}

// ---- Start of layout ---------------------------------------------------------------------------

// A group runs only in layouts that start with its objects; flag 3 (the level music) stays as
// the layout set-up left it.
void start_of_layout_Global_group_flags(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    s.group_active[1] = type_exists(type_Beetle);
    static const int32_t narling_kinds[] = {type_Narling,  type_Burrower, type_NarlingSpawner,
                                            type_BoatNarling, type_KnifeCook, type_Lookout,
                                            type_Mint};
    bool any_narling = false;
    for (int32_t type : narling_kinds) any_narling = any_narling || type_exists(type);
    bool level_4_1 = f.current_frame != nullptr && string_equals(f.current_frame->name, text_4_1);
    s.group_active[4] = !any_narling && level_4_1 ? 0 : 1;
    s.group_active[2] = type_exists(type_WheelBit);
    s.group_active[0] = type_exists(type_Airship);
    s.group_active[5] = type_exists(type_CartSwitch);
    s.group_active[7] = type_exists(type_SoundSpeaker);
    s.group_active[6] = type_exists(type_LavaHazard) || type_exists(type_EarthBlock);
    // The animation-finished reactions of beetles and Narlings read the same answers.
    s.beetles_present = s.group_active[1];
    s.narling_group_active = s.group_active[4];
}
