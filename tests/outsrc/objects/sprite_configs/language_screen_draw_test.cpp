// The title cards' language screen drawn as it is built: its English picture stretched over the
// whole 640 x 360 screen about its centre, and another language's picture once its frame is set.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "outsrc/objects/sprite_configs.h"
#include "runtime/draw/draw_test_support.h"

namespace {

using render_test::Pixel;

std::map<uint32_t, render::Image*>& images() {
    static std::map<uint32_t, render::Image*> table;
    return table;
}
render::Image* lookup(uint32_t id) {
    auto it = images().find(id);
    return it == images().end() ? nullptr : it->second;
}

class LanguageScreenDraw : public render_test::RenderTest {
protected:
    void TearDown() override {
        set_sprite_image_lookup(nullptr);
        images().clear();
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
};

TEST_F(LanguageScreenDraw, FillsTheScreenWithTheChosenLanguagesPicture) {
    // 2 x 2 pictures with the origin in the middle: red, green / blue, white for English, one
    // grey for the language of frame 5.
    auto english = draw_test::make_image(2, 2, {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFFFFFFFFu});
    auto french = draw_test::make_image(2, 2, {0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u});
    for (render::Image* i : {english.get(), french.get()}) {
        i->hotspot_x = 1;
        i->hotspot_y = 1;
    }
    images()[3444] = english.get();
    images()[3449] = french.get();
    set_sprite_image_lookup(&lookup);

    FrameObject* o = create_LanguageScreen_1(320, 180);
    auto* s = static_cast<SpriteObject*>(o);
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
        white{255, 255, 255, 255}, grey{128, 128, 128, 255};
    auto at = [](const std::vector<Pixel>& px, int x, int y) { return px[y * 640 + x]; };

    render::RenderTarget target;
    begin_target(target, 640, 360, 0);
    s->draw();
    std::vector<Pixel> px = render_test::read_target(target);
    target.pop();
    ASSERT_EQ(px.size(), 640u * 360u);
    // Each image pixel covers a 320 x 180 quarter, corners included.
    EXPECT_EQ(at(px, 0, 0), red);
    EXPECT_EQ(at(px, 160, 90), red);
    EXPECT_EQ(at(px, 480, 90), green);
    EXPECT_EQ(at(px, 639, 0), green);
    EXPECT_EQ(at(px, 160, 270), blue);
    EXPECT_EQ(at(px, 639, 359), white);

    s->set_frame(5);
    s->update_animation();
    render::RenderTarget second;
    begin_target(second, 640, 360, 0);
    s->draw();
    px = render_test::read_target(second);
    second.pop();
    EXPECT_EQ(at(px, 0, 0), grey);
    EXPECT_EQ(at(px, 639, 359), grey);
    o->release();
}

}  // namespace
