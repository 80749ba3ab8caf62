// The Global sheet's start-of-layout events, built and not yet in the start-of-layout table (its
// entries start_of_layout_Global_event_1, _events_2_16, _setup and _dev_position are still empty
// there, since the layout tests check every layout as placed): the main block and the developer
// position restore: stickers
// hidden on the UI, the number-text display, menu text spacing, time-attack clean-up, the
// curtains, the drill particles, the pins of HUD and menu pieces and of props on structures,
// the group-active flags, the player's dirt material and the save of the current slot.
#include <cmath>
#include <iterator>
#include <limits>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/global_core.h"
#include "outsrc/sheets/global/global_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/layers/layer.h"
#include "services/dictionary/dictionary_object.h"
#include "services/storage/local_storage.h"
#include "outsrc/sheets/function_thunks.h"
#include "platform/audio/media.h"
#include "platform/window/platform.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/manager/manager.h"

namespace {

using namespace global_layer;

constexpr int32_t first_pin = 0, second_pin = 1, third_pin = 2;
constexpr int32_t position_only = 1;

struct LayoutStartEvents {
    int32_t once_particles = -2;
};
SheetState<LayoutStartEvents> layout_start_events(sheet_Global);

double& value(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
bool label_is(FrameObject& t, const RuntimeString& label) {
    return string_equals(t.values->texts[0], label);
}
bool playing(FrameObject& o, const RuntimeString& name) {
    return as_sprite(o).is_animation_playing(name);
}

// Runs `body` for each instance of the type in list order, that instance alone picked.
template <typename Body>
void for_each_of(Frames& f, int32_t type, Body body) {
    Pick all(f, type);
    for_each_instance(f, all, [&](FrameObject& o) { body(o); });
}

// The first instance of `type` (whatever is picked) for which keep holds; the null instance
// when none does.
template <typename Pred>
FrameObject& first_where(Frames& f, int32_t type, Pred keep) {
    Pick xs(f, type);
    xs.where(keep);
    return xs.first();
}

FrameObject& first_overlapped(Frames& f, FrameObject& o, int32_t type) {
    return first_where(f, type, [&](FrameObject& t) { return FrameObject::overlaps(&o, &t); });
}

// Of the instances of `type` that `o` overlaps and that pass `keep`, the nearest (the first of
// equal distances); the null instance when none.
template <typename Pred>
FrameObject& nearest_overlapped(Frames& f, FrameObject& o, int32_t type, Pred keep) {
    Pick xs(f, type);
    if (!xs.where([&](FrameObject& t) { return FrameObject::overlaps(&o, &t) && keep(t); })) {
        return xs.first();
    }
    FrameObject* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    xs.each([&](FrameObject& t) {
        double dx = t.x - o.x, dy = t.y - o.y;
        double d = dx * dx + dy * dy;
        if (d < best_d) {
            best_d = d;
            best = &t;
        }
    });
    return *best;
}
auto any_instance = [](FrameObject&) { return true; };

FrameObject& first_control_icon(Frames& f, double id) {
    return first_where(f, type_ControlIcon, [&](FrameObject& c) { return value(c, 0) == id; });
}
FrameObject& first_menu_frame(Frames& f) { return first_where(f, type_MenuFrame, any_instance); }

void set_visible(FrameObject& o, bool visible) {
    if (visible) {
        o.flags |= flag_visible;
    } else {
        o.flags &= ~flag_visible;
    }
}

bool settings_slot_is(double n) {
    DictionaryObject* settings = settings_dictionary();
    if (settings == nullptr) return false;
    const Value* v = settings->lookup(text_CurrentSlot);
    if (v->is_text()) return text_equals_number(v->text(), static_cast<int32_t>(n));
    return v->number() == n;
}

bool language_is(int32_t n) {
    DictionaryObject* settings = settings_dictionary();
    if (settings == nullptr) return false;
    const Value* v = settings->lookup(text_OptLanguage);
    if (v->is_text()) return text_equals_number(v->text(), n);
    return v->number() == n;
}

// ---- Events 1 to 7 ---------------------------------------------------------------------------

void hide_ui_stickers(Frames& f) {
    Layer* ui = layer_of(f, UI);
    if (ui == nullptr) return;
    Pick stickers(f, type_Sticker);
    if (stickers.where([&](FrameObject& s) { return s.layer == ui; })) {
        stickers.each([](FrameObject& s) { set_visible(s, false); });
    }
}

void number_text_display(Frames& f) {
    Pick texts(f, type_NumberText);
    if (texts.any()) return;
    FrameObject& t = create_action(f, create_NumberText_1, 0, 0, Overlay, nullptr);
    if (!t.is_null()) static_cast<SpriteFont&>(t).set_text(empty_string);
}

void time_attack_clean_up(Frames& f) {
    if (frame_state(f).TimeAttack != 1) return;
    for (int32_t type : {type_CheckpointTrigger, type_CheckpointPost, type_Checkpoint,
                         type_CheckpointParticles}) {
        Pick xs(f, type);
        destroy_action(f, xs);
    }
    Pick texts(f, type_MenuText);
    if (texts.where([](FrameObject& t) { return label_is(t, text_Timer); })) {
        texts.each([](FrameObject& t) { set_visible(t, true); });
    }
}

void curtain_ready(Frames& f) {
    Pick curtains(f, type_Curtain);
    curtains.each([](FrameObject& c) { value(c, 0) = 1; });
}

void place_curtains(Frames& f, int32_t frame, double x) {
    static const int32_t keep[] = {type_Curtain, -1};
    Pick curtains(f, type_Curtain);
    if (!curtains.where([&](FrameObject& c) { return as_sprite(c).frame == frame; })) return;
    curtains.each([&](FrameObject& c) { c.set_position(x, 0); });
    wait_then(f, 0.2, frame == 0 ? global_curtain_left_ready : global_curtain_ui_ready, keep);
}

void drill_particles(Frames& f) {
    {
        Pick particles(f, type_CommonParticlesB);
        if (particles.any()) return;
    }
    if (!trigger_once(f, layout_start_events->once_particles)) return;
    FrameObject* top = nullptr;
    Pick maps(f, family_DrillTilemaps);
    maps.each([&](FrameObject& m) {
        if (top == nullptr || m.z_key > top->z_key || m.layer->index > top->layer->index) top = &m;
    });
    if (top == nullptr) return;
    FrameObject& p = create_action(f, create_CommonParticlesB_1, 0, 0, Earth, nullptr);
    if (!p.is_null()) p.move_in_front_of(top);
}

// ---- Events 8 to 11 --------------------------------------------------------------------------

void pin_icon(Frames& f, FrameObject& icon) {
    if (value(icon, 0) == 101 || value(icon, 0) == 102) {
        pin_with(icon, first_pin, first_menu_frame(f), position_only);
    }
    pin_with(icon, first_pin, first_overlapped(f, icon, type_ConfirmPrompt), position_only);
}

void pin_skull_sockets(Frames& f) {
    FrameObject& bar = first_where(f, type_HudPanel, [](FrameObject& p) { return playing(p, text_Bottom); });
    if (bar.is_null()) return;
    Pick sockets(f, type_SkullCoinSocket);
    sockets.each([&](FrameObject& s) { pin_with(s, first_pin, bar, position_only); });
}

// ---- Events 13 to 27 -------------------------------------------------------------------------

void mask_decals_in_front_of_terrain(Frames& f) {
    Pick maps(f, family_TerrainTilemaps);
    if (!maps.any()) return;
    Pick decals(f, type_WallDecal);
    if (!decals.where([](FrameObject& d) { return playing(d, text_Mask); })) return;
    uint32_t k = 0;
    decals.each([&](FrameObject& d) { d.move_in_front_of(&maps.paired(k++)); });
}

void mark_skull_breakables(Frames& f) {
    for_each_of(f, type_Breakable, [](FrameObject& b) {
        if (playing(b, text_Skull) && value(b, 2) == 0 && value(b, 3) == 0 && value(b, 4) == 0 &&
            value(b, 5) == 0) {
            value(b, 2) = 1;
        }
    });
}

auto marked_prop = [](FrameObject& p) { return value(p, 0) == 1; };

void fissure_wall(Frames& f, FrameObject& wall) {
    FrameObject& house = first_overlapped(f, wall, type_TallHouse);
    if (!house.is_null()) {
        pin_with(wall, first_pin, house, position_only);
        wall.set_collisions_enabled(false);
        value(wall, 1) = 1;
        if (playing(wall, text_Setup)) {
            RuntimeString name;
            concat_number(name, text_Fissure, value(wall, 0));
            as_sprite(wall).set_animation(name, 1);
            wall.set_collisions_enabled(true);
        }
    }
    if (!first_overlapped(f, wall, type_BreakableHouse).is_null()) value(wall, 1) = 1;
}

// One row of events 18 to 26: each instance of `type` pinned to the first overlapped `target`.
struct StructurePinRow {
    int32_t type;
    int32_t target;
    int32_t pin;
};

void pin_to_structures(Frames& f, const StructurePinRow& row) {
    for_each_of(f, row.type, [&](FrameObject& o) {
        FrameObject& target = first_overlapped(f, o, row.target);
        if (target.is_null()) return;
        pin_with(o, row.pin, target, position_only);
        if (row.type == type_BuildingPart && o.opacity * 100 < 100) o.set_collisions_enabled(false);
    });
}

// ---- Events 28 to 35 -------------------------------------------------------------------------

struct DirtRow {
    const RuntimeString* layouts[6];
    const RuntimeString* material;
};
const DirtRow dirt_rows[] = {
    {{&text_1_1, &text_1_2, &text_1_3, &text_1_4, &text_1_A, &text_1_Boss}, &text_Dirt},
    {{&text_2_1, &text_2_2, &text_2_3, &text_2_4, &text_2_Boss, nullptr}, &text_Dirt2},
    {{&text_3_1, &text_3_2, &text_3_3, &text_3_4, &text_3_A, &text_3_Boss}, &text_Dirt4},
    {{&text_4_1, &text_4_2, &text_4_3, &text_4_4, &text_4_A, &text_4_Boss}, &text_Dirt5},
};
static_assert(std::size(dirt_rows) == 4);

void player_dirt(Frames& f) {
    if (f.current_frame == nullptr) return;
    for (const DirtRow& row : dirt_rows) {
        bool here = false;
        for (const RuntimeString* name : row.layouts) {
            here = here || (name != nullptr && string_equals(f.current_frame->name, *name));
        }
        if (!here) continue;
        Pick players(f, type_QuimboPlayer);
        players.each([&](FrameObject& p) {
            p.values->texts[player_value::GroundMaterialText].assign(*row.material);
        });
    }
}

struct SaveSlotRow {
    double slot;
    uint32_t storage_slot;
};
const SaveSlotRow save_slot_rows[] = {{1, 1}, {2, 6}, {3, 7}};  // "Slot1", "Slot2", "Slot3"

void save_current_slot(Frames& f) {
    {
        Pick saves(f, type_SaveDictionary);
        saves.each([&](FrameObject& d) {
            static_cast<DictionaryObject&>(d).set_number(text_TimeTotal, frame_state(f).GameTime);
        });
    }
    for (const SaveSlotRow& row : save_slot_rows) {
        if (!settings_slot_is(row.slot)) continue;
        Pick saves(f, type_SaveDictionary);
        if (!saves.any()) continue;
        const RuntimeString* json = static_cast<DictionaryObject&>(saves.first()).to_json();
        if (json != nullptr) local_storage().set_item(row.storage_slot, *json);
    }
}

}  // namespace

// ---- The blocks ------------------------------------------------------------------------------

void global_curtain_left_ready(Frames& f) { curtain_ready(f); }
void global_curtain_ui_ready(Frames& f) { curtain_ready(f); }

void start_of_layout_Global_menutext_spacing(Frames& f) {
    int32_t spacing = -4;
    if (language_is(9)) {
        spacing = -2;
    } else if (language_is(10) || language_is(11) || language_is(12) || language_is(13)) {
        spacing = 0;
    }
    Pick texts(f, type_MenuText);
    texts.each([&](FrameObject& t) { static_cast<SpriteFont&>(t).set_character_spacing(spacing); });
}

void start_of_layout_Global_pin_glyph(Frames& f) {
    Pick glyphs(f, type_InputGlyph);
    glyphs.each([&](FrameObject& g) {
        for (double id : {3000.0, 3001.0, 3002.0}) {
            if (value(g, 0) == id) pin_with(g, first_pin, first_control_icon(f, id - 2700), position_only);
        }
        if (value(g, 0) == 101 || value(g, 0) == 102) {
            pin_with(g, first_pin, first_menu_frame(f), position_only);
        }
        pin_with(g, first_pin, first_overlapped(f, g, type_ConfirmPrompt), position_only);
    });
}

void start_of_layout_Global_pin_menu_text(Frames& f) {
    Pick texts(f, type_MenuText);
    texts.each([&](FrameObject& t) {
        auto top_panel = [&]() -> FrameObject& {
            return first_where(f, type_HudPanel, [](FrameObject& p) { return playing(p, text_Top); });
        };
        if (label_is(t, text_TallyGold) || label_is(t, text_StageClear)) {
            pin_with(t, first_pin, top_panel(), position_only);
        }
        if (label_is(t, text_SubConfirm) || label_is(t, text_SubCancel)) {
            pin_with(t, first_pin, first_menu_frame(f), position_only);
        }
        const RuntimeString* tips[] = {&text_Tip0, &text_Tip1, &text_Tip2};
        for (int32_t i = 0; i < 3; ++i) {
            if (label_is(t, *tips[i])) pin_with(t, first_pin, first_control_icon(f, 300 + i), position_only);
        }
        if (label_is(t, text_InputConfirm)) {
            pin_with(t, first_pin, first_where(f, type_ConfirmPrompt, any_instance), position_only);
        }
    });
}

void start_of_layout_Global_scenery_prop_pin(Frames& f) {
    Pick scenery(f, type_Scenery);
    scenery.each([&](FrameObject& s) {
        pin_with(s, second_pin, nearest_overlapped(f, s, type_SceneryProp, marked_prop), position_only);
    });
}

void start_of_layout_Global_breakable_pins(Frames& f) {
    Pick breakables(f, type_Breakable);
    breakables.each([&](FrameObject& b) {
        pin_with(b, third_pin, nearest_overlapped(f, b, type_SceneryProp, marked_prop), position_only);
        pin_with(b, third_pin, nearest_overlapped(f, b, type_Airship, any_instance), position_only);
        pin_with(b, third_pin, nearest_overlapped(f, b, type_AirshipHull, any_instance), position_only);
        FrameObject& house = nearest_overlapped(f, b, type_TallHouse, any_instance);
        if (!house.is_null() && value(house, 0) == 1) pin_with(b, third_pin, house, position_only);
        pin_with(b, third_pin, nearest_overlapped(f, b, type_BuildingPart, any_instance), position_only);
    });
}

void start_of_layout_Global_fissure_wall(Frames& f) {
    Pick walls(f, type_FissureWall);
    walls.each([&](FrameObject& w) { fissure_wall(f, w); });
}

// The main block: its events in order, each over the full instance lists.
void start_of_layout_Global_main(Frames& f) {
    hide_ui_stickers(f);
    number_text_display(f);
    for_each_of(f, type_MenuText, [&](FrameObject&) { start_of_layout_Global_menutext_spacing(f); });
    time_attack_clean_up(f);
    place_curtains(f, 0, 0);
    place_curtains(f, 1, 640);
    drill_particles(f);
    for_each_of(f, type_InputGlyph, [&](FrameObject&) { start_of_layout_Global_pin_glyph(f); });
    for_each_of(f, type_MenuText, [&](FrameObject&) { start_of_layout_Global_pin_menu_text(f); });
    for_each_of(f, type_UiIcon, [&](FrameObject& icon) { pin_icon(f, icon); });
    pin_skull_sockets(f);
    start_of_layout_Global_group_flags(f);  // also named Global_start_group_flags
    mask_decals_in_front_of_terrain(f);
    mark_skull_breakables(f);
    for_each_of(f, type_Scenery, [&](FrameObject&) { start_of_layout_Global_scenery_prop_pin(f); });
    for_each_of(f, type_Breakable, [&](FrameObject&) { start_of_layout_Global_breakable_pins(f); });
    pin_to_structures(f, {type_Scenery, type_TallHouse, second_pin});
    pin_to_structures(f, {type_BuildingPart, type_TallHouse, second_pin});
    for_each_of(f, type_FissureWall, [&](FrameObject&) { start_of_layout_Global_fissure_wall(f); });
    const StructurePinRow rows[] = {
        {type_JumpThruPlatform, type_TallHouse, third_pin},
        {type_JumpThruPlatform, type_FallingBlock, third_pin},
        {type_GrapplePoint, type_TallHouse, first_pin},
        {type_TallHouse, type_FallingBlock, first_pin},
    };
    for (const StructurePinRow& row : rows) pin_to_structures(f, row);
    player_dirt(f);
    save_current_slot(f);
}

// The developer tools' remembered player and camera positions, taken back once.
void start_of_layout_Global_debug_restore(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    if (s.DevPosX == 0 && s.DevPosY == 0) return;
    f.set_scroll(s.DevPosX, s.DevPosY);
    {
        Pick players(f, type_QuimboPlayer);
        players.each([](FrameObject& p) { value(p, player_value::State) = 0; });
        players.each([&](FrameObject& p) { p.set_position(s.DevPosX, s.DevPosY); });
    }
    {
        Pick foci(f, type_CameraFocus);
        foci.each([](FrameObject& c) {
            FrameObject* player = c.children[1];
            if (player != nullptr) c.set_position(player->x, player->y);
        });
    }
    {
        Pick cameras(f, type_Camera);
        cameras.each([&](FrameObject& c) { c.set_position(s.DevCamX, s.DevCamY); });
    }
    s.DevPosX = s.DevPosY = s.DevCamX = s.DevCamY = 0;
    wait_then(f, 0.01, debug_restore_drill_wait, nullptr);
}

void debug_restore_drill_wait(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        players.each([](FrameObject& p) { value(p, player_value::State) = 0; });
    }
    Pick drills(f, type_QuimboDrill);
    drills.each([](FrameObject& d) {
        d.set_collisions_enabled(true);
        set_visible(d, true);
        as_sprite(d).set_animation(text_Idle, 1);
        d.set_angle(0);
    });
}

