// A layout's drawn frame shows the instances of a range of object types it places: the layout
// drawn with a picture for every image differs from the same frame with those instances hidden,
// which is all a stand-in (an invisible inert instance) would leave.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/draw/draw_test_support.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"

namespace {

using render_test::Pixel;

struct DrawCase {
    const char* what;
    int32_t frame;       // the layout
    int32_t first_type;  // the hidden types, first to last
    int32_t last_type;
    bool look_at_first;  // scroll the view onto the first instance of first_type
};

// Type ranges as the configuration work built them: 149-207 (scenery, menu pieces, zones),
// 209-303 (enemies, interface icons, walls, chains, checkpoints, lifts), 304-390 (decals, doors,
// houses, shop pieces), 391-455 (theme decorations, ground fills), the theme decorations alone.
const DrawCase draw_cases[] = {
    {"types 149-207 on Main Menu", 1, type_Scenery, type_CameraZone, false},
    {"types 149-207 on 1-1", 8, type_Scenery, type_CameraZone, false},
    {"types 209-303 on 1-1", 8, type_Narling, 303, false},
    {"types 304-390 on 1-1", 8, 304, 390, true},
    {"types 391-455 on 1-1", 8, 391, 455, true},
    {"theme decorations on Main Menu", 1, type_ThemeDecor, type_ThemeDecor, true},
    {"theme decorations on 1-1", 8, type_ThemeDecor, type_ThemeDecor, true},
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.what; }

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

bool in_range(const FrameObject& o, const DrawCase& c) {
    return o.type_id >= c.first_type && o.type_id <= c.last_type;
}

// Scrolls the view onto the layout's first instance of the case's types, as its layer's
// parallax maps it.
void look_at_first(Frames& f, const DrawCase& c) {
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        Layer& layer = f.layer(i);
        for (FrameObject* o : in_z_order(layer)) {
            if (!in_range(*o, c) || layer.parallax_x <= 0 || layer.parallax_y <= 0) continue;
            f.set_scroll_x(320 + (o->x - 320) / layer.parallax_x);
            f.set_scroll_y(180 + (o->y - 180) / layer.parallax_y);
            return;
        }
    }
}

class LayoutDraw : public render_test::RenderTest, public ::testing::WithParamInterface<DrawCase> {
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

TEST_P(LayoutDraw, ItsTypesAreOnTheDrawnFrame) {
    const DrawCase& c = GetParam();
    enter(c.frame);
    if (c.look_at_first) look_at_first(*f, c);
    const std::vector<Pixel> shown = draw_and_read();
    // Hide every visible instance of these types, as stand-ins would be.
    int hidden = 0;
    for (int32_t i = 0; i < f->layer_count(); ++i) {
        for (FrameObject* o : in_z_order(f->layer(i))) {
            if (!in_range(*o, c) || (o->flags & flag_visible) == 0) continue;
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

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutDraw, ::testing::ValuesIn(draw_cases));

}  // namespace
