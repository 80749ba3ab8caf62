// What every built level layout shares, said once over a table of the levels: entering a level
// sets up its frame and entering again rebuilds it the same way, the members of each container
// hold their whole group in slot order, the On created triggers run in placement order, the
// rows a level fixes stand at their places, each layer holds its settings and its types in their
// numbers, and the tail comes last on its layers.
// What is particular to one level stays in that level's own test file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_1_2.h"
#include "outsrc/layouts/layout_1_3.h"
#include "outsrc/layouts/layout_1_4old.h"
#include "outsrc/layouts/layout_1_a.h"
#include "outsrc/layouts/layout_2_1.h"
#include "outsrc/layouts/layout_2_2.h"
#include "outsrc/layouts/layout_2_3.h"
#include "outsrc/layouts/layout_2_4.h"
#include "outsrc/layouts/layout_2_a.h"
#include "outsrc/layouts/layout_3_1.h"
#include "outsrc/layouts/layout_3_2.h"
#include "outsrc/layouts/layout_3_4.h"
#include "outsrc/layouts/layout_3_a.h"
#include "outsrc/layouts/layout_4_1.h"
#include "outsrc/layouts/layout_4_2.h"
#include "outsrc/layouts/layout_4_3.h"
#include "outsrc/layouts/layout_4_a.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_overlay.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/frames/frames.h"
#include "runtime/frames/frame.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"

