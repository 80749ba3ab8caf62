#include "outsrc/sheets/global/player_events.h"

#include <cmath>

PlatformBehaviour* platform_of(FrameObject& o) {
    return o.behaviours[0] != nullptr ? dynamic_cast<PlatformBehaviour*>(o.behaviours[0]) : nullptr;
}

BulletBehaviour* bullet_of(FrameObject& o) {
    return o.behaviours[0] != nullptr ? dynamic_cast<BulletBehaviour*>(o.behaviours[0]) : nullptr;
}

float ease_angle(float a, float b, float k) {
    float diff = b - a;
    float d = diff - 360.0f * std::floor(diff / 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + k * d;
}

float angle_distance(float a, float b) {
    float d = std::fmod(std::fabs(b - a), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}
