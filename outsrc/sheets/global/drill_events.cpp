#include "outsrc/sheets/global/drill_events.h"

#include <cmath>
#include <vector>

#include "outsrc/sheets/event_helpers.h"
#include "outsrc/strings/text_constants.h"
#include "platform/input/controllers.h"
#include "runtime/behaviours/movement_behaviours.h"
#include "runtime/behaviours/platform_behaviour.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

bool overlaps_picked(FrameObject& a, Pick& b) {
    bool hit = false;
    b.each([&](FrameObject& o) {
        if (!hit && &o != &a && FrameObject::overlaps(&a, &o)) hit = true;
    });
    return hit;
}

bool pick_overlapping_either(Pick& a, Pick& x, Pick& y) {
    std::vector<FrameObject*> keep_a, keep_x, keep_y;
    a.each([&](FrameObject& o) {
        bool hit = false;
        x.each([&](FrameObject& t) {
            if (&o != &t && FrameObject::overlaps(&o, &t)) {
                hit = true;
                keep_x.push_back(&t);
            }
        });
        y.each([&](FrameObject& t) {
            if (&o != &t && FrameObject::overlaps(&o, &t)) {
                hit = true;
                keep_y.push_back(&t);
            }
        });
        if (hit) keep_a.push_back(&o);
    });
    auto keep = [](Pick& p, const std::vector<FrameObject*>& kept) {
        p.where([&](FrameObject& o) {
            for (FrameObject* k : kept) {
                if (k == &o) return true;
            }
            return false;
        });
    };
    keep(a, keep_a);
    keep(x, keep_x);
    keep(y, keep_y);
    return !keep_a.empty();
}

bool drill_button_down(Frames& f) {
    return settings_button_down(f, text_GpDrill, 1) || settings_key_down(f, text_KbDrill);
}

double tick_seconds() { return the_manager.dt; }

float stick_angle() {
    float x = Gamepad::get_axis(1, 0);
    float y = Gamepad::get_axis(1, 1);
    return static_cast<float>(std::atan2(y, x)) * 57.29577951308232f;
}

float turn_towards(float a, float t, double k) {
    float d = (t - a) - 360.0f * std::floor((t - a) / 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + static_cast<float>(d * k);
}

float angle_diff(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

bool within_degrees(float a, float b, float limit) { return angle_diff(a, b) <= limit; }

BulletBehaviour* drill_bullet(FrameObject& drill) {
    return dynamic_cast<BulletBehaviour*>(drill.behaviours[0]);
}

StepMovementBehaviour* drill_step(FrameObject& drill) {
    return dynamic_cast<StepMovementBehaviour*>(drill.behaviours[1]);
}

PlatformBehaviour* player_platform(FrameObject& player) {
    return dynamic_cast<PlatformBehaviour*>(player.behaviours[0]);
}

FrameObject& container_member(FrameObject& player, int32_t type_id) {
    for (FrameObject* c : player.children) {
        if (c != nullptr && c->type_id == type_id) return *c;
    }
    return player;
}

SpriteObject& sprite_of(FrameObject& o) { return as_sprite(o); }