namespace {

// The data each level's own file keeps: its layers, its counts of types per layer, its rows per
// layer, its overlay runs and the rows it fixes.
namespace level_1_1 {
#include "layout_1_1/testdata/layout_1_1_expect.inc"
}  // namespace level_1_1
namespace level_1_2 {
#include "layout_1_2/testdata/layout_1_2_expect.inc"
}  // namespace level_1_2
namespace level_1_3 {
#include "layout_1_3/testdata/layout_1_3_expect.inc"
}  // namespace level_1_3
namespace level_1_4old {
#include "layout_1_4old/testdata/layout_1_4old_expect.inc"
#include "layout_1_4old/testdata/layout_1_4old_layers.inc"
}  // namespace level_1_4old
namespace level_1_a {
#include "layout_1_a/testdata/layout_1_a_expect.inc"
#include "layout_1_a/testdata/layout_1_a_layers.inc"
}  // namespace level_1_a
namespace level_2_1 {
#include "layout_2_1/testdata/layout_2_1_expect.inc"
}  // namespace level_2_1
namespace level_2_2 {
#include "layout_2_2/testdata/layout_2_2_expect.inc"
#include "layout_2_2/testdata/layout_2_2_layers.inc"
}  // namespace level_2_2
namespace level_2_3 {
#include "layout_2_3/testdata/layout_2_3_expect.inc"
}  // namespace level_2_3
namespace level_2_4 {
#include "layout_2_4/testdata/layout_2_4_expect.inc"
}  // namespace level_2_4
namespace level_2_a {
#include "layout_2_a/testdata/layout_2_a_expect.inc"
}  // namespace level_2_a
namespace level_3_1 {
#include "layout_3_1/testdata/layout_3_1_expect.inc"
}  // namespace level_3_1
namespace level_3_2 {
#include "layout_3_2/testdata/layout_3_2_expect.inc"
}  // namespace level_3_2
namespace level_3_4 {
#include "layout_3_4/testdata/layout_3_4_expect.inc"
#include "layout_3_4/testdata/layout_3_4_layers.inc"
}  // namespace level_3_4
namespace level_3_a {
#include "layout_3_a/testdata/layout_3_a_expect.inc"
}  // namespace level_3_a
namespace level_4_1 {
#include "layout_4_1/testdata/layout_4_1_expect.inc"
#include "layout_4_1/testdata/layout_4_1_layers.inc"
}  // namespace level_4_1
namespace level_4_2 {
#include "layout_4_2/testdata/layout_4_2_expect.inc"
#include "layout_4_2/testdata/layout_4_2_layers.inc"
}  // namespace level_4_2
namespace level_4_3 {
#include "layout_4_3/testdata/layout_4_3_expect.inc"
#include "layout_4_3/testdata/layout_4_3_layers.inc"
}  // namespace level_4_3
namespace level_4_4 {
#include "layout_4_4/testdata/layout_4_4_expect.inc"
}  // namespace level_4_4
namespace level_4_a {
#include "layout_4_a/testdata/layout_4_a_expect.inc"
}  // namespace level_4_a

// One container: its member types in slot order and how many groups the level makes of them.
struct ContainerExpect {
    std::vector<int32_t> members;
    size_t groups;
};

// In every group of a container, one member stands at the point of another.
struct SamePoint {
    size_t container;
    size_t member;
    size_t at_member;
};

// Placements in a row with one On created trigger, and where the first of them stands.
struct TriggerRun {
    LayoutTrigger trigger;
    int32_t count;
    bool has_first = false;
    double first_x = 0, first_y = 0;
};

// A container member, or a placed type, and its On created trigger.
struct TypeTrigger {
    int32_t type;
    LayoutTrigger trigger;
};

// The instance the trigger slot keeps after the layout's triggers have run.
struct LastTriggered {
    int32_t type = -1;
    int32_t layer = -1;  // -1: not checked
    bool has_point = false;
    double x = 0, y = 0;
};

struct LevelCase {
    const char* name;
    int32_t frame;
    int32_t layer_count;
    // The frame its entry sets up.
    const char* title;
    int32_t width, height;
    int32_t grid[4];         // left, top, right, bottom
    int32_t own_sheet = -1;  // the level's own event sheet, if it has one
    // What entering again shows.
    std::vector<int32_t> empty_layers = {};     // set up and left without instances
    std::vector<int32_t> unplaced_layers = {};  // hold none of the level's own instances
    // Containers; none: the level's own file checks its groups.
    std::vector<ContainerExpect> containers = {};
    std::vector<SamePoint> same_points = {};
    std::vector<int32_t> unlinked_types = {};   // in no group: every child slot empty
    std::vector<int32_t> unlinked_layers = {};  // the level's instances there are in no group
    size_t links = 0;  // child slots that hold a member; 0: not counted
    // On created triggers; no layout: the level's own file checks them.
    const LayoutDesc& (*layout)() = nullptr;
    std::vector<TriggerRun> triggers = {};  // over the placements, in placement order
    bool groups_in_placement_order = false;  // true: the layout must complete groups so
    std::vector<TypeTrigger> member_triggers = {};  // the only container members with one
    std::vector<TypeTrigger> triggered_types = {};  // when set: the trigger of every placement
    std::vector<std::pair<int32_t, int32_t>> triggers_per_layer = {};  // layer, placements
    int32_t collectibles = -1;                                         // -1: not counted
    LastTriggered last = {};
    // Rows the level fixes on its layers (from its own data); none: its own file checks them.
    std::span<const Placed> fixed_rows = {};
    // What each layer holds (from its own data): its placed rows by type, how many rows each
    // layer below the interface layers places and the container members added after them, the
    // overlay set's runs on the interface layers and the instances of the whole layout. No counts:
    // its own file checks them.
    std::span<const TypeCount> counts = {};  // the tail left out, unless counts_with_tail
    bool counts_with_tail = false;  // the counts (and first appearances) cover each layer whole
    bool counts_partial = false;    // the counts name only some types of their layers
    std::vector<int32_t> left_out_types = {};  // moved away by their trigger: never counted
    std::span<const int32_t> placed_per_layer = {};
    std::vector<std::pair<int32_t, size_t>> tail = {};  // layer, container members
    bool first_appearance_order = false;  // the types first appear in the order of the counts
    std::span<const OverlayLayer> overlay_order = {};
    std::span<const size_t> overlay_run_sizes = {};
    size_t instances = 0;
    std::vector<std::pair<int32_t, size_t>> layout_totals = {};  // type, instances in the layout
    bool within_grid = false;  // every instance below the interface layers within the grid
    // The layers (from its own data) on their grid of 256-unit cells; none: its own file checks
    // them.
    std::span<const LayerSettings> layers = {};
    int32_t grid_columns = 0, grid_rows = 0;
    int32_t visible_checked_below = -1;  // the start events hide the layers from here on; -1: none
    std::vector<std::pair<const char*, int32_t>> layer_lookups = {};  // any case; -1: not a layer
    // Names looked up by the frame itself (any case): their layer index, -1 for none.
    std::vector<std::pair<const char*, int32_t>> frame_lookups = {};
    std::vector<std::pair<int32_t, std::vector<double>>> effect_values = {};  // layer, position 0
    // Single effect parameters of a layer: layer, effect position, parameter index, value.
    std::vector<std::tuple<int32_t, int32_t, int32_t, double>> effect_entries = {};
    // The members the tail adds last (from its own data) and the layer of "UI"; none: its own
    // file checks them.
    std::span<const TailOnLayer> tails = {};
    int32_t ui_layer = -1;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

const std::vector<int32_t> player = {type_CameraFocus, type_QuimboPlayer, type_SpeedTimerEnd,
                                     type_QuimboBox, type_QuimboBox2};
const std::vector<int32_t> stickers = {type_StickerImage, type_Sticker};

constexpr LayoutTrigger coins = on_created_Collectible;
constexpr LayoutTrigger narlings = on_created_Narling;
constexpr LayoutTrigger drill = on_created_QuimboDrill;
constexpr LayoutTrigger glyphs = on_created_InputGlyph;
// The overlay set's last glyph, on "InputConfirm".
constexpr LastTriggered last_glyph_on(int32_t layer) { return {type_InputGlyph, layer}; }
constexpr LastTriggered last_glyph_at(int32_t layer) {
    return {type_InputGlyph, layer, true, 342, -36};
}

const LevelCase levels[] = {
    {.name = "L1_1",
     .frame = 8,
     .layer_count = 22,
     .title = "1-1", .width = 13000, .height = 3008,
     .grid = {-641, -308, 13000, 3198}, .own_sheet = sheet_1_1ES,
     .counts = level_1_1::counts,
     .counts_with_tail = true,
     .placed_per_layer = level_1_1::placed_per_layer,
     .tail = {{12, 9}},  // three elevators, the player's four and two grapple chains
     .overlay_order = level_1_1::overlay_order,
     .overlay_run_sizes = level_1_1::overlay_run_sizes,
     .instances = 2020,  // 2,008 placements and 12 completions
     .layers = level_1_1::layers,
     .grid_columns = 54,
     .grid_rows = 14,
     // "waterbg": speed, speed_x, speed_y, intensity, frequency, angle, delta, intence, emboss.
     .effect_values = {{13, {0.1, 0.3, 0.3, 2, 4, 7, 180, 400, 0.3}}}},
    {.name = "L1_2",
     .frame = 9,
     .layer_count = 21,
     .title = "1-2", .width = 13000, .height = 3008,
     .grid = {-641, -199, 13000, 4226},
     .empty_layers = {9},  // "Smoke"
     .containers = {{{type_NarlingSpawner, type_SpawnerDanglerB, type_SpawnerDanglerC,
                      type_SpawnerDanglerA},
                     1},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleTargetMarker}, 2},
                    {stickers, 3}},
     .same_points = {{2, 0, 1}},  // each grapple chain stands at its own target marker
     .layout = layout_desc_1_2,
     // Collectibles of "StageBG" then "Earth", the Narlings of "Stage" with the drill between
     // the fourth and the fifth, then the overlay set's glyphs.
     .triggers = {{coins, 335}, {narlings, 4}, {drill, 1}, {narlings, 2}, {glyphs, 35}},
     .last = last_glyph_on(20),
     .fixed_rows = level_1_2::telling,
     .counts = level_1_2::counts,
     .counts_with_tail = true,
     .placed_per_layer = level_1_2::placed_per_layer,
     .tail = {{8, 3}, {11, 6}},
     .first_appearance_order = true,
     .overlay_order = level_1_2::overlay_order,
     .overlay_run_sizes = level_1_2::overlay_run_sizes,
     .instances = 2711,
     .layers = level_1_2::layers,
     .grid_columns = 54,
     .grid_rows = 18,
     // "waterbg": speed, speed_x, speed_y, intensity, frequency, angle, delta, intence, emboss.
     .effect_values = {{12, {0.1, 0.3, 0.3, 2, 4, 7, 180, 400, 0.3}}},
     .tails = level_1_2::tails,
     .ui_layer = 15},
    {.name = "L1_3",
     .frame = 10,
     .layer_count = 20,
     .title = "1-3", .width = 3000, .height = 12992,
     .grid = {-641, -199, 3000, 12992}, .own_sheet = sheet_1_3ES,
     .empty_layers = {9},
     .containers = {{{type_CopterSoldier, type_CopterParticles}, 14},
                    {{type_Elevator, type_Lift}, 3},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleChainBase}, 1},
                    {stickers, 3}},
     .layout = layout_desc_1_3,
     // 41 collectibles of "StageBG" then 230 of "Earth", the drill, then 35 glyphs.
     .triggers = {{coins, 271}, {drill, 1}, {glyphs, 35}},
     .triggered_types = {{type_Collectible, coins},
                         {type_QuimboDrill, drill},
                         {type_InputGlyph, glyphs}},
     .last = last_glyph_on(19),
     .fixed_rows = level_1_3::telling,
     .counts = level_1_3::counts,
     .counts_with_tail = true,
     .placed_per_layer = level_1_3::placed_per_layer,
     .tail = {{11, 22}},
     .first_appearance_order = true,
     .overlay_order = level_1_3::overlay_order,
     .overlay_run_sizes = level_1_3::overlay_run_sizes,
     .instances = 2648,  // 2,623 placements and 25 container members
     .layers = level_1_3::layers,
     .grid_columns = 15,
     .grid_rows = 52,
     .frame_lookups = {{"STAGE", 11}, {"Sky", 0}, {"Water", -1}}},
    {.name = "L1_4Old",
     .frame = 36,
     .layer_count = 19,
     .title = "1-4Old", .width = 7432, .height = 2528,
     .grid = {-641, -590, 7521, 2550}, .own_sheet = sheet_1_4ES,
     .empty_layers = {5, 10, 15},
     .containers = {{{type_WheelPlatform, type_WheelSocket, type_WheelPlatformB}, 2},
                    {{type_NarlingSpawner, type_SpawnerSwayPart2, type_SpawnerSwayPart3,
                      type_SpawnerSwayPart1},
                     1},
                    {{type_GrappleChain, type_GrappleTarget}, 1},
                    {player, 1},
                    {stickers, 3}},
     .unlinked_types = {type_QuimboDrill},
     .layout = layout_desc_1_4Old,
     .triggers = {{coins, 229}, {drill, 1}, {glyphs, 5}},
     .triggered_types = {{type_Collectible, coins},
                         {type_QuimboDrill, drill},
                         {type_InputGlyph, glyphs}},
     .last = last_glyph_on(18),  // on "Pause"
     .fixed_rows = level_1_4old::telling,
     .counts = level_1_4old::counts,
     .counts_with_tail = true,
     .counts_partial = true,
     .placed_per_layer = level_1_4old::placed_per_layer,
     .tail = {{12, 12}},
     .overlay_order = level_1_4old::overlay_order,
     .overlay_run_sizes = level_1_4old::overlay_run_sizes,
     .instances = 2200,
     .layout_totals = {{type_Collectible, 229}, {type_InputGlyph, 5}},
     .layers = level_1_4old::layers,
     .grid_columns = 32,
     .grid_rows = 13,
     .frame_lookups = {{"SILHOUETTE", 15}, {"water", 13}, {"Options", -1}},
     // "waterbg" with its intensity at 3.
     .effect_values = {{13, {0.1, 0.3, 0.3, 3, 4, 7, 180, 400, 0.3}}}},
    // Pairs by placement order of each type: the k-th tether with the k-th cargo (one layer
    // behind), each soldier with its emitter, each hull with its panel, each image with its
    // sticker.
    {.name = "L1_A",
     .frame = 11,
     .layer_count = 20,
     .title = "1-A", .width = 17984, .height = 1856,
     .grid = {-641, -199, 17984, 2062},
     .containers = {{{type_CargoTether, type_AirshipCargo}, 6},
                    {{type_CopterSoldier, type_CopterParticles}, 27},
                    {{type_AirshipHull, type_AirshipPanel}, 6},
                    {{type_GrappleChain, type_GrappleTarget}, 1},
                    {stickers, 3}},
     .layout = layout_desc_1_A,
     // Coins of "StageBG" and "Earth", the six cargo, the Earth coins behind the first wall and
     // on the airships, the painting soldier, the drill, the six tethers, the overlay's glyphs.
     .triggers = {{coins, 225},
                  {on_created_to_layer_10, 6},
                  {coins, 12},
                  {narlings, 1},
                  {drill, 1},
                  {on_created_select_Airship, 6},
                  {glyphs, 35}},
     .last = last_glyph_at(19),
     .counts = level_1_a::counts,
     .counts_with_tail = true,
     .placed_per_layer = level_1_a::placed_per_layer,
     .tail = {{11, 38}},
     .first_appearance_order = true,
     .overlay_order = level_1_a::overlay_order,
     .overlay_run_sizes = level_1_a::overlay_run_sizes,
     .instances = 2052,
     .layers = level_1_a::layers,
     .grid_columns = 73,
     .grid_rows = 9,
     .frame_lookups = {{"Stage", 11}, {"STAGE", 11}, {"water", -1}}},
    {.name = "L2_1",
     .frame = 14,
     .layer_count = 21,
     .title = "2-1", .width = 13000, .height = 3008,
     .grid = {-641, -199, 13000, 3008},
     .empty_layers = {4, 9},  // "PX4" and "Smoke"
     .containers = {{player, 1}, {{type_GrappleChain, type_GrappleChainEnd}, 1}, {stickers, 3}},
     .layout = layout_desc_2_1,
     .triggers = {{coins, 246}, {narlings, 3}, {drill, 1}, {glyphs, 35}},
     .last = last_glyph_on(20),
     .fixed_rows = level_2_1::telling,
     .counts = level_2_1::counts,
     .placed_per_layer = level_2_1::placed_per_layer,
     .tail = {{12, 5}},  // "Stage" ends with the five partners of the tail
     .first_appearance_order = true,
     .overlay_order = level_2_1::overlay_order,
     .overlay_run_sizes = level_2_1::overlay_run_sizes,
     .instances = 1962,
     .layers = level_2_1::layers,
     .grid_columns = 54,
     .grid_rows = 13,
     .layer_lookups = {{"Water", -1}, {"px7", 1}},
     // "warp": freqX, freqY, ampX, ampY, speedX, speedY on "PX7" and "PX6".
     .effect_values = {{1, {80, 50, 0.6, 0.4, 1, 1}}, {2, {120, 90, 0.7, 0.4, 3, 3}}},
     .tails = level_2_1::tails,
     .ui_layer = 15},
    {.name = "L2_2",
     .frame = 15,
     .layer_count = 21,
     .title = "2-2", .width = 16480, .height = 3008,
     .grid = {-641, -199, 16608, 4554}, .own_sheet = sheet_2_2ES,
     .empty_layers = {9},
     .containers = {{{type_PalaceCook, type_CarriedProp}, 3},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleMarker}, 1},
                    {stickers, 3}},
     .layout = layout_desc_2_2,
     .triggers = {{coins, 399}, {drill, 1}, {glyphs, 35}},
     .last = last_glyph_at(20),
     .counts = level_2_2::counts,
     .counts_with_tail = true,
     .placed_per_layer = level_2_2::placed_per_layer,
     .tail = {{12, 8}},  // "Stage" ends with the eight partners of the tail
     .first_appearance_order = true,
     .overlay_order = level_2_2::overlay_order,
     .overlay_run_sizes = level_2_2::overlay_run_sizes,
     .instances = 2356,  // 2,345 placements, the eight partners and three stickers
     // Whole-layout figures: 399 collectibles, 113 wall blocks, 18 markers, 42 respawn pairs.
     .layout_totals = {{type_Collectible, 399}, {type_InputGlyph, 35}, {type_BreakableWall, 113},
                       {type_WarpPoint, 18},    {type_Beetle, 18},     {type_RespawnZone, 42},
                       {type_RespawnPoint, 42}, {type_CameraZone, 69}, {type_QuimboDrill, 1}},
     .layers = level_2_2::layers,
     .grid_columns = 68,
     .grid_rows = 19,
     .layer_lookups = {{"Water", -1}},
     .frame_lookups = {{"stage", 12}, {"STAGE", 12}, {"Stage", 12}, {"Water", -1}, {"Lava", 10}},
     .tails = level_2_2::tails,
     .ui_layer = 15},
    {.name = "L2_3",
     .frame = 16,
     .layer_count = 21,
     .title = "2-3", .width = 13000, .height = 3008,
     .grid = {-641, -199, 13000, 3008},
     .containers = {{{type_KnifeCook, type_ChefKnife}, 15},
                    {{type_NarlingSpawner, type_SpawnerPiece3, type_SpawnerPiece4,
                      type_SpawnerPiece2},
                     5},
                    {{type_CopterSoldier, type_CopterParticles}, 4},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleTarget}, 1},
                    {{type_NarCook, type_ThrownKnife}, 4},
                    {stickers, 3}},
     .same_points = {{0, 1, 0}, {2, 1, 0}},  // each knife at its cook, each emitter at its soldier
     .layout = layout_desc_2_3,
     .triggers = {{coins, 52}, {drill, 1}, {glyphs, 35}},
     .groups_in_placement_order = true,
     // The knives of the tail follow the placements, the only members with a trigger; the
     // slot keeps the last of them, the one at cook 1044.
     .member_triggers = {{type_ChefKnife, on_created_ChefKnife}},
     .last = {type_ChefKnife, 12, true, 7157, 2558},
     .fixed_rows = level_2_3::telling,
     .counts = level_2_3::counts,
     .placed_per_layer = level_2_3::placed_per_layer,
     .tail = {{8, 2}, {12, 22}},  // on "StageBG" and "Stage"
     .overlay_order = level_2_3::overlay_order,
     .overlay_run_sizes = level_2_3::overlay_run_sizes,
     .instances = 1486,
     .layers = level_2_3::layers,
     .grid_columns = 54,
     .grid_rows = 13,
     .layer_lookups = {{"stagebg2", -1}},
     // "warp" on "PX7" and "PX6".
     .effect_values = {{1, {80, 50, 0.6, 0.4, 1, 1}}, {2, {120, 90, 0.7, 0.4, 3, 3}}}},
    {.name = "L2_4",
     .frame = 17,
     .layer_count = 22,
     .title = "2-4", .width = 13000, .height = 3008,
     .grid = {-641, -199, 13088, 4878},
     .empty_layers = {9},
     .containers = {{player, 1},
                    {{type_PalaceCook, type_CarriedProp}, 6},
                    {{type_CopterSoldier, type_CopterParticles}, 1},
                    {{type_GrappleChain, type_GrappleTarget}, 1},
                    {stickers, 3}},
     .same_points = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}},  // first two
     .unlinked_layers = {8},  // "StageBG"
     .layout = layout_desc_2_4,
     // Collectibles of "StageBG" then "Earth", the drill and the Narling of "Stage", then the
     // overlay set's glyphs.
     .triggers = {{coins, 314}, {drill, 1}, {narlings, 1}, {glyphs, 35}},
     .triggers_per_layer = {{8, 56}, {11, 258}, {13, 2}},
     .last = last_glyph_on(21),
     .fixed_rows = level_2_4::telling,
     .counts = level_2_4::counts,
     .placed_per_layer = level_2_4::placed_per_layer,
     .tail = {{13, 12}},
     .first_appearance_order = true,
     .overlay_order = level_2_4::overlay_order,
     .overlay_run_sizes = level_2_4::overlay_run_sizes,
     .instances = 1959,
     .layers = level_2_4::layers,
     .grid_columns = 54,
     .grid_rows = 20,
     .layer_lookups = {{"Water", -1}, {"stagebg2", 12}, {"stage", 13}, {"inputconfirm", 21}},
     // "warp" on "PX7" and "PX6".
     .effect_values = {{1, {80, 50, 0.6, 0.4, 1, 1}}, {2, {120, 90, 0.7, 0.4, 3, 3}}},
     .tails = level_2_4::tails,
     .ui_layer = 16},
    {.name = "L2_A",
     .frame = 19,
     .layer_count = 22,
     .title = "2-A", .width = 12992, .height = 1568,
     .grid = {-790, -266, 25586, 1722}, .own_sheet = sheet_2_AES,
     .empty_layers = {10},    // "Smoke"
     .unplaced_layers = {0},  // "Sky" holds only the kept dictionaries
     .containers = {{{type_CopterSoldier, type_CopterParticles}, 7},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleTarget}, 1},
                    {stickers, 3}},
     .same_points = {{0, 1, 0}},  // each soldier with the emitter standing on it
     .layout = layout_desc_2_A,
     .triggers = {{coins, 163}, {drill, 1}, {narlings, 1}, {glyphs, 35}},
     .collectibles = 163,  // every collectible of the layout carries its trigger
     .last = last_glyph_at(21),
     .fixed_rows = level_2_a::telling,
     .counts = level_2_a::counts,
     .placed_per_layer = level_2_a::placed_per_layer,
     .tail = {{12, 12}},  // "Stage" ends with the twelve members of the tail
     .first_appearance_order = true,
     .overlay_order = level_2_a::overlay_order,
     .overlay_run_sizes = level_2_a::overlay_run_sizes,
     .instances = 1618,
     .layers = level_2_a::layers,
     .grid_columns = 104,
     .grid_rows = 8,
     .layer_lookups = {{"wAtEr", 13}, {"Lava", -1}},
     // the water shader, as exact doubles.
     .effect_values = {{13, {0.1, 0.3, 0.3, 2, 4, 7, 180, 400, 0.3}}},
     .tails = level_2_a::tails,
     .ui_layer = 16},
    {.name = "L3_1",
     .frame = 22,
     .layer_count = 20,
     .title = "3-1", .width = 8000, .height = 9984,
     .grid = {-3418, -3694, 8386, 10080},
     .containers = {{player, 1}, {{type_GrappleChain, type_GrappleTarget}, 1}, {stickers, 3}},
     .layout = layout_desc_3_1,
     .triggers = {{coins, 367, true, 3286, 7478}, {narlings, 7}, {drill, 1}, {glyphs, 35}},
     .last = last_glyph_at(19),
     .fixed_rows = level_3_1::telling,
     .counts = level_3_1::counts,
     .placed_per_layer = level_3_1::placed_per_layer,
     .tail = {{11, 2}},  // "Stage" ends with the speed-timer end marker and the grapple chain
     .first_appearance_order = true,
     .overlay_order = level_3_1::overlay_order,
     .overlay_run_sizes = level_3_1::overlay_run_sizes,
     .instances = 1831,
     .layers = level_3_1::layers,
     .grid_columns = 47,
     .grid_rows = 54,
     .layer_lookups = {{"Water", -1}, {"SkyMask", -1}, {"STAGEbg", 8}},
     .tails = level_3_1::tails,
     .ui_layer = 14},
    {.name = "L3_2",
     .frame = 23,
     .layer_count = 22,
     .title = "3-2", .width = 35965, .height = 3008,
     .grid = {-641, -199, 36004, 3028},
     .containers = {{{type_NarMobile, type_Stage32DecorB, type_Stage32Decor, type_NarMobileBody},
                     4},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleTarget}, 1},
                    {stickers, 3}},
     .same_points = {{0, 0, 3}, {0, 1, 3}, {0, 2, 3}},  // the mobile and its decor at the body
     .layout = layout_desc_3_2,
     .triggers = {{coins, 610}, {narlings, 4}, {drill, 1}, {glyphs, 35}},
     .triggered_types = {{type_Collectible, coins},
                         {type_Narling, narlings},
                         {type_QuimboDrill, drill},
                         {type_InputGlyph, glyphs}},
     .last = last_glyph_on(21),
     .fixed_rows = level_3_2::telling,
     .counts = level_3_2::counts,
     .placed_per_layer = level_3_2::placed_per_layer,
     .tail = {{13, 14}},  // "Stage" ends with the fourteen instances of the tail
     .overlay_order = level_3_2::overlay_order,
     .overlay_run_sizes = level_3_2::overlay_run_sizes,
     .instances = 3126,
     .layers = level_3_2::layers,
     .grid_columns = 144,
     .grid_rows = 13,
     .visible_checked_below = 17,
     .layer_lookups = {{"Water", -1}, {"sky", 0}, {"SKY", 0}, {"stage", 13}, {"inputconfirm", 21}}},
    {.name = "L3_4",
     .frame = 25,
     .layer_count = 22,
     .title = "3-4", .width = 15872, .height = 3008,
     .grid = {-641, -199, 16571, 3028}, .own_sheet = sheet_3_4ES,
     .empty_layers = {11},  // "Smoke"
     .containers = {{{type_GrappleAnchor2, type_Mortar}, 2},
                    {{type_CopterSoldier, type_CopterParticles}, 4},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleAim}, 1},
                    {{type_CyclopsEyeBack, type_CyclopsEye}, 3},
                    {stickers, 3}},
     // Partners stand at one point, but for the player group's own placements.
     .same_points = {{0, 1, 0}, {1, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}},
     .unlinked_types = {type_QuimboDrill},
     .layout = layout_desc_3_4,
     .triggers = {{coins, 262}, {narlings, 10}, {drill, 1}, {glyphs, 35}},
     // Only the eye back carries a trigger among container members: three calls in the tail;
     // the slot keeps the last, the partner of the eye at (15171, 1217).
     .member_triggers = {{type_CyclopsEyeBack, on_created_to_layer_9}},
     .last = {type_CyclopsEyeBack, -1, true, 15171, 1217},
     .fixed_rows = level_3_4::telling,  // counted without the eye backs
     // Collectibles: 145 on "StageBG" and 117 buried in "Earth".
     .counts = level_3_4::counts,
     .left_out_types = {type_CyclopsEyeBack},
     .placed_per_layer = level_3_4::placed_per_layer,
     .tail = {{9, 2}, {13, 6}},
     .first_appearance_order = true,
     .overlay_order = level_3_4::overlay_order,
     .overlay_run_sizes = level_3_4::overlay_run_sizes,
     .instances = 1785,
     .layers = level_3_4::layers,
     .grid_columns = 68,
     .grid_rows = 13,
     .layer_lookups = {{"Water", -1}, {"px52", 3}}},
    {.name = "L3_A",
     .frame = 26,
     .layer_count = 22,
     .title = "3-A", .width = 14592, .height = 3136,
     .grid = {-641, -199, 15475, 3306}, .own_sheet = sheet_3_AES,
     .containers = {{player, 1}, {{type_GrappleChain, type_GrappleReticle}, 1}, {stickers, 3}},
     .unlinked_types = {type_QuimboDrill, type_Camera},
     .layout = layout_desc_3_A,
     .triggers = {{coins, 126}, {drill, 1}, {glyphs, 35}},
     .last = last_glyph_on(21),
     .fixed_rows = level_3_a::telling,
     .counts = level_3_a::counts,
     .placed_per_layer = level_3_a::placed_per_layer,
     .tail = {{13, 2}},
     .overlay_order = level_3_a::overlay_order,
     .overlay_run_sizes = level_3_a::overlay_run_sizes,
     .instances = 2582,
     .layers = level_3_a::layers,
     .grid_columns = 63,
     .grid_rows = 14,
     .layer_lookups = {{"Water", -1}, {"px53", 3}},
     .tails = level_3_a::tails,
     .ui_layer = 16},
    {.name = "L4_1",
     .frame = 29,
     .layer_count = 22,
     .title = "4-1", .width = 13024, .height = 3008,
     .grid = {-1098, -421, 13692, 3102}, .own_sheet = sheet_4_1ES,
     .layout = layout_desc_4_1,
     // Pick-ups of "StageBG" then "Earth", the ship's four Narlings, the drill, the glyphs.
     .triggers = {{coins, 157}, {narlings, 4}, {drill, 1}, {glyphs, 35}},
     .last = {type_InputGlyph},
     .fixed_rows = level_4_1::telling,
     .counts = level_4_1::counts,
     .placed_per_layer = level_4_1::placed_per_layer,
     .tail = {{12, 10}},
     .first_appearance_order = true,
     .overlay_order = level_4_1::overlay_order,
     .overlay_run_sizes = level_4_1::overlay_run_sizes,
     .instances = 1764,
     // Types spread over several layers, counted over the whole layout.
     .layout_totals = {{type_Collectible, 157}, {type_SinkingShip, 2},  {type_WaterlineWave, 76},
                       {type_WallDecal, 47},    {type_BuildingPart, 6}, {type_LayoutOverlayFill, 2},
                       {type_Narling, 4},       {type_QuimboPlayer, 1}, {type_InputGlyph, 35}},
     .layers = level_4_1::layers,
     .grid_columns = 58,
     .grid_rows = 14,
     .layer_lookups = {{"wATER", 13}, {"SkyMask", -1}},
     // The water's two effects: colour adjustment at position 0, distortion at position 1.
     .effect_entries = {{13, 0, 0, 0.9}, {13, 0, 2, 0.8}, {13, 1, 0, 0.1}, {13, 1, 3, 2},
                        {13, 1, 6, 180}, {13, 1, 7, 400}, {13, 1, 8, 0.3}},
     .tails = level_4_1::tails,
     .ui_layer = 15},
    {.name = "L4_2",
     .frame = 30,
     .layer_count = 29,
     .title = "4-2", .width = 18976, .height = 3008,
     .grid = {-641, -199, 18976, 3008}, .own_sheet = sheet_4_2ES,
     .containers = {{{type_PipeEnemyAim, type_PipeEnemy}, 15},
                    {player, 1},
                    {{type_GrappleChain, type_GrappleTarget}, 1},
                    {stickers, 3}},
     .unlinked_types = {type_QuimboDrill},
     .layout = layout_desc_4_2,
     .triggers = {{coins, 115}, {narlings, 17}, {drill, 1}, {glyphs, 35}},
     .last = last_glyph_on(28),
     .fixed_rows = level_4_2::telling,
     .counts = level_4_2::counts,
     .counts_with_tail = true,
     .counts_partial = true,
     .placed_per_layer = level_4_2::placed_per_layer,
     .tail = {{19, 17}},
     .overlay_order = level_4_2::overlay_order,
     .overlay_run_sizes = level_4_2::overlay_run_sizes,
     .instances = 2057,  // 2,037 placements, 17 members and 3 stickers
     .within_grid = true,
     .layers = level_4_2::layers,
     .grid_columns = 77,
     .grid_rows = 13,
     .layer_lookups = {{"Lava", -1}, {"DISTCOLOR2", 11}},
     .tails = level_4_2::tails,
     .ui_layer = 22},
    {.name = "L4_3",
     .frame = 31,
     .layer_count = 25,
     .title = "4-3", .width = 17024, .height = 3008,
     .grid = {-1098, -421, 17024, 3008}, .own_sheet = sheet_4_3ES,
     .layout = layout_desc_4_3,
     // StageBG's coins then its Narlings, Earth's coins, the Narling and the drill of "Stage",
     // then the overlay set's glyphs.
     .triggers = {{coins, 8, true, 2896, 1426},
                  {narlings, 5, true, 5926, 1265},
                  {coins, 10, true, 1290, 1280},
                  {narlings, 1, true, 11052, 1357},
                  {drill, 1, true, 603, 873},
                  {glyphs, 35, true, 673, 344}},
     .groups_in_placement_order = true,
     .last = last_glyph_at(24),
     .fixed_rows = level_4_3::telling,
     .counts = level_4_3::counts,
     .counts_with_tail = true,
     .counts_partial = true,
     .placed_per_layer = level_4_3::placed_per_layer,
     .tail = {{16, 33}},
     .overlay_order = level_4_3::overlay_order,
     .overlay_run_sizes = level_4_3::overlay_run_sizes,
     .instances = 1759,
     .layers = level_4_3::layers,
     .grid_columns = 71,
     .grid_rows = 14,
     .frame_lookups = {{"stage", 16}, {"STAGE", 16}, {"Stage", 16}, {"water", -1}}},
    {.name = "L4_4",
     .frame = 32,
     .layer_count = 30,
     .title = "4-4", .width = 13824, .height = 3008,
     .grid = {-1098, -429, 13824, 3921}, .own_sheet = sheet_4_4ES,
     .containers = {{{type_CopterSoldier, type_CopterParticles}, 11},
                    {{type_PipeEnemySight, type_PipeEnemy}, 9},
                    {{type_Elevator, type_Lift}, 2},
                    {player, 1},
                    {{type_GrappleChain, type_LevelSprite82}, 1},
                    {stickers, 3}},
     // Every rotor emitter stands at its soldier, every pipe sight at its pipe enemy.
     .same_points = {{0, 1, 0}, {1, 0, 1}},
     .links = 129,  // 27 groups
     .fixed_rows = level_4_4::telling,
     .counts = level_4_4::counts,
     .placed_per_layer = level_4_4::placed_per_layer,
     .tail = {{19, 22}},  // 11 rotor emitters, 9 pipe sights, the end marker and the chain
     .overlay_order = level_4_4::overlay_order,
     .overlay_run_sizes = level_4_4::overlay_run_sizes,
     .instances = 2234,
     .layers = level_4_4::layers,
     .grid_columns = 59,
     .grid_rows = 17,
     .layer_lookups = {{"water", 20}, {"bg", -1}},
     .tails = level_4_4::tails,
     .ui_layer = 23},
    {.name = "L4_A",
     .frame = 33,
     .layer_count = 24,
     .title = "4-A", .width = 13000, .height = 3008,
     .grid = {-1403, -478, 13182, 3921},
     .containers = {{player, 1}, {{type_GrappleChain, type_GrappleTarget}, 1}, {stickers, 3}},
     .unlinked_types = {type_QuimboDrill},
     .layout = layout_desc_4_A,
     // The first is the skull coin at (2654, 1251).
     .triggers = {{coins, 239, true, 2654, 1251}, {drill, 1}, {glyphs, 35}},
     .last = last_glyph_on(22),
     .fixed_rows = level_4_a::telling,
     .counts = level_4_a::counts,
     .placed_per_layer = level_4_a::placed_per_layer,
     .tail = {{13, 2}},  // "Stage" ends with the speed-timer end marker and the grapple chain
     .first_appearance_order = true,
     .overlay_order = level_4_a::overlay_order,
     .overlay_run_sizes = level_4_a::overlay_run_sizes,
     .instances = 1687,
     .layers = level_4_a::layers,
     .grid_columns = 57,
     .grid_rows = 18,
     .layer_lookups = {{"Water", -1}, {"bg", -1}, {"STAGE", 13}, {"stage", 13}},
     .tails = level_4_a::tails,
     .ui_layer = 16},
};

