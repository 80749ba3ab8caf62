// Every effect code of the effect table drawn with the default archive's shaders, compared pixel
// by pixel with a CPU model of what each effect is meant to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/render/effects.h"
#include "platform/render/shaders.h"
#include "platform/render/render_fixture.h"
#include "tools/default_archive/effect_shaders.h"

using namespace render;
using namespace render_test;

namespace {

constexpr int kSize = 8;  // sprite, background and target are kSize x kSize pixels
constexpr float kTexel = 1.0f / kSize;
constexpr double kSeconds = 0.25;

struct Col {
    float r = 0, g = 0, b = 0, a = 0;
};

// Sprite: six straight colours in diagonal stripes, premultiplied; the last column clear, row 6
// half transparent.
const int kPalette[6][3] = {{200, 40, 40}, {40, 200, 60}, {50, 60, 210}, {220, 200, 30}, {30, 190, 200}, {160, 160, 160}};

std::vector<uint8_t> sprite_bytes() {
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int* c = kPalette[(x + 2 * y) % 6];
            int a = x == 7 ? 0 : y == 6 ? 128 : 255;
            uint8_t* p = &px[size_t(y * kSize + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = uint8_t((c[k] * a + 127) / 255);
            p[3] = uint8_t(a);
        }
    return px;
}

std::vector<uint8_t> background_bytes() {
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = &px[size_t(y * kSize + x) * 4];
            p[0] = uint8_t(x * 30 + 10);
            p[1] = uint8_t(y * 30 + 10);
            p[2] = uint8_t(255 - (x + y) * 15);
            p[3] = 255;
        }
    return px;
}

// Nearest-texel sampling with clamped addressing, as the renderer sets it up. A coordinate within
// a small distance of a texel edge could go either way on the GPU: the pixel is then not compared.
struct Texture {
    std::vector<Col> texels;
    explicit Texture(const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); i += 4)
            texels.push_back({bytes[i] / 255.0f, bytes[i + 1] / 255.0f, bytes[i + 2] / 255.0f, bytes[i + 3] / 255.0f});
    }
    Col sample(float u, float v, bool* unsure, bool clamp_is_safe = true) const {
        auto index = [&](float t) {
            float f = t * kSize;
            float frac = f - std::floor(f);
            if (frac < 0.02f || frac > 0.98f) *unsure = true;
            if (!clamp_is_safe && (t < 0 || t > 1)) *unsure = true;
            return std::clamp(int(std::floor(f)), 0, kSize - 1);
        };
        int x = index(u), y = index(v);
        return texels[size_t(y * kSize + x)];
    }
};

struct Inputs {
    std::map<std::string, float> values;
    float operator[](const std::string& name) const { return values.at(name); }
};

// What each effect means, in the units the shader header documents.
void hsl(Col& c, float hue_degrees, float sat, float lum) {
    double t = hue_degrees * M_PI / 180, k = 1 / std::sqrt(3.0);
    double v[3] = {c.r, c.g, c.b}, dot = k * (v[0] + v[1] + v[2]);
    double cross[3] = {k * (v[2] - v[1]), k * (v[0] - v[2]), k * (v[1] - v[0])};  // axis x v
    double out[3];
    for (int i = 0; i < 3; ++i) out[i] = v[i] * std::cos(t) + cross[i] * std::sin(t) + k * dot * (1 - std::cos(t));
    double grey = (out[0] + out[1] + out[2]) / 3;
    for (double& o : out) o = (grey + (o - grey) * sat) * lum;
    c.r = float(out[0]), c.g = float(out[1]), c.b = float(out[2]);
}

Col straight(const Col& c) {
    float d = std::max(c.a, 1.0f / 512);
    return {c.r / d, c.g / d, c.b / d, c.a};
}

