#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "runtime/layers/layer.h"
#include "runtime/manager/platform_seams.h"
#include "runtime/support/test_scene.h"

namespace {

struct LayerTest : ::testing::Test {
    Frames& f = make_scene(2);
    Layer& l = f.layer(0);
    PlatformSeams saved_seams = platform_seams;
    void TearDown() override { platform_seams = saved_seams; }
};

TEST_F(LayerTest, LayersStayInPlaceAsMoreAreAdded) {
    Thing* t = place(f, 52, 1);
    Layer* first = &f.layer(0);
    Layer* second = &f.layer(1);
    for (int i = 2; i < 99; ++i) f.add_layer().init(i, 1.0, 1.0, 1.0, true);
    EXPECT_EQ(&f.layer(0), first);
    EXPECT_EQ(&f.layer(1), second);
    EXPECT_EQ(t->layer, second);
    EXPECT_EQ(second->front(), t);
    EXPECT_EQ(f.layer(98).index, 98);
    EXPECT_GT(f.layer(98).grid.columns(), 0) << "the grid covers the layout";
}

TEST_F(LayerTest, ParallaxMovesTheViewCentreByItsFactor) {
    struct Case { double parallax; double scroll_x, scroll_y; float cx, cy; };
    const Case cases[] = {
        {0.0, 1000, 900, 320, 180},
        {1.0, 1000, 900, 1000, 900},
        {2.0, 1000, 900, 1680, 1620},
    };
    for (const Case& c : cases) {
        l.parallax_x = l.parallax_y = c.parallax;
        f.scroll_x = c.scroll_x;
        f.scroll_y = c.scroll_y;
        l.update_view();
        EXPECT_FLOAT_EQ((l.view_left + l.view_right) / 2, c.cx) << c.parallax;
        EXPECT_FLOAT_EQ((l.view_top + l.view_bottom) / 2, c.cy) << c.parallax;
        EXPECT_FLOAT_EQ(l.view_right - l.view_left, 640.0f);
    }
}

TEST_F(LayerTest, EffectiveScaleWeighsLayerAndLayoutScaleByTheRate) {
    struct Case { double rate; float expected; };
    l.scale = 2.0f;
    f.layout_scale = 3.0f;
    for (Case c : {Case{0.0, 1.0f}, Case{1.0, 6.0f}, Case{0.5, 3.5f}}) {
        l.scale_rate = c.rate;
        EXPECT_EQ(l.effective_scale(), c.expected) << c.rate;
    }
}

TEST_F(LayerTest, ViewAtNinetyDegreesSwapsItsExtent) {
    l.angle = 90.0f;
    l.update_view();
    EXPECT_EQ(l.view_right - l.view_left, 360.0f);
    EXPECT_EQ(l.view_bottom - l.view_top, 640.0f);
    EXPECT_EQ(l.get_view_left(), 320.0f - 180.0f);
}

TEST_F(LayerTest, LayerToScreenAndBackReturnsThePoint) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-2000.0f, 4000.0f);
    std::uniform_real_distribution<float> angle(-359.0f, 359.0f);
    const float parallaxes[] = {0.0f, 0.5f, 1.0f, 2.0f};
    const float scales[] = {0.5f, 1.0f, 2.0f};
    static int32_t canvas_w, canvas_h;
    platform_seams.get_canvas_size = [](int32_t& w, int32_t& h) {
        w = canvas_w;
        h = canvas_h;
    };
    for (int i = 0; i < 2000; ++i) {
        canvas_w = (i % 2) ? 1280 : 640;
        canvas_h = (i % 2) ? 720 : 360;
        l.parallax_x = parallaxes[i % 4];
        l.parallax_y = parallaxes[(i / 4) % 4];
        l.scale = scales[i % 3];
        l.angle = angle(rng);
        if (std::fmod(std::fabs(l.angle), 90.0f) == 0.0f) continue;
        f.display_scale = (i % 2) ? 2.0f : 1.0f;
        f.scroll_x = pos(rng);
        f.scroll_y = pos(rng);
        float x0 = pos(rng), y0 = pos(rng);
        float x = x0, y = y0;
        l.layer_to_screen(x, y);
        l.screen_to_layer(x, y);
        float tol = 2e-3f * (std::fabs(x0) + std::fabs(y0) + std::fabs(static_cast<float>(f.scroll_x)) +
                             std::fabs(static_cast<float>(f.scroll_y)) + 1000.0f) / 1000.0f;
        EXPECT_NEAR(x, x0, tol) << i;
        EXPECT_NEAR(y, y0, tol) << i;
    }
}

TEST_F(LayerTest, LayerToScreenOfTheViewCentreIsTheCanvasCentre) {
    f.scroll_x = 500;
    f.scroll_y = 400;
    l.angle = 30.0f;
    l.scale = 2.0f;
    EXPECT_FLOAT_EQ(l.layer_to_screen_x(500, 400), 320.0f);
    EXPECT_FLOAT_EQ(l.layer_to_screen_y(500, 400), 180.0f);
    l.angle = 0.0f;
    EXPECT_FLOAT_EQ(l.layer_to_screen_x(510, 400), 340.0f);
}

