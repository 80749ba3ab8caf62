// Sprite drawing: the current image at the position with the instance's colour and opacity,
// mirrored by a negative scale, and nothing without an image, at opacity 0 or at scale 0.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/draw/draw_test_support.h"
#include "runtime/kinds/sprite/sprite_object.h"

namespace {

using render_test::Pixel;

class SpriteDrawTest : public render_test::RenderTest {
protected:
    void TearDown() override {
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
};

TEST_F(SpriteDrawTest, DrawsItsImageTintedOrNothing) {
    // 2 x 1 image: white then grey.
    auto image = draw_test::make_image(2, 1, {0xFFFFFFFFu, 0xFF808080u});
    const Pixel tinted{255, 127, 0, 255}, grey_tinted{128, 64, 0, 255},
        none{0, 0, 0, 0};
    const struct {
        const char* what;
        bool has_image;
        float opacity, scale_x, scale_y;
        std::vector<Pixel> row;  // pixels 1 to 4; the sprite stands at x = 3
    } cases[] = {
        {"plain", true, 1.0f, 1.0f, 1.0f, {none, none, tinted, grey_tinted}},
        {"mirrored about its position", true, 1.0f, -1.0f, 1.0f, {grey_tinted, tinted, none, none}},
        {"no image", false, 1.0f, 1.0f, 1.0f, {none, none, none, none}},
        {"opacity 0", true, 0.0f, 1.0f, 1.0f, {none, none, none, none}},
        {"zero scale", true, 1.0f, 1.0f, 0.0f, {none, none, none, none}},
    };
    for (const auto& c : cases) {
        SpriteObject s(3, 0, 1);
        s.image = c.has_image ? image.get() : nullptr;
        s.red = 1.0f;
        s.green = 0.5f;
        s.blue = 0.0f;
        s.opacity = c.opacity;
        s.scale_x = c.scale_x;
        s.scale_y = c.scale_y;
        render::RenderTarget target;
        begin_target(target, 8, 1, 0);
        s.draw();
        std::vector<Pixel> px = render_test::read_target(target);
        target.pop();
        EXPECT_EQ(std::vector<Pixel>(px.begin() + 1, px.begin() + 5), c.row) << c.what;
    }
}

}  // namespace
