// The On created triggers: for the new instance in the trigger slot, each runs the events of the
// sheets that handle its type, in sheet order, while those sheets are included. Random draws
// are made in the order the events are written.
#include "outsrc/sheets/created_triggers.h"

#include <cmath>
#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/zone_checks.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/link_behaviours.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/effect_params.h"
#include "services/store/store_services.h"

// Wait continuations of the triggers (the saved instances of their type picked).
void sparkeffect_created_frame(Frames& f);
void narling_created_reset(Frames& f);
void drillrocket_destroy_anim(Frames& f);

namespace {

constexpr int32_t layer_earth = 10;
constexpr int32_t layer_stage_bg = 9;
constexpr int32_t layer_jelly = 74;

// bit(r): one draw, 1 when it is at least one half.
bool draw_bit() { return random_bit(); }
// floor(n x r) of one draw.
int32_t draw_whole(int32_t n) { return static_cast<int32_t>(std::floor(static_cast<float>(n) * random_unit())); }

void mirror(FrameObject& o) {
    auto& s = as_sprite(o);
    s.set_width(-s.get_width());
}

bool overlaps_any(FrameObject& o, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) {
        if (find_overlapping(&o, id) != nullptr) return true;
    }
    return false;
}

// Switches on the first effect of the instance's chain that the lookup finds.
void enable_first_effect(FrameObject& o) {
    if (o.effect_params == nullptr) return;
    int32_t p = effect_position_a(o.effect_params->chain_id);
    if (p >= 0) o.effect_bits |= uint64_t{1} << (9 + p);
}

bool any_mirrored(Frames& f, int32_t type_id) {
    Pick all(f, type_id);
    return all.where([](FrameObject& o) { return as_sprite(o).is_mirrored(); });
}

// ---- Sheet parts -------------------------------------------------------------------------------

void collectible_Global(FrameObject& n) {
    n.values->numbers[3] = n.x;
    n.set_collisions_enabled(true);
}

void dustpuff_created(Frames& f, FrameObject& n) {
    auto& s = as_sprite(n);
    if (s.is_animation_playing(text_Jump)) return;
    float h = s.get_height();
    s.set_height(draw_whole(2) == 1 ? h : -h);
    Pick drills(f, type_QuimboDrill);
    double side = draw_whole(2) == 1 ? 90 : -90;
    n.values->numbers[0] = drills.first().get_angle() + side + 40.0f * random_unit() - 20;
    static const RuntimeString* const colours[] = {&text_Teal, &text_Purple, &text_Green};
    n.values->texts[0] = *colours[draw_whole(3)];
}

void debris_Global(Frames& f, FrameObject& n) {
    if (auto* b = dynamic_cast<BulletBehaviour*>(n.behaviours[0])) b->set_speed(random_range(50, 200));
    n.values->numbers[0] = random_range(650, 750);
    if (auto* b = dynamic_cast<BulletBehaviour*>(n.behaviours[0])) {
        b->gravity = static_cast<float>(n.values->numbers[0]);
    }
    as_sprite(n).set_frame(draw_whole(3));
    if (draw_bit()) mirror(n);
    // debris_created_layering
    Layer* earth = layer_of(f, layer_earth);
    if (earth != nullptr && n.layer == earth) {
        Pick tiles(f, family_DrillTilemaps);
        if (tiles.any()) n.move_in_front_of(&tiles.first());
    }
    if (overlaps_any(n, {family_Breakables, family_DrillTilemaps})) n.set_collisions_enabled(false);
}

void effectpuff_part(FrameObject& n) {
    auto* rotate = dynamic_cast<RotateBehaviour*>(n.behaviours[0]);
    if (rotate != nullptr) rotate->set_speed(random_range(120, 230));
    auto& s = as_sprite(n);
    s.set_animation_speed(random_range(10, 20));
    bool keep_height = draw_bit();
    bool keep_width = draw_bit();
    float w = s.get_width(), h = s.get_height();
    s.set_size(keep_width ? w : -w, keep_height ? h : -h);
    // effectpuff_created_spin
    if (draw_whole(2) == 0) {
        float speed = -(120 + 110.0f * random_unit());
        if (rotate != nullptr) rotate->set_speed(speed);
        s.set_frame(1);
    }
    if (overlaps_any(n, {family_SolidStructures, family_TerrainTilemaps, family_Breakables,
                         family_DrillTilemaps})) {
        n.set_collisions_enabled(false);
    }
}

