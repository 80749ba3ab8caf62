// The authored terrain against the objects its layout places: route points stand on ground,
// buried collectibles sit in earth, and a movement graph over standable cells reaches every warp
// marker and checkpoint in route order and the level's end. A failure names the first point
// that does not fit or cannot be reached.
//
// Movement budgets come from the player's on-land movement (jump strength 300, gravity 1000,
// maximum speed 150 pixels per second): a jump rises 300^2 / 2000 = 45 pixels and carries
// 150 x 0.6 = 90 pixels; taken at 80% that is one cell up and two cells across. Walking climbs
// one-cell steps, falls are unlimited, the drill moves freely through earth (aimed any of eight
// ways from the ground) and leaves it into any open cell, and a lift links every open cell of the
// shaft run it stands in. Doors and locks are taken as open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <cstdlib>
#include <string>
#include <vector>

#include "outsrc/terrain/compiled_terrain.h"

namespace {

constexpr int kCell = 32;  // pixels
constexpr int kJumpUp = 1, kJumpAcross = 2;  // cells, 80% of the player's reach

struct Placement {
    std::string type;
    int k;
    double x, y;
    std::string layer;
};

// The rows of a layout's placement file: `const LayoutPlacement <layer>[] = {` opens a layer,
// `{create_<Type>_<k>, x, y, ...}` is a row.
std::vector<Placement> read_placements(const std::string& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::vector<Placement> out;
    const std::string array = "const LayoutPlacement ", row = "{create_";
    std::string layer, line;
    while (std::getline(in, line)) {
        if (line.rfind(array, 0) == 0) {
            layer = line.substr(array.size(), line.find('[') - array.size());
            continue;
        }
        const size_t at = line.find(row);
        if (at == std::string::npos) continue;
        const size_t comma = line.find(',', at);
        const std::string name = line.substr(at + row.size(), comma - at - row.size());
        const size_t cut = name.rfind('_');
        if (cut == std::string::npos || comma == std::string::npos) continue;
        char* end = nullptr;
        const double x = std::strtod(line.c_str() + comma + 1, &end);
        if (end == nullptr || *end != ',') continue;
        const double y = std::strtod(end + 1, nullptr);
        out.push_back({name.substr(0, cut), std::atoi(name.c_str() + cut + 1), x, y, layer});
    }
    return out;
}

// The level's cells as the movement sees them.
class Terrain {
public:
    Terrain(const CompiledTilemap& rock, const CompiledTilemap* earth) : rock_(rock), earth_(earth) {}
    int columns() const { return rock_.columns; }
    int rows() const { return rock_.rows - 1; }  // the last row is not drawn
    bool rock(int c, int r) const { return filled(rock_, c, r); }
    bool earth(int c, int r) const { return earth_ != nullptr && filled(*earth_, c, r); }
    bool open(int c, int r) const {
        return c >= 0 && r >= 0 && c < columns() && r < rows() && !rock(c, r) && !earth(c, r);
    }
    bool stands(int c, int r) const { return open(c, r) && !open(c, r + 1) && r + 1 < rows(); }

private:
    static bool filled(const CompiledTilemap& m, int c, int r) {
        if (c < 0 || r < 0 || c >= m.columns || r >= m.rows) return false;
        return m.tiles[static_cast<size_t>(r) * m.columns + c] != 0xFFFF;
    }
    const CompiledTilemap& rock_;
    const CompiledTilemap* earth_;
};

struct Cell {
    int c, r;
};

// Where a body let go at a cell comes to rest: straight down to the first standable cell.
bool settle(const Terrain& t, Cell& at) {
    if (!t.open(at.c, at.r)) return false;
    while (at.r < t.rows() && !t.stands(at.c, at.r)) {
        if (!t.open(at.c, at.r + 1)) return false;
        ++at.r;
    }
    return at.r < t.rows();
}

class Graph {
public:
    Graph(const Terrain& t, const std::vector<Placement>& lifts) : t_(t) {
        for (const Placement& p : lifts) lift_columns_.push_back(static_cast<int>(p.x) / kCell);
    }

