// MechaSuit (object type 324): the drivable mecha suit of 4-2, 4-4 and the test stage. A
// platform mover carries it from creation (it falls until it lands); the frame-change and landed
// dispatchers run the Global sheet's mecha handlers, chosen by its number 0. No random draws.
#include <iterator>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/sprite_configs.h"
#include "outsrc/objects/triggers_304_391.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"

namespace {

// A six-sided outline about the centred hotspot (fractions of the displayed size).
const float mecha_outline[] = {-0.25f, -0.5f, 0.25f, -0.5f, 0.5f, 0.0f,
                               0.25f,  0.5f,  -0.25f, 0.5f, -0.5f, 0.0f};
// Image points in the order the frames store them; ids of the runtime's point-name table:
// "foot" 0, "camera" 4, "socket" 5, "eye1" 6, "mouth" 7, "foot2" 8, "socket2" 9.
const int32_t idle_points[] = {5, 6, 7, 4};           // also "Shutdown"
const int32_t run_points[] = {5, 9, 6, 7, 0, 4};      // also "IdleToRun", "RunToIdle", "Cannon"
const int32_t turn_points[] = {5, 6, 7, 0, 4};
const int32_t crouch_points[] = {5, 6, 7, 0, 9, 4};   // also "CrouchIdle", "Stand", "Fall", "Land"
const int32_t jump_points[] = {5, 6, 7, 0, 8, 9, 4};
const int32_t startup_points[] = {5, 6, 7, 4, 9};
#define MECHA(id, d, points) {id, 12, uint8_t(std::size(points)), d, points, mecha_outline}
const AnimationFrame mecha_frames_0[] = {
    MECHA(2380, 1.0f, idle_points), MECHA(2381, 1.0f, idle_points), MECHA(2382, 1.0f, idle_points),
    MECHA(2383, 1.0f, idle_points), MECHA(2384, 1.0f, idle_points), MECHA(2385, 1.0f, idle_points),
    MECHA(2386, 1.0f, idle_points), MECHA(2387, 1.0f, idle_points), MECHA(2388, 1.0f, idle_points),
    MECHA(2389, 1.0f, idle_points), MECHA(2390, 1.0f, idle_points), MECHA(2391, 1.0f, idle_points),
    MECHA(2392, 1.0f, idle_points), MECHA(2393, 1.0f, idle_points), MECHA(2394, 1.0f, idle_points),
    MECHA(2395, 1.0f, idle_points)
};
const AnimationFrame mecha_frames_1[] = {
    MECHA(2396, 1.0f, run_points), MECHA(2397, 1.0f, run_points), MECHA(2398, 1.0f, run_points),
    MECHA(2399, 1.0f, run_points)
};
const AnimationFrame mecha_frames_2[] = {
    MECHA(2400, 1.0f, run_points), MECHA(2401, 1.0f, run_points), MECHA(2402, 1.0f, run_points),
    MECHA(2403, 1.0f, run_points), MECHA(2404, 1.0f, run_points), MECHA(2405, 1.0f, run_points),
    MECHA(2406, 1.0f, run_points), MECHA(2407, 1.0f, run_points), MECHA(2408, 1.0f, run_points),
    MECHA(2409, 1.0f, run_points), MECHA(2410, 1.0f, run_points), MECHA(2411, 1.0f, run_points),
    MECHA(2412, 1.0f, run_points), MECHA(2413, 1.0f, run_points), MECHA(2414, 1.0f, run_points),
    MECHA(2415, 1.0f, run_points)
};
const AnimationFrame mecha_frames_3[] = {
    MECHA(2416, 1.0f, run_points), MECHA(2417, 1.0f, run_points), MECHA(2418, 1.0f, run_points),
    MECHA(2419, 1.0f, run_points), MECHA(2420, 1.0f, run_points), MECHA(2421, 1.0f, run_points),
    MECHA(2422, 1.0f, run_points), MECHA(2423, 2.0f, run_points), MECHA(2424, 2.0f, run_points),
    MECHA(2425, 1.0f, run_points), MECHA(2426, 1.0f, run_points)
};
const AnimationFrame mecha_frames_4[] = {
    MECHA(2427, 1.0f, turn_points), MECHA(2428, 1.0f, turn_points), MECHA(2429, 1.0f, turn_points),
    MECHA(2430, 1.0f, turn_points), MECHA(2431, 1.0f, turn_points), MECHA(2432, 1.0f, turn_points),
    MECHA(2431, 1.0f, turn_points), MECHA(2430, 1.0f, turn_points), MECHA(2429, 1.0f, turn_points),
    MECHA(2428, 1.0f, turn_points), MECHA(2427, 1.0f, turn_points)
};
const AnimationFrame mecha_frames_5[] = {
    MECHA(2433, 1.0f, crouch_points), MECHA(2434, 1.0f, crouch_points),
    MECHA(2435, 1.0f, crouch_points), MECHA(2436, 1.0f, crouch_points),
    MECHA(2437, 1.0f, crouch_points), MECHA(2438, 1.0f, crouch_points)
};
const AnimationFrame mecha_frames_6[] = {
    MECHA(2439, 1.0f, crouch_points), MECHA(2440, 1.0f, crouch_points),
    MECHA(2441, 1.0f, crouch_points)
};
const AnimationFrame mecha_frames_7[] = {
    MECHA(2438, 1.0f, crouch_points), MECHA(2437, 1.0f, crouch_points),
    MECHA(2436, 1.0f, crouch_points), MECHA(2435, 1.0f, crouch_points),
    MECHA(2434, 1.0f, crouch_points), MECHA(2433, 1.0f, crouch_points)
};
const AnimationFrame mecha_frames_8[] = {
    MECHA(2442, 1.0f, jump_points), MECHA(2443, 1.0f, jump_points), MECHA(2444, 1.0f, jump_points),
    MECHA(2445, 1.0f, jump_points), MECHA(2446, 1.0f, jump_points), MECHA(2447, 1.0f, jump_points),
    MECHA(2448, 1.0f, jump_points), MECHA(2449, 1.0f, jump_points), MECHA(2450, 1.0f, jump_points),
    MECHA(2451, 1.0f, jump_points)
};
const AnimationFrame mecha_frames_9[] = {
    MECHA(2452, 1.0f, crouch_points), MECHA(2453, 1.0f, crouch_points),
    MECHA(2454, 1.0f, crouch_points), MECHA(2455, 1.0f, crouch_points),
    MECHA(2456, 1.0f, crouch_points)
};
const AnimationFrame mecha_frames_10[] = {
    MECHA(2457, 0.5f, crouch_points), MECHA(2458, 0.5f, crouch_points),
    MECHA(2459, 0.5f, crouch_points), MECHA(2460, 1.0f, crouch_points),
    MECHA(2461, 2.0f, crouch_points), MECHA(2462, 3.0f, crouch_points),
    MECHA(2463, 2.0f, crouch_points), MECHA(2464, 1.0f, crouch_points),
    MECHA(2465, 1.0f, crouch_points)
};
const AnimationFrame mecha_frames_11[] = {
    MECHA(2466, 1.0f, startup_points), MECHA(2467, 1.0f, startup_points),
    MECHA(2468, 1.0f, startup_points), MECHA(2469, 1.0f, startup_points),
    MECHA(2470, 1.0f, startup_points), MECHA(2471, 1.0f, startup_points),
    MECHA(2472, 1.0f, startup_points), MECHA(2473, 1.0f, startup_points),
    MECHA(2474, 1.0f, startup_points), MECHA(2475, 1.0f, startup_points),
    MECHA(2476, 1.0f, startup_points)
};
const AnimationFrame mecha_frames_12[] = {
    MECHA(2477, 1.0f, idle_points), MECHA(2478, 1.0f, idle_points), MECHA(2479, 1.0f, idle_points),
    MECHA(2480, 1.0f, idle_points), MECHA(2481, 1.0f, idle_points), MECHA(2482, 1.0f, idle_points),
    MECHA(2483, 1.0f, idle_points)
};
const AnimationFrame mecha_frames_13[] = {
    MECHA(2484, 1.0f, run_points), MECHA(2485, 1.0f, run_points), MECHA(2486, 1.0f, run_points),
    MECHA(2487, 1.0f, run_points), MECHA(2488, 1.0f, run_points), MECHA(2489, 1.0f, run_points),
    MECHA(2490, 1.0f, run_points), MECHA(2491, 1.0f, run_points), MECHA(2492, 1.0f, run_points),
    MECHA(2493, 1.0f, run_points), MECHA(2494, 1.0f, run_points), MECHA(2495, 1.0f, run_points),
    MECHA(2495, 1.0f, run_points), MECHA(2495, 1.0f, run_points)
};
const AnimationEntry mecha_animations[] = {
    {"Idle", 0, 16.0f, -1, 0, 16, mecha_frames_0},
    {"IdleToRun", 0, 16.0f, 1, 0, 4, mecha_frames_1},
    {"Run", 0, 18.0f, -1, 0, 16, mecha_frames_2},
    {"RunToIdle", 0, 16.0f, 1, 0, 11, mecha_frames_3},
    {"Turn", 0, 16.0f, 1, 0, 11, mecha_frames_4},
    {"Crouch", 0, 24.0f, 1, 0, 6, mecha_frames_5},
    {"CrouchIdle", 1, 16.0f, -1, 0, 3, mecha_frames_6},
    {"Stand", 0, 24.0f, 1, 0, 6, mecha_frames_7},
    {"Jump", 0, 16.0f, 1, 0, 10, mecha_frames_8},
    {"Fall", 0, 16.0f, 1, 0, 5, mecha_frames_9},
    {"Land", 0, 16.0f, 1, 0, 9, mecha_frames_10},
    {"Startup", 0, 16.0f, 1, 0, 11, mecha_frames_11},
    {"Shutdown", 0, 10.0f, 1, 0, 7, mecha_frames_12},
    {"Cannon", 0, 16.0f, 1, 0, 14, mecha_frames_13},
};
#undef MECHA

void mecha_frame_changed(Frames* f, SpriteObject* s) {
    if (f != nullptr && s != nullptr) frame_callback_MechaSuit(*f, *s);
}

const double mecha_numbers[] = {0, 1, 0, 0};
const PlatformSettings mecha_platform = {.max_speed = 200,
                                         .acceleration = 2000,
                                         .deceleration = 300,
                                         .jump_strength = 800,
                                         .gravity = 1500,
                                         .max_fall_speed = 1000,
                                         .on_landed = platform_trigger<landed_callback_MechaSuit>};
const BehaviourSlot mecha_slots[] = {{SlotKind::platform, &mecha_platform}};

}  // namespace

// "Default" names no animation: a new suit starts on "Idle".
const SpriteTypeInfo MechaSuit_type_info = {type_MechaSuit, std::size(mecha_animations), mecha_animations};
const SpriteConfig MechaSuit_configs[MechaSuit_config_count] = {
    {.type = &MechaSuit_type_info,
     .animation = &text_Default,
     .width = 196,
     .height = 196,
     .number_count = 4,
     .numbers = mecha_numbers,
     .text_0 = &text_Idle,
     .text_1 = &text_Stone,
     .on_frame_changed = mecha_frame_changed,
     .behaviour_count = 1,
     .behaviours = mecha_slots},  // 1
};
static_assert(std::size(mecha_animations) == 14);