// The level of the case entered through the frame switch, as the game enters it.
class LevelLayout : public ::testing::TestWithParam<LevelCase> {
protected:
    Frames& f = make_scene(0);
    void SetUp() override { enter(); }
    void TearDown() override {
        f.set_frame(0);
        make_scene(0);
    }
    // The layout as placed: entered without a tick, whose events move the player's companions
    // and the particles that follow the view.
    void enter() {
        ASSERT_TRUE(the_manager.set_frame(GetParam().frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, GetParam().frame);
    }
    // The frame settings an entry sets up: title, size, grid bounds, scrolling, the sheets the
    // level runs ("Global" with "DataSetup", the base sheet and the level's own), no layout
    // effect, and one layer for every mapped layer id.
    void expect_frame_settings() {
        const LevelCase& c = GetParam();
        EXPECT_EQ(text(f.current_frame->name), c.title);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.height, c.height);
        EXPECT_EQ(f.grid_left, c.grid[0]);
        EXPECT_EQ(f.grid_top, c.grid[1]);
        EXPECT_EQ(f.grid_right, c.grid[2]);
        EXPECT_EQ(f.grid_bottom, c.grid[3]);
        EXPECT_TRUE(f.unbounded_scrolling);
        uint32_t sheets = (1u << sheet_Base) | (1u << sheet_DataSetup) | (1u << sheet_Global);
        if (c.own_sheet >= 0) sheets |= 1u << c.own_sheet;
        EXPECT_EQ(frame_state(f).included_sheets & sheet_bits_mask, sheets);
        EXPECT_EQ(f.layout_effect_bits, 0u);
        ASSERT_NE(f.layout_effect_params, nullptr);
        EXPECT_EQ(f.layout_effect_params->chain_id, 0);
        EXPECT_EQ(f.layer_count(), c.layer_count);
        int32_t mapped = 0;
        for (int32_t id = 0; id < layer_id_count; ++id) mapped += f.layer_remap[id] != -1;
        EXPECT_EQ(mapped, c.layer_count);
    }
    std::vector<FrameObject*> all_in_order() {
        std::vector<FrameObject*> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            std::vector<FrameObject*> l = in_z_order(f.layer(i));
            out.insert(out.end(), l.begin(), l.end());
        }
        return out;
    }
};