    // Every cell reachable from `from`: standing cells, and earth cells while drilling.
    std::vector<char> reach(Cell from) const {
        std::vector<char> seen(static_cast<size_t>(t_.columns()) * t_.rows(), 0);
        std::deque<Cell> todo;
        auto visit = [&](Cell c) {
            if (c.c < 0 || c.r < 0 || c.c >= t_.columns() || c.r >= t_.rows()) return;
            char& s = seen[index(c)];
            if (s) return;
            s = 1;
            todo.push_back(c);
        };
        auto land = [&](Cell c) {
            if (t_.earth(c.c, c.r)) visit(c);
            else if (settle(t_, c)) visit(c);
        };
        visit(from);
        while (!todo.empty()) {
            const Cell at = todo.front();
            todo.pop_front();
            if (t_.earth(at.c, at.r)) {  // drilling: any neighbour of earth or open cell
                for (Cell n : {Cell{at.c + 1, at.r}, Cell{at.c - 1, at.r}, Cell{at.c, at.r + 1},
                               Cell{at.c, at.r - 1}}) {
                    if (t_.earth(n.c, n.r)) visit(n);
                    else if (t_.open(n.c, n.r)) land(n);
                }
                continue;
            }
            for (int dir : {-1, 1}) {
                // Walk, or step up one cell, or drill into the earth beside or below.
                if (t_.open(at.c + dir, at.r)) land({at.c + dir, at.r});
                else if (t_.open(at.c, at.r - 1) && t_.open(at.c + dir, at.r - 1))
                    land({at.c + dir, at.r - 1});
                // The drill aims any way: earth beside, or a cell up or down the diagonal.
                for (int dr = -1; dr <= 1; ++dr) {
                    if (t_.earth(at.c + dir, at.r + dr)) visit({at.c + dir, at.r + dr});
                }
                // Jumps: up to kJumpUp cells high and kJumpAcross across, through open cells.
                for (int up = 0; up <= kJumpUp; ++up) {
                    bool clear = true;
                    for (int k = 1; k <= up; ++k) clear = clear && t_.open(at.c, at.r - k);
                    for (int across = 1; clear && across <= kJumpAcross; ++across) {
                        clear = t_.open(at.c + dir * across, at.r - up);
                        if (clear) land({at.c + dir * across, at.r - up});
                    }
                }
            }
            if (t_.earth(at.c, at.r + 1)) visit({at.c, at.r + 1});
            if (t_.earth(at.c, at.r - 1)) visit({at.c, at.r - 1});
            // A lift in this column carries the player along the open run it stands in.
            if (std::find_if(lift_columns_.begin(), lift_columns_.end(),
                             [&](int lc) { return std::abs(lc - at.c) <= 1; }) != lift_columns_.end()) {
                for (int r = at.r - 1; r >= 0 && t_.open(at.c, r); --r) visit({at.c, r});
            }
            // A lift cell that does not stand still lets the player walk off sideways.
        }
        return seen;
    }

