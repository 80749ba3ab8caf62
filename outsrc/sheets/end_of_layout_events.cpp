#include "outsrc/sheets/end_of_layout_events.h"

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "services/dictionary/dictionary_object.h"

namespace {
constexpr int32_t layer_Pause = 44;
constexpr int32_t missing_layer = 0xffff;
}  // namespace

void end_of_layout_MainMenuES(Frames&) { g_media.remove_effects_c2(text_quimbofall); }

void end_of_layout_World_MapES_1(Frames&) { g_media.stop_all(); }

void end_of_layout_World_MapES_2(Frames& f) { frame_state(f).MapReveal = 0; }

void end_of_layout_Global_1(Frames& f) {
    Pick saves(f, type_SaveDictionary);
    const double health = frame_state(f).Health;
    saves.each([&](FrameObject& o) {
        static_cast<DictionaryObject&>(o).set_number(text_RestartHealth, health);
    });
}

void end_of_layout_Global_2(Frames& f) {
    // A layout without the layer hides nothing; the rest holds everywhere.
    if (Layer* pause = f.layer_at(f.get_layer_index(layer_Pause, missing_layer))) {
        pause->set_visible(false);
    }
    the_manager.set_time_scale(1.0f);
    g_media.set_silent(1);
}

void end_of_layout_2_BossES(Frames&) { g_media.stop_all(); }
