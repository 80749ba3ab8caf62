#include "runtime/draw/draw_test_support.h"

#include "support/source_path.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <string>

namespace draw_test {

std::vector<uint32_t> drawn;

void Block::draw() {
    drawn.push_back(colour);
    render::draw_quad(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x) + box.w,
                      static_cast<float>(y) + box.h, colour, render::kWhiteTexture);
}

Block* add_block(Frames& f, int layer, double x, double y, float w, float h, uint32_t colour) {
    Block* b = new (Block::pool().take()) Block(x, y, w, h, colour);
    f.add_instance(b, &f.layer(layer));
    return b;
}

std::unique_ptr<render::Image> make_image(int w, int h, const std::vector<uint32_t>& pixels) {
    auto image = std::make_unique<render::Image>();
    image->width = image->texture_width = image->rect_width = static_cast<int16_t>(w);
    image->height = image->texture_height = image->rect_height = static_cast<int16_t>(h);
    image->flags = render::kImageLoadTried;
    image->texture = render::create_texture(reinterpret_cast<const uint8_t*>(pixels.data()), 0, w, h);
    return image;
}

namespace {
std::string golden_path(const std::string& name, const char* test_file) {
    std::string here = test_source_path(test_file);
    return here.substr(0, here.rfind('/')) + "/testdata/" + name + ".png";
}
}  // namespace

void expect_golden(const std::string& name, const std::vector<Pixel>& pixels, int width,
                   int height, int tolerance, const char* test_file) {
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
    std::string path = golden_path(name, test_file);
    const char* write = std::getenv("TARVOKIN_WRITE_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
        ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* want = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(want, nullptr) << "missing golden image " << path;
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    int mismatches = 0;
    for (int i = 0; i < width * height && mismatches < 10; ++i) {
        Pixel p{want[i * 4], want[i * 4 + 1], want[i * 4 + 2], want[i * 4 + 3]};
        if (!render_test::near(pixels[static_cast<size_t>(i)], p, tolerance)) {
            ADD_FAILURE() << name << " at (" << i % width << ", " << i / width << "): got "
                          << pixels[static_cast<size_t>(i)] << ", want " << p;
            ++mismatches;
        }
    }
    stbi_image_free(want);
}

}  // namespace draw_test