const int32_t keep_sparks[] = {type_SparkEffect, -1};
const int32_t keep_narlings[] = {type_Narling, -1};
const int32_t keep_rockets[] = {type_DrillRocket, -1};

void explosion_Global(Frames& f, FrameObject& n) {
    GeneratedFrameState& s = frame_state(f);
    if (s.group_active[3] != 0 && string_equals(f.current_frame->name, text_3_4) &&
        !is_tag_playing(text_BGM) && n.is_on_screen()) {
        s.BGMoffset = -3;
        g_media.play_by_name(text_wobbix_funkbassguitar_full, true, false, music_volume(f, s.BGMoffset),
                             text_BGM, 0.0f);
        g_media.seek(text_BGM, 18.5);
    }
    n.set_angle(0);
    if (draw_bit()) mirror(n);
}

void dirtchunk_Global(Frames& f, FrameObject& n) {
    if (auto* fade = dynamic_cast<FadeBehaviour*>(n.behaviours[0])) fade->wait = random_range(0.4f, 0.8f);
    if (draw_bit()) mirror(n);
    n.set_angle(static_cast<float>(90 * draw_whole(4)));
    // dirtchunk_created_pin: a later prop of the list replaces an earlier pin. The heavy block is
    // the shatter block; falling breakables and hanging cargo have no registered type.
    for (int32_t type : {type_ShatterBlock, type_Nest, type_Boss4Breakable}) {
        Pick props(f, type);
        if (pick_overlapped_by(&n, props.list())) {
            if (auto* pin = dynamic_cast<PinBehaviour*>(n.behaviours[1])) pin->pin_to(&props.first(), 0);
        }
    }
    if (overlaps_any(n, {type_JellyBlock, type_SlimeBubble, type_SlimeBubble2})) {
        int32_t jelly = f.get_layer_index(layer_jelly, missing_layer_index);
        if (jelly != missing_layer_index) n.set_layer(jelly);
    }
}

void dirtchunk_3_BossES(Frames& f, FrameObject& n) {
    Pick trucks(f, type_DirtTruck);
    if (!pick_overlapped_by(&n, trucks.list())) return;
    if (auto* pin = dynamic_cast<PinBehaviour*>(n.behaviours[1])) pin->pin_to(&trucks.first(), 1);
}

void droplet_part(FrameObject& n) {
    static const RuntimeString* const names[] = {&text_A, &text_A, &text_B};
    as_sprite(n).set_animation(*names[draw_whole(3)], 1);
    n.set_angle(0);
}

void random_turn(FrameObject& n) {
    if (draw_bit()) mirror(n);
    n.set_angle(static_cast<float>(90 * draw_whole(4)));
}

}  // namespace

// ---- Triggers ------------------------------------------------------------------------------------

void on_created_Collectible(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) collectible_Global(trigger_instance(f));
}

void on_created_InputGlyph(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_1_BossES)) trigger_instance(f).flags |= flag_visible;
}

void on_created_DustPuff(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) dustpuff_created(f, trigger_instance(f));
}

void on_created_Debris(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) debris_Global(f, trigger_instance(f));
}

void on_created_EffectPuff(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_MainMenuES)) effectpuff_part(trigger_instance(f));
    if (scope.sheet(sheet_Global)) effectpuff_part(trigger_instance(f));
}

void on_created_SparkEffect(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    Pick sparks(f, type_SparkEffect);
    sparks.only(trigger_instance(f));
    wait_then(f, 0.001, sparkeffect_created_frame, keep_sparks);
}

void on_created_Explosion(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) explosion_Global(f, trigger_instance(f));
}

void on_created_DirtChunk(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) dirtchunk_Global(f, trigger_instance(f));
    if (scope.sheet(sheet_3_BossES)) dirtchunk_3_BossES(f, trigger_instance(f));
}