float luma(const Col& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

struct Scene {
    Texture sprite{sprite_bytes()};
    Texture background{background_bytes()};
};

struct EffectAt {
    std::string effect;
    int position;
};

// The parameter values each effect is drawn with (index order of the effect's parameters).
std::vector<double> parameters(const std::string& effect, int position) {
    if (effect == "brightness") return {0.6};
    if (effect == "setcolor") return {0.2, 0.7, 0.4};
    if (effect == "hsladjust" || effect == "hsladjustmask") return {60, 0.5, 1.2};
    if (effect == "replacecolor") {
        // Source: one palette colour per position; destination: a colour no other source matches.
        const int* s = kPalette[position];
        return {double(s[0]), double(s[1]), double(s[2]), 250.0 - position * 40, 20.0 + position * 10, 120, 10};
    }
    if (effect == "warp" || effect == "warpmask") return {0.9, 0.7, 1.3, 0.8, 2, 1};
    if (effect == "water" || effect == "waterbg") return {1.5, 2, 1, 1.2, 0.8, 30, 0.5, 0.3, 0.1};
    if (effect == "scanlines") return {1};
    if (effect == "builtin_sdf") return {0.1};
    if (effect == "noisemask") return {0.6};
    if (effect == "separatechannel") return {1, -1, 0, 0, 0, 1, -1, 0, 1};
    return {};
}

struct Case {
    uint64_t code;
    std::vector<EffectAt> effects;  // switched on, with their list positions
};

// The effect code table: every code that has a shader.
const std::vector<Case> kCodes = {
    {0, {}},
    {16, {{"overlay", 0}}},
    {32, {{"setcolor", 0}}},
    {48, {{"hsladjust", 0}}},
    {64, {{"replacecolor", 0}, {"replacecolor", 1}}},
    {80, {{"replacecolor", 0}, {"replacecolor", 1}, {"replacecolor", 2}, {"replacecolor", 3}, {"setcolor", 4}}},
    {96, {{"warpmask", 0}}},
    {112, {{"replacecolor", 0}, {"replacecolor", 1}, {"replacecolor", 2}, {"replacecolor", 3}}},
    {128, {{"warp", 0}}},
    {144, {{"brightness", 0}, {"setcolor", 1}}},
    {160, {{"colorblend", 0}}},
    {176, {{"brightness", 0}}},
    {192, {{"water", 0}}},
    {208, {{"scanlines", 0}}},
    {224, {{"waterbg", 0}}},
    {240, {{"hsladjust", 0}, {"waterbg", 1}}},
    {256, {{"noisemask", 0}, {"separatechannel", 1}}},
    {272, {{"hsladjustmask", 0}}},
    {288, {{"builtin_sdf", 0}}},
    {544, {}},
    {656, {{"setcolor", 1}}},
    {688, {}},
    {720, {}},
    {1168, {{"brightness", 0}}},
    {1680, {}},
    {8272, {{"replacecolor", 0}, {"replacecolor", 1}, {"replacecolor", 2}, {"replacecolor", 3}}},
};

bool makes_colour(const std::string& e) {
    return e == "warp" || e == "warpmask" || e == "water" || e == "waterbg" || e == "separatechannel" ||
           e == "hsladjustmask";
}

// The shader's colour for the pixel at (x, y) of the quad, before blending.
Col reference(const Scene& scene, const Case& c, int x, int y, bool* unsure) {
    // The renderer's quads sit 0.05 pixel up and left of the pixel grid (its half-pixel shift
    // is 0.55 pixel), so a pixel's centre samples 0.55 pixel into its texel.
    float px = x + 0.55f, py = y + 0.55f;
    float u = px * kTexel, v = py * kTexel;  // sprite and background coordinates
    float t = float(kSeconds);
    auto p = [&](const EffectAt& e, int i) { return float(parameters(e.effect, e.position)[size_t(i)]); };
    auto inside = [&](float a, float b) { return a >= 0 && a <= 1 && b >= 0 && b <= 1; };
    // Water: displacement in pixels and the shading term.
    auto wave = [&](const EffectAt& e, float* d, float* shade) {
        float th = p(e, 5) * float(M_PI / 180);
        float along = (px + p(e, 1) * t) * std::cos(th) + (py + p(e, 2) * t) * std::sin(th);
        float phase = p(e, 4) * along + p(e, 0) * t;
        *d = p(e, 3) * std::sin(phase);
        *shade = std::cos(phase + p(e, 6));
    };
    auto shade_water = [&](const EffectAt& e, Col& col, float shade) {
        float f = 1 + p(e, 7) * shade, add = p(e, 8) * shade * col.a;
        col.r = col.r * f + add, col.g = col.g * f + add, col.b = col.b * f + add;
    };
    Col col;
    const EffectAt* maker = nullptr;
    for (const auto& e : c.effects)
        if (makes_colour(e.effect)) maker = &e;
    if (!maker) {
        col = scene.sprite.sample(u, v, unsure);
    } else if (maker->effect == "warp" || maker->effect == "warpmask") {
        const EffectAt& e = *maker;
        float dx = p(e, 2) * std::sin(p(e, 0) * py + p(e, 4) * t);
        float dy = p(e, 3) * std::sin(p(e, 1) * px + p(e, 5) * t);
        float su = u + dx * kTexel, sv = v + dy * kTexel;
        if (e.effect == "warp") {
            col = scene.sprite.sample(su, sv, unsure);
            if (!inside(su, sv)) col = {};
        } else {
            Col bg = scene.background.sample(su, sv, unsure, false);
            col = scene.sprite.sample(u, v, unsure);
            col = {bg.r * col.a, bg.g * col.a, bg.b * col.a, col.a};
        }
    } else if (maker->effect == "water" || maker->effect == "waterbg") {
        float d, shade;
        wave(*maker, &d, &shade);
        float su = u + d * kTexel, sv = v + d * kTexel;
        if (maker->effect == "water") {
            col = scene.sprite.sample(su, sv, unsure);
            if (!inside(su, sv)) col = {};
        } else {
            Col bg = scene.background.sample(su, sv, unsure, false);
            col = scene.sprite.sample(u, v, unsure);
            col = {bg.r * col.a, bg.g * col.a, bg.b * col.a, col.a};
        }
        shade_water(*maker, col, shade);
    } else if (maker->effect == "separatechannel") {
        const EffectAt& e = *maker;
        float k = (0.75f + 0.25f * std::sin(8 * t)) * p(e, 8) * kTexel;
        float* out[4] = {&col.r, &col.g, &col.b, &col.a};
        for (int ch = 0; ch < 4; ++ch) {
            Col s = scene.sprite.sample(u + p(e, ch) * k, v + p(e, 4 + ch) * k, unsure);
            const float* in[4] = {&s.r, &s.g, &s.b, &s.a};
            *out[ch] = *in[ch];
        }
    } else {  // hsladjustmask
        Col bg = scene.background.sample(u, v, unsure);
        col = scene.sprite.sample(u, v, unsure);
        col = {bg.r * col.a, bg.g * col.a, bg.b * col.a, col.a};
        hsl(col, p(*maker, 0), p(*maker, 1), p(*maker, 2));
    }
    for (const auto& e : c.effects) {
        if (&e == maker) continue;
        if (e.effect == "brightness") {
            col.r *= p(e, 0), col.g *= p(e, 0), col.b *= p(e, 0);
        } else if (e.effect == "setcolor") {
            col = {p(e, 0) * col.a, p(e, 1) * col.a, p(e, 2) * col.a, col.a};
        } else if (e.effect == "hsladjust") {
            hsl(col, p(e, 0), p(e, 1), p(e, 2));
        } else if (e.effect == "replacecolor") {
            Col s = straight(col);
            float diff = std::max({std::abs(s.r * 255 - p(e, 0)), std::abs(s.g * 255 - p(e, 1)),
                                   std::abs(s.b * 255 - p(e, 2))});
            if (diff <= p(e, 6) + 0.5f)
                col = {p(e, 3) / 255 * col.a, p(e, 4) / 255 * col.a, p(e, 5) / 255 * col.a, col.a};
        } else if (e.effect == "overlay" || e.effect == "colorblend") {
            Col s = straight(col), b = scene.background.sample(u, v, unsure);
            float* sc[3] = {&s.r, &s.g, &s.b};
            const float* bc[3] = {&b.r, &b.g, &b.b};
            float lift = luma(b) - luma(s);
            for (int k = 0; k < 3; ++k) {
                float bb = *bc[k], ss = *sc[k];
                *sc[k] = e.effect == "overlay" ? (bb < 0.5f ? 2 * bb * ss : 1 - 2 * (1 - bb) * (1 - ss))
                                               : std::clamp(ss + lift, 0.0f, 1.0f);
            }
            col = {s.r * col.a, s.g * col.a, s.b * col.a, col.a};
        } else if (e.effect == "scanlines") {
            float band = py / (2 * p(e, 0));
            if (band - std::floor(band) >= 0.5f) col.r *= 0.5f, col.g *= 0.5f, col.b *= 0.5f;
        } else if (e.effect == "builtin_sdf") {
            float a = std::clamp((col.a - 0.5f + p(e, 0)) * 8 + 0.5f, 0.0f, 1.0f);
            col = {a, a, a, a};
        } else if (e.effect == "noisemask") {
            float n = 0.06711056f * px + 0.00583715f * py;
            n = (n - std::floor(n)) * 52.982918f;
            n = n - std::floor(n);
            float m = std::clamp(1 - p(e, 0) * n, 0.0f, 1.0f);
            col = {col.r * m, col.g * m, col.b * m, col.a * m};
        }
    }
    return col;
}

class DefaultShaders : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        for (int asset = 0; asset < default_archive::kShaderPairs; ++asset) {
            default_archive::ShaderPair pair = default_archive::assemble_shader_pair(asset);
            g_shader_items[asset] = archive_writer::encode_shader(pair.vertex, pair.pixel);
        }
        set_time_in_frame_source([] { return kSeconds; });
        restart();
    }
    void TearDown() override {
        set_time_in_frame_source(nullptr);
        RenderTest::TearDown();
    }
};

