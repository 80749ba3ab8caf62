// Level "1-1" drawn as its layout builds it: the player, the jump-thru platforms and the other
// pieces placed from their configurations show on screen (a stand-in draws nothing).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "outsrc/objects/object_types.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/draw/draw_test_support.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"

namespace {

using render_test::Pixel;

// Every image a sprite asks for: 8 x 8, one colour of its own, origin in the middle.
std::map<uint32_t, std::unique_ptr<render::Image>>& images() {
    static std::map<uint32_t, std::unique_ptr<render::Image>> table;
    return table;
}
render::Image* any_image(uint32_t id) {
    auto& slot = images()[id];
    if (!slot) {
        const uint32_t colour = 0xFF000000u | ((id * 2654435761u) & 0x00FFFFFFu) | 0x00404040u;
        slot = draw_test::make_image(8, 8, std::vector<uint32_t>(64, colour));
        slot->hotspot_x = 4;
        slot->hotspot_y = 4;
    }
    return slot.get();
}

class LevelDraw : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        set_sprite_image_lookup(&any_image);
        saved_manager = the_manager;
        f = &make_scene(0);
        the_manager.frames = f;
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
        release_draw_pass();
        set_sprite_image_lookup(nullptr);
        images().clear();
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
    std::vector<Pixel> draw_and_read() {
        render::set_viewport(0, 0, 640, 360);
        draw_frame(*f);
        return render_test::read_back_buffer();
    }
    // The first placed instance of a type, or null.
    FrameObject* first_of(int32_t type) {
        for (int32_t l = 0; l < f->layer_count(); ++l) {
            FrameObject* o = f->layer(l).back();
            for (int32_t i = 0; i < f->layer(l).instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
                if (o->type_id == type) return o;
            }
        }
        return nullptr;
    }
    Manager saved_manager;
    Frames* f = nullptr;
};

// With the view on an instance, hiding that instance changes the picture: it is drawn.
TEST_F(LevelDraw, ThePlayerAndAPlatformOfLevel11AreDrawn) {
    ASSERT_TRUE(the_manager.set_frame(8));
    f->current_frame->on_start(*f);
    f->current_frame->on_started(*f);
    f->commit_instances();
    for (int32_t type : {type_QuimboPlayer, type_JumpThruPlatform}) {
        SCOPED_TRACE(type);
        FrameObject* o = first_of(type);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(dynamic_cast<SpriteObject*>(o)->animation, nullptr);  // not a stand-in
        o->flags |= flag_visible;
        f->set_scroll_x(o->x);
        f->set_scroll_y(o->y);
        const std::vector<Pixel> shown = draw_and_read();
        o->flags &= ~flag_visible;
        const std::vector<Pixel> hidden = draw_and_read();
        o->flags |= flag_visible;
        ASSERT_EQ(shown.size(), hidden.size());
        size_t differing = 0;
        for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != hidden[i];
        EXPECT_GT(differing, 0u);
    }
}

}  // namespace