std::string case_name(const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; }

using LevelEntering = LevelLayout;

// Entering sets up the level's frame, and entering again sets it up the same way: every instance
// comes back on its layer at its place in the draw order, with its type, its creation number, its
// position and its z key.
TEST_P(LevelEntering, SetsUpItsFrameAndRebuildsTheSameLayoutWhenEnteredAgain) {
    const LevelCase& c = GetParam();
    auto snapshot = [&] {
        std::vector<std::tuple<int32_t, int32_t, int32_t, double, double, uint32_t>> out;
        for (int32_t i = 0; i < f.layer_count(); ++i) {
            for (FrameObject* o : in_z_order(f.layer(i))) {
                out.emplace_back(i, o->type_id, o->creation_number, o->x, o->y, o->z_key);
            }
        }
        return out;
    };
    expect_frame_settings();
    const auto first = snapshot();
    enter();
    expect_frame_settings();
    EXPECT_EQ(snapshot(), first);
    for (int32_t i : c.empty_layers) EXPECT_EQ(f.layer(i).instance_count, 0) << "layer " << i;
    for (int32_t i : c.unplaced_layers) EXPECT_TRUE(in_z_order(f.layer(i)).empty()) << i;
    EXPECT_EQ(frame_state(f).state_loaded, 0);
    EXPECT_EQ(frame_state(f).state_load_requested, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelEntering, ::testing::ValuesIn(levels), case_name);

using LevelContainers = LevelLayout;

// The n-th instance of each member type forms group n; each member's child slots hold the
// group's members in slot order and nothing after them.
TEST_P(LevelContainers, MembersHoldTheirWholeGroupInSlotOrder) {
    const LevelCase& c = GetParam();
    const std::vector<FrameObject*> all = all_in_order();
    size_t links = 0;
    for (size_t k = 0; k < c.containers.size(); ++k) {
        const std::vector<int32_t>& members = c.containers[k].members;
        const size_t groups = c.containers[k].groups;
        std::vector<std::vector<FrameObject*>> by_member;
        bool complete = true;
        for (int32_t type : members) {
            // Groups in the order they were made: a trigger may have moved a member elsewhere in
            // the drawing order (3-4's eye backs go to the back of their layer).
            by_member.push_back(of_type(all, type));
            std::stable_sort(by_member.back().begin(), by_member.back().end(),
                             [](const FrameObject* a, const FrameObject* b) {
                                 return a->creation_number < b->creation_number;
                             });
            EXPECT_EQ(by_member.back().size(), groups) << "container " << k << ", type " << type;
            complete = complete && by_member.back().size() == groups;
        }
        if (!complete) continue;
        for (size_t g = 0; g < groups; ++g) {
            for (size_t m = 0; m < members.size(); ++m) {
                const FrameObject* member = by_member[m][g];
                for (size_t slot = 0; slot < frame_object_slots; ++slot) {
                    const FrameObject* expected =
                        slot < members.size() ? by_member[slot][g] : nullptr;
                    EXPECT_EQ(member->children[slot], expected)
                        << "container " << k << ", group " << g << ", member " << m << ", slot "
                        << slot;
                    links += expected != nullptr;
                }
            }
        }
        for (const SamePoint& p : c.same_points) {
            if (p.container != k) continue;
            for (size_t g = 0; g < groups; ++g) {
                const FrameObject* a = by_member[p.member][g];
                const FrameObject* b = by_member[p.at_member][g];
                EXPECT_EQ(std::make_tuple(a->x, a->y), std::make_tuple(b->x, b->y))
                    << "container " << k << ", group " << g << ", member " << p.member;
            }
        }
    }
    if (c.links != 0) {
        EXPECT_EQ(links, c.links);
    }
    for (int32_t type : c.unlinked_types) {
        const std::vector<FrameObject*> of = of_type(all, type);
        ASSERT_EQ(of.size(), 1u) << "type " << type;
        for (size_t slot = 0; slot < frame_object_slots; ++slot) {
            EXPECT_EQ(of[0]->children[slot], nullptr) << "type " << type << ", slot " << slot;
        }
    }
    for (int32_t layer : c.unlinked_layers) {
        for (const FrameObject* o : in_z_order(f.layer(layer))) {
            EXPECT_EQ(o->children[0], nullptr) << "layer " << layer << ", type " << o->type_id;
        }
    }
}

std::vector<LevelCase> with_containers() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : levels) {
        if (!c.containers.empty()) out.push_back(c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContainers, ::testing::ValuesIn(with_containers()),
                         case_name);

using LevelTriggers = LevelLayout;

// The On created triggers of the placements run in placement order, those of the container
// members after them; the trigger slot keeps the last instance that ran one.
TEST_P(LevelTriggers, OnCreatedTriggersRunInPlacementOrder) {
    const LevelCase& c = GetParam();
    const LayoutDesc& d = c.layout();
    if (c.groups_in_placement_order) {
        EXPECT_TRUE(d.groups_in_placement_order);
    }
    std::vector<TriggerRun> seen;
    std::map<int32_t, int32_t> per_layer;
    for (int32_t r = 0; r < d.run_count; ++r) {
        for (size_t k = 0; k < d.runs[r].count; ++k) {
            const LayoutPlacement& p = d.runs[r].placements[k];
            if (p.on_created == nullptr) continue;
            ++per_layer[d.runs[r].layer];
            if (seen.empty() || seen.back().trigger != p.on_created) {
                seen.push_back({p.on_created, 0, true, p.x, p.y});
            }
            ++seen.back().count;
        }
    }
    ASSERT_EQ(seen.size(), c.triggers.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].trigger, c.triggers[i].trigger) << "run " << i;
        EXPECT_EQ(seen[i].count, c.triggers[i].count) << "run " << i;
        if (c.triggers[i].has_first) {
            EXPECT_EQ(std::make_pair(seen[i].first_x, seen[i].first_y),
                      std::make_pair(c.triggers[i].first_x, c.triggers[i].first_y))
                << "run " << i;
        }
    }
    for (const auto& [layer, count] : c.triggers_per_layer) {
        EXPECT_EQ(per_layer[layer], count) << "layer " << layer;
    }

    size_t members_with_trigger = 0;
    for (int32_t k = 0; k < d.container_count; ++k) {
        for (int32_t m = 0; m < d.containers[k]->member_count; ++m) {
            const ContainerMember& member = d.containers[k]->members[m];
            if (member.on_created == nullptr) continue;
            ++members_with_trigger;
            EXPECT_TRUE(std::any_of(c.member_triggers.begin(), c.member_triggers.end(),
                                    [&](const TypeTrigger& t) {
                                        return t.type == member.type_id &&
                                               t.trigger == member.on_created;
                                    }))
                << "container " << k << ", member " << m;
        }
    }
    EXPECT_EQ(members_with_trigger, c.member_triggers.size());

    // Every placement of a listed type carries its trigger, and no other placement has one (one
    // run per layer, so a run's rows are its layer's first instances in z order).
    if (!c.triggered_types.empty()) {
        for (int32_t r = 0; r < d.run_count; ++r) {
            const std::vector<FrameObject*> on_layer = in_z_order(f.layer(d.runs[r].layer));
            ASSERT_GE(on_layer.size(), d.runs[r].count);
            for (size_t k = 0; k < d.runs[r].count; ++k) {
                LayoutTrigger want = nullptr;
                for (const TypeTrigger& t : c.triggered_types) {
                    if (t.type == on_layer[k]->type_id) want = t.trigger;
                }
                EXPECT_EQ(d.runs[r].placements[k].on_created, want)
                    << "layer " << d.runs[r].layer << " row " << k + 1;
            }
        }
    }
    if (c.collectibles >= 0) {
        EXPECT_EQ(of_type(all_in_order(), type_Collectible).size(),
                  static_cast<size_t>(c.collectibles));
    }

    const FrameObject* last = frame_state(f).trigger_instance;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type_id, c.last.type);
    if (c.last.layer >= 0) {
        EXPECT_EQ(last->layer, &f.layer(c.last.layer));
    }
    if (c.last.has_point) {
        EXPECT_EQ(std::make_pair(last->x, last->y), std::make_pair(c.last.x, c.last.y));
    }
    EXPECT_FALSE(frame_state(f).state_loaded);
}

