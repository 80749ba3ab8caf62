#include "tools/default_archive/effect_shaders.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/archive_writer/shader_assembly.h"

namespace default_archive {
namespace {

// Register use inside a pixel shader: r0 the colour (premultiplied), r1-r8 scratch of one
// effect, r9 the sine helper, r10 pixel coordinates, r11 scratch of the colour-making effects.
// Float constants: the named inputs first (c0 upwards, in list order), then literals.
class Program {
public:
    // Register of the next input called `base`; a repeated name gets "_0", "_1", "_2".
    std::string input(const std::string& base) {
        // The time and the draw scale are one value per draw, whoever reads them.
        bool shared = base == "seconds" || base == "layer_scale";
        if (shared && shared_.count(base)) return shared_[base];
        int seen = uses_[base]++;
        std::string name = seen == 0 ? base : base + "_" + std::to_string(seen - 1);
        std::string reg = "c" + std::to_string(next_constant_++);
        declarations_ += "// constant $" + name + " " + reg + "\n";
        if (shared) shared_[base] = reg + ".x";
        return reg + ".x";
    }
    std::string texture_size() {
        if (texture_size_.empty()) texture_size_ = declare_standard("texture_size");
        return texture_size_;
    }
    std::string backtex_offset() {
        if (backtex_offset_.empty()) backtex_offset_ = declare_standard("backtex_offset");
        return backtex_offset_;
    }
    void use_background() { background_ = true; }
    void take_texture_size() { texture_size(); }

    // A literal as one component of a def register.
    std::string lit(float value) {
        for (size_t i = 0; i < literals_.size(); ++i)
            if (literals_[i] == value) return literal_component(i);
        literals_.push_back(value);
        return literal_component(literals_.size() - 1);
    }

    void op(const std::string& line) { body_ += line + "\n"; }

    // r10.xy = the pixel position inside the drawn texture (texture coordinate over texture size).
    std::string pixel_xy() {
        if (!pixel_ready_) {
            std::string ts = texture_size();
            op("rcp r10.z, " + ts + ".x");
            op("rcp r10.w, " + ts + ".y");
            op("mul r10.x, t0.x, r10.z");
            op("mul r10.y, t0.y, r10.w");
            pixel_ready_ = true;
        }
        return "r10";
    }

    // dst.x = cos(x), dst.y = sin(x) for any x: wrapped into [-pi, pi] first, as sincos needs.
    void sincos(const std::string& dst, const std::string& x) {
        op("mad r9.x, " + x + ", " + lit(0.15915494f) + ", " + lit(0.5f));
        op("frc r9.x, r9.x");
        op("mad r9.x, r9.x, " + lit(6.2831855f) + ", " + lit(-3.1415927f));
        if (sincos_consts_.empty()) {
            sincos_consts_ = "c" + std::to_string(reserve_register()) + ", c" + std::to_string(reserve_register());
            defs_ += "def " + sincos_consts_.substr(0, sincos_consts_.find(',')) +
                     ", -1.5500992e-006, -2.1701389e-005, 0.0026041667, 0.00026041668\n";
            defs_ += "def " + sincos_consts_.substr(sincos_consts_.find(',') + 2) +
                     ", -0.020833334, -0.125, 1.0, 0.5\n";
        }
        op("sincos " + dst + ".xy, r9.x, " + sincos_consts_);
    }

    std::string source() const {
        std::string out = declarations_;
        out += "ps_2_0\n";
        out += defs_;
        for (size_t group = 0; group < literal_registers_.size(); ++group) {
            float v[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < 4 && group * 4 + k < literals_.size(); ++k) v[k] = literals_[group * 4 + k];
            char line[160];
            std::snprintf(line, sizeof line, "def c%d, %.9g, %.9g, %.9g, %.9g\n", literal_registers_[group], v[0],
                          v[1], v[2], v[3]);
            out += line;
        }
        out += "dcl t0.xy\ndcl t1.xy\ndcl v0\ndcl_2d s0\n";
        if (background_) out += "dcl_2d s1\n";
        out += body_;
        return out;
    }

    void begin_sampling() {
        declarations_ = "// constant $texture s0\n" + declarations_;
    }
    void finish_background_declaration() {
        if (background_) declarations_ += "// constant $background_texture s1\n";
    }

private:
    std::string declare_standard(const std::string& name) {
        std::string reg = "c" + std::to_string(next_constant_++);
        declarations_ += "// constant $" + name + " " + reg + "\n";
        return reg;
    }
    int reserve_register() { return next_constant_++; }
    std::string literal_component(size_t i) {
        while (literal_registers_.size() <= i / 4) literal_registers_.push_back(reserve_register());
        return "c" + std::to_string(literal_registers_[i / 4]) + "." + "xyzw"[i % 4];
    }

