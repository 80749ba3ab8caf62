// Helpers of the drawing tests: a solid-rectangle kind that records its draws, and golden-image
// comparison against committed PNGs (TARVOKIN_WRITE_GOLDEN=1 rewrites them; check new ones by eye).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/images/image_bank.h"

#include "platform/render/render_fixture.h"
#include "platform/render/renderer.h"
#include "runtime/support/test_scene.h"

namespace draw_test {

using render_test::Pixel;

// A rectangle of one colour (R | G << 8 | B << 16 | A << 24) on the white texture.
struct Block : FrameObject {
    Block(double x0, double y0, float w, float h, uint32_t c) : FrameObject(x0, y0, 1), colour(c) {
        box.owner = this;
        box.w = w;
        box.h = h;
        collision = &box;
    }
    void release() override {
        this->~Block();
        pool().give_back(this);
    }
    void draw() override;
    static Pool<Block>& pool() {
        static Pool<Block> p;
        return p;
    }
    TestBox box;
    uint32_t colour;
};
// Draw log of the Blocks drawn since the last clear: their colours in draw order.
extern std::vector<uint32_t> drawn;

Block* add_block(Frames& f, int layer, double x, double y, float w, float h, uint32_t colour);

// An opaque image of w x h pixels (R | G << 8 | B << 16 | A << 24, rows from the top), uploaded.
std::unique_ptr<render::Image> make_image(int w, int h, const std::vector<uint32_t>& pixels);

// Compares with testdata/<name>.png next to the calling test file; `tolerance` per channel.
void expect_golden(const std::string& name, const std::vector<Pixel>& pixels, int width,
                   int height, int tolerance = 0, const char* test_file = __builtin_FILE());

}  // namespace draw_test
