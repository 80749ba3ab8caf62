#include "outsrc/objects/stand_in_behaviours.h"

namespace stand_in {

#define STAND_IN_POOL(Class, pool_name)   \
    Pool<Class>& pool_name() {            \
        static Pool<Class> pool;          \
        return pool;                      \
    }                                     \
    void Class::release() { pool_name().release(this); }

STAND_IN_POOL(StepMovementBehaviour, step_movement_behaviour_pool)
STAND_IN_POOL(WaveBehaviour, wave_behaviour_pool)
STAND_IN_POOL(PinBehaviour, pin_behaviour_pool)
STAND_IN_POOL(SolidBehaviour, solid_behaviour_pool)
STAND_IN_POOL(PlatformBehaviour, platform_behaviour_pool)
#undef STAND_IN_POOL

void WaveBehaviour::init(FrameObject& o) {
    last_value = 0.0f;
    switch (movement) {
        case 0: initial_value = static_cast<float>(o.x); break;
        case 1: initial_value = static_cast<float>(o.y); break;
        case 2: {
            float w = o.get_width();
            float h = o.get_height();
            initial_value = w;
            size_ratio = (w == 0.0f || h == 0.0f) ? 1.0f : h / w;
            break;
        }
        case 3: initial_value = o.get_width(); break;
        case 4: initial_value = o.get_height(); break;
        case 5: initial_value = o.get_angle(); break;
        case 6: initial_value = o.opacity * 100.0f; break;
        case 9: initial_value = static_cast<float>(o.get_z()); break;
        default: initial_value = 0.0f; break;
    }
}

void PlatformBehaviour::init(FrameObject&) {
    vector_x = vector_y = 0.0f;
    right_x = 1.0f;
    right_y = 0.0f;
    down_x = 0.0f;
    down_y = gravity >= 0.0f ? 1.0f : -1.0f;
    first_tick = 1;
}

}  // namespace stand_in
