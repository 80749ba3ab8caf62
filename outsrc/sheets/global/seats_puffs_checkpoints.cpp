// Three small groups of the "Global" sheet: the drop-through seat the player rides, the spark
// burst of a big dust puff, and the checkpoints reached by the mecha suit with the glow of every
// reached checkpoint.
#include <cmath>
#include <cstdint>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/collision_marks.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/behaviours/value_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"

FrameObject* create_ColorSpark_1(double x, double y);
FrameObject* create_CheckpointParticles_1(double x, double y);

namespace {

struct SeatEvents {
    CollisionMarks landing;
    int32_t once_big_puff = -2;
};
SheetState<SeatEvents> seat_events(sheet_Global);

constexpr int32_t drop_through_carrying = 1;  // DropThrough value slot
constexpr int32_t puff_burst_angle = 0;       // DustPuff value slot
constexpr int32_t puff_spark_color = 0;       // DustPuff text slot
constexpr int32_t checkpoint_reached = 0;     // CheckpointTrigger value slot

double dt() { return the_manager.dt; }
double& num(FrameObject& o, int32_t slot) { return o.values->numbers[slot]; }
PlatformBehaviour* platform_of(FrameObject& o) {
    return dynamic_cast<PlatformBehaviour*>(o.behaviours[0]);
}
BulletBehaviour* bullet_of(FrameObject& o) { return dynamic_cast<BulletBehaviour*>(o.behaviours[0]); }
WaveBehaviour* wave_of(FrameObject& o) { return dynamic_cast<WaveBehaviour*>(o.behaviours[0]); }

float degrees_towards(double from_x, double from_y, double to_x, double to_y) {
    return static_cast<float>(std::atan2(to_y - from_y, to_x - from_x) * 57.29577951308232);
}

// The pad button bound to jump went down on pad 1 this tick.
bool pad_jump_pressed(Frames& f) {
    double b = std::trunc(settings_number(f, text_GpJump));
    if (!(b >= 0 && b <= 15)) return false;
    return Gamepad::is_button_pressed(1, static_cast<int32_t>(b));
}

void save_icons_visible(Frames& f, bool visible) {
    Pick icons(f, type_SaveIcon);
    icons.each([&](FrameObject& o) {
        if (visible) {
            o.flags |= flag_visible;
        } else {
            o.flags &= ~static_cast<uint32_t>(flag_visible);
        }
    });
}

const int32_t keep_checkpoint_touch[] = {type_CheckpointTrigger, type_MechaSuit,
                                         type_CheckpointParticles, -1};

}  // namespace

// ---- Drop-through ride -----------------------------------------------------------------------

void Global_drop_through_ride(Frames& f) {
    {
        Pick players(f, type_QuimboPlayer);
        Pick seats(f, type_DropThrough);
        on_collision(
            f, seat_events->landing, [&](auto visit) { players.each(visit); },
            [&](auto visit) { seats.each(visit); },
            [&](FrameObject& p, FrameObject& seat) {
                PlatformBehaviour* b = platform_of(p);
                if (b == nullptr || !b->is_falling()) return;
                num(seat, drop_through_carrying) = 1;
                num(p, player_value::State) = player_state::DropThroughSeat;
            });
    }
    f.commit_instances();
    Pick seats(f, type_DropThrough);
    if (!seats.where([](FrameObject& s) { return num(s, drop_through_carrying) == 1; })) return;
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            return num(p, player_value::State) == player_state::DropThroughSeat;
        })) {
        return;
    }
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* b = platform_of(p)) b->set_enabled(false);
    });
    {
        Pick drills(f, type_QuimboDrill);
        drills.each([](FrameObject& d) {
            if (BulletBehaviour* b = bullet_of(d)) b->set_enabled(false);
        });
    }
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        FrameObject& seat = seats.paired(k++);
        if (seat.is_null()) return;
        double sx, sy;
        as_sprite(seat).get_image_point_at(1, sx, sy);
        p.set_position(sx, sy);
    });
    k = 0;
    players.each([&](FrameObject& p) { p.set_angle(seats.paired(k++).get_angle()); });
    players.each([](FrameObject& p) { as_sprite(p).set_flipped(false); });
    players.each([](FrameObject& p) { as_sprite(p).set_animation(text_Idle, 1); });
    {
        Pick drills(f, type_QuimboDrill);
        k = 0;
        drills.each([&](FrameObject& d) {
            FrameObject& p = players.paired(k++);
            if (p.is_null()) return;
            double hx, hy;
            as_sprite(p).get_image_point_at(1, hx, hy);
            d.set_position(hx, hy);
        });
        Pick switches(f, type_CartSwitch);
        k = 0;
        drills.each([&](FrameObject& d) { d.set_angle(switches.paired(k++).get_angle()); });
    }
    if (pad_jump_pressed(f)) Global_drop_through_jump_off(f);
}

void Global_drop_through_jump_off(Frames& f) {
    if (layer_shown(f, core_layer::Pause)) return;
    Pick players(f, type_QuimboPlayer);
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* b = platform_of(p)) b->set_enabled(true);
    });
    players.each([](FrameObject& p) { num(p, player_value::State) = player_state::OnFoot; });
    players.each([](FrameObject& p) { p.set_angle(0); });
    players.each([](FrameObject& p) {
        if (PlatformBehaviour* b = platform_of(p)) b->set_vector_y(-400);
    });
    Pick seats(f, type_DropThrough);
    if (pick_overlapping(seats.list(), players.list())) {
        seats.each([](FrameObject& s) { num(s, drop_through_carrying) = 0; });
    }
}