void on_created_Narling(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    Pick narlings(f, type_Narling);
    narlings.none();
    if (frame_state(f).narling_group_active == 0) return;
    FrameObject& n = trigger_instance(f);
    enable_first_effect(n);
    narlings.only(n);
    wait_then(f, 0.3, narling_created_reset, keep_narlings);
}

void on_created_QuimboDrill(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) enable_first_effect(trigger_instance(f));
}

void on_created_Mandragora(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    FrameObject& n = trigger_instance(f);
    tarvokin::get_services().unlock_achievement(text_FindMandragora);
    as_sprite(n).set_animation(text_Pop, 1);
    Pick players(f, type_QuimboPlayer);
    if (players.any()) n.move_behind(&players.first());
}

// A rocket that starts inside a block bar would be held back; no such bar type is registered,
// so every rocket starts.
void on_created_DrillRocket(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    Pick rockets(f, type_DrillRocket);
    rockets.none();
    FrameObject& n = trigger_instance(f);
    as_sprite(n).set_animation(text_Startup, 1);
    rockets.only(n);
    wait_then(f, 3.0, drillrocket_destroy_anim, keep_rockets);
}

void on_created_random_turn(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) random_turn(trigger_instance(f));
}

void on_created_ChefKnife(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    FrameObject& n = trigger_instance(f);
    FrameObject* cook = n.children[0];
    if (cook != nullptr && !cook->is_null() && as_sprite(*cook).is_mirrored()) {
        as_sprite(n).set_flipped(true);
    }
}

void on_created_MapClearMarker(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_World_MapES)) return;
    FrameObject& n = trigger_instance(f);
    n.set_angle(0);
    if (!draw_bit()) mirror(n);
    play_sound(f, text_map2, 0, text_path);
    set_rate(text_path, 0.9f + 0.30000007f * random_unit());
    Pick players(f, type_WorldMapPlayer);
    players.each([](FrameObject& p) { p.values->numbers[4] += 0.2; });
}

void on_created_Droplet(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_MainMenuES)) droplet_part(trigger_instance(f));
    if (scope.sheet(sheet_Global)) droplet_part(trigger_instance(f));
}

void on_created_to_layer_10(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global) || frame_state(f).group_active[0] == 0) return;
    FrameObject& n = trigger_instance(f);
    int32_t earth = f.get_layer_index(layer_earth, missing_layer_index);
    if (earth != missing_layer_index) n.set_layer(earth);
    if (any_mirrored(f, type_Airship)) as_sprite(n).set_mirrored(true);
}

void on_created_select_Airship(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global) || frame_state(f).group_active[0] == 0) return;
    if (any_mirrored(f, type_Airship)) as_sprite(trigger_instance(f)).set_mirrored(true);
}

void on_created_to_layer_9(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_3_4ES)) return;
    FrameObject& n = trigger_instance(f);
    int32_t stage_bg = f.get_layer_index(layer_stage_bg, missing_layer_index);
    if (stage_bg != missing_layer_index) {
        n.set_layer(stage_bg);
        n.move_to_back();
    }
    FrameObject* second = n.children[1];
    if (second != nullptr && !second->is_null() && as_sprite(*second).is_mirrored()) {
        as_sprite(n).set_mirrored(true);
    }
}

// ---- Wait continuations ------------------------------------------------------------------------

void sparkeffect_created_frame(Frames& f) {
    Pick sparks(f, type_SparkEffect);
    static const int32_t frames_by_draw[] = {0, 0, 1, 2};
    sparks.each([](FrameObject& s) { as_sprite(s).set_frame(frames_by_draw[draw_whole(4)]); });
}

void narling_created_reset(Frames& f) {
    Pick narlings(f, type_Narling);
    narlings.each([](FrameObject& n) {
        if (n.values->numbers[6] != 3) n.values->numbers[6] = 0;
    });
}

void drillrocket_destroy_anim(Frames& f) {
    Pick rockets(f, type_DrillRocket);
    rockets.each([](FrameObject& r) { as_sprite(r).set_animation(text_Destroy, 1); });
}