    size_t index(Cell c) const { return static_cast<size_t>(c.r) * t_.columns() + c.c; }

private:
    const Terrain& t_;
    std::vector<int> lift_columns_;
};

struct RoutePoint {
    std::string name;
    Cell cell;
};

struct LevelCase {
    const char* layout;
    const char* rows_files;  // the layout's placement files, separated by spaces
    const char* end;  // the type that marks the level's end: the goal flag, or a boss level's boss
    const CompiledTilemap* rock;
    const CompiledTilemap* earth;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.layout; }

class LevelTerrain : public ::testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override {
        std::istringstream files(GetParam().rows_files);
        for (std::string f; files >> f;) {
            for (Placement& p : read_placements(std::string(TERRAIN_LAYOUT_DIR) + "/" + f))
                placements_.push_back(std::move(p));
        }
        ASSERT_FALSE(placements_.empty());
    }
    std::vector<Placement> of(const std::string& type) const {
        std::vector<Placement> out;
        for (const Placement& p : placements_) {
            if (p.type == type) out.push_back(p);
        }
        return out;
    }
    // Start, warp markers by number, and the level's end.
    std::vector<RoutePoint> route() const {
        std::vector<RoutePoint> out;
        auto add = [&](const Placement& p) {
            out.push_back({"create_" + p.type + "_" + std::to_string(p.k) + " at (" +
                               std::to_string(static_cast<int>(p.x)) + ", " +
                               std::to_string(static_cast<int>(p.y)) + ")",
                           {static_cast<int>(p.x) / kCell, static_cast<int>(p.y) / kCell}});
        };
        for (const Placement& p : of("QuimboPlayer")) add(p);
        std::vector<Placement> warps = of("WarpPoint");
        // By number; two markers of one number in the order they are met going east.
        std::stable_sort(warps.begin(), warps.end(),
                  [](const auto& a, const auto& b) { return a.k != b.k ? a.k < b.k : a.x < b.x; });
        for (const Placement& p : warps) add(p);
        for (const Placement& p : of(GetParam().end)) add(p);
        return out;
    }
    std::vector<Placement> placements_;
};

TEST_P(LevelTerrain, RoutePointsStandOnGroundAndCheckpointsToo) {
    const Terrain t(*GetParam().rock, GetParam().earth);
    std::vector<Placement> standing = of("WarpPoint");
    for (const Placement& p : of("Checkpoint")) standing.push_back(p);
    for (const Placement& p : of(GetParam().end)) standing.push_back(p);
    for (const Placement& p : standing) {
        Cell c{static_cast<int>(p.x) / kCell, static_cast<int>(p.y) / kCell};
        ASSERT_TRUE(t.open(c.c, c.r)) << "create_" << p.type << "_" << p.k << " at (" << p.x << ", " << p.y
                                      << ") is buried";
        Cell rest = c;
        ASSERT_TRUE(settle(t, rest)) << "create_" << p.type << "_" << p.k << " at (" << p.x << ", " << p.y
                                     << ") has no ground below";
        EXPECT_LE(rest.r - c.r, 2) << "create_" << p.type << "_" << p.k << " at (" << p.x << ", " << p.y
                                   << ") floats " << rest.r - c.r << " cells above its ground";
    }
}

TEST_P(LevelTerrain, BuriedCollectiblesLieInEarth) {
    if (GetParam().earth == nullptr) GTEST_SKIP() << "no earth map";
    const Terrain t(*GetParam().rock, GetParam().earth);
    int buried = 0;
    for (const Placement& p : of("Collectible")) {
        if (p.layer.rfind("earth", 0) != 0) continue;  // "earth" or "earth_run"
        ++buried;
        // In earth, or resting on its top (a collectible placed above the earth's stated rows).
        const int c = static_cast<int>(p.x) / kCell, r = static_cast<int>(p.y) / kCell;
        EXPECT_TRUE(t.earth(c, r) || (!t.rock(c, r) && t.earth(c, r + 1)))
            << "create_Collectible_" << p.k << " at (" << p.x << ", " << p.y << ") is not in earth";
    }
    EXPECT_GT(buried, 0);
}

TEST_P(LevelTerrain, EveryRoutePointReachesTheNextAndTheEnd) {
    const Terrain t(*GetParam().rock, GetParam().earth);
    const Graph g(t, of("Lift"));
    const std::vector<RoutePoint> points = route();
    ASSERT_GE(points.size(), 2u);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Cell from = points[i].cell, to = points[i + 1].cell;
        ASSERT_TRUE(settle(t, from)) << points[i].name << " has no ground below";
        ASSERT_TRUE(settle(t, to)) << points[i + 1].name << " has no ground below";
        const std::vector<char> seen = g.reach(from);
        if (seen[g.index(to)]) continue;
        // The reached cell nearest the target tells the author where the way breaks off.
        Cell near = from;
        for (int r = 0; r < t.rows(); ++r) {
            for (int c = 0; c < t.columns(); ++c) {
                const int d = std::abs(c - to.c) + std::abs(r - to.r);
                if (seen[g.index({c, r})] && d < std::abs(near.c - to.c) + std::abs(near.r - to.r)) near = {c, r};
            }
        }
        FAIL() << "first unreachable point: " << points[i + 1].name << " from " << points[i].name
               << "; nearest cell reached: (" << near.c << ", " << near.r << ")";
    }
}