// ---- Dust puff bursts --------------------------------------------------------------------------

void Global_dust_puffs(Frames& f) {
    Pick puffs(f, type_DustPuff);
    if (!puffs.where([](FrameObject& p) { return as_sprite(p).is_animation_playing(text_Big); })) return;
    if (!trigger_once(f, seat_events->once_big_puff)) return;
    FrameObject& puff = puffs.first();
    double x = puff.x, y = puff.y;
    RuntimeString colour = puff.values->texts[puff_spark_color];
    float a = static_cast<float>(num(puff, puff_burst_angle));
    Pick sparks(f, type_ColorSpark);
    auto spark = [&](int32_t frame, float distance, float direction, bool aim_at_centre,
                     float heading) {
        sparks.none();
        FrameObject& s = create_action(f, create_ColorSpark_1, x, y, core_layer::Overlay, nullptr);
        as_sprite(s).set_animation(colour, 1);
        if (frame != 0) as_sprite(s).set_frame(frame);
        s.move_at_angle(direction, distance);
        if (BulletBehaviour* b = bullet_of(s)) {
            b->set_angle_of_motion(aim_at_centre ? degrees_towards(s.x, s.y, x, y) : heading);
        }
    };
    spark(0, 18, a, false, a + 180);
    spark(1, -18, a, false, a);
    spark(2, 14, 360.0f * random_unit(), true, 0);
    spark(2, 10, 360.0f * random_unit(), true, 0);
}

// ---- Checkpoints -------------------------------------------------------------------------------

void Global_checkpoint_mecha(Frames& f, FrameObject& trigger, FrameObject& suit) {
    if (num(trigger, checkpoint_reached) != 0) return;
    num(trigger, checkpoint_reached) = 1;
    Pick triggers(f, type_CheckpointTrigger);
    triggers.only(trigger);
    Pick suits(f, type_MechaSuit);
    suits.only(suit);
    Pick particles(f, type_CheckpointParticles);
    particles.none();
    {
        Pick posts(f, type_CheckpointPost);
        posts.each([&](FrameObject& post) {
            double px, py;
            as_sprite(post).get_image_point_at(1, px, py);
            // On the trigger's layer, not the post's.
            FrameObject* burst = create_CheckpointParticles_1(px, py);
            f.create_instance(burst, trigger.layer != nullptr ? trigger.layer->index
                                                              : missing_layer_index);
            finish_create(f, *burst, nullptr);
        });
    }
    play_sound(f, text_checkpoint0, 0, text_Checkpoint);
    Global_checkpoint_mecha_reached(f, trigger, suit);
}

void Global_checkpoint_mecha_reached(Frames& f, FrameObject& trigger, FrameObject& suit) {
    {
        Pick posts(f, type_CheckpointPost);
        if (pick_overlapped_by(&trigger, posts.list())) {
            posts.each([](FrameObject& post) {
                if (WaveBehaviour* w = wave_of(post)) w->set_magnitude(30);
            });
            Global_checkpoint_mecha_flag_swing(f, trigger, suit);
        }
    }
    {
        Pick lamps(f, type_Checkpoint);
        if (pick_overlapped_by(&trigger, lamps.list())) {
            lamps.each([](FrameObject& lamp) { lamp.opacity = 1.0f; });
        }
    }
    frame_state(f).snapshot_requested = 1;
    log_cstr(LogStream{}, "save state not implemented\n");
    save_icons_visible(f, true);
    wait_then(f, 1.0, Global_save_icon_hide_after_wait, keep_checkpoint_touch);
}

// The posts the trigger touched swing away from the player.
void Global_checkpoint_mecha_flag_swing(Frames& f, FrameObject&, FrameObject&) {
    Pick players(f, type_QuimboPlayer);
    {
        Pick posts(f, type_CheckpointPost);
        uint32_t k = 0;
        if (posts.where([&](FrameObject& post) { return post.x > players.paired(k++).x; })) {
            posts.each([](FrameObject& post) {
                if (WaveBehaviour* w = wave_of(post)) w->set_cycle_position(&post, 0.5f);
            });
        }
    }
    Pick posts(f, type_CheckpointPost);
    uint32_t k = 0;
    if (posts.where([&](FrameObject& post) { return post.x < players.paired(k++).x; })) {
        posts.each([](FrameObject& post) {
            if (WaveBehaviour* w = wave_of(post)) w->set_cycle_position(&post, 1.0f);
        });
    }
}

void Global_checkpoint_glow(Frames& f) {
    {
        Pick triggers(f, type_CheckpointTrigger);
        Pick posts(f, type_CheckpointPost);
        if (pick_overlapping(triggers.list(), posts.list())) {
            posts.each([](FrameObject& post) {
                if (WaveBehaviour* w = wave_of(post)) {
                    float m = w->get_magnitude();
                    w->set_magnitude(static_cast<float>(m + (4 - m) * 0.5 * dt()));
                }
            });
            if (posts.where([](FrameObject& p) { return as_sprite(p).is_animation_playing(text_Default); })) {
                posts.each([](FrameObject& p) { as_sprite(p).set_animation(text_Lit, 1); });
            }
        }
    }
    Pick triggers(f, type_CheckpointTrigger);
    Pick lamps(f, type_Checkpoint);
    if (!pick_overlapping(triggers.list(), lamps.list())) return;
    lamps.each([](FrameObject& lamp) {
        float o = lamp.opacity * 100.0f;
        float v = static_cast<float>((o + (20 - o) * 5 * dt()) / 100);
        lamp.opacity = v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
    });
}
