// The four particle emitters and the 2-3 panel.
#include <gtest/gtest.h>

#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/manager/manager.h"

namespace {

TEST(EmittersAndPanel, EmittersStandOnWholePixelsAndPadTheirArea) {
    const struct {
        FrameObject* (*create)(double, double);
        int32_t type_id;
        float rate, width, height, timeout;
        uint32_t destroy_mode;
    } cases[] = {{create_Boss2Particles_1, type_Boss2Particles, 0, 488, 240, 1, 0},
                 {create_MechaParticles_1, type_MechaParticles, 3, 234, 230, 1, 0},
                 {create_CheckpointParticles_1, type_CheckpointParticles, 80, 238, 238, 1, 0},
                 {create_CopterParticles_1, type_CopterParticles, 10, 124, 124, 0.18f, 1},
                 {create_Stage34Particles_1, type_Stage34Particles, 10, 298, 278, 0.2f, 0}};
    for (const auto& c : cases) {
        uint32_t seed = random_seed;
        auto* p = dynamic_cast<Particles*>(c.create(-32.7, 10.9));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(random_seed, seed) << "particles are drawn per tick, not at creation";
        EXPECT_EQ(p->get_type_id(), c.type_id);
        EXPECT_EQ(p->x, -32.0);
        EXPECT_EQ(p->y, 10.0);
        EXPECT_EQ(p->rate, c.rate);
        EXPECT_EQ(p->get_width(), c.width);
        EXPECT_EQ(p->get_height(), c.height);
        EXPECT_EQ(p->timeout, c.timeout);
        if (c.type_id != type_Stage34Particles) EXPECT_EQ(p->effect_bits, 1u) << "additive";
        p->release();
    }
}

TEST(EmittersAndPanel, ThePanelKeepsItsMargins) {
    auto* n = dynamic_cast<NinePatch*>(create_Stage23PanelB_1(5.9, -3.7));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->x, 5.0);
    EXPECT_EQ(n->y, -3.0);
    EXPECT_EQ(n->get_width(), 322.0f);
    EXPECT_EQ(n->get_height(), 202.0f);
    EXPECT_EQ(n->get_width() - n->left_margin - n->right_margin, 82.0f);
    EXPECT_EQ(n->bottom_margin, 1);
    n->release();
    FrameObject* wide = create_Stage23PanelB_2(0, 0);
    EXPECT_EQ(wide->get_width(), 570.0f);
    wide->release();
}

}  // namespace
