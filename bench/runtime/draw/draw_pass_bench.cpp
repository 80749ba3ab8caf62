// The frame drawing pass over a layout-sized scene: 20 layers, 2000 image instances spread over
// a 1280 x 720 area, 2 tile maps of 400 x 100 cells of 32 pixels and 4 emitters of 200
// particles. Main-thread time of draw_frame per frame ("CPU" column); the GL work is batched by
// the device layer and finished when the frame is presented (not timed here).
#include <benchmark/benchmark.h>
#include <mojoshader/mojoshader.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/images/image_bank.h"
#include "platform/render/presentation.h"
#include "platform/render/render_log.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders.h"
#include "runtime/draw/draw_pass.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/tilemap/tilemap.h"
#include "runtime/manager/manager.h"

namespace {

std::vector<uint8_t> assemble(const char* source, const MOJOSHADER_symbol* symbols, unsigned count) {
    const MOJOSHADER_parseData* pd = MOJOSHADER_assemble(nullptr, source, unsigned(std::strlen(source)),
                                                         nullptr, 0, symbols, count, nullptr, 0,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr);
    std::vector<uint8_t> out(pd->output, pd->output + pd->output_len);
    MOJOSHADER_freeParseData(pd);
    return out;
}

std::vector<uint8_t> plain_item() {
    MOJOSHADER_symbol texture{};
    texture.name = "$texture";
    texture.register_set = MOJOSHADER_SYMREGSET_SAMPLER;
    texture.register_count = 1;
    texture.info.parameter_class = MOJOSHADER_SYMCLASS_OBJECT;
    texture.info.parameter_type = MOJOSHADER_SYMTYPE_SAMPLER2D;
    texture.info.rows = texture.info.columns = texture.info.elements = 1;
    auto vs = assemble("vs_2_0\n dcl_position v0\n dcl_color v1\n dcl_texcoord0 v2\n dcl_texcoord1 v3\n"
                       "mov oPos, v0\n mov oD0, v1\n mov oT0, v2\n mov oT1, v3\n", nullptr, 0);
    auto ps = assemble("ps_2_0\n dcl t0.xy\n dcl v0\n dcl_2d s0\n texld r0, t0, s0\n mul r0, r0, v0\n mov oC0, r0\n",
                       &texture, 1);
    std::vector<uint8_t> item;
    for (auto* half : {&vs, &ps}) {
        uint32_t n = uint32_t(half->size());
        for (int i = 0; i < 4; ++i) item.push_back(uint8_t(n >> (8 * i)));
        item.insert(item.end(), half->begin(), half->end());
    }
    return item;
}

// A 16 x 16 box drawn as its image, as a sprite at scale 1 is.
struct ImageBox : CollisionBase {
    void update_bbox() override {
        left = static_cast<float>(owner->x);
        top = static_cast<float>(owner->y);
        right = left + 16.0f;
        bottom = top + 16.0f;
    }
};
struct ImageThing : FrameObject {
    ImageThing(double x0, double y0, render::Image* im) : FrameObject(x0, y0, 1), image(im) {
        box.owner = this;
        collision = &box;
    }
    void draw() override {
        image->draw(static_cast<float>(x), static_cast<float>(y), 0xFFFFFFFFu, 0.0f, 1.0f, 1.0f);
    }
    ImageBox box;
    render::Image* image;
};

struct Scene {
    SDL_Window* window = nullptr;
    std::unique_ptr<render::Image> sprite_image, tileset, dot;
    std::vector<std::unique_ptr<ImageThing>> things;
    std::vector<uint16_t> tiles;
    bool ready = false;

    static std::unique_ptr<render::Image> image(int w, int h) {
        auto im = std::make_unique<render::Image>();
        im->width = im->texture_width = im->rect_width = static_cast<int16_t>(w);
        im->height = im->texture_height = im->rect_height = static_cast<int16_t>(h);
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 0xFF);
        im->texture = render::create_texture(px.data(), 0, w, h);
        return im;
    }

    Scene() {
        render::set_log_sink([](const std::string&) {});
        render::set_info_box_sink([](const char*, const std::string&, int) {});
        static const std::vector<uint8_t> plain = plain_item();
        render::set_shader_source([](int asset, std::vector<uint8_t>* item) {
            if (asset != 0) return false;
            *item = plain;
            return true;
        });
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, 640, 360, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window || !render::create_device(window)) return;
        sprite_image = image(16, 16);
        tileset = image(256, 256);
        dot = image(4, 4);

        Frames& f = the_frames;
        the_manager.frames = &f;
        the_manager.dt = 1.0 / 60.0;
        f.reset(true);
        f.init_lists();
        f.width = 12800;
        f.height = 3200;
        f.grid_right = 12800;
        f.grid_bottom = 3200;
        for (int i = 0; i < 20; ++i) f.add_layer().init(i, 1.0, 1.0, 1.0, true);
        f.layer(5).opacity = 0.5f;  // one layer through the offscreen target
        uint32_t seed = 1;
        for (int i = 0; i < 2000; ++i) {
            seed = seed * 214013u + 2531011u;
            double x = (seed >> 8) % 1280, y = (seed >> 4) % 720;
            things.push_back(std::make_unique<ImageThing>(x, y, sprite_image.get()));
            f.add_instance(things.back().get(), &f.layer(i % 20));
        }
        tiles.resize(400 * 100);
        for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<uint16_t>(i % 64);
        for (int m = 0; m < 2; ++m) {
            Tilemap* map = new (tilemap_pool().take()) Tilemap(0, 0, 2);
            map->image = tileset.get();
            map->grid.tile_width = map->grid.tile_height = 32;
            map->grid.columns = 400;
            map->grid.rows = 100;
            map->grid.tiles = tiles.data();
            map->width = 400 * 32;
            map->height = 100 * 32;
            f.add_instance(map, &f.layer(m));
        }
        for (int e = 0; e < 4; ++e) {
            Particles* p = new (particles_pool().take()) Particles(160 + 100 * e, 180, 3);
            p->image = dot.get();
            p->burst = 1;
            p->rate = 200;
            p->spray_cone = 360;
            p->initial_speed = 50;
            p->initial_size = 4;
            p->initial_opacity = 1;
            p->timeout = 1000;
            p->x_randomiser = p->y_randomiser = 300;
            f.add_instance(p, &f.layer(10 + e));
            p->update();
        }
        ready = true;
    }
};

void BM_DrawPass(benchmark::State& state) {
    static Scene scene;
    if (!scene.ready) {
        state.SkipWithError("no GL device");
        return;
    }
    for (auto _ : state) {
        render::begin_frame();
        draw_frame(the_frames);
        state.PauseTiming();
        render::end_frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawPass)->Unit(benchmark::kMicrosecond);

}  // namespace