TEST(LayerNames, LookupIgnoresAsciiCaseOnly) {
    struct Case { const char* name; int32_t id; };
    const Case cases[] = {
        {"Layer 0", 1}, {"layer 0", 1}, {"LAYER 0", 1}, {"Layer ", -1}, {"Layer 00", -1},
        {"", -1}, {"qelmut", 0}, {"credits", 98}, {"Filter_Scanlines", 85}, {"Water", 53},
        {"px5", 47}, {"px53", 59}, {"bg", 5}, {"b", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(layer_id_of_name(c.name), c.id) << c.name;
    EXPECT_EQ(layer_id_of_name(RuntimeString("Stage")), 11);
}

TEST_F(LayerTest, LayerLookupsFallBackForLayersTheFrameLacks) {
    f.layer_remap[11] = 1;  // "stage"
    EXPECT_EQ(f.get_layer_index(11, missing_layer_index), 1);
    EXPECT_EQ(f.get_layer_index(53, missing_layer_index), missing_layer_index);
    EXPECT_EQ(f.get_layer_index(-1, 7), 7);
    EXPECT_EQ(f.get_layer_index(99, 7), 7);
    LogCapture log;
    EXPECT_EQ(f.find_layer_index(RuntimeString("STAGE"), 5), 1);
    EXPECT_EQ(f.find_layer_index(RuntimeString("water"), 5), 5);
    EXPECT_EQ(f.find_layer_index(RuntimeString("nowhere"), 5), 5);
    EXPECT_EQ(log.text(), "Could not find layer: water\nCould not find layer: nowhere\n");
}

TEST_F(LayerTest, LayerColourIgnoresIndicesOutsideTheFrame) {
    f.set_layer_color(1, 0x00332211);
    EXPECT_EQ(f.layer(1).background_red, 0x11);
    EXPECT_EQ(f.layer(1).background_green, 0x22);
    EXPECT_EQ(f.layer(1).background_blue, 0x33);
    EXPECT_EQ(f.layer(1).background_alpha, 0);
    f.set_layer_color(missing_layer_index, 0x00FFFFFF);
    f.set_layer_color(-1, 0x00FFFFFF);
    f.set_layer_color(2, 0x00FFFFFF);
    EXPECT_EQ(f.layer_at(missing_layer_index), nullptr);
    EXPECT_EQ(&f.layer(missing_layer_index), &null_layer);
    EXPECT_EQ(null_layer.background_red, 0);
}

TEST_F(LayerTest, MouseInLayoutCoordinates) {
    Manager saved = the_manager;
    the_manager.mouse_x = 100;
    the_manager.mouse_y = 50;
    f.scroll_x = 1000.5;
    f.scroll_y = 180;
    EXPECT_EQ(f.get_mouse_x(), 780);
    EXPECT_EQ(f.get_mouse_y(), 50);
    Frames& empty = make_scene(0);
    EXPECT_EQ(empty.get_mouse_x(), 0);
    EXPECT_EQ(empty.get_mouse_y(), 0);
    the_manager = saved;
}

TEST_F(LayerTest, VisibilityIsMirroredIntoEveryInstance) {
    Thing* a = place(f, 50, 0);
    Thing* b = place(f, 50, 0);
    EXPECT_NE(a->flags & flag_on_visible_layer, 0u);
    l.set_visible(false);
    EXPECT_EQ(a->flags & flag_on_visible_layer, 0u);
    EXPECT_EQ(b->flags & flag_on_visible_layer, 0u);
    Thing* c = place(f, 50, 0);
    EXPECT_EQ(c->flags & flag_on_visible_layer, 0u);
    l.set_visible(true);
    EXPECT_NE(c->flags & flag_on_visible_layer, 0u);
}

TEST_F(LayerTest, ScreenTestsCountTouchingEdges) {
    Thing* t = place(f, 51, 0);
    TestBox box;
    box.owner = t;
    t->collision = &box;
    l.update_view();  // 0..640 x 0..360 at scroll (320, 180)
    struct Case { float left, top, right, bottom; bool on_screen, outside; };
    const Case cases[] = {
        {640, 0, 700, 10, true, false},    // touches the right view edge
        {641, 0, 700, 10, false, false},
        {-50, -50, 0, 0, true, false},     // right edge exactly 0: not outside the frame
        {-50, -50, -0.5f, 10, false, true},
        {1281, 10, 1300, 20, false, true},
    };
    for (const Case& c : cases) {
        box.left = c.left;
        box.top = c.top;
        box.right = c.right;
        box.bottom = c.bottom;
        EXPECT_EQ(t->is_on_screen(), c.on_screen) << c.left;
        EXPECT_EQ(t->is_outside_frame(), c.outside) << c.left;
    }
    t->collision = nullptr;
}
}  // namespace