std::vector<LevelCase> with_triggers() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : levels) {
        if (c.layout != nullptr) out.push_back(c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTriggers, ::testing::ValuesIn(with_triggers()), case_name);

using LevelFixedRows = LevelLayout;

// The rows a level fixes stand at their place on their layer (counting from 1 in placement order,
// the level's left-out types not counted) with their type and their exact position (texts on
// whole units).
TEST_P(LevelFixedRows, StandAtTheirPlaces) {
    const LevelCase& c = GetParam();
    std::vector<std::vector<FrameObject*>> by_layer;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        by_layer.push_back(in_z_order(f.layer(i)));
        std::erase_if(by_layer.back(), [&](const FrameObject* o) {
            return std::find(c.left_out_types.begin(), c.left_out_types.end(), o->type_id) !=
                   c.left_out_types.end();
        });
    }
    for (const Placed& p : c.fixed_rows) {
        ASSERT_LT(p.layer, f.layer_count()) << "position " << p.position;
        const std::vector<FrameObject*>& on_layer = by_layer[p.layer];
        ASSERT_GE(p.position, 1) << "layer " << p.layer;
        ASSERT_LE(p.position, static_cast<int32_t>(on_layer.size())) << "layer " << p.layer;
        const FrameObject* o = on_layer[p.position - 1];
        EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y),
                  std::make_tuple(p.type, stands_at(o, p.x), stands_at(o, p.y)))
            << "layer " << p.layer << ", position " << p.position;
    }
}

