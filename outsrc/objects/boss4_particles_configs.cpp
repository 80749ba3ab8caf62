// Boss4Particles (object type 425): nine emitters of the final boss's arena spraying image 7234
// upwards, slowing and rising; number 0 numbers them 1 to 9 for the 4-Boss sheet, nothing else
// differs. The emitter pads its 128 x 128 area by its randomisers (324 x 308).
#include "outsrc/objects/kind_configs.h"
#include "outsrc/objects/object_types.h"

namespace {

#define BOSS4_PARTICLES_ROWS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)

#define NUMBER(k) const double number_##k[] = {k};
BOSS4_PARTICLES_ROWS(NUMBER)
#undef NUMBER

#define ROW(k)                                                                                         \
    const ParticlesConfig row_##k = {.type_id = type_Boss4Particles, .image_id = 7234, .rate = 50,      \
                                     .one_shot = 0, .spray_cone = 6, .speed = 200, .size = 4,           \
                                     .particle_opacity = 1, .grow_rate = 0, .x_randomiser = 96,         \
                                     .y_randomiser = 80, .speed_randomiser = 0, .size_randomiser = 0,   \
                                     .grow_randomiser = 0, .acceleration = -150, .gravity = -600,       \
                                     .angle_wander = 0, .speed_wander = 800, .opacity_wander = 60,      \
                                     .destroy_mode = 0, .timeout = 1, .opacity = 1, .width = 128,       \
                                     .height = 128, .emit_angle = -90, .number_count = 1,               \
                                     .numbers = number_##k};
BOSS4_PARTICLES_ROWS(ROW)
#undef ROW

}  // namespace

#define CREATOR(k) \
    FrameObject* create_Boss4Particles_##k(double x, double y) { return create_particles_config(row_##k, x, y); }
BOSS4_PARTICLES_ROWS(CREATOR)
#undef CREATOR
