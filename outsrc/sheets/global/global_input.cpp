// The Global sheet's input events: pad 1's stick flag, the emulated stick of the direction
// bindings, the controller family the glyphs show, and each glyph's picture of its binding.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/global_layers.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/on_functions.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "services/dictionary/dictionary_object.h"

namespace {

constexpr int32_t pad1 = 1;
constexpr double glyph_role_confirm = 301;  // number 0 of the prompt's confirm glyph
constexpr double glyph_role_back = 303;     // and of its back glyph

// The four held directions of one device.
struct Directions {
    bool up, down, left, right;
    bool any() const { return up || down || left || right; }
};

Directions pad_directions(Frames& f) {
    return {settings_button_down(f, text_GpUp, pad1), settings_button_down(f, text_GpDown, pad1),
            settings_button_down(f, text_GpLeft, pad1),
            settings_button_down(f, text_GpRight, pad1)};
}

Directions key_directions(Frames& f) {
    return {settings_key_down(f, text_KbUp), settings_key_down(f, text_KbDown),
            settings_key_down(f, text_KbLeft), settings_key_down(f, text_KbRight)};
}

// On the pad the single directions go right, down, left, up: up wins over down, left over
// right. Diagonals follow, each overwriting the one before.
void direction_inputs_gamepad(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Directions d = pad_directions(f);
    if (d.any()) s.FakeLstick = 1;
    if (d.right) s.FakeAnalog = 0;
    if (d.down) s.FakeAnalog = 90;
    if (d.left) s.FakeAnalog = 180;
    if (d.up) s.FakeAnalog = 270;
    if (d.up && d.left) s.FakeAnalog = 225;
    if (d.left && d.down) s.FakeAnalog = 135;
    if (d.up && d.right) s.FakeAnalog = 315;
    if (d.right && d.down) s.FakeAnalog = 45;
}

// On the keyboard the single directions go up, down, left, right: down wins over up, right
// over left.
void direction_inputs_keyboard(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Directions d = key_directions(f);
    if (d.any()) s.FakeLstick = 1;
    if (d.up) s.FakeAnalog = 270;
    if (d.down) s.FakeAnalog = 90;
    if (d.left) s.FakeAnalog = 180;
    if (d.right) s.FakeAnalog = 0;
    if (d.up && d.left) s.FakeAnalog = 225;
    if (d.down && d.left) s.FakeAnalog = 135;
    if (d.up && d.right) s.FakeAnalog = 315;
    if (d.down && d.right) s.FakeAnalog = 45;
}

// The glyph plays "g" followed by the pad button Settings holds under `key` (the number as
// the runtime writes it into text), from the beginning; a name the type lacks leaves it.
void show_pad_binding(SpriteObject& glyph, Frames& f, const RuntimeString& key) {
    RuntimeString name;
    concat_number(name, text_g, settings_number(f, key));
    glyph.set_animation(name, 1);
}

struct ControllerFamily {
    const RuntimeString* name;
    int32_t button_type;
};
const ControllerFamily controller_families[] = {
    {&text_Xbox_360_Controller, 4},
    {&text_Nintendo_Switch_Pro_Controller, 1},
    {&text_Nintendo_Switch_Joy_Con_L, 1},
    {&text_Nintendo_Switch_Joy_Con_R, 1},
    {&text_Nintendo_Switch_Joy_Con_LR, 1},
    {&text_PS4_Controller, 2},
    {&text_PS5_Controller, 2},
    {&text_PS3_Controller, 3},
};
static_assert(std::size(controller_families) == 8);

}  // namespace

int32_t button_type_of_controller(const RuntimeString& name) {
    for (const ControllerFamily& c : controller_families) {
        if (string_equals(name, *c.name)) return c.button_type;
    }
    return 0;
}

void Global_controller_button_type(Frames& f) {
    frame_state(f).ButtonType = button_type_of_controller(get_pad_name(pad1));
}

// Entry 3: P1Lstick is 1 while pad 1's left stick lies outside the dead zone (strictly).
void Global_left_stick(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    auto outside = [&] {
        double x = Gamepad::get_axis(pad1, 0);
        double y = Gamepad::get_axis(pad1, 1);
        double dead = s.P1Deadzone;
        return x < -dead || x > dead || y < -dead || y > dead;
    };
    if (outside()) s.P1Lstick = 1;
    f.commit_instances();
    if (!outside()) s.P1Lstick = 0;
    f.commit_instances();
}

