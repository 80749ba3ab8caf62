// The drill meter of the HUD (its frame follows the drill's activity, it shakes while high) and
// the ground material the player last touched (the animation of the debris he throws).
#include <cmath>
#include <cstdint>
#include <iterator>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/core_layers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global/zone_checks.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/collision/collision_tests.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

namespace {

constexpr int32_t meter_top_frame = 18;
constexpr int32_t meter_shake_frame = 16;
constexpr int32_t dirt_truck_material = 0;  // DirtTruck text slot

// floor(random(n)) of one draw.
int32_t random_whole(int32_t n) {
    return static_cast<int32_t>(std::floor(static_cast<float>(n) * random_unit()));
}

bool pause_hidden(Frames& f) { return !layer_shown(f, core_layer::Pause); }

double bullet_speed(FrameObject& o) {
    auto* b = dynamic_cast<BulletBehaviour*>(o.behaviours[0]);
    return b != nullptr ? b->speed : 0.0;
}

// Every meter's frame from one draw per meter.
void set_meters_from(Frames& f, int32_t base) {
    Pick meters(f, type_DrillMeter);
    meters.each([&](FrameObject& m) { as_sprite(m).set_frame(base + random_whole(2)); });
}

bool players_in_state(Pick& players, double state) {
    return players.where([&](FrameObject& p) {
        return p.values->numbers[player_value::State] == state;
    });
}

void drill_meter_running(Frames& f, Pick& drills) {
    {
        Pick players(f, type_QuimboPlayer);
        if (players_in_state(players, player_state::OnFoot)) set_meters_from(f, 4);
    }
    {
        Pick players(f, type_QuimboPlayer);
        if (players_in_state(players, player_state::DrivingMachine)) set_meters_from(f, 8);
    }
    Pick players(f, type_QuimboPlayer);
    if (!players_in_state(players, player_state::Drilling) || !pause_hidden(f)) return;
    Pick meters(f, type_DrillMeter);
    uint32_t k = 0;
    meters.each([&](FrameObject& m) {
        FrameObject& d = drills.paired(k);
        FrameObject& p = players.paired(k++);
        double t = std::trunc(bullet_speed(d) / 30 + p.values->numbers[player_value::Boost]);
        if (t < 4) t = 4;
        if (t > 17) t = 17;
        as_sprite(m).set_frame(static_cast<int32_t>(t) + random_whole(2));
    });
}

// One ground-material event: any main-character form touching one of the types names the
// material of every player.
struct MaterialRow {
    int32_t types[2];
    const RuntimeString* material;  // null: the touched dirt truck's own material
};
const MaterialRow material_rows[] = {
    {{type_GroundW1, -1}, &text_Dirt},
    {{type_DirtW2, -1}, &text_Dirt2},
    {{type_DirtW3, type_DirtBlockW3}, &text_Dirt4},
    {{type_GroundW4, -1}, &text_Dirt5},
    {{type_Boss4Breakable, -1}, &text_Bone},
    {{type_CarvablePumpkin, -1}, &text_Pumpkin},
    {{type_JellyBlock, -1}, &text_Jelly},
    {{type_WoodenPost, type_BreakableBoat}, &text_Wood},
    {{type_EarthBlock, -1}, &text_Dirt2},
    {{type_Nest, -1}, &text_Steak},
    {{type_DirtTruck, -1}, nullptr},
};
static_assert(std::size(material_rows) == 11);

void ground_material_event(Frames& f, const MaterialRow& row) {
    bool touched = false;
    for (int32_t type : row.types) {
        if (type < 0) continue;
        Pick forms_try(f, family_QuimboForms);
        Pick others(f, type);
        if (pick_overlapping(forms_try.list(), others.list())) {
            touched = true;
            if (row.material == nullptr) {
                // The k-th player takes the k-th touched truck.
                Pick players(f, type_QuimboPlayer);
                uint32_t k = 0;
                players.each([&](FrameObject& p) {
                    p.values->texts[player_value::GroundMaterialText] =
                        others.paired(k++).values->texts[dirt_truck_material];
                });
            }
        }
    }
    if (!touched || row.material == nullptr) return;
    Pick players(f, type_QuimboPlayer);
    players.each([&](FrameObject& p) {
        p.values->texts[player_value::GroundMaterialText] = *row.material;
    });
}

}  // namespace

// Entry 29.
void Global_drill_meter(Frames& f) {
    {
        bool idle = !any_instance_of(type_QuimboPlayer);
        if (!idle) {
            Pick drills(f, type_QuimboDrill);
            idle = drills.where([](FrameObject& d) {
                return as_sprite(d).is_animation_playing(text_Idle);
            });
        }
        if (idle) {
            double step = 10 * the_manager.dt;
            Pick meters(f, type_DrillMeter);
            meters.each([&](FrameObject& m) {
                auto& meter = as_sprite(m);
                double frame = std::trunc(std::fmin(std::fmax(meter.frame - step, 0.0), meter_top_frame));
                meter.set_frame(static_cast<int32_t>(frame));
            });
        }
    }
    f.commit_instances();
    {
        Pick drills(f, type_QuimboDrill);
        if (drills.where([](FrameObject& d) { return !as_sprite(d).is_animation_playing(text_Idle); })) {
            Global_drill_meter_running(f);
        }
    }
    f.commit_instances();
    {
        Pick meters(f, type_DrillMeter);
        if (meters.where([](FrameObject& m) { return as_sprite(m).frame < meter_shake_frame; })) {
            meters.each([](FrameObject& m) {
                m.set_position(46, 36);
                as_sprite(m).set_scale(1.0f);
            });
        }
    }
    f.commit_instances();
    Pick meters(f, type_DrillMeter);
    if (!meters.where([](FrameObject& m) { return as_sprite(m).frame >= meter_shake_frame; }) ||
        !pause_hidden(f)) {
        return;
    }
    meters.each([](FrameObject& m) {
        float dy = 2.0f * random_unit();
        float dx = 2.0f * random_unit();
        m.set_position(45.0f + dx, 35.0f + dy);
    });
    meters.each([](FrameObject& m) {
        as_sprite(m).set_scale(1.0f + random_unit() * 0.20000004768371582f);
    });
}

// The drill meter while the drill is not idle (the drills not playing "Idle" are picked).
void Global_drill_meter_running(Frames& f) {
    Pick drills(f, type_QuimboDrill);
    drill_meter_running(f, drills);
}

// Entry 30: the later event wins when several fire in one tick.
void Global_ground_material(Frames& f) {
    for (const MaterialRow& row : material_rows) {
        ground_material_event(f, row);
        f.commit_instances();
    }
}
