// Shared pieces of the player controller's files: the layer ids they name, the behaviours of
// the player and the drill, and the angle arithmetic of their events (single precision).
#pragma once

#include <cstdint>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/overlap_picks.h"
#include "outsrc/sheets/trigger_core.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

// Layer ids (positions in the layer-name table).
constexpr int32_t layer_id_StageBG = 9;
constexpr int32_t layer_id_Earth = 10;
constexpr int32_t layer_id_Stage = 11;
constexpr int32_t layer_id_Pause = 44;
constexpr int32_t layer_id_Smoke = 52;
constexpr int32_t layer_id_Water = 53;

// The platform movement in behaviour slot 0, or null when the slot holds another kind.
PlatformBehaviour* platform_of(FrameObject& o);
// The bullet movement in behaviour slot 0, or null.
BulletBehaviour* bullet_of(FrameObject& o);

// Angle a eased towards b by factor k: d = (b - a) folded into (-180, 180], then a + k x d.
float ease_angle(float a, float b, float k);
// The shorter angular distance between two angles, 0..180.
float angle_distance(float a, float b);

inline double& value(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
// "pause hidden": the layout has no "Pause" layer or it is not shown.
inline bool pause_hidden(Frames& f) { return !layer_shown(f, layer_id_Pause); }
// Seconds of this tick, time scale applied.
inline double tick_dt() { return the_manager.dt; }
