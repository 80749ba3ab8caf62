// The camera-zone rows 445 to 1223 as a whole: the figures the camera tuning of the levels was
// made with hold over the table, whether a row is the levels' own or one of ours, and our rows
// keep to the widths, special rows and numbering order of their range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "outsrc/objects/camera_zones.h"

namespace {

constexpr double open_low = -999999999, open_high = 999999999;

struct Range {
    uint32_t first, last;
    std::vector<const SpriteConfig*> rows;
    Range(uint32_t f, uint32_t l) : first(f), last(l) {
        for (uint32_t k = f; k <= l; ++k) rows.push_back(camera_zone_config(k));
    }
    const SpriteConfig& at(uint32_t k) const { return *rows[k - first]; }
    int count(int column, double value) const {
        int n = 0;
        for (const SpriteConfig* r : rows) n += r->numbers[column] == value;
        return n;
    }
    std::map<double, int> spread(int column) const {
        std::map<double, int> m;
        for (const SpriteConfig* r : rows) ++m[r->numbers[column]];
        return m;
    }
    size_t distinct(int column) const { return spread(column).size(); }
    std::vector<uint32_t> where(bool (*pred)(const SpriteConfig&)) const {
        std::vector<uint32_t> ks;
        for (uint32_t k = first; k <= last; ++k)
            if (pred(at(k))) ks.push_back(k);
        return ks;
    }
    int count_if(bool (*pred)(const SpriteConfig&)) const { return int(where(pred).size()); }
};

bool all_open(const SpriteConfig& r) {
    return r.numbers[5] == open_low && r.numbers[6] == open_high && r.numbers[7] == open_low &&
           r.numbers[8] == open_high;
}
bool locked_x(const SpriteConfig& r) { return r.numbers[5] == r.numbers[6]; }
bool locked_y(const SpriteConfig& r) { return r.numbers[7] == r.numbers[8]; }
bool locked_both(const SpriteConfig& r) { return locked_x(r) && locked_y(r); }
bool inverted_x(const SpriteConfig& r) { return r.numbers[5] > r.numbers[6]; }
bool inverted_y(const SpriteConfig& r) { return r.numbers[7] > r.numbers[8]; }
bool turned(const SpriteConfig& r) { return r.angle != 0; }
bool marked(const SpriteConfig& r) { return r.numbers[0] != 0 || r.numbers[1] != 0; }
bool sway_3s(const SpriteConfig& r) { return r.behaviours == camera_zone_sway_3s; }
bool sway_06s(const SpriteConfig& r) { return r.behaviours == camera_zone_sway_06s; }
bool sway_6s(const SpriteConfig& r) { return r.behaviours == camera_zone_sway_6s; }

using Ks = std::vector<uint32_t>;
using Spread = std::map<double, int>;

// Sentinels stand only on their own side, and no other column holds them.
void expect_sentinels_in_place(const Range& range) {
    for (uint32_t k = range.first; k <= range.last; ++k) {
        const SpriteConfig& r = range.at(k);
        SCOPED_TRACE("configuration " + std::to_string(k));
        EXPECT_NE(r.numbers[5], open_high);
        EXPECT_NE(r.numbers[7], open_high);
        EXPECT_NE(r.numbers[6], open_low);
        EXPECT_NE(r.numbers[8], open_low);
        for (int i : {0, 1, 2, 3, 4, 9, 10}) EXPECT_NE(std::fabs(r.numbers[i]), open_high) << i;
    }
}

TEST(CameraZoneRows, Rows445To844KeepTheirFigures) {
    const Range r(445, 844);
    expect_sentinels_in_place(r);
    EXPECT_EQ(r.spread(0), (Spread{{0, 389}, {624, 2}, {700, 1}, {705, 1}, {1152, 1}, {1280, 1},
                                   {1370, 1}, {3120, 1}, {3900, 1}, {10158, 1}, {10700, 1}}));
    EXPECT_EQ(r.spread(1), (Spread{{0, 386}, {80, 1}, {400, 1}, {460, 1}, {518, 1}, {670, 1}, {1400, 1},
                                   {1700, 1}, {1800, 1}, {1930, 1}, {2020, 1}, {2100, 1}, {2132, 3}}));
    EXPECT_EQ(r.spread(2), (Spread{{0.6, 1}, {0.8, 3}, {0.9, 17}, {1, 168}, {1.1, 95}, {1.2, 103},
                                   {1.25, 4}, {1.3, 9}}));
    EXPECT_EQ(r.spread(9), (Spread{{-128, 2}, {-64, 8}, {-32, 3}, {0, 149}, {16, 2}, {32, 139}, {48, 6},
                                   {64, 46}, {96, 14}, {98, 2}, {128, 25}, {150, 1}, {160, 1}, {224, 1}, {256, 1}}));
    EXPECT_EQ(r.spread(10), (Spread{{-128, 6}, {-98, 2}, {-96, 2}, {-64, 33}, {-52, 1}, {-50, 2}, {-32, 20},
                                    {-16, 1}, {0, 302}, {32, 8}, {64, 20}, {96, 2}, {200, 1}}));
    Ks spare_a0, spare_b0;
    for (uint32_t k = 445; k <= 844; ++k) {
        if (r.at(k).numbers[3] == 0) spare_a0.push_back(k);
        if (r.at(k).numbers[4] == 0) spare_b0.push_back(k);
        EXPECT_TRUE(r.at(k).numbers[3] == 0 || r.at(k).numbers[3] == 2) << k;
        EXPECT_TRUE(r.at(k).numbers[4] == 0 || r.at(k).numbers[4] == 2) << k;
    }
    EXPECT_EQ(spare_a0, (Ks{470, 516, 518, 624, 649, 651, 652, 699, 703, 704, 706, 757, 763, 837}));
    EXPECT_EQ(spare_b0, (Ks{445, 516, 518, 624, 649, 651, 652, 699, 703, 704, 706, 707, 732, 757, 763, 837}));

    EXPECT_EQ(r.count(5, open_low), 26);
    EXPECT_EQ(r.count(5, -999999), 3);
    EXPECT_EQ(r.at(560).numbers[5], -999999);
    EXPECT_EQ(r.at(573).numbers[5], -999999);
    EXPECT_EQ(r.at(821).numbers[5], -999999);
    EXPECT_EQ(r.count(5, 416), 92);
    EXPECT_EQ(r.count(6, open_high), 193);
    EXPECT_EQ(r.count(7, open_low), 28);
    EXPECT_EQ(r.count(8, open_high), 25);
    EXPECT_EQ(r.distinct(5), 96u);
    EXPECT_EQ(r.distinct(6), 97u);
    EXPECT_EQ(r.distinct(7), 123u);
    EXPECT_EQ(r.distinct(8), 121u);
    for (const SpriteConfig* z : r.rows) {
        if (std::fabs(z->numbers[5]) < 999999) EXPECT_TRUE(z->numbers[5] >= 0 && z->numbers[5] <= 18048);
        if (z->numbers[6] != open_high) EXPECT_TRUE(z->numbers[6] >= 534 && z->numbers[6] <= 23808);
        if (z->numbers[7] != open_low) EXPECT_TRUE(z->numbers[7] >= 80 && z->numbers[7] <= 12832);
        if (z->numbers[8] != open_high) EXPECT_TRUE(z->numbers[8] >= 160 && z->numbers[8] <= 12832);
    }
    EXPECT_EQ(r.where(all_open), (Ks{516, 518, 649, 651, 652, 699, 703, 704, 706, 757, 763, 837}));
    EXPECT_EQ(r.count_if(locked_x), 78);
    EXPECT_EQ(r.count_if(locked_y), 130);
    EXPECT_EQ(r.where(locked_both), (Ks{448, 460, 461, 534, 543, 572, 685, 714, 739, 759, 807, 838}));
    EXPECT_EQ(r.where(inverted_x), (Ks{445}));
    EXPECT_EQ(r.where(inverted_y), (Ks{656}));
    EXPECT_EQ(r.where(marked), (Ks{454, 462, 470, 516, 518, 578, 624, 649, 651, 699, 704, 706, 757, 763, 837}));
    EXPECT_EQ(r.where(turned), (Ks{513, 514, 515, 700, 702, 810, 842}));
    EXPECT_EQ(r.where(sway_3s), (Ks{451, 463, 464, 505, 508, 510, 511, 513, 520, 526, 646, 669, 670, 671,
                                   710, 717, 743, 751, 805, 824, 829, 830}));
    EXPECT_EQ(r.where(sway_06s), (Ks{674, 675, 680, 820}));
    EXPECT_EQ(r.where(sway_6s), (Ks{555}));

    // Widths by number range, the heights that occur, and the numbering key.
    const std::vector<std::tuple<float, uint32_t, uint32_t>> widths = {
        {224, 445, 512}, {226, 513, 513}, {234, 514, 515}, {236, 516, 516}, {240, 517, 517},
        {244, 518, 518}, {252, 519, 519}, {255, 520, 520}, {256, 521, 584}, {272, 585, 587},
        {288, 588, 647}, {292, 648, 648}, {293, 649, 649}, {304, 650, 650}, {310, 651, 651},
        {312, 652, 652}, {320, 653, 696}, {321, 697, 697}, {336, 698, 698}, {339, 699, 699},
        {345, 700, 702}, {347, 703, 703}, {348, 704, 704}, {352, 705, 756}, {358, 757, 757},
        {368, 758, 759}, {374, 760, 760}, {378, 761, 761}, {382, 762, 762}, {384, 763, 806},
        {400, 807, 809}, {415, 810, 810}, {416, 811, 836}, {417, 837, 837}, {432, 838, 841},
        {447, 842, 842}, {448, 843, 844}};
    for (const auto& [w, a, b] : widths)
        for (uint32_t k = a; k <= b; ++k) EXPECT_EQ(r.at(k).width, w) << k;
    const std::set<float> heights = {32, 42, 62, 64, 92, 96, 102, 112, 117, 118, 122, 124, 128, 136, 144,
                                     150, 154, 156, 160, 164, 178, 180, 192, 198, 208, 223, 224, 226, 229,
                                     240, 248, 256, 272, 275, 278, 288, 295, 298, 300, 320, 322, 324, 326,
                                     342, 350, 352, 362, 363, 364, 368, 384, 416, 448, 480, 512, 528, 544,
                                     576, 608, 636, 640, 672, 704, 736, 800, 832, 864, 960, 992, 1024, 1088,
                                     1312, 1344, 1568, 1824};
    std::map<float, int> height_count;
    for (const SpriteConfig* z : r.rows) ++height_count[z->height];
    std::set<float> seen;
    for (const auto& [h, n] : height_count) seen.insert(h);
    EXPECT_EQ(seen, heights);
    EXPECT_EQ(height_count[352], 33);
    EXPECT_EQ(height_count[192], 32);
    EXPECT_EQ(height_count[256], 31);
    EXPECT_EQ(height_count[320], 31);
    EXPECT_EQ(height_count[288], 30);
    for (const auto& [h, n] : height_count)
        if (h != 352 && h != 192 && h != 256 && h != 320 && h != 288) EXPECT_LT(n, 30) << h;
    auto key = [&](uint32_t k) {
        const SpriteConfig& z = r.at(k);
        std::vector<double> v = {z.width, z.height};
        for (int i = 0; i < 11; ++i) v.push_back(z.numbers[i]);
        return v;
    };
    for (uint32_t k = 446; k <= 844; ++k) EXPECT_LT(key(k - 1), key(k)) << "configuration " << k;
}

TEST(CameraZoneRows, Rows845To1223KeepTheirFigures) {
    const Range r(845, 1223);
    expect_sentinels_in_place(r);
    EXPECT_EQ(r.spread(0), (Spread{{0, 362}, {1, 1}, {69, 1}, {320, 1}, {624, 2}, {705, 1}, {710, 1},
                                   {832, 1}, {840, 2}, {3120, 1}, {3165, 1}, {4100, 2}, {4555, 2}, {6600, 1}}));
    EXPECT_EQ(r.spread(1), (Spread{{0, 365}, {180, 1}, {670, 1}, {700, 1}, {900, 2}, {1000, 1}, {1080, 1},
                                   {1390, 1}, {1740, 1}, {1800, 1}, {1850, 1}, {2132, 2}, {12832, 1}}));
    EXPECT_EQ(r.spread(2), (Spread{{0.7, 6}, {0.8, 2}, {0.85, 1}, {0.9, 17}, {1, 188}, {1.1, 83},
                                   {1.2, 73}, {1.25, 4}, {1.3, 5}}));
    EXPECT_EQ(r.spread(9), (Spread{{-128, 4}, {-64, 3}, {-32, 1}, {0, 107}, {16, 3}, {32, 119}, {48, 6},
                                   {64, 90}, {96, 16}, {98, 4}, {128, 20}, {160, 1}, {256, 2}, {264, 1}, {288, 2}}));
    EXPECT_EQ(r.spread(10), (Spread{{-128, 1}, {-96, 1}, {-92, 1}, {-64, 24}, {-60, 3}, {-52, 1}, {-32, 12},
                                    {0, 318}, {32, 5}, {64, 11}, {96, 2}}));
    std::map<std::pair<double, double>, int> spares;
    for (const SpriteConfig* z : r.rows) ++spares[{z->numbers[3], z->numbers[4]}];
    EXPECT_EQ(spares, (std::map<std::pair<double, double>, int>{{{2, 2}, 360}, {{0, 0}, 16}, {{0, 2}, 2}, {{2, 0}, 1}}));
    EXPECT_EQ(r.count(5, open_low), 26);
    EXPECT_EQ(r.count(5, -999999), 1);
    EXPECT_EQ(r.count(6, open_high), 241);
    EXPECT_EQ(r.count(7, open_low), 24);
    EXPECT_EQ(r.count(8, open_high), 15);
    EXPECT_EQ(r.count_if(all_open), 13);
    EXPECT_EQ(r.count_if(locked_x), 43);
    EXPECT_EQ(r.count_if(locked_y), 184);
    EXPECT_EQ(r.where(inverted_x), (Ks{943}));
    EXPECT_EQ(r.where(inverted_y), (Ks{}));
    EXPECT_EQ(r.where(turned), (Ks{970}));
    EXPECT_EQ(r.where(sway_3s), (Ks{872, 873, 893, 903, 906, 908, 918, 947, 962, 963, 967, 1005, 1019,
                                   1103, 1110, 1111, 1138, 1175, 1176, 1201}));
    EXPECT_EQ(r.where(sway_06s), (Ks{1212, 1217}));
    EXPECT_EQ(r.where(sway_6s), (Ks{1220}));
    int width16 = 0, height16 = 0;
    Ks fractional;
    for (uint32_t k = 845; k <= 1223; ++k) {
        const SpriteConfig& z = r.at(k);
        EXPECT_TRUE(z.width >= 448 && z.width <= 4448) << k;
        EXPECT_TRUE(z.height >= 64 && z.height <= 1824) << k;
        width16 += std::fmod(z.width, 16.0f) == 0;
        height16 += std::fmod(z.height, 16.0f) == 0;
        if (z.width != std::floor(z.width) || z.height != std::floor(z.height)) fractional.push_back(k);
        if (std::fabs(z.numbers[5]) < 999999) EXPECT_TRUE(z.numbers[5] >= 0 && z.numbers[5] <= 23808) << k;
        if (z.numbers[6] != open_high) EXPECT_TRUE(z.numbers[6] >= 320 && z.numbers[6] <= 33904) << k;
        if (z.numbers[7] != open_low) EXPECT_TRUE(z.numbers[7] >= -147 && z.numbers[7] <= 12832) << k;
        if (z.numbers[8] != open_high) EXPECT_TRUE(z.numbers[8] >= -115 && z.numbers[8] <= 12832) << k;
    }
    EXPECT_EQ(width16, 355);
    EXPECT_EQ(height16, 357);
    EXPECT_EQ(fractional, (Ks{915, 1061}));
}

TEST(CameraZoneRows, TheGivenRowsAreListedOnce) {
    ASSERT_GT(camera_zone_given_row_count, 0u);
    for (uint32_t i = 1; i < camera_zone_given_row_count; ++i)
        EXPECT_LT(camera_zone_given_rows[i - 1], camera_zone_given_rows[i]);
    EXPECT_EQ(camera_zone_given_rows[0], 445);
    EXPECT_EQ(camera_zone_given_rows[camera_zone_given_row_count - 1], 1223);
}

}  // namespace