// ---- Inline events of the sequence ------------------------------------------------------------

// Event 1: the developer position restore, in development builds only.
void start_of_layout_Global_restore_event(Frames& f) {
    if (string_equals(f.BuildType, text_Debug)) start_of_layout_Global_debug_restore(f);
}

// Events 2 to 16: the timer, the camera focus's start height, the drill in front of the
// player, helpers of the last layout gone, the overlay fill to the layout's edges, the light
// glows' places, the music rate, the sounds stopped, the menu pages hidden, the game speed,
// the mouse cursor hidden, the mecha particles off, and the outfit of the save.
void start_of_layout_Global_level_reset(Frames& f) {
    GeneratedFrameState& s = frame_state(f);
    s.Timer = 0;
    {
        Pick foci(f, type_CameraFocus);
        foci.each([](FrameObject& c) {
            if (c.children[1] != nullptr) value(c, 0) = c.children[1]->y;
        });
    }
    {
        Pick players(f, type_QuimboPlayer);
        Pick drills(f, type_QuimboDrill);
        uint32_t k = 0;
        drills.each([&](FrameObject& d) {
            FrameObject& p = players.paired(k++);
            if (!p.is_null()) d.move_in_front_of(&p);
        });
    }
    for (int32_t type : {type_TestStageCamera, type_GrappleHook}) {
        Pick xs(f, type);
        destroy_action(f, xs);
    }
    {
        Pick fills(f, type_OverlayFill);
        fills.each([&](FrameObject& o) {
            static_cast<TiledBackground&>(o).set_size(static_cast<float>(f.width - o.x),
                                                      static_cast<float>(f.height - o.y));
        });
    }
    {
        Pick glows(f, type_LightGlow);
        glows.each([](FrameObject& g) { value(g, 0) = g.x; });
        glows.each([](FrameObject& g) { value(g, 1) = g.y; });
    }
    {
        Pick arcs(f, type_GrappleArc);
        destroy_action(f, arcs);
    }
    {
        Pick players(f, type_QuimboPlayer);
        players.each([](FrameObject& p) { value(p, player_value::MusicRate) = 1; });
    }
    g_media.remove_effects_c2(text_BGM);
    g_media.stop_all();
    for (int32_t layer : {Controls, Options, OptionsBase}) set_layer_visible(f, layer, false);
    the_manager.set_time_scale(static_cast<float>(settings_number(f, text_OptGameSpeed)));
    hide_cursor();
    {
        Pick emitters(f, type_MechaDrillParticles);
        emitters.each([](FrameObject& o) { static_cast<Particles&>(o).set_spraying(false); });
    }
    Pick saves(f, type_SaveDictionary);
    auto* save = saves.any() ? static_cast<DictionaryObject*>(&saves.first()) : nullptr;
    const Value none(0.0);  // what a missing key reads as
    call_apply_hair(f, save != nullptr ? *save->get(text_CurrentHair) : none);
    call_apply_cloak(f, save != nullptr ? *save->get(text_CurrentCloak) : none);
}