    std::map<std::string, int> uses_;
    std::map<std::string, std::string> shared_;
    int next_constant_ = 0;
    std::string declarations_, defs_, body_;
    std::string texture_size_, backtex_offset_, sincos_consts_;
    std::vector<float> literals_;
    std::vector<int> literal_registers_;
    bool background_ = false;
    bool pixel_ready_ = false;
};

using Inputs = std::vector<std::string>;

// r1.xyz = the straight (not premultiplied) colour of r0.
void unpremultiply(Program& p) {
    p.op("max r1.w, r0.w, " + p.lit(1.0f / 512));
    p.op("rcp r1.w, r1.w");
    p.op("mul r1.xyz, r0, r1.w");
}

void brightness(Program& p, const Inputs& in) { p.op("mul r0.xyz, r0, " + in[0]); }

void setcolor(Program& p, const Inputs& in) {
    p.op("mov r1.x, " + in[0]);
    p.op("mov r1.y, " + in[1]);
    p.op("mov r1.z, " + in[2]);
    p.op("mul r0.xyz, r1, r0.w");
}

// Rotation about the grey axis, then saturation about the grey level, then lightness.
void hsladjust(Program& p, const Inputs& in) {
    p.op("mul r1.x, " + in[0] + ", " + p.lit(0.017453292f));
    p.sincos("r2", "r1.x");  // r2.x cos, r2.y sin
    p.op("add r3.x, " + p.lit(1.0f) + ", -r2.x");
    p.op("mul r3.x, r3.x, " + p.lit(1.0f / 3));  // (1 - cos) / 3
    p.op("mul r3.y, r2.y, " + p.lit(0.57735026f));  // sin / sqrt(3)
    p.op("add r4.x, r2.x, r3.x");    // a: own channel
    p.op("add r4.y, r3.x, -r3.y");   // b: next channel
    p.op("add r4.z, r3.x, r3.y");    // d: channel after
    p.op("mov r5.x, r4.z");
    p.op("mov r5.y, r4.x");
    p.op("mov r5.z, r4.y");
    p.op("mov r6.x, r4.y");
    p.op("mov r6.y, r4.z");
    p.op("mov r6.z, r4.x");
    p.op("dp3 r7.x, r0, r4");
    p.op("dp3 r7.y, r0, r5");
    p.op("dp3 r7.z, r0, r6");
    p.op("add r1.x, r7.x, r7.y");
    p.op("add r1.x, r1.x, r7.z");
    p.op("mul r1.x, r1.x, " + p.lit(1.0f / 3));  // grey level
    p.op("add r8.xyz, r7, -r1.x");
    p.op("mad r7.xyz, r8, " + in[1] + ", r1.x");
    p.op("mul r0.xyz, r7, " + in[2]);
}

void replacecolor(Program& p, const Inputs& in) {
    unpremultiply(p);
    p.op("mul r1.xyz, r1, " + p.lit(255.0f));
    p.op("add r2.x, r1.x, -" + in[0]);
    p.op("add r2.y, r1.y, -" + in[1]);
    p.op("add r2.z, r1.z, -" + in[2]);
    p.op("max r2.xyz, r2, -r2");
    p.op("max r2.x, r2.x, r2.y");
    p.op("max r2.x, r2.x, r2.z");
    p.op("add r2.y, " + in[6] + ", " + p.lit(0.5f));
    p.op("add r2.x, r2.y, -r2.x");  // >= 0 within the tolerance
    p.op("mov r3.x, " + in[3]);
    p.op("mov r3.y, " + in[4]);
    p.op("mov r3.z, " + in[5]);
    p.op("mul r3.xyz, r3, " + p.lit(1.0f / 255));
    p.op("mul r3.xyz, r3, r0.w");
    p.op("cmp r0.xyz, r2.x, r3, r0");
}

// Sprite over background: below half the background darkens (multiply), above it lightens (screen).
void overlay(Program& p, const Inputs&) {
    p.use_background();
    unpremultiply(p);
    p.op("texld r2, t1, s1");
    p.op("mul r3.xyz, r2, r1");
    p.op("add r3.xyz, r3, r3");
    p.op("add r4.xyz, " + p.lit(1.0f) + ", -r2");
    p.op("add r5.xyz, " + p.lit(1.0f) + ", -r1");
    p.op("mul r4.xyz, r4, r5");
    p.op("add r4.xyz, r4, r4");
    p.op("add r4.xyz, " + p.lit(1.0f) + ", -r4");
    p.op("add r5.xyz, r2, -" + p.lit(0.5f));
    p.op("cmp r3.xyz, r5, r4, r3");
    p.op("mul r0.xyz, r3, r0.w");
}

// The sprite's hue and saturation with the background's luminance.
void colorblend(Program& p, const Inputs&) {
    p.use_background();
    unpremultiply(p);
    p.op("texld r2, t1, s1");
    auto luma = [&](const std::string& dst, const std::string& c) {
        p.op("mul " + dst + ", " + c + ".x, " + p.lit(0.3f));
        p.op("mad " + dst + ", " + c + ".y, " + p.lit(0.59f) + ", " + dst);
        p.op("mad " + dst + ", " + c + ".z, " + p.lit(0.11f) + ", " + dst);
    };
    luma("r3.x", "r2");
    luma("r3.y", "r1");
    p.op("add r3.x, r3.x, -r3.y");
    p.op("add_sat r1.xyz, r1, r3.x");
    p.op("mul r0.xyz, r1, r0.w");
}

void scanlines(Program& p, const Inputs& in) {
    std::string xy = p.pixel_xy();
    p.op("max r1.y, " + in[0] + ", " + p.lit(1.0f / 512));
    p.op("add r1.y, r1.y, r1.y");
    p.op("rcp r1.y, r1.y");
    p.op("mul r1.x, " + xy + ".y, r1.y");
    p.op("frc r1.x, r1.x");
    p.op("add r1.x, r1.x, -" + p.lit(0.5f));
    p.op("cmp r1.x, r1.x, " + p.lit(0.5f) + ", " + p.lit(1.0f));
    p.op("mul r0.xyz, r0, r1.x");
}

void builtin_sdf(Program& p, const Inputs& in) {
    p.take_texture_size();
    p.op("add r1.x, r0.w, -" + p.lit(0.5f));
    p.op("add r1.x, r1.x, " + in[0]);
    p.op("mad_sat r0, r1.x, " + p.lit(8.0f) + ", " + p.lit(0.5f));
}

void noisemask(Program& p, const Inputs& in) {
    std::string xy = p.pixel_xy();
    p.op("mul r1.x, " + xy + ".x, " + p.lit(0.06711056f));
    p.op("mad r1.x, " + xy + ".y, " + p.lit(0.00583715f) + ", r1.x");
    p.op("frc r1.x, r1.x");
    p.op("mul r1.x, r1.x, " + p.lit(52.982918f));
    p.op("frc r1.x, r1.x");
    p.op("mul r1.x, r1.x, " + in[0]);
    p.op("add_sat r1.x, " + p.lit(1.0f) + ", -r1.x");
    p.op("mul r0, r0, r1.x");
}

// Colour-making effects: they leave r0 set. `inside` masks coordinates out of the texture.
void sample_inside(Program& p, const std::string& coords) {
    p.op("texld r0, " + coords + ", s0");
    p.op("cmp r11.z, " + coords + ".x, " + p.lit(1.0f) + ", " + p.lit(0.0f));
    p.op("cmp r11.z, " + coords + ".y, r11.z, " + p.lit(0.0f));
    p.op("add r11.w, " + p.lit(1.0f) + ", -" + coords + ".x");
    p.op("cmp r11.z, r11.w, r11.z, " + p.lit(0.0f));
    p.op("add r11.w, " + p.lit(1.0f) + ", -" + coords + ".y");
    p.op("cmp r11.z, r11.w, r11.z, " + p.lit(0.0f));
    p.op("mul r0, r0, r11.z");
}

// r1.xy = the warp displacement in pixels.
void warp_offset(Program& p, const Inputs& in) {
    std::string xy = p.pixel_xy();
    p.op("mul r2.x, " + in[4] + ", " + in[6]);
    p.op("mad r2.x, " + xy + ".y, " + in[0] + ", r2.x");
    p.sincos("r3", "r2.x");
    p.op("mul r1.x, r3.y, " + in[2]);
    p.op("mul r2.y, " + in[5] + ", " + in[6]);
    p.op("mad r2.y, " + xy + ".x, " + in[1] + ", r2.y");
    p.sincos("r3", "r2.y");
    p.op("mul r1.y, r3.y, " + in[3]);
    p.op("mul r1.xy, r1, " + in[7]);
}

void warp(Program& p, const Inputs& in) {
    warp_offset(p, in);
    p.op("mad r2.xy, r1, " + p.texture_size() + ", t0");
    sample_inside(p, "r2");
}

void warpmask(Program& p, const Inputs& in) {
    p.use_background();
    warp_offset(p, in);
    p.op("mul r1.xy, r1, " + p.texture_size());
    p.op("mad r2.xy, r1, " + p.backtex_offset() + ", t1");
    p.op("texld r0, t0, s0");
    p.op("texld r3, r2, s1");
    p.op("mul r0.xyz, r3, r0.w");
}

// r1.x = displacement in pixels, r1.y = the shading term cos(phase + delta).
void water_wave(Program& p, const Inputs& in) {
    std::string xy = p.pixel_xy();
    p.op("mul r2.x, " + in[5] + ", " + p.lit(0.017453292f));
    p.sincos("r4", "r2.x");  // r4.x cos, r4.y sin of the direction
    p.op("mad r2.x, " + in[1] + ", " + in[9] + ", " + xy + ".x");
    p.op("mad r2.y, " + in[2] + ", " + in[9] + ", " + xy + ".y");
    p.op("mul r2.z, r2.x, r4.x");
    p.op("mad r2.z, r2.y, r4.y, r2.z");
    p.op("mul r2.w, " + in[0] + ", " + in[9]);
    p.op("mad r2.z, r2.z, " + in[4] + ", r2.w");  // phase
    p.sincos("r5", "r2.z");
    p.op("mul r1.x, r5.y, " + in[3]);
    p.op("add r2.z, r2.z, " + in[6]);
    p.sincos("r5", "r2.z");
    p.op("mov r1.y, r5.x");
}

void water_shade(Program& p, const Inputs& in) {
    p.op("mad r2.x, r1.y, " + in[7] + ", " + p.lit(1.0f));
    p.op("mul r2.y, r1.y, " + in[8]);
    p.op("mul r2.y, r2.y, r0.w");
    p.op("mad r0.xyz, r0, r2.x, r2.y");
}

void water(Program& p, const Inputs& in) {
    water_wave(p, in);
    p.op("mul r2.xy, r1.x, " + p.texture_size());
    p.op("add r2.xy, r2, t0");
    sample_inside(p, "r2");
    water_shade(p, in);
}

void waterbg(Program& p, const Inputs& in) {
    p.use_background();
    water_wave(p, in);
    p.op("mul r2.xy, r1.x, " + p.texture_size());
    p.op("mad r2.xy, r2, " + p.backtex_offset() + ", t1");
    p.op("texld r0, t0, s0");
    p.op("texld r3, r2, s1");
    p.op("mul r0.xyz, r3, r0.w");
    water_shade(p, in);
}

void separatechannel(Program& p, const Inputs& in) {
    p.op("mul r1.x, " + in[9] + ", " + p.lit(8.0f));
    p.sincos("r2", "r1.x");
    p.op("mad r1.x, r2.y, " + p.lit(0.25f) + ", " + p.lit(0.75f));
    p.op("mul r1.x, r1.x, " + in[8]);
    p.op("mul r1.xy, r1.x, " + p.texture_size());  // texture units per pixel of offset
    const char* channel = "xyzw";
    for (int c = 0; c < 4; ++c) {
        p.op("mov r2.x, " + in[c]);
        p.op("mov r2.y, " + in[4 + c]);
        p.op("mad r2.xy, r2, r1, t0");
        p.op("texld r3, r2, s0");
        p.op(std::string("mov r0.") + channel[c] + ", r3." + channel[c]);
    }
}

// The background under the sprite's shape, to be adjusted by the effects after it.
void hsladjustmask(Program& p, const Inputs& in) {
    p.use_background();
    p.op("texld r0, t0, s0");
    p.op("texld r1, t1, s1");
    p.op("mul r0.xyz, r1, r0.w");
    hsladjust(p, in);
}

struct Effect {
    const char* name;
    std::vector<const char*> inputs;
    bool makes_colour;
    void (*emit)(Program&, const Inputs&);
};

const Effect kEffects[] = {
    {"setcolor", {"red", "green", "blue"}, false, setcolor},
    {"brightness", {"brightness"}, false, brightness},
    {"hsladjust", {"huerotate", "satadjust", "lumadjust"}, false, hsladjust},
    {"hsladjustmask", {"huerotate", "satadjust", "lumadjust"}, true, hsladjustmask},
    {"replacecolor", {"rsource", "gsource", "bsource", "rdest", "gdest", "bdest", "tolerance"}, false, replacecolor},
    {"warp", {"freqX", "freqY", "ampX", "ampY", "speedX", "speedY", "seconds", "layer_scale"}, true, warp},
    {"warpmask", {"freqX", "freqY", "ampX", "ampY", "speedX", "speedY", "seconds", "layer_scale"}, true, warpmask},
    {"water",
     {"speed", "speed_x", "speed_y", "intensity", "frequency", "angle", "delta", "intence", "emboss", "seconds"},
     true,
     water},
    {"waterbg",
     {"speed", "speed_x", "speed_y", "intensity", "frequency", "angle", "delta", "intence", "emboss", "seconds"},
     true,
     waterbg},
    {"scanlines", {"lineHeight"}, false, scanlines},
    {"builtin_sdf", {"offset"}, false, builtin_sdf},
    {"noisemask", {"intensity"}, false, noisemask},
    {"separatechannel",
     {"redx", "greenx", "bluex", "alphax", "redy", "greeny", "bluey", "alphay", "intensity", "seconds"},
     true,
     separatechannel},
    {"overlay", {}, false, overlay},
    {"colorblend", {}, false, colorblend},
};

const Effect& effect(const std::string& name) {
    for (const Effect& e : kEffects)
        if (name == e.name) return e;
    throw std::logic_error("unknown effect " + name);
}

// The effects each shader asset computes, in list order.
const std::vector<std::vector<const char*>> kShaderEffects = {
    {},                                                       // 0 plain
    {"brightness"},                                           // 1
    {"brightness", "setcolor"},                               // 2
    {"builtin_sdf"},                                          // 3
    {"colorblend"},                                           // 4
    {"hsladjust"},                                            // 5
    {"hsladjust", "waterbg"},                                 // 6
    {"hsladjustmask"},                                        // 7
    {"noisemask", "separatechannel"},                         // 8
    {"overlay"},                                              // 9
    {"replacecolor", "replacecolor"},                         // 10
    {"replacecolor", "replacecolor", "replacecolor", "replacecolor"},              // 11
    {"replacecolor", "replacecolor", "replacecolor", "replacecolor", "setcolor"},  // 12
    {"scanlines"},                                            // 13
    {"setcolor"},                                             // 14
    {"warp"},                                                 // 15
    {"warpmask"},                                             // 16
    {"water"},                                                // 17
    {"waterbg"},                                              // 18
};
static_assert(kShaderPairs == 19);

}  // namespace

std::string vertex_shader_source() {
    return "vs_2_0\n"
           "dcl_position v0\ndcl_color v1\ndcl_texcoord0 v2\ndcl_texcoord1 v3\n"
           "mov oPos, v0\nmov oD0, v1\nmov oT0, v2\nmov oT1, v3\n";
}

std::string pixel_shader_source(int asset) {
    if (asset < 0 || asset >= kShaderPairs) throw std::out_of_range("shader asset " + std::to_string(asset));
    const auto& names = kShaderEffects[size_t(asset)];
    Program p;
    // Inputs are named in list order, so a repeated name gets its suffix by position.
    std::vector<Inputs> inputs;
    for (const char* name : names) {
        Inputs regs;
        for (const char* input : effect(name).inputs) regs.push_back(p.input(input));
        inputs.push_back(regs);
    }
    p.begin_sampling();
    // One effect may make the colour; the others then adjust it in list order.
    int maker = -1;
    for (size_t i = 0; i < names.size(); ++i)
        if (effect(names[i]).makes_colour) maker = int(i);
    if (maker >= 0) {
        effect(names[size_t(maker)]).emit(p, inputs[size_t(maker)]);
    } else {
        p.op("texld r0, t0, s0");
    }
    for (size_t i = 0; i < names.size(); ++i)
        if (int(i) != maker) effect(names[i]).emit(p, inputs[i]);
    p.op("mul r0, r0, v0");
    p.op("mov oC0, r0");
    p.finish_background_declaration();
    return p.source();
}

ShaderPair assemble_shader_pair(int asset) {
    ShaderPair pair;
    std::string error;
    if (!archive_writer::assemble_shader("vertex.vsh", vertex_shader_source(), pair.vertex, &error))
        throw std::runtime_error(error);
    std::string name = "effect" + std::to_string(asset) + ".psh";
    if (!archive_writer::assemble_shader(name, pixel_shader_source(asset), pair.pixel, &error))
        throw std::runtime_error(error);
    return pair;
}

}  // namespace default_archive
