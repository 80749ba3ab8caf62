// What the mecha suit plays when one of its animations ends: powered up after "Startup", back to
// "Idle" or "Run" after its transitions while powered, down into "Shutdown" while unpowered. One
// row per animation-finished block of the dispatcher's table, read by one routine.
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/drill_events.h"
#include "outsrc/sheets/sheet_blocks.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

constexpr int32_t Powered = 0;  // suit value: 1 after the start-up
constexpr int32_t Busy = 2;     // suit value: the powered transitions need it <= 0
constexpr int8_t any = -1;

struct MechaChainRow {
    const RuntimeString* finished;
    int8_t powered;             // required Powered, or any
    bool shutdown_gate;         // pause hidden, a player on foot, powered or a switch engaged
    int8_t on_floor;            // 1 required, or any
    int8_t moving;              // 1 moving, 0 still, or any
    bool idle_needed;           // Busy <= 0
    const RuntimeString* play;  // null: none
    bool creak;
    bool powers_up;
};

// In the dispatcher's order: block 4 (off after "Land") is listed once here and twice there.
const MechaChainRow mecha_rows[] = {
    {&text_Startup, any, false, any, any, false, nullptr, true, true},           // 1 startup
    {&text_RunToIdle, any, true, 1, 1, false, &text_Shutdown, false, false},     // 2
    {&text_Turn, any, true, 1, 0, false, &text_Shutdown, false, false},          // 3
    {&text_Land, 0, false, any, any, false, &text_Shutdown, false, false},       // 4
    {&text_RunToIdle, 0, false, 1, 1, false, &text_Shutdown, false, false},      // 5
    {&text_Crouch, 0, false, any, 0, false, &text_Stand, false, false},          // 6
    {&text_Startup, 0, false, any, any, false, &text_Shutdown, false, false},    // 7
    {&text_Stand, 0, false, any, any, false, &text_Shutdown, false, false},      // 8
    {&text_Turn, 0, false, any, any, false, &text_Shutdown, false, false},       // 9
    {&text_RunToIdle, 0, false, any, any, false, &text_Shutdown, false, false},  // 10
    {&text_Crouch, 1, false, 1, any, true, &text_CrouchIdle, true, false},       // 11
    {&text_Land, 1, false, 1, any, true, &text_Idle, false, false},              // 12
    {&text_Turn, 1, false, 1, any, true, &text_Idle, false, false},              // 13
    {&text_IdleToRun, 1, false, 1, 1, true, &text_Run, false, false},            // 14
    {&text_RunToIdle, 1, false, 1, any, true, &text_Idle, false, false},         // 15
};
static_assert(std::size(mecha_rows) == 15, "one row per MechaSuit block of the dispatcher");

void creak(Frames& f) {
    RuntimeString name;
    concat_number(name, text_MetalCreak, random_choose(3) + 1);
    play_sound(f, name, -4, text_TurnMetal);
    set_rate(text_TurnMetal, random_range(0.9f, 1.1f));
}

bool shutdown_gate(Frames& f, SpriteObject& suit) {
    if (layer_shown(f, drill_layer::Pause)) return false;
    bool on_foot = false;
    each_instance_of(type_QuimboPlayer,
                     [&](FrameObject& p) { on_foot = on_foot || value_of(p, 1) == 0; });
    if (!on_foot) return false;
    bool engaged = false;
    each_instance_of(type_MechaSwitch,
                     [&](FrameObject& s) { engaged = engaged || value_of(s, 4) == 1; });
    return value_of(suit, Powered) == 1 || engaged;
}

void run_chain(Frames& f, SpriteObject& suit, const MechaChainRow& row) {
    if (row.shutdown_gate && !shutdown_gate(f, suit)) return;
    if (row.powered != any && value_of(suit, Powered) != row.powered) return;
    PlatformBehaviour* pb = player_platform(suit);
    if (row.on_floor == 1 && (pb == nullptr || !pb->is_on_floor())) return;
    if (row.idle_needed && !(value_of(suit, Busy) <= 0)) return;
    if (row.moving != any && (pb != nullptr && pb->is_moving()) != (row.moving == 1)) return;
    if (!suit.animation_finished(*row.finished)) return;
    if (row.powers_up) value_of(suit, Powered) = 1;
    if (row.play != nullptr) suit.set_animation(*row.play, 1);
    if (row.creak) creak(f);
}

}  // namespace

void anim_finished_Global_MechaSuit_1(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[0]);
}
void anim_finished_Global_MechaSuit_2(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[1]);
}
void anim_finished_Global_MechaSuit_3(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[2]);
}
void anim_finished_Global_MechaSuit_4(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[3]);
}
void anim_finished_Global_MechaSuit_5(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[4]);
}
void anim_finished_Global_MechaSuit_6(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[5]);
}
void anim_finished_Global_MechaSuit_7(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[6]);
}
void anim_finished_Global_MechaSuit_8(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[7]);
}
void anim_finished_Global_MechaSuit_9(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[8]);
}
void anim_finished_Global_MechaSuit_10(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[9]);
}
void anim_finished_Global_MechaSuit_11(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[10]);
}
void anim_finished_Global_MechaSuit_12(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[11]);
}
void anim_finished_Global_MechaSuit_13(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[12]);
}
void anim_finished_Global_MechaSuit_14(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[13]);
}
void anim_finished_Global_MechaSuit_15(Frames& f, SpriteObject& t) {
    run_chain(f, t, mecha_rows[14]);
}
