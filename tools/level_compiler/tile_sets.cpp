// The collision outlines of the two terrain tilesets, orientation 0, in tile pixels. "common" is
// the rock tileset of the stage tile maps (image 7790), "earth" the dirt tileset of the world-1
// earth maps (image 7791). The other seven orientations are derived by `oriented`.
#include <utility>

#include "tools/level_compiler/level_compiler.h"

namespace level_compiler {
namespace {

constexpr float e = 29.999998f;  // the stored value of the inner edge at 30

std::vector<std::vector<float>> common_shapes() {
    const std::vector<float> square = {0, 0, 32, 0, 32, 32, 0, 32};
    const std::vector<float> cut = {0, 0, e, 0, 32, 2, 32, 32, 0, 32};
    const std::vector<float> left = {2, 0, 32, 0, 32, 32, 2, 32};
    const std::vector<float> left_bottom = {2, 0, 32, 0, 32, e, 2, e};
    const std::vector<float> bottom = {0, 0, 32, 0, 32, e, 0, e};
    const std::vector<float> triangle = {2, 0, 32, 0, 32, e};
    const std::vector<float> wedge = {32, 24, 32, 32, 2, 32};
    const std::vector<float> ramp = {0, 24, 32, 2, 32, 32, 0, 32};
    const std::vector<float> curve = {2, 23, 18, 15, 32, 2, 32, 32, 2, 32};
    const std::vector<float> rounded = {2, 7, 7, 2, 32, 2, 32, 32, 2, 32};
    const std::vector<float> top = {0, 2, 32, 2, 32, 32, 0, 32};
    const std::vector<float> double_cut = {0, 0, e, 0, 32, 2, 32, 32, 2, 32, 0, e};
    const std::vector<float> curve_b = {2, 23, 18, 15.5f, 32, 2, 32, 32, 2, 32};
    std::vector<std::vector<float>> s(57);
    s[0] = {2, 2, 32, 2, 32, 32, 2, 32};
    s[1] = {2, 2, e, 2, e, 32, 2, 32};
    for (int t : {2, 14, 26, 38}) s[t] = cut;
    for (int t : {3, 5, 15, 17, 27, 29, 39, 41}) s[t] = left;
    for (int t : {4, 48, 49, 50, 51, 52, 53}) s[t] = square;
    for (int t : {6, 18, 30, 42}) s[t] = left_bottom;
    for (int t : {7, 19, 31, 43}) s[t] = bottom;
    for (int t : {8, 20, 32, 44}) s[t] = triangle;
    for (int t : {9, 21, 33, 45}) s[t] = wedge;
    for (int t : {10, 22, 34, 46}) s[t] = ramp;
    for (int t : {11, 23}) s[t] = curve;
    for (int t : {12, 36}) s[t] = rounded;
    for (int t : {13, 25, 37}) s[t] = top;
    for (int t : {16, 40}) s[t] = double_cut;
    s[24] = {32, 2, 32, 32, 2, 32, 2, 2};
    s[28] = {0, 24, 32, 24, 32, 32, 0, 32};
    for (int t : {35, 47}) s[t] = curve_b;
    s[54] = {2, 2, e, 2, e, e, 2, e};
    s[55] = {2, 2, 26, 2, e, 6, e, 26, 26, e, 2, e};
    s[56] = {0, 24, e, 24, e, 32, 0, 32};
    return s;
}

std::vector<std::vector<float>> earth_shapes() {
    const std::vector<float> square = {0, 0, 32, 0, 32, 32, 0, 32};
    std::vector<std::vector<float>> s(24, square);
    s[0] = {2, 2, 32, 2, 32, 32, 2, 32};
    s[1] = {0, 2, 32, 2, 32, 32, 0, 32};
    s[2] = {0, 0, 30, 0, 32, 2, 32, 32, 0, 32};
    s[3] = {2, 0, 32, 0, 32, 32, 2, 32};
    s[5] = {2, 0, 32, 0, 32, 32, 2, 32};
    s[6] = {2, 0, 32, 0, 32, 30, 2, 30};
    s[7] = {0, 0, 32, 0, 32, 30, 0, 30};
    s[8] = {2, 0, 32, 0, 32, 30};
    s[9] = {32, 24, 32, 32, 2, 32};
    s[10] = {0, 24, 32, 2, 32, 32, 0, 32};
    s[11] = {2, 2, 30, 2, 30, 32, 2, 32};
    s[12] = {2, 0, 30, 0, 32, 2, 32, 32, 2, 32};
    s[13] = {0, 0, 30, 0, 32, 2, 32, 32, 0, 32};
    s[14] = {2, 0, 30, 0, 30, 32, 2, 32};
    s[15] = {0, 24, 32, 24, 32, 32, 0, 32};
    s[17] = {0, 2, 8, 2, 8, 32, 0, 32};
    return s;
}

}  // namespace

const TileSet* find_tile_set(std::string_view name) {
    static const TileSet sets[] = {{"common", common_shapes()}, {"earth", earth_shapes()}};
    for (const TileSet& s : sets) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::vector<float> oriented(const std::vector<float>& base, int o) {
    std::vector<float> out(base);
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
        float x = out[i], y = out[i + 1];
        if ((o & 4) != 0) std::swap(x, y);
        if ((o & 1) != 0) x = 32.0f - x;
        if ((o & 2) != 0) y = 32.0f - y;
        out[i] = x;
        out[i + 1] = y;
    }
    return out;
}

}  // namespace level_compiler
