#include "outsrc/sheets/base_sheet.h"

#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "platform/window/platform.h"
#include "runtime/frames/frames.h"
#include "runtime/manager/manager.h"
#include "runtime/text/number_text.h"
#include "services/dictionary/dictionary_object.h"

namespace {

// Compared as a number: a number as it is, a text only when the whole text is one number
// (anything else compares false, NaN); a missing key is 0.
double compared_number(const DictionaryObject& d, const RuntimeString& key) {
    const Value* v = d.get(key);
    if (!v->is_text()) return v->number();
    const RuntimeString& t = v->text();
    return parse_number_strict(t.data(), t.data() + t.length());
}

// One sub-event: from the block's picked Settings, those whose key passes; true when any does.
template <typename Test>
bool picked_settings_hold(Frames& f, const RuntimeString& key, Test test) {
    Pick passing(f, type_Settings);
    return passing.where([&](FrameObject& o) {
        return test(compared_number(static_cast<DictionaryObject&>(o), key));
    });
}

void apply_display_and_sound_options(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    auto equals = [](double n) { return [n](double v) { return v == n; }; };
    auto below = [](double n) { return [n](double v) { return v < n; }; };
    if (picked_settings_hold(f, text_OptDisplay, equals(0))) {
        the_manager.set_fullscreen(false);
        show_cursor();
    }
    if (picked_settings_hold(f, text_OptDisplay, equals(1))) {
        the_manager.set_fullscreen(true);
        set_fullscreen_scale_type(0);
        hide_cursor();
    }
    struct Resolution {
        float scale;
        int32_t width, height;
    };
    static const Resolution resolutions[] = {
        {1, 640, 360}, {2, 1280, 720}, {3, 1920, 1080}, {6, 3840, 2160}};
    for (size_t mode = 0; mode < std::size(resolutions); ++mode) {
        if (!picked_settings_hold(f, text_OptResMode, equals(static_cast<double>(mode)))) continue;
        f.set_layout_scale(resolutions[mode].scale);
        f.set_canvas_size(resolutions[mode].width, resolutions[mode].height);
    }
    // 25 dB is the quietest step of a volume: it mutes.
    if (picked_settings_hold(f, text_OptVolBGM, equals(25))) {
        g_media.set_muted(text_BGM, true);
        s.MuteBGM = 100;
    }
    if (picked_settings_hold(f, text_OptVolBGM, below(25))) {
        g_media.set_muted(text_BGM, false);
        s.MuteBGM = 0;
    }
    if (picked_settings_hold(f, text_OptVolSFX, equals(25))) s.MuteSFX = 100;
    if (picked_settings_hold(f, text_OptVolSFX, below(25))) s.MuteSFX = 0;
}

}  // namespace

void start_of_layout_Base_apply_settings(Frames& f) {
    Pick filled(f, type_Settings);
    if (!filled.where([](FrameObject& o) {
            return !static_cast<DictionaryObject&>(o).is_empty();
        })) {
        return;
    }
    frame_state(f).Screenshake =
        value_to_number(*static_cast<DictionaryObject&>(filled.first()).get(text_OptScreenshake));
    apply_display_and_sound_options(f);
}