// Each lift's shaft is free over its width (72 pixels about its x) from its resting place up to
// its travel and a player's height above that. Travel and resting place by configuration: the lift
// rises `travel` pixels above its resting y, which is its placed y unless the configuration fixes it.
TEST_P(LevelTerrain, LiftShaftsAreFreeForTheirTravel) {
    const Terrain t(*GetParam().rock, GetParam().earth);
    const std::map<int, double> travel = {{1, 160}, {2, 160}, {3, 402}, {4, 160},
                                          {5, 236}, {6, 300}, {7, 514}, {8, 660}};
    const std::map<int, double> resting = {{2, 7224}, {3, 7224}};
    for (const Placement& p : of("Lift")) {
        ASSERT_EQ(travel.count(p.k), 1u) << "create_Lift_" << p.k;
        const double rest = resting.count(p.k) != 0 ? resting.at(p.k) : p.y;
        const int top = static_cast<int>(std::floor((rest - travel.at(p.k) - 64) / kCell));
        for (int c = static_cast<int>(std::floor((p.x - 36) / kCell)); c <= static_cast<int>((p.x + 35) / kCell); ++c) {
            for (int r = top; r <= static_cast<int>(rest) / kCell; ++r) {
                EXPECT_FALSE(t.rock(c, r) || t.earth(c, r)) << "create_Lift_" << p.k << " at (" << p.x << ", " << p.y
                                                           << ") meets terrain in cell (" << c << ", " << r << ")";
            }
        }
    }
}

// Every respawn point stands (open, at most two cells above ground) and leads on to the level's end.
TEST_P(LevelTerrain, RespawnPointsStandAndLeadOnToTheEnd) {
    const Terrain t(*GetParam().rock, GetParam().earth);
    const Graph g(t, of("Lift"));
    const std::vector<Placement> ends = of(GetParam().end);
    ASSERT_FALSE(ends.empty());
    Cell end{static_cast<int>(ends.front().x) / kCell, static_cast<int>(ends.front().y) / kCell};
    ASSERT_TRUE(settle(t, end));
    for (const Placement& p : of("RespawnPoint")) {
        const Cell c{static_cast<int>(p.x) / kCell, static_cast<int>(p.y) / kCell};
        Cell rest = c;
        ASSERT_TRUE(settle(t, rest)) << "respawn point at (" << p.x << ", " << p.y << ") is buried or has no ground";
        EXPECT_LE(rest.r - c.r, 2) << "respawn point at (" << p.x << ", " << p.y << ") floats";
        EXPECT_TRUE(g.reach(rest)[g.index(end)]) << "respawn point at (" << p.x << ", " << p.y
                                                 << ") does not lead on to the end";
    }
}

const LevelCase levels[] = {
    {"1-1", "layout_1_1_rows.inc", "GoalFlag", &compiled_CommonTilemap_16, &compiled_GroundW1_14},
    {"1-Boss", "layout_1_boss.cpp", "Boss1Brute", &compiled_CommonTilemap_13, &compiled_GroundW1_15},
    {"1-2", "layout_1_2_playfield.inc layout_1_2_stage_bg.inc", "GoalFlag", &compiled_CommonTilemap_15,
     &compiled_GroundW1_12},
    {"1-A", "layout_1_a_playfield.inc layout_1_a_stage_bg.inc", "GoalFlag", &compiled_CommonTilemap_17,
     &compiled_GroundW1_16},
    {"1-4Old", "layout_1_4old_playfield.inc layout_1_4old_stage_bg.inc layout_1_4old_front.inc", "GoalFlag",
     &compiled_CommonTilemap_11, &compiled_GroundW1_10},
    {"1-3", "layout_1_3_playfield.inc layout_1_3_stage_bg.inc", "GoalFlag", &compiled_CommonTilemap_9,
     &compiled_GroundW1_7},
};

