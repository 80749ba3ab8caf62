// Tiled backgrounds, nine-patches and text holders: texture coordinates, repeat and stretch
// cells, turning, and the box flags their setters keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/draw/draw_test_support.h"
#include "runtime/kinds/quads/quad_kinds.h"

namespace {

using render_test::Pixel;

constexpr uint32_t R = 0xFF0000FF, G = 0xFF00FF00, B = 0xFFFF0000, Y = 0xFF00FFFF, W = 0xFFFFFFFF;
constexpr Pixel r{255, 0, 0, 255}, g{0, 255, 0, 255}, b{0, 0, 255, 255}, y{255, 255, 0, 255},
    w{255, 255, 255, 255}, clear{0, 0, 0, 0};

class QuadKindsTest : public render_test::RenderTest {
protected:
    void TearDown() override {
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
    // Draws `o` into a fresh target of tw x th and returns its pixels.
    std::vector<Pixel> draw_into(FrameObject& o, int tw, int th) {
        render::RenderTarget target;
        begin_target(target, tw, th, 0);
        o.draw();
        std::vector<Pixel> px = render_test::read_target(target);
        target.pop();
        return px;
    }
};

TEST_F(QuadKindsTest, TiledBackgroundRepeatsItsImageAcrossTheRectangle) {
    auto image = draw_test::make_image(64, 64, std::vector<uint32_t>(64 * 64, W));
    TiledBackground t(0, 0, 1);
    t.image = image.get();
    t.set_size(640, 360);
    t.draw();
    const render::QuadVertex* q = render::quad_vertices();
    EXPECT_FLOAT_EQ(q[0].u, 0.0f);
    EXPECT_FLOAT_EQ(q[0].v, 0.0f);
    EXPECT_FLOAT_EQ(q[2].u, 10.0f);
    EXPECT_FLOAT_EQ(q[2].v, 5.625f);
    EXPECT_EQ(render::texture_entry(image->texture)->address, static_cast<uint32_t>(D3DTADDRESS_WRAP));

    // A 2 x 1 image (red, green) over 5 pixels, shifted one pixel: green starts the row.
    auto strip = draw_test::make_image(2, 1, {R, G});
    TiledBackground s(0, 0, 1);
    s.image = strip.get();
    s.image_offset_x = 1.0f;
    s.set_size(5, 1);
    std::vector<Pixel> px = draw_into(s, 5, 1);
    EXPECT_EQ(px, (std::vector<Pixel>{g, r, g, r, g}));
}

TEST_F(QuadKindsTest, NonZeroAngleMakesTheBoxCollideRotated) {
    TiledBackground t(0, 0, 1);
    NinePatch n(0, 0, 1);
    for (FrameObject* o : {static_cast<FrameObject*>(&t), static_cast<FrameObject*>(&n)}) {
        o->set_angle(0.5f);
        EXPECT_NE(o->flags & flag_box_collision, 0u);
        EXPECT_EQ(o->get_angle(), 0.5f);
        o->set_angle(0.0f);
        EXPECT_EQ(o->flags & flag_box_collision, 0u);
        o->set_angle(450.0f);
        EXPECT_EQ(o->get_angle(), 450.0f);  // kept as set, not reduced
    }
    n.set_width(150.7f);
    n.set_height(20.9f);
    EXPECT_EQ(n.get_width(), 150.0f);
    EXPECT_EQ(n.get_height(), 20.0f);
}

// A 5 x 3 patch image: red left column, green, blue and yellow middle, white right column; the
// margins cut one column each side and no rows.
class NinePatchTest : public QuadKindsTest {
protected:
    void SetUp() override {
        QuadKindsTest::SetUp();
        std::vector<uint32_t> px;
        for (int row = 0; row < 3; ++row) px.insert(px.end(), {R, G, B, Y, W});
        image = draw_test::make_image(5, 3, px);
        patch = std::make_unique<NinePatch>(0, 0, 1);
        patch->image = image.get();
        patch->left_margin = patch->right_margin = 1;
    }
    void TearDown() override {
        patch.reset();
        image.reset();
        QuadKindsTest::TearDown();
    }
    std::vector<Pixel> row_of(int width, int target_width) {
        patch->set_size(static_cast<float>(width), 3);
        std::vector<Pixel> px = draw_into(*patch, target_width, 3);
        return std::vector<Pixel>(px.begin(), px.begin() + target_width);
    }
    std::unique_ptr<render::Image> image;
    std::unique_ptr<NinePatch> patch;
};

TEST_F(NinePatchTest, RepeatFillPlacesWholeCopiesAndCutsTheLastOne) {
    // Middle of 8 pixels: two whole copies of the 3-pixel cell, then one cut to 2 pixels that
    // shows the left part of the cell (not a squeezed copy).
    EXPECT_EQ(row_of(10, 10), (std::vector<Pixel>{r, g, b, y, g, b, y, g, b, w}));
    EXPECT_EQ(row_of(5, 5), (std::vector<Pixel>{r, g, b, y, w}));
}

TEST_F(NinePatchTest, StretchFillShowsTheWholeCellOnce) {
    patch->centre_fill = 1;
    std::vector<Pixel> px = row_of(8, 8);  // 3 source pixels over 6
    EXPECT_EQ(px, (std::vector<Pixel>{r, g, g, b, b, y, y, w}));
}

TEST_F(NinePatchTest, RectangleNarrowerThanItsMarginsDrawsNoMiddle) {
    // One pixel for two margins: the middle would be -1 wide. It is drawn as empty, so the
    // corners stay where they are and nothing is mirrored over them.
    for (uint8_t fill : {uint8_t{0}, uint8_t{1}}) {
        patch->centre_fill = patch->edge_fill = fill;
        EXPECT_EQ(row_of(1, 3), (std::vector<Pixel>{r, w, clear})) << int(fill);
    }
}

TEST_F(NinePatchTest, QuarterTurnIsExactAndClockwiseAboutThePosition) {
    patch->x = 3;
    patch->set_angle(90.0f);
    patch->set_size(5, 3);
    // Turned clockwise about (3, 0): the row of cells now runs down the column x in [0, 3).
    render::RenderTarget target;
    begin_target(target, 3, 5, 0);
    patch->draw();
    std::vector<Pixel> px = render_test::read_target(target);
    target.pop();
    const Pixel want[5] = {r, g, b, y, w};
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) EXPECT_EQ(px[static_cast<size_t>(row * 3 + col)], want[row]) << col << "," << row;
    }
}

TEST(TextObject, SettingTheSameTextStillMarksItChanged) {
    TextObject t(0, 0, 1);
    t.set_text(RuntimeString("score"));
    t.text_changed = false;
    t.set_text(RuntimeString("score"));
    EXPECT_TRUE(t.text_changed);
    EXPECT_TRUE(t.text == "score");
}

}  // namespace
