// The frame drawing pass: which layers go straight onto the canvas, which through the layer
// target, the "Water" rule, z order and culling at the view edge, drawn into the back buffer and
// read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/draw/draw_pass.h"
#include "runtime/draw/draw_test_support.h"

namespace {

using draw_test::add_block;
using draw_test::drawn;
using render_test::Pixel;

constexpr uint32_t red = 0xFF0000FF, green = 0xFF00FF00, blue = 0xFFFF0000, white = 0xFFFFFFFF;

TEST(DisplayScale, FollowsTheLargerAxisAndIsNudgedWhenNotWhole) {
    const struct {
        int w, h;
        float want;
    } cases[] = {
        {640, 360, 1.0f},
        {1280, 720, (719.0f / 359.0f) * 1.0001f},
        {1279, 719, 2.0f},                         // both axes give exactly 2
        {1920, 800, (1919.0f / 639.0f) * 1.0001f},  // the width decides
    };
    for (const auto& c : cases) EXPECT_EQ(display_scale_of(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(LayerEffectKey, OnlyTheFivePlainKeysSkipTheEffect) {
    for (uint64_t key : {0ull, 544ull, 688ull, 720ull, 1680ull}) EXPECT_FALSE(layer_effect_needs_pass(key)) << key;
    for (uint64_t key : {1ull, 16ull, 208ull, 545ull, 560ull, 1681ull}) EXPECT_TRUE(layer_effect_needs_pass(key)) << key;
}

class DrawPassTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        f = &make_scene(4);
        f->background_colour = 0xFF404040;
        drawn.clear();
    }
    void TearDown() override {
        release_draw_pass();
        render::reset_render_target_stack();
        RenderTest::TearDown();
    }
    std::vector<Pixel> draw_and_read() {
        render::set_viewport(0, 0, 640, 360);
        draw_frame(*f);
        return render_test::read_back_buffer();
    }
    static Pixel at(const std::vector<Pixel>& px, int x, int y) { return px[static_cast<size_t>(y * 640 + x)]; }
    Frames* f = nullptr;
};

TEST_F(DrawPassTest, SceneOfLayersMatchesItsGoldenImage) {
    // Layer 0: opaque navy fill, blue then green overlapping (green in front).
    Layer& back = f->layer(0);
    back.background_red = 0;
    back.background_green = 0;
    back.background_blue = 80;
    back.background_alpha = 255;
    add_block(*f, 0, 100, 100, 100, 100, blue);
    add_block(*f, 0, 150, 150, 100, 100, green);
    // Layer 1: half opacity and black tint, through the layer target: a shadow that keeps
    // 128/255 of what is under it, and leaves the rest of the canvas alone.
    f->layer(1).opacity = 0.5f;
    f->layer(1).red = f->layer(1).green = f->layer(1).blue = 0.0f;
    add_block(*f, 1, 400, 100, 100, 100, white);
    // Layer 2: opacity truncating to alpha 0 is not drawn at all.
    f->layer(2).opacity = 0.002f;
    add_block(*f, 2, 400, 200, 100, 100, red);
    // Layer 3: tinted and scrolled by parallax (scroll 340 moves it 10 px left at parallax 0.5).
    f->layer(3).parallax_x = 0.5;
    f->scroll_x = 340.0;
    add_block(*f, 3, 300, 300, 40, 40, white);
    f->layer(3).red = 0.0f;
    f->layer(3).opacity = 0.99f;

    std::vector<Pixel> px = draw_and_read();
    EXPECT_EQ(drawn, (std::vector<uint32_t>{blue, green, white, white}));
    EXPECT_EQ(at(px, 10, 10), (Pixel{0, 0, 80, 255}));      // the fill wiped the canvas clear
    EXPECT_EQ(at(px, 120, 120), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(px, 180, 180), (Pixel{0, 255, 0, 255}));    // front block over the back one
    EXPECT_TRUE(render_test::near(at(px, 450, 150), Pixel{0, 0, 40, 255}, 1)) << at(px, 450, 150);
    EXPECT_EQ(at(px, 550, 150), (Pixel{0, 0, 80, 255}));
    EXPECT_EQ(at(px, 450, 250), (Pixel{0, 0, 80, 255}));     // opacity 0.002: skipped
    EXPECT_EQ(at(px, 285, 320), (Pixel{0, 0, 80, 255}));     // left of the scrolled block
    EXPECT_NE(at(px, 295, 320), (Pixel{0, 0, 80, 255}));
    draw_test::expect_golden("layer_scene", px, 640, 360);
}

TEST_F(DrawPassTest, OnlyVisibleLiveInstancesStrictlyInsideTheViewAreDrawn) {
    struct Case {
        const char* what;
        double x, y;
        bool drawn;
    } cases[] = {
        {"inside", 10, 10, true},
        {"overlapping the left edge", -5, 10, true},
        {"touching the right edge", 640, 10, false},
        {"touching the top edge", 10, -20, false},
        {"touching the bottom edge", 10, 360, false},
    };
    for (const Case& c : cases) {
        drawn.clear();
        f = &make_scene(1);
        add_block(*f, 0, c.x, c.y, 20, 20, red);
        draw_and_read();
        EXPECT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.what;
    }
    drawn.clear();
    f = &make_scene(2);
    add_block(*f, 0, 10, 10, 20, 20, red)->flags &= ~flag_visible;
    add_block(*f, 0, 10, 10, 20, 20, green)->flags |= flag_destroyed;
    add_block(*f, 1, 10, 10, 20, 20, blue);
    f->layer(1).set_visible(false);
    add_block(*f, 0, 10, 10, 20, 20, white);
    draw_and_read();
    EXPECT_EQ(drawn, (std::vector<uint32_t>{white}));
}

TEST_F(DrawPassTest, EmptyEffectedLayerIsCompositedUnlessNamedWater) {
    // The effect of key 208 writes opaque red wherever the composite quad lands.
    render_test::g_shader_items[13] = render_test::shader_item(
        render_test::plain_vertex_shader(),
        render_test::assemble("ps_2_0\n def c0, 1.0, 0.0, 0.0, 1.0\n mov oC0, c0\n"));
    restart();
    const struct {
        const char* name;
        Pixel want;
    } cases[] = {
        {"Layer 0", {255, 0, 0, 255}},
        {"water", {255, 0, 0, 255}},  // only the exact name is special
        {"Water", {64, 64, 64, 255}},
    };
    for (const auto& c : cases) {
        f = &make_scene(1);
        f->background_colour = 0xFF404040;
        f->layer(0).effect_key = 208;
        f->layer(0).name = RuntimeString(c.name);
        std::vector<Pixel> px = draw_and_read();
        EXPECT_EQ(at(px, 320, 180), c.want) << c.name;
    }
}

TEST_F(DrawPassTest, LayerScaleAndAngleTurnAboutTheCanvasCentre) {
    const struct {
        float scale, angle;
        double x, y;
        float w, h;
        int inside_x, inside_y, outside_x, outside_y;
    } cases[] = {
        // 40 x 40 at (300, 160): doubled about (320, 180) it covers 280..360 x 140..220.
        {2.0f, 0.0f, 300, 160, 40, 40, 285, 145, 275, 145},
        // 40 x 20 at (320, 140), turned a quarter clockwise about (320, 180): 340..360 x 180..220,
        // and gone from where it stood.
        {1.0f, 90.0f, 320, 140, 40, 20, 350, 200, 330, 150},
    };
    for (const auto& c : cases) {
        f = &make_scene(1);
        f->background_colour = 0xFF000000;
        f->layer(0).scale = c.scale;
        f->layer(0).angle = c.angle;
        add_block(*f, 0, c.x, c.y, c.w, c.h, white);
        std::vector<Pixel> px = draw_and_read();
        EXPECT_EQ(at(px, c.inside_x, c.inside_y), (Pixel{255, 255, 255, 255})) << c.scale << " " << c.angle;
        EXPECT_EQ(at(px, c.outside_x, c.outside_y), (Pixel{0, 0, 0, 255})) << c.scale << " " << c.angle;
    }
    EXPECT_EQ(draw_transform.scale, 1.0f);  // left as the kinds outside a layer expect
    EXPECT_EQ(draw_transform.angle, 0.0f);
}

TEST_F(DrawPassTest, OpaqueFillOnALaterLayerWipesEarlierLayers) {
    add_block(*f, 0, 0, 0, 640, 360, red);
    f->layer(1).background_green = 90;
    f->layer(1).background_alpha = 255;
    std::vector<Pixel> px = draw_and_read();
    EXPECT_EQ(at(px, 320, 180), (Pixel{0, 90, 0, 255}));
}

}  // namespace
