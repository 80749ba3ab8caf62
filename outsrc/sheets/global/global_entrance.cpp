// The player's entrance at a level's start and the curtain panels' motion (run by entries 17
// and 18 on the panels they pick). The entrance is built and not yet entry 24 of the Global
// body (Global_level_start is still empty there): the level layout tests check the drill, the
// camera and its focus where the first tick leaves them, as placed.
#include <algorithm>
#include <cmath>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/event_helpers.h"
#include "outsrc/sheets/global/player_values.h"
#include "outsrc/sheets/global_groups.h"
#include "outsrc/sheets/sheet_includes.h"
#include "outsrc/sheets/trigger_core.h"
#include "outsrc/strings/text_constants.h"
#include "platform/audio/media.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/frames/frame.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

namespace {

constexpr int32_t layer_StageBG = 9;
constexpr int32_t layer_Stage = 11;
constexpr double entrance_zoom = 1.7;
constexpr float drop_speed = 1500;  // units per second once the curtain has left the view

struct EntranceEvents {
    int32_t once_landing = -2;
};
SheetState<EntranceEvents> entrance_events(sheet_Global);

template <typename T>
T* behaviour_in(FrameObject& o, int32_t slot) {
    return dynamic_cast<T*>(o.behaviours[slot]);
}

PlatformBehaviour* platform_of(FrameObject& o) { return behaviour_in<PlatformBehaviour>(o, 0); }

bool drill_binding_held(Frames& f) {
    return settings_button_down(f, text_GpDrill, 1) || settings_key_down(f, text_KbDrill);
}

void entrance_spark(Frames& f, Pick& landed) {
    SpriteObject& p = as_sprite(landed.first());
    double px = 0, py = 0;
    p.get_image_point_at(1, px, py);
    double x = px + random_unit() * 10 - 5;
    Pick sparks(f, type_SparkEffect);
    sparks.none();
    FrameObject& spark = create_action(f, create_SparkEffect_1, x, py, layer_Stage, on_created_SparkEffect);
    sparks.each([&](FrameObject& o) {
        SpriteObject& s = as_sprite(o);
        s.set_angle(45 + random_unit() * 65);
        RuntimeString name;
        concat_number(name, text_b, std::floor(random_unit() * 3));
        s.set_animation(name, 1);
        s.set_animation_speed(34);
        if (auto* bullet = behaviour_in<BulletBehaviour>(s, 0)) {
            bullet->set_angle_of_motion(s.get_angle() + 180);
            float speed = 70 + random_unit() * 80;
            bullet->set_speed(speed);
            bullet->set_acceleration(-2 * speed);
        }
    });
    (void)spark;
}

void entrance_landing(Frames& f, Pick& landed) {
    if (!drill_binding_held(f)) {
        landed.each([](FrameObject& p) { as_sprite(p).set_animation(text_Intro0, 1); });
        {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) {
                d.set_angle(20);
                d.flags &= ~flag_visible;
            });
        }
        play_sound(f, text_drillchink, 0, empty_string);
        FrameObject& first = landed.first();
        {
            Pick puffs(f, type_DustPuff);
            puffs.none();
            create_action(f, create_DustPuff_1, first.x, first.y + 8, layer_StageBG, on_created_DustPuff);
            puffs.each([](FrameObject& o) {
                as_sprite(o).set_animation(text_IntoLand, 1);
                o.set_angle(90);
            });
        }
        rumble(f, 0, 300, 0.8, 0.8);
        repeat(f, 3, [&] { entrance_spark(f, landed); });
    }
    if (drill_binding_held(f)) {
        landed.each([](FrameObject& p) { p.values->numbers[player_value::State] = player_state::OnFoot; });
        {
            Pick drills(f, type_QuimboDrill);
            drills.each([](FrameObject& d) {
                d.set_collisions_enabled(true);
                d.flags |= flag_visible;
                as_sprite(d).set_animation(text_Idle, 1);
                d.set_angle(0);
            });
        }
        play_sound(f, text_kickstart2, 0, text_kickstart2);
        play_sound(f, text_drillidlefade, 0, empty_string);
        the_manager.set_time_scale(static_cast<float>(settings_number(f, text_OptGameSpeed)));
        Pick windows(f, type_MenuWindow);
        windows.each([](FrameObject& w) { w.values->numbers[3] = 0; });
        repeat(f, 3, [&] { entrance_spark(f, landed); });
    }
}