std::vector<LevelCase> with_fixed_rows() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : levels) {
        if (!c.fixed_rows.empty()) out.push_back(c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFixedRows, ::testing::ValuesIn(with_fixed_rows()), case_name);

using LevelLayers = LevelLayout;

// Every layer below the interface layers holds its placed rows, by type and in their numbers
// (and, where the level says so, with the types first appearing in the order of its counts),
// then the container members of the tail; every interface layer holds the overlay set's run at
// its places, and "UI" one sticker per image after it. Where the level says so, the counts cover
// each layer whole (its tail included), name only some of its types, or leave out types that
// their On created trigger moves; types are counted over the whole layout, and every instance
// lies within the grid bounds.
TEST_P(LevelLayers, HoldTheirTypesInTheirNumbersThenTheTail) {
    const LevelCase& c = GetParam();
    const int32_t first_overlay_layer = static_cast<int32_t>(c.placed_per_layer.size());
    ASSERT_LE(c.placed_per_layer.size() + c.overlay_order.size(),
              static_cast<size_t>(f.layer_count()));
    // What the counts cover on each layer.
    std::vector<std::vector<FrameObject*>> counted(static_cast<size_t>(f.layer_count()));
    std::vector<size_t> tails(static_cast<size_t>(first_overlay_layer), 0);
    for (const auto& [layer, count] : c.tail) {
        ASSERT_LT(layer, first_overlay_layer);
        tails[layer] = count;
    }
    for (int32_t i = 0; i < first_overlay_layer; ++i) {
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(i));
        std::erase_if(on_layer, [&](const FrameObject* o) {
            return std::find(c.left_out_types.begin(), c.left_out_types.end(), o->type_id) !=
                   c.left_out_types.end();
        });
        ASSERT_EQ(on_layer.size(), c.placed_per_layer[i] + tails[i]) << "layer " << i;
        if (!c.counts_with_tail) on_layer.resize(c.placed_per_layer[i]);
        counted[i] = std::move(on_layer);
    }
    ASSERT_EQ(c.overlay_order.size(), c.overlay_run_sizes.size());
    for (size_t j = 0; j < c.overlay_order.size(); ++j) {
        const int32_t index = first_overlay_layer + static_cast<int32_t>(j);
        const LayoutRun run = level_overlay_run(c.overlay_order[j], index);
        EXPECT_EQ(run.count, c.overlay_run_sizes[j]);
        std::vector<FrameObject*> on_layer = in_z_order(f.layer(index));
        const size_t stickers = c.overlay_order[j] == OverlayLayer::UI ? 3 : 0;
        EXPECT_EQ(of_type(on_layer, type_Sticker).size(), stickers);
        ASSERT_EQ(on_layer.size(), run.count + stickers) << "layer " << index;
        for (size_t k = 0; k < run.count; ++k) {
            EXPECT_EQ(on_layer[k]->x, stands_at(on_layer[k], run.placements[k].x))
                << "layer " << index << " row " << k;
            EXPECT_EQ(on_layer[k]->y, stands_at(on_layer[k], run.placements[k].y))
                << "layer " << index << " row " << k;
        }
        if (!c.counts_with_tail) on_layer.resize(run.count);
        counted[static_cast<size_t>(index)] = std::move(on_layer);
    }
    std::vector<int32_t> listed(static_cast<size_t>(f.layer_count()), 0);
    for (const TypeCount& row : c.counts) {
        ASSERT_LT(row.layer, f.layer_count()) << "type " << row.type;
        listed[row.layer] += row.count;
        EXPECT_EQ(of_type(counted[row.layer], row.type).size(), static_cast<size_t>(row.count))
            << "layer " << row.layer << ", type " << row.type;
    }
    for (int32_t i = 0; i < first_overlay_layer && !c.counts_partial; ++i) {
        const size_t whole = c.placed_per_layer[i] + (c.counts_with_tail ? tails[i] : 0);
        EXPECT_EQ(static_cast<size_t>(listed[i]), whole) << "layer " << i;
        if (c.first_appearance_order) {
            std::vector<int32_t> expected, seen;
            for (const TypeCount& row : c.counts) {
                if (row.layer == i) expected.push_back(row.type);
            }
            for (FrameObject* o : counted[i]) {
                if (std::find(seen.begin(), seen.end(), o->type_id) == seen.end()) {
                    seen.push_back(o->type_id);
                }
            }
            EXPECT_EQ(seen, expected) << "layer " << i;
        }
    }
    const std::vector<FrameObject*> all = all_in_order();
    for (const auto& [type, count] : c.layout_totals) {
        EXPECT_EQ(of_type(all, type).size(), count) << "type " << type;
    }
    for (int32_t i = 0; i < first_overlay_layer && c.within_grid; ++i) {
        for (const FrameObject* o : in_z_order(f.layer(i))) {
            EXPECT_TRUE(o->x >= c.grid[0] && o->y >= c.grid[1] && o->x <= c.grid[2] &&
                        o->y <= c.grid[3])
                << "layer " << i << " type " << o->type_id << " at (" << o->x << ", " << o->y
                << ")";
        }
    }
    EXPECT_EQ(all.size(), c.instances);
}

