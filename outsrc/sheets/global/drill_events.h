// Conditions and small actions shared by the drill's events of the Global sheet (the overlap
// picks are those of overlap_picks.h, with the either-or test here), the drill button, the stick angle, angle easing, the drill's bullet
// and the player's platform behaviour, and the layer ids these events name.
#pragma once

#include <cstdint>

#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/overlap_picks.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"

class BulletBehaviour;
class PlatformBehaviour;
class StepMovementBehaviour;
class SpriteObject;

namespace drill_layer {
constexpr int32_t Earth = 10;
constexpr int32_t Stage = 11;
constexpr int32_t Pause = 44;
constexpr int32_t Smoke = 52;
}  // namespace drill_layer

// Every live instance of a type or family (its bottom level, whatever the events picked);
// destroyed instances waiting for the commit are left out.
template <typename F>
void each_instance_of(int32_t list_id, F f) {
    InstanceList& list = instance_lists[list_id];
    SelectionEntry* bottom = list.storage;
    int32_t count = list.instance_count;
    for (int32_t e = 1; e < count; ++e) {
        FrameObject* o = bottom[e].instance;
        if (o != nullptr && (o->flags & flag_destroyed) == 0) f(*o);
    }
}

// One instance overlaps some instance the pick selects.
bool overlaps_picked(FrameObject& a, Pick& b);

// "A overlapping X, or A overlapping Y": A keeps what passed either test, X and Y what each
// passing test picked (a test that fails leaves its pick empty).
bool pick_overlapping_either(Pick& a, Pick& x, Pick& y);

// The drill button: the bound controller button of pad 1 or the bound key is down.
bool drill_button_down(Frames& f);
// Seconds of this tick with the time scale applied.
double tick_seconds();
// The left stick of pad 1 as an angle in degrees (atan2 of axes 1 and 0), single precision.
float stick_angle();

// a turned towards t by factor k: d is t - a folded into (-180, 180], a + d x k.
float turn_towards(float a, float t, double k);
// diff(a, b) in 0..180.
float angle_diff(float a, float b);
// diff(a, b) <= limit.
bool within_degrees(float a, float b, float limit);

// Behaviours the drill events drive; a slot holding another kind gives null.
BulletBehaviour* drill_bullet(FrameObject& drill);
StepMovementBehaviour* drill_step(FrameObject& drill);
PlatformBehaviour* player_platform(FrameObject& player);
// The member of a player's container of that type (the player itself when it has none).
FrameObject& container_member(FrameObject& player, int32_t type_id);

inline double& value_of(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
inline double player_state_of(FrameObject& p) { return p.values->numbers[player_value::State]; }
SpriteObject& sprite_of(FrameObject& o);