TEST_F(DefaultShaders, AllPairsLoadAndPredrawWithoutComplaint) {
    restart(640, 360, true);  // the renderer preloads every pair as it starts
    EXPECT_TRUE(g_boxes.empty()) << g_boxes.front();
    for (int asset = 0; asset < kShaderCount; ++asset) {
        EXPECT_NE(shader(asset).vertex_shader, nullptr) << asset;
        EXPECT_NE(shader(asset).pixel_shader, nullptr) << asset;
        EXPECT_FALSE(shader(asset).failed) << asset;
    }
    RenderTarget target;
    begin_target(target, 4, 4);
    predraw_shaders();
    target.pop();
    EXPECT_TRUE(predraw_done());
    EXPECT_FALSE(logged("shader variant not included"));
}

TEST_F(DefaultShaders, EveryEffectCodeDrawsAsItsCpuModel) {
    Scene scene;
    std::vector<uint8_t> sprite_px = sprite_bytes(), bg_px = background_bytes();
    uint32_t sprite = create_texture(sprite_px.data(), 0, kSize, kSize);
    uint32_t background = create_texture(bg_px.data(), 0, kSize, kSize);
    ASSERT_NE(sprite, kWhiteTexture);
    for (const Case& c : kCodes) {
        SCOPED_TRACE("effect code " + std::to_string(c.code));
        EffectParamTable params;
        for (const auto& e : c.effects) {
            std::vector<double> values = parameters(e.effect, e.position);
            for (size_t i = 0; i < values.size(); ++i) params.set(uint32_t(i << 16 | size_t(e.position)), values[i]);
        }
        RenderTarget target;
        begin_target(target, kSize, kSize, 0xFF000000);
        draw_quad(0, 0, kSize, kSize, 0xFFFFFFFF, background);
        begin_effect(c.code, 0, &params, kSize, kSize);
        draw_quad(0, 0, kSize, kSize, 0xFFFFFFFF, sprite);
        end_effect(c.code, 0);
        std::vector<Pixel> got = read_target(target);
        target.pop();
        int compared = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                bool unsure = false;
                Col src = reference(scene, c, x, y, &unsure);
                if (unsure) continue;
                ++compared;
                // Normal blend of the clamped shader output over the background.
                Col dst = scene.background.texels[size_t(y * kSize + x)];
                auto clamp01 = [](float f) { return std::clamp(f, 0.0f, 1.0f); };
                float keep = 1 - clamp01(src.a);
                auto byte = [&](float s, float d) { return uint8_t(std::lround(clamp01(clamp01(s) + d * keep) * 255)); };
                Pixel want{byte(src.r, dst.r), byte(src.g, dst.g), byte(src.b, dst.b), byte(src.a, dst.a)};
                Pixel have = got[size_t(y * kSize + x)];
                EXPECT_TRUE(near(have, want, 3)) << "pixel " << x << "," << y << ": " << have << " want " << want;
            }
        }
        EXPECT_GE(compared, kSize * kSize / 2);
    }
    EXPECT_FALSE(logged("shader variant not included"));
}

}  // namespace