std::vector<LevelCase> with_counts() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : levels) {
        if (!c.counts.empty()) out.push_back(c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayers, ::testing::ValuesIn(with_counts()), case_name);

using LevelLayerSettings = LevelLayout;

// Every layer holds its name, id, parallax, visibility, opacity, texture, background and effect,
// on the level's grid; layer names find their layer without regard to case; effect parameters
// hold their exact doubles.
TEST_P(LevelLayerSettings, EachLayerHoldsItsSettings) {
    const LevelCase& c = GetParam();
    ASSERT_EQ(f.layer_count(), static_cast<int32_t>(c.layers.size()));
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        const LayerSettings& e = c.layers[i];
        const Layer& l = f.layer(i);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(text(l.name), e.name);
        EXPECT_EQ(layer_id_of_name(e.name), e.id);
        EXPECT_EQ(f.layer_remap[e.id], i);
        EXPECT_EQ(l.grid.columns(), c.grid_columns);
        EXPECT_EQ(l.grid.rows(), c.grid_rows);
        EXPECT_EQ(l.parallax_x, e.parallax_x);
        EXPECT_EQ(l.parallax_y, e.parallax_y);
        EXPECT_EQ(l.scale_rate, 1.0);
        if (c.visible_checked_below < 0 || i < c.visible_checked_below) {
            EXPECT_EQ(l.visible != 0, e.visible);
            // An instance on a layer hidden at start is not on a visible layer.
            FrameObject* o = l.back();
            for (int32_t n = 0; n < l.instance_count && o != nullptr; ++n, o = o->prev_in_layer) {
                EXPECT_EQ((o->flags & flag_on_visible_layer) != 0, e.visible) << o->type_id;
            }
        }
        EXPECT_EQ(l.opacity, e.opacity);
        EXPECT_EQ(l.force_own_texture != 0, e.own_texture);
        if (e.background[0] >= 0) {
            EXPECT_EQ(l.background_red, e.background[0]);
            EXPECT_EQ(l.background_green, e.background[1]);
            EXPECT_EQ(l.background_blue, e.background[2]);
            EXPECT_EQ(l.background_alpha, 255);
        } else {
            EXPECT_EQ(l.background_alpha, 0);
        }
        EXPECT_EQ(l.effect_key, e.effect_key);
        ASSERT_NE(l.effect_params, nullptr);
        EXPECT_EQ(l.effect_params->chain_id, e.chain);
        EXPECT_EQ(l.effect_params->used_count(), e.param_count);
    }
    for (const auto& [name, index] : c.layer_lookups) {
        EXPECT_EQ(f.layer_remap[layer_id_of_name(name)], index) << name;
    }
    for (const auto& [layer, position, index, value] : c.effect_entries) {
        EXPECT_EQ(f.layer(layer).effect_params->get(position | index << 16, -1.0), value)
            << "layer " << layer << ", effect " << position << ", parameter " << index;
    }
    for (const auto& [name, index] : c.frame_lookups) {
        EXPECT_EQ(f.find_layer_index(RuntimeString(name), -7), index < 0 ? -7 : index) << name;
    }
    // Ids of layers the level lacks lead nowhere.
    std::vector<bool> present(layer_id_count, false);
    for (const LayerSettings& e : c.layers) present[static_cast<size_t>(e.id)] = true;
    for (int32_t id = 0; id < layer_id_count; ++id) {
        if (present[static_cast<size_t>(id)]) continue;
        EXPECT_EQ(f.layer_remap[id], -1) << "layer id " << id;
        EXPECT_EQ(f.get_layer_index(id, 0xffff), 0xffff) << "layer id " << id;
    }
    for (const auto& [layer, values] : c.effect_values) {
        for (size_t p = 0; p < values.size(); ++p) {
            EXPECT_EQ(f.layer(layer).effect_params->get(static_cast<int32_t>(p) << 16, -1.0),
                      values[p])
                << "layer " << layer << ", parameter " << p;
        }
    }
}

