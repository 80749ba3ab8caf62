// The On destroyed triggers: run by the destroy hooks of their types with flag 0 and the dying
// instance in the trigger slot; each runs the events of the sheets that handle its type while
// those sheets are included.
#include <cmath>
#include <cstdint>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/breakable.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/triggers_149_207.h"
#include "outsrc/objects/triggers_209_304.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/objects/triggers_3_148.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/function_thunks.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"

// Wait continuations of the triggers.
void secretwall_destroyed_rumble(Frames& f);
void grapple_release_fling(Frames& f);

namespace {

double& num(FrameObject& o, int32_t k) { return o.values->numbers[k]; }

template <typename Keep, typename Act>
void pick_and(Frames& f, int32_t type, Keep keep, Act act) {
    Pick picked(f, type);
    if (picked.where(keep)) picked.each(act);
}

// Doors tied to the chain by value 6 open, with one plonk.
void chain_destroyed_door_plonk(Frames& f, FrameObject& chain) {
    Pick doors(f, type_Door);
    if (!doors.where([&](FrameObject& d) { return num(d, 6) == num(chain, 6); })) return;
    doors.each([](FrameObject& d) { num(d, 0) = 1; });
    play_sound(f, text_plonk, -3, text_doorplonk1);
    set_rate(text_doorplonk1, 1.2f);
}

const int32_t keep_secret_walls[] = {type_SecretWall, -1};
const int32_t keep_grapple[] = {type_GrappleHook, type_QuimboPlayer, family_Grappleables, -1};

}  // namespace

void on_destroyed_Breakable(Frames& f) {
    TriggerScope scope(f);
    FrameObject& d = trigger_instance(f);
    if (scope.sheet(sheet_Global)) {
        pick_and(
            f, type_NpcCharacter,
            [](FrameObject& n) { return as_sprite(n).is_animation_playing(text_MuscleMole); },
            [](FrameObject& n) { as_sprite(n).set_animation(text_MMUgh, 1); });
    }
    if (scope.sheet(sheet_ShopES) && !as_sprite(d).is_animation_playing(text_ArmorPod)) {
        pick_and(
            f, type_NpcCharacter,
            [](FrameObject& n) {
                return as_sprite(n).is_animation_playing(text_Shopkeeper) && num(n, 0) == 0;
            },
            [](FrameObject& n) { as_sprite(n).set_animation(text_ShopSob, 1); });
    }
}

// The chain's hanging traps are not armed here: no hanging-trap type is registered.
void on_destroyed_Chain(Frames& f) {
    TriggerScope scope(f);
    if (scope.sheet(sheet_Global)) chain_destroyed_door_plonk(f, trigger_instance(f));
}

void on_destroyed_BreakableHouse(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_4_4ES) || num(trigger_instance(f), 0) != 1) return;
    pick_and(
        f, type_Chandelier, [](FrameObject& c) { return num(c, 0) == 1; },
        [](FrameObject& c) { num(c, 1) = 1; });
}

// The posts of the sinking ship in 4-1 by their value 5 (the hull's stages have no registered
// type; the decks and the sink zone do).
void on_destroyed_WoodenPost(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_4_1ES)) return;
    double stage = num(trigger_instance(f), 5);
    if (stage == 1) {
        Pick sinks(f, type_ShipSink);
        sinks.each([](FrameObject& s) { as_sprite(s).set_animation(text_Sink, 1); });
    }
    if (stage == 4 || stage == 5) {
        double deck = stage == 4 ? 2 : 1;
        pick_and(
            f, type_SinkingDeck, [&](FrameObject& d) { return num(d, 0) == deck; },
            [](FrameObject& d) { num(d, 1) = 1; });
    }
}

// An object the grapple hook holds is destroyed: the grapple lets go.
void on_destroyed_MechaSwitch(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    FrameObject& d = trigger_instance(f);
    Pick hooks(f, type_GrappleHook);
    Pick players(f, type_QuimboPlayer);
    Pick grappleables(f, family_Grappleables);
    grappleables.none();
    if (!players.where([](FrameObject& p) { return num(p, 1) == 3; })) return;
    if (layer_shown(f, core_layer::Pause)) return;
    if (!pick_overlapping_object(hooks.list(), &d)) return;
    players.each([](FrameObject& p) { num(p, 12) = 0; });
    grappleables.only(d);
    wait_then(f, 0.001, grapple_release_fling, keep_grapple);
}

// Every member of the grapple family reports its destruction through the same events.
void on_destroyed_Grappleables(Frames& f) { on_destroyed_MechaSwitch(f); }

void on_destroyed_SecretWall(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_Global)) return;
    Pick walls(f, type_SecretWall);
    walls.only(trigger_instance(f));
    wait_then(f, 0.01, secretwall_destroyed_rumble, keep_secret_walls);
}

// 3-4's heavy block: a cyclops walker that was waiting waves.
void on_destroyed_ShatterBlock(Frames& f) {
    TriggerScope scope(f);
    if (!scope.sheet(sheet_3_4ES)) return;
    pick_and(
        f, type_CyclopsWalker, [](FrameObject& c) { return num(c, 0) == 1; },
        [](FrameObject& c) { num(c, 1) = 1; });
}

// ---- Wait continuations ------------------------------------------------------------------------

void secretwall_destroyed_rumble(Frames& f) {
    Pick walls(f, type_SecretWall);
    double vibe = 0.5 * settings_number(f, text_OptVibe);
    call_vibrate(f, 0, 300, vibe, vibe);
}

void grapple_release_fling(Frames& f) {
    Pick hooks(f, type_GrappleHook);
    Pick players(f, type_QuimboPlayer);
    Pick grappleables(f, family_Grappleables);
    GeneratedFrameState& s = frame_state(f);
    {
        Pick cameras(f, type_Camera);
        cameras.each([&](FrameObject& c) { shake(c, static_cast<float>(2 * s.Screenshake), 0.2f); });
    }
    double vibe = 0.5 * settings_number(f, text_OptVibe);
    call_vibrate(f, 0, 100, vibe, vibe);
    // The hooks' angles, read before they go.
    std::vector<float> angles;
    hooks.each([&](FrameObject& h) {
        double tx, ty;
        as_sprite(h).get_image_point_at(1, tx, ty);
        angles.push_back(static_cast<float>(
            std::atan2(static_cast<float>(ty - num(h, 1)), static_cast<float>(tx - num(h, 0))) *
            57.29577951308232f));
    });
    destroy_action(f, hooks);
    players.each([](FrameObject& p) { num(p, 1) = 0; });
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        float a = angles.empty() ? 0.0f : angles[k % angles.size()];
        ++k;
        auto* platform = dynamic_cast<PlatformBehaviour*>(p.behaviours[0]);
        if (platform == nullptr) return;
        platform->set_vector_x((a == 90.0f || a == 270.0f || a == -90.0f) ? 0.0f
                                                                           : 300 * std::cos(a / 57.29577951308232f));
        platform->set_vector_y((a == 180.0f) ? -10.0f : 300 * std::sin(a / 57.29577951308232f) - 10);
    });
    RuntimeString grunt;
    concat_number(grunt, text_PlayerGrunt, random_bit() ? 2 : 1);
    play_sound(f, grunt, -8, text_jump2);
    set_rate(text_jump2, 0.9f + 0.2f * random_unit());
    play_sound(f, text_chain3, -10, text_step2);
    set_rate(text_step2, 1.0f + 0.2f * random_unit());
}
