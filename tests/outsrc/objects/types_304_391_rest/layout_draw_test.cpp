// A layout's drawn frame shows the sprites of the types built here that it places: the test stage
// (effect puffs, gibs, labels, shards, the mecha suit, rockets, launchers, sparks, burrowers),
// "1-Boss" (the brute) and "4-Boss" (the final boss's part and spell) drawn with a picture for
// every image differ from the same frame with those instances hidden, which is all a stand-in
// (an invisible inert instance) would leave.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/draw/draw_test_support.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"

namespace {

using render_test::Pixel;

// An 8 x 8 opaque picture for every image a sprite asks for, its colour taken from the id.
std::map<uint32_t, std::unique_ptr<render::Image>>& pictures() {
    static std::map<uint32_t, std::unique_ptr<render::Image>> table;
    return table;
}
render::Image* picture(uint32_t id) {
    auto& slot = pictures()[id];
    if (!slot) {
        const uint32_t colour = 0xFF000000u | ((id * 2654435761u) & 0x00FFFFFFu);
        slot = draw_test::make_image(8, 8, std::vector<uint32_t>(64, colour));
        slot->hotspot_x = 4;
        slot->hotspot_y = 4;
    }
    return slot.get();
}

struct Case {
    int32_t frame;
    std::vector<int32_t> types;
};

bool listed(const Case& c, int32_t type) {
    for (int32_t t : c.types)
        if (t == type) return true;
    return false;
}

class LayoutDraw : public render_test::RenderTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        saved_manager = the_manager;
        f = &make_scene(0);
        the_manager.frames = f;
        set_sprite_image_lookup(&picture);
    }
    void TearDown() override {
        set_sprite_image_lookup(nullptr);
        the_manager = saved_manager;
        make_scene(0);
        pictures().clear();
        release_draw_pass();
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
    void enter(int32_t frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f->current_frame->on_start(*f);
        f->current_frame->on_started(*f);
        f->commit_instances();
    }
    std::vector<Pixel> draw_and_read() {
        render::set_viewport(0, 0, 640, 360);
        draw_frame(*f);
        return render_test::read_back_buffer();
    }
    Manager saved_manager;
    Frames* f = nullptr;
};

// Scrolls the view onto the first visible instance of a listed type, as its layer's parallax maps it.
void look_at_first(Frames& f, const Case& c) {
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        Layer& layer = f.layer(i);
        for (FrameObject* o : in_z_order(layer)) {
            if (!listed(c, o->type_id) || (o->flags & flag_visible) == 0) continue;
            if (layer.parallax_x <= 0 || layer.parallax_y <= 0) continue;
            f.set_scroll_x(320 + (o->x - 320) / layer.parallax_x);
            f.set_scroll_y(180 + (o->y - 180) / layer.parallax_y);
            return;
        }
    }
}

TEST_P(LayoutDraw, TheBuiltTypesAreOnTheDrawnFrame) {
    const Case& c = GetParam();
    enter(c.frame);
    look_at_first(*f, c);
    const std::vector<Pixel> shown = draw_and_read();
    // Hide every instance of the listed types, as stand-ins would be.
    int hidden = 0;
    for (int32_t i = 0; i < f->layer_count(); ++i) {
        for (FrameObject* o : in_z_order(f->layer(i))) {
            if (!listed(c, o->type_id) || (o->flags & flag_visible) == 0) continue;
            o->flags &= ~flag_visible;
            ++hidden;
        }
    }
    ASSERT_GT(hidden, 0);
    const std::vector<Pixel> without = draw_and_read();
    ASSERT_EQ(shown.size(), without.size());
    size_t differ = 0;
    for (size_t i = 0; i < shown.size(); ++i) differ += !(shown[i] == without[i]);
    EXPECT_GT(differ, 64u) << "hidden " << hidden;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutDraw,
    ::testing::Values(Case{38, {type_EffectPuff, type_Gib, type_PickupValue, type_DustShard, type_MechaSuit,
                                type_DrillRocket, type_RocketLauncher, type_SparkEffect, type_Burrower}},
                      Case{12, {type_Boss1Brute}},
                      Case{34, {type_Boss4Part, type_NaroSpell}}));

}  // namespace
