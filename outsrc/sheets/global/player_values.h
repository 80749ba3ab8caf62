// The player character's instance values, by slot: the one list the Global sheet's files use.
// A new level player starts in state 111 (the camera and the drill ignore him until a start
// event changes it); the test configuration starts in 6.
#pragma once

#include <cstdint>

namespace player_value {
constexpr int32_t State = 1;          // movement state (PlayerState below)
constexpr int32_t DrillContact = 3;   // 1 once the drill touched diggable ground for 0.1 s
constexpr int32_t DrillLock = 4;      // 1 after the drill was knocked back
constexpr int32_t DrillAttached = 5;  // 1 while the drill holds on to a latched object
constexpr int32_t Hurt = 6;           // damage flag, counted down by the hurt blink
constexpr int32_t LockedOn = 8;       // 1 after a lock-on: walk input ignored
constexpr int32_t DustTrail = 10;     // dust-puff countdown after a breakout
constexpr int32_t Boost = 15;         // drill boost
constexpr int32_t LateJump = 16;      // 1 while a late jump is allowed
constexpr int32_t CanAim = 18;        // 1 while the stick may turn the drill
constexpr int32_t DigSteer = 19;      // 1: the buried drill turns towards its target angle
constexpr int32_t CameraLead = 23;    // camera lead in the drill's direction (pixels)
constexpr int32_t Launched = 25;      // 1 while flying after a machine launched him
constexpr int32_t CrusherPhase = 26;  // 0 none, 1 wind-up, 2 launch, 3 diving
constexpr int32_t HazardHit = 28;     // 1 after a bramble hit
constexpr int32_t WarpIndex = 20;     // room number: number 0 of the nearest WarpPoint
constexpr int32_t MusicRate = 29;     // music rate while Health <= 0
constexpr int32_t GhostTime = 32;     // drill-afterimage time, 0 to 1
constexpr int32_t GhostStart = 33;    // GhostTime at which afterimages are made
constexpr int32_t JumpRequest = 34;   // 1: a jump key press owed a jump at the next landing
// Text 0 is the ground material last touched ("Dirt1" at first): the animation name of debris.
constexpr int32_t GroundMaterialText = 0;
}  // namespace player_value

namespace player_state {
constexpr double OnFoot = 0;
constexpr double Drilling = 1;
constexpr double DrivingMachine = 2;
constexpr double Grappling = 3;
constexpr double DropThroughSeat = 6;
constexpr double GrappleHang = 33;
constexpr double NoDrill = 110;
constexpr double LevelStart = 111;
constexpr double LevelOver = 666;
}  // namespace player_state

namespace drill_value {
constexpr int32_t TargetAngle = 0;   // degrees the drill turns towards
constexpr int32_t FreeX = 1;         // last position clear of structures and hard terrain
constexpr int32_t FreeY = 2;
constexpr int32_t LaunchBonus = 3;   // extra speed at breakout, then 0
constexpr int32_t AimOffset = 5;     // degrees added to TargetAngle while turning on foot
constexpr int32_t SteerWindow = 6;   // 1 from breakout while the stick may still steer
constexpr int32_t SkipJump = 8;      // 1: a jump out of the next water skip is armed
constexpr int32_t BoostBlocked = 9;  // 1: the jump-button boost in the ground is refused
}  // namespace drill_value

namespace camera_focus_value {
constexpr int32_t AnchorY = 0;
constexpr int32_t LeadX = 1;
}  // namespace camera_focus_value