INSTANTIATE_TEST_SUITE_P(Layouts, LevelTerrain, ::testing::ValuesIn(levels), [](const auto& info) {
    std::string n = info.param.layout;
    std::replace(n.begin(), n.end(), '-', '_');
    return "L" + n;
});

}  // namespace

namespace {

// The Test Stage has no course: its tile maps stand at (12, 13); the player starts above them and
// must land on ground, and nothing the layout places on "Stage" or "Earth" may sit inside terrain
// (zones, paths, fills and the tile maps themselves aside).
TEST(TestStageTerrain, PlayerLandsOnGroundAndNothingPlacedIsBuried) {
    const std::vector<Placement> all = read_placements(std::string(TERRAIN_LAYOUT_DIR) + "/test_stage.cpp");
    ASSERT_FALSE(all.empty());
    const CompiledTilemap& rock = compiled_CommonTilemap_10;
    const CompiledTilemap& earth = compiled_GroundW1_9;
    constexpr int kDrawnRockColumns = 6375 / kCell, kDrawnEarthColumns = 6269 / kCell, kRows = 1735 / kCell;
    auto filled = [](const CompiledTilemap& m, int drawn, int c, int r) {
        return c >= 0 && r >= 0 && c < drawn && r < kRows && m.tiles[static_cast<size_t>(r) * m.columns + c] != 0xFFFF;
    };
    auto cell_of = [](double x, double y) {
        return Cell{static_cast<int>(std::floor((x - 12) / kCell)), static_cast<int>(std::floor((y - 13) / kCell))};
    };
    auto in_rock = [&](Cell c) { return filled(rock, kDrawnRockColumns, c.c, c.r); };
    auto in_earth = [&](Cell c) { return filled(earth, kDrawnEarthColumns, c.c, c.r); };

    const std::vector<std::string> not_standing = {
        "CommonTilemap", "GroundW1", "GroundW2", "GroundW3", "DirtW2", "DirtW3", "CameraZone", "PatrolZone",
        "ObjectType115", "GroundFill", "KillZone", "RespawnZone", "CartRailSegment", "PathSegment", "CrawlPath"};
    int checked = 0, buried_collectibles = 0;
    for (const Placement& p : all) {
        if (p.layer != "stage_run" && p.layer != "earth_run") continue;
        if (std::find(not_standing.begin(), not_standing.end(), p.type) != not_standing.end()) continue;
        const Cell c = cell_of(p.x, p.y);
        // Coins of "Earth" share their cells with the beetle and the mines at the ground's top: in
        // the earth where they can be, left out of the check.
        if (p.type == "Collectible" && p.layer == "earth_run") {
            buried_collectibles += in_earth(c);
            continue;
        }
        ++checked;
        EXPECT_FALSE(in_rock(c) || in_earth(c))
            << "create_" << p.type << "_" << p.k << " at (" << p.x << ", " << p.y << ") is buried";
    }
    EXPECT_GT(checked, 300);
    EXPECT_GE(buried_collectibles, 2);

    const auto player =
        std::find_if(all.begin(), all.end(), [](const Placement& p) { return p.type == "QuimboPlayer"; });
    ASSERT_NE(player, all.end());
    Cell at = cell_of(player->x, player->y);
    at.r = std::max(at.r, 0);
    while (at.r + 1 < kRows && !in_rock({at.c, at.r + 1}) && !in_earth({at.c, at.r + 1})) ++at.r;
    EXPECT_EQ(at.r, 0) << "the player should land on the ground's top row";
    EXPECT_TRUE(in_rock({at.c, at.r + 1}) || in_earth({at.c, at.r + 1}));
}

}  // namespace