// Entry 4: FakeLstick and FakeAnalog from the direction bindings of the device in use. The
// release test looks at both devices, so a held pad direction keeps the flag while the
// keyboard is in use.
void Global_direction_bindings(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (s.InputType == 0) direction_inputs_gamepad(f);
    f.commit_instances();
    if (s.InputType == 1) direction_inputs_keyboard(f);
    f.commit_instances();
    if (!pad_directions(f).any() && !key_directions(f).any()) s.FakeLstick = 0;
    f.commit_instances();
}

// Run for the glyph(s) of the current InputGlyph pick: the controller family's frame, and on
// the confirmation prompt the pad buttons of jump and cancel.
void Global_input_glyph(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Pick glyphs(f, type_InputGlyph);
    glyphs.each([&](FrameObject& o) {
        SpriteObject& glyph = as_sprite(o);
        if (string_equals(f.Platform, text_pc) && !glyph.is_animation_playing(text_Empty)) {
            glyph.set_frame(static_cast<int32_t>(std::trunc(s.ButtonType)));
        }
        if (string_equals(f.Platform, text_nx) && !glyph.is_animation_playing(text_Empty)) {
            glyph.set_frame(1);
        }
        Layer* confirm = layer_of(f, global_layer::InputConfirm);
        if (confirm != nullptr && glyph.layer == confirm) {
            double role = glyph.values->numbers[0];
            if (role == glyph_role_confirm) show_pad_binding(glyph, f, text_GpJump);
            if (role == glyph_role_back) show_pad_binding(glyph, f, text_GpCancel);
        }
    });
}

// ---- Functions -------------------------------------------------------------------------------

namespace {

// One glyph of the controls page per binding: the glyph code and the Settings entry.
struct BindingGlyphRow {
    double code;
    const RuntimeString* key;
    bool pad;
};
const BindingGlyphRow binding_glyph_rows[] = {
    {501, &text_GpUp, true},    {502, &text_GpDown, true},    {503, &text_GpLeft, true},
    {504, &text_GpRight, true}, {505, &text_GpJump, true},    {506, &text_GpDrill, true},
    {507, &text_GpGrapple, true}, {508, &text_GpCancel, true}, {601, &text_KbUp, false},
    {602, &text_KbDown, false}, {603, &text_KbLeft, false},   {604, &text_KbRight, false},
    {605, &text_KbJump, false}, {606, &text_KbDrill, false},  {607, &text_KbGrapple, false},
    {608, &text_KbCancel, false},
};
static_assert(std::size(binding_glyph_rows) == 16);

}  // namespace

// The controls page's glyphs show the bindings Settings holds now (while the pause menu's
// options page is open).
void on_function_refresh_bindings_Global(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    Pick windows(f, type_MenuWindow);
    Layer* base = layer_of(f, global_layer::OptionsBase);
    if (!layer_shown(f, global_layer::Pause) || s.PauseMenu != 2 ||
        !layer_shown(f, global_layer::OptionsBase) ||
        !windows.where([&](FrameObject& w) { return w.layer == base; }) ||
        !layer_shown(f, global_layer::OptionsBase)) {
        return;
    }
    for (const BindingGlyphRow& row : binding_glyph_rows) {
        Pick glyphs(f, type_InputGlyph);
        if (!glyphs.where([&](FrameObject& g) { return g.values->numbers[0] == row.code; })) continue;
        DictionaryObject* settings = settings_dictionary();
        glyphs.each([&](FrameObject& g) {
            const Value* v = settings != nullptr ? settings->get(*row.key) : nullptr;
            RuntimeString number;
            if (v != nullptr && v->is_text()) {
                number = v->text();
            } else {
                number_to_text(number, v != nullptr ? v->number() : 0.0);
            }
            RuntimeString name;
            string_concat_moved(name, row.pad ? text_g : text_k, std::move(number));
            as_sprite(g).set_animation(name, 1);
        });
        if (row.pad) {
            if (string_equals(f.Platform, text_nx)) glyphs.each([](FrameObject& g) { as_sprite(g).set_frame(1); });
        } else {
            if (string_equals(f.Platform, text_pc)) glyphs.each([](FrameObject& g) { g.flags |= flag_visible; });
            if (string_equals(f.Platform, text_nx)) glyphs.each([](FrameObject& g) { g.flags &= ~flag_visible; });
        }
    }
}

// Controller rumble while the pad is the device in use: controller, milliseconds, high and low
// motor strengths as fractions.
void on_function_vibrate_Global(Frames& f) {
    if (frame_state(f).InputType != 0) return;
    int32_t controller = static_cast<int32_t>(std::trunc(function_param_number(f, 0)));
    float duration = static_cast<float>(function_param_number(f, 1));
    float high = static_cast<float>(function_param_number(f, 2) * 100);
    float low = static_cast<float>(function_param_number(f, 3) * 100);
    Gamepad::vibrate(controller, duration, high, low);
}