void start_point_view(Frames& f, Pick& players) {
    Pick starts(f, type_WarpPoint);
    if (!starts.where([](FrameObject& w) { return string_equals(w.values->texts[0], text_Start); })) return;
    uint32_t k = 0;
    players.each([&](FrameObject& p) {
        FrameObject& start = starts.paired(k++);
        if (p.children[0] != nullptr) p.children[0]->set_position(start.x, start.y);
    });
    Pick cameras(f, type_Camera);
    uint32_t j = 0;
    cameras.each([&](FrameObject& c) {
        FrameObject& start = starts.paired(j++);
        c.set_position(start.x, start.y);
    });
}

}  // namespace

void Global_player_entrance(Frames& f) {
    Pick players(f, type_QuimboPlayer);
    if (!players.where([](FrameObject& p) {
            return p.values->numbers[player_value::State] == player_state::LevelStart;
        })) {
        return;
    }
    the_manager.set_time_scale(1.0f);
    {
        Pick windows(f, type_MenuWindow);
        windows.each([](FrameObject& w) { w.values->numbers[3] = 1; });
    }
    {
        Pick drills(f, type_QuimboDrill);
        uint32_t i = 0;
        drills.each([&](FrameObject& d) {
            double x = 0, y = 0;
            as_sprite(players.paired(i++)).get_image_point_at(1, x, y);
            d.set_position(x, y);
        });
        drills.each([](FrameObject& d) {
            if (auto* bullet = behaviour_in<BulletBehaviour>(d, 0)) bullet->set_enabled(false);
        });
        drills.each([](FrameObject& d) { d.set_collisions_enabled(false); });
    }
    float k = static_cast<float>(30 * the_manager.dt);
    players.each([&](FrameObject& p) {
        float a = p.get_angle();
        float w = (0 - a) - 360 * std::floor((0 - a) / 360);
        if (w > 180) w -= 360;
        p.set_angle(a + k * w);
    });
    if (f.current_frame != nullptr && !string_equals(f.current_frame->name, text_4_Boss)) {
        frame_state(f).Zoom = entrance_zoom;
        start_point_view(f, players);
    }
    {
        Pick falling(f, type_QuimboPlayer);
        if (falling.where([](FrameObject& p) {
                PlatformBehaviour* platform = platform_of(p);
                return platform != nullptr && platform->is_falling();
            })) {
            falling.each([](FrameObject& p) { as_sprite(p).set_animation(text_Fall, 1); });
            {
                Pick drills(f, type_QuimboDrill);
                drills.each([](FrameObject& d) { d.set_angle(70); });
            }
            Pick curtains(f, type_Curtain);
            bool on_screen = false, off_screen = false;
            curtains.each([&](FrameObject& c) {
                (c.is_on_screen() ? on_screen : off_screen) = true;
            });
            if (on_screen) falling.each([](FrameObject& p) { platform_of(p)->set_vector_y(0); });
            if (off_screen) falling.each([](FrameObject& p) { platform_of(p)->set_vector_y(drop_speed); });
        }
    }
    Pick landed(f, type_QuimboPlayer);
    if (landed.where([](FrameObject& p) {
            PlatformBehaviour* platform = platform_of(p);
            return platform != nullptr && platform->is_on_floor();
        }) &&
        trigger_once(f, entrance_events->once_landing)) {
        entrance_landing(f, landed);
    }
}

// ---- Curtains --------------------------------------------------------------------------------

void Global_curtain_open(Frames& f) {
    Pick curtains(f, type_Curtain);
    curtains.each([](FrameObject& c) {
        int32_t frame = as_sprite(c).frame;
        if (frame == 0) c.set_x(std::clamp(c.x - 48, -640.0, 0.0));
        if (frame == 1) c.set_x(std::clamp(c.x + 48, 640.0, 1280.0));
    });
}

void Global_curtain_close(Frames& f) {
    Pick curtains(f, type_Curtain);
    curtains.each([](FrameObject& c) {
        int32_t frame = as_sprite(c).frame;
        if (frame == 0 && c.x < 0) c.set_x(std::clamp(c.x + 64, -640.0, 0.0));
        if (frame == 1 && c.x > 640) c.set_x(std::clamp(c.x - 64, 640.0, 1280.0));
    });
    double target = -40 - frame_state(f).MuteBGM;
    double dt = the_manager.dt;
    {
        Pick players(f, type_QuimboPlayer);
        if (players.where([](FrameObject& p) {
                return p.values->numbers[player_value::State] == player_state::LevelOver;
            })) {
            double v = g_media.get_volume(text_BGM);
            g_media.set_volume(text_BGM, static_cast<float>(v + (target - v) * dt));
        }
    }
    bool fast_fade = false;
    curtains.each([&](FrameObject& c) { fast_fade = fast_fade || c.values->numbers[1] == 1; });
    if (fast_fade) {
        double v = g_media.get_volume(text_BGM);
        g_media.set_volume(text_BGM, static_cast<float>(v + (target - v) * 2 * dt));
    }
}
