// Placeholder sizes from animation tables: which configuration sizes which image, where the hot
// spot goes, and how the placeholder marks it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/default_archive/frame_sizes.h"
#include "tools/default_archive/placeholder_images.h"

namespace {

using default_archive::PlaceholderShape;
using default_archive::SizedStart;

const float rect[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
// Origin a third of the way in from the left, half way down.
const float left_third[] = {-0.3333f, -0.5f, 0.6667f, -0.5f, 0.6667f, 0.5f, -0.3333f, 0.5f};
// Origin at the middle of the bottom edge.
const float bottom[] = {-0.5f, -1.0f, 0.5f, -1.0f, 0.5f, 0.0f, -0.5f, 0.0f};
// A polygon inside the image: it does not say where the image edges are.
const float inner_triangle[] = {0.0f, -0.3f, 0.3f, 0.3f, -0.3f, 0.3f};

const AnimationFrame crate_frames[] = {
    {10, 8, 0, 1.0f, nullptr, rect},
    {11, 8, 0, 1.0f, nullptr, rect},
    {12, 6, 0, 1.0f, nullptr, inner_triangle},
    {13, 8, 0, 1.0f, nullptr, left_third},
};
const AnimationFrame torch_frames[] = {
    {20, 8, 0, 1.0f, nullptr, bottom},
    {21, 8, 0, 1.0f, nullptr, bottom},
    {22, 8, 0, 1.0f, nullptr, rect},
    {99, 8, 0, 1.0f, nullptr, rect},  // beyond the image count
};
const AnimationFrame idle_frames[] = {{30, 8, 0, 1.0f, nullptr, rect}};
const AnimationEntry animations[] = {
    {"Crate", 0, 0.0f, 1, 0, 4, crate_frames},
    {"Torch", 0, 8.0f, -1, 0, 4, torch_frames},
    {"Idle", 0, 0.0f, 1, 0, 1, idle_frames},
};

SizedStart start(const char* name, uint32_t frame, float width, float height) {
    return {name, uint32_t(std::strlen(name)), frame, width, height};
}

TEST(PlaceholderShapes, TakeTheSizeOfTheFrameThatShowsTheImage) {
    const SizedStart starts[] = {
        start("crate", 1, -40, 20),   // names match without regard to case; mirrored width
        start("CRATE", 3, 13, 12),
        start("Crate", 1, 50, 50),    // image 11 already sized by the first start
        start("Nope", 0, 7, 7),       // unknown: the first animation, as a fresh sprite shows
        start("Torch", 7, 9, 30),     // past the end: the last frame (image 99, out of range)
        start("Torch", 1, 0.2f, 30),  // under a pixel: ignored
        start("Torch", 2, 40000, 30), // beyond 16 bits: ignored
    };
    std::vector<PlaceholderShape> shapes = default_archive::placeholder_shapes(40, animations, starts);
    ASSERT_EQ(shapes.size(), 40u);
    struct Case {
        uint32_t id;
        PlaceholderShape want;
    } cases[] = {
        {11, {40, 20, 20.0f, 10.0f}},
        {13, {13, 12, 4.5f, 6.0f}},  // 13 / 3 rounded to half pixels
        {10, {7, 7, 3.5f, 3.5f}},
        {12, {40, 20, 20.0f, 10.0f}},  // not started: frame 1 before it; centre from the triangle
        {20, {9, 30, 4.5f, 30.0f}},    // nothing before it: the last frame after it
        {21, {9, 30, 4.5f, 30.0f}},
        {22, {9, 30, 4.5f, 15.0f}},
        {30, {32, 32, 16.0f, 16.0f}},  // an animation nothing starts in
        {0, {32, 32, 16.0f, 16.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("image " + std::to_string(c.id));
        const PlaceholderShape& got = shapes[c.id];
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
        EXPECT_EQ(got.hot_x, c.want.hot_x);
        EXPECT_EQ(got.hot_y, c.want.hot_y);
    }
}

// The game's own tables: the row-built types size the images their first configuration shows,
// after the breakables; an image no table shows keeps the default.
TEST(PlaceholderShapes, GameTablesSizeThePlayerAndTheLevelPieces) {
    std::vector<PlaceholderShape> shapes = default_archive::game_placeholder_shapes(10256);
    struct Case {
        uint32_t id;
        PlaceholderShape want;
    } cases[] = {
        {9108, {28, 28, 14.0f, 14.0f}},     // the player's first "Idle" frame
        {9221, {60, 40, 30.0f, 20.0f}},     // "Outro1", which the world map's player starts on
        {4777, {601, 160, 300.5f, 80.0f}},  // the first rain sheet, mirrored
        {2595, {379, 84, 189.5f, 42.0f}},   // the results panel's bottom piece
        {5672, {6, 78, 3.0f, 39.0f}},       // the first event zone
        {9028, {32, 32, 16.0f, 16.0f}},     // the key lock: its polygon spans half the image
        {5663, {12, 12, 6.0f, 6.0f}},       // the camera focus
        {9392, {32, 32, 16.0f, 16.0f}},     // "Outro3": no configuration starts in it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("image " + std::to_string(c.id));
        const PlaceholderShape& got = shapes[c.id];
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
        EXPECT_EQ(got.hot_x, c.want.hot_x);
        EXPECT_EQ(got.hot_y, c.want.hot_y);
    }
}

TEST(PlaceholderImage, MarksAnOffCentreHotSpotOnAnOddSize) {
    archive_writer::ImageItem image = default_archive::placeholder_image(5, {13, 12, 4.5f, 6.0f});
    ASSERT_EQ(image.width, 13);
    ASSERT_EQ(image.height, 12);
    EXPECT_EQ(image.rect_width, 13);
    EXPECT_EQ(image.rect_height, 12);
    EXPECT_EQ(image.hot_x, 4.5f);
    EXPECT_EQ(image.hot_y, 6.0f);
    ASSERT_EQ(image.pixels.size(), size_t(13 * 12 * 4));
    default_archive::Rgb fill = default_archive::placeholder_colour(5);
    enum Look { white, body, border };
    auto look = [&](int x, int y) {
        const uint8_t* p = &image.pixels[size_t(y * 13 + x) * 4];
        EXPECT_EQ(p[3], 255) << x << "," << y;
        if (p[0] == 255 && p[1] == 255 && p[2] == 255) return white;
        if (p[0] == fill.r && p[1] == fill.g && p[2] == fill.b) return body;
        EXPECT_EQ(p[0], fill.r / 4) << x << "," << y;
        return border;
    };
    // Hot spot x = 4.5 lies inside column 4; y = 6 on the edge between rows 5 and 6.
    struct Pixel {
        int x, y;
        Look want;
    } pixels[] = {
        {4, 5, white}, {4, 6, white}, {4, 1, white}, {4, 10, white}, {4, 11, border},
        {3, 1, body},  {5, 1, body},  {0, 5, white}, {8, 6, white},  {9, 5, body},
        {4, 4, white}, {3, 4, body},  {3, 7, body},  {10, 2, body},  {12, 2, border},
    };
    for (const Pixel& p : pixels) EXPECT_EQ(look(p.x, p.y), p.want) << p.x << "," << p.y;
}

}  // namespace
