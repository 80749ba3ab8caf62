// The containers that more than one layout links: the player group, the grapple pair, the
// sticker pair and the pairs of lifts, cooks, airships, mortars and pipe enemies. Members are in
// child-slot order; a member the layout does not place is made by its configuration 1 in the
// layout's tail.
#pragma once

#include "outsrc/layouts/layout_builder.h"

// CameraFocus, QuimboPlayer, SpeedTimerEnd, QuimboBox, QuimboBox2.
extern const LayoutContainer container_player;
// GrappleChain, ObjectType82.
extern const LayoutContainer container_grapple;
// StickerImage, Sticker.
extern const LayoutContainer container_sticker;
// NarlingSpawner, NarlingSpawnerPartB, NarlingSpawnerPartC, NarlingSpawnerPartA: a spawner and
// its three swaying parts.
extern const LayoutContainer container_narling_spawner;
// WheelPlatform, WheelSocket, WheelPlatformB: a wheel gate, placed as its socket; the two platforms
// are moved onto the point the socket holds when the layout starts.
extern const LayoutContainer container_wheel_gate;
// Elevator, Lift: a lift completed by an elevator at its position.
extern const LayoutContainer container_lift;
// KnifeCook, ChefKnife: a cook and the knife it carries.
extern const LayoutContainer container_knife_cook;
// AirshipHull, AirshipPanel.
extern const LayoutContainer container_airship_hull;
// NarCook, ThrownKnife: a knife thrower and its knife.
extern const LayoutContainer container_nar_cook;
// GrappleAnchor2, Mortar: a mortar and the grapple anchor it carries.
extern const LayoutContainer container_mortar;
// PalaceCook, CarriedProp: a cook and the prop it carries; a cook the layout leaves without a prop
// gets configuration 2 of CarriedProp, its weapon.
extern const LayoutContainer container_palace_cook;
// CargoTether, AirshipCargo: a tether hung under an airship and the cargo at its end, both placed
// (the cargo on the layer behind the tether's).
extern const LayoutContainer container_cargo_tether;
// CopterSoldier, CopterParticles: an airborne soldier and its rotor emitter.
extern const LayoutContainer container_copter_soldier;
// BreakableBoat, Engine, BoatGunner: a boat's hull, its engine and the gunner aboard.
extern const LayoutContainer container_boat;
// NarMobile, Stage32DecorB, Stage32Decor, NarMobileBody: a vehicle body with the vehicle and the
// two decor pieces riding it, completed at the body.
extern const LayoutContainer container_nar_mobile;
// PipeEnemyAim, PipeEnemy: a pipe enemy and the part it aims and looks with.
extern const LayoutContainer container_pipe_enemy;
// CyclopsEyeBack, CyclopsEye: a giant eye and the back it opens from, which its On created
// trigger moves to layer 9.
extern const LayoutContainer container_cyclops_eye;