std::vector<LevelCase> with_layers() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : levels) {
        if (!c.layers.empty()) out.push_back(c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayerSettings, ::testing::ValuesIn(with_layers()), case_name);

using LevelTail = LevelLayout;

// The container members of the tail come last on their layers, each at its placed partner; "UI"
// ends with one sticker per sticker image, at the points of the images.
TEST_P(LevelTail, ComesLastOnItsLayersAtItsPlacedMembers) {
    const LevelCase& c = GetParam();
    for (const TailOnLayer& t : c.tails) {
        const std::vector<FrameObject*> on_layer = in_z_order(f.layer(t.layer));
        ASSERT_EQ(on_layer.size(), t.instances) << "layer " << t.layer;
        const size_t first = t.instances - t.members.size();
        for (size_t i = 0; i < t.members.size(); ++i) {
            const FrameObject* o = on_layer[first + i];
            EXPECT_EQ(std::make_tuple(o->type_id, o->x, o->y), t.members[i])
                << "layer " << t.layer << ", member " << i;
        }
    }
    const std::vector<FrameObject*> ui = in_z_order(f.layer(c.ui_layer));
    ASSERT_EQ(ui.size(), 98u);
    const double sticker_points[3][2] = {{459, 151}, {343, 146}, {236, 156}};
    for (int32_t i = 0; i < 3; ++i) {
        const FrameObject* o = ui[95 + i];
        EXPECT_EQ(o->type_id, type_Sticker);
        EXPECT_EQ(o->x, sticker_points[i][0]);
        EXPECT_EQ(o->y, sticker_points[i][1]);
    }
}

std::vector<LevelCase> with_tails() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : levels) {
        if (!c.tails.empty()) out.push_back(c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTail, ::testing::ValuesIn(with_tails()), case_name);

}  // namespace
