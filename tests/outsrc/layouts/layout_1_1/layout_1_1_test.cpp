// Level "1-1" (frame 8) entered through the frame switch: the rows whose place the level's design
// fixes, the tail that completes the container groups, the links between group members and the
// On created triggers. The frame settings, its layers, what each layer holds per object type (its
// testdata) and entering again are checked for every level in level_layouts_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/layers/layer.h"
#include "runtime/manager/manager.h"
#include "runtime/objects/effect_params.h"
#include "runtime/support/test_scene.h"
#include "outsrc/layouts/support/layout_checks.h"

namespace {

constexpr int32_t frame_1_1 = 8;

// The layout's own instances of a layer, back to front (kept instances left out).
std::vector<FrameObject*> placed_on(const Layer& layer) {
    std::vector<FrameObject*> out;
    FrameObject* o = layer.back();
    for (int32_t i = 0; i < layer.instance_count && o != nullptr; ++i, o = o->prev_in_layer) {
        if ((o->flags & flag_global) == 0) out.push_back(o);
    }
    return out;
}

int32_t count_of(const std::vector<FrameObject*>& on, int32_t type) {
    return static_cast<int32_t>(
        std::count_if(on.begin(), on.end(), [&](FrameObject* o) { return o->type_id == type; }));
}

struct Level11 : ::testing::Test {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);
    GeneratedFrameState& s = frame_state(f);

    void SetUp() override {
        the_manager.frames = &f;
        enter();
    }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    // What a carried-out frame switch does: end the old layout, reset, start frame 8, commit.
    void enter() {
        ASSERT_TRUE(the_manager.set_frame(frame_1_1));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
        ASSERT_EQ(f.frame_index, frame_1_1);
    }
    std::vector<FrameObject*> on(int32_t layer) const { return placed_on(f.layer(layer)); }
};

TEST_F(Level11, EveryRowLiesWithinItsLayersStretch) {
    struct Extent {
        int32_t layer;
        double x0, x1, y0, y1;
    };
    // Whole layers (the tail on "Stage" included) and the parallax layers' authored stretches.
    const Extent layers[] = {
        {0, 303, 315, 87, 138},      {4, 368, 6280, 275, 1937},   {5, 368, 8506, 337, 2686},
        {6, 412, 9800, 136, 2913},   {7, 1693, 10397, 226, 2839}, {8, 444, 10280, 86, 3196},
        {9, -116, 10855, -8, 2948},  {11, 0, 10314, 0, 2929},     {12, -116, 10759, -8, 2922},
        {14, 608, 10852, -188, 3008},
    };
    for (const Extent& e : layers) {
        for (FrameObject* o : on(e.layer)) {
            EXPECT_TRUE(o->x >= e.x0 && o->x <= e.x1 && o->y >= e.y0 && o->y <= e.y1)
                << "layer " << e.layer << ": type " << o->type_id << " at (" << o->x << ", "
                << o->y << ")";
        }
    }
    // The stage background's three runs (draw-order index ranges), each spanning exactly its
    // stretch.
    struct Run {
        size_t from, to;
        double x0, x1, y0, y1;
    };
    const std::vector<FrameObject*> bg = on(9);
    const Run runs[] = {{0, 263, -116, 10855, -8, 2907},
                        {263, 523, 494, 8296, 643, 2921},
                        {523, 783, 1729, 10753, 114, 2948}};
    for (size_t r = 0; r < 3; ++r) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (size_t k = runs[r].from; k < runs[r].to; ++k) {
            x0 = std::min(x0, bg[k]->x), x1 = std::max(x1, bg[k]->x);
            y0 = std::min(y0, bg[k]->y), y1 = std::max(y1, bg[k]->y);
        }
        EXPECT_EQ(x0, runs[r].x0) << r;
        EXPECT_EQ(x1, runs[r].x1) << r;
        EXPECT_EQ(y0, runs[r].y0) << r;
        EXPECT_EQ(y1, runs[r].y1) << r;
    }
}

// A row whose place on its layer (counted from the back) the level's design fixes.
struct Telling {
    int32_t layer;
    int32_t index;
    int32_t type;
    double x, y;
};

const Telling telling_rows[] = {
    {0, 0, type_Rain, 303, 87},
    {0, 2, type_Rain, 305, 138},
    {1, 0, type_ScreenMask, 0, 0},
    {2, 0, type_ParallaxBgW1B, 2193, 399},
    {3, 0, type_FadeCover, -457, -84},
    {4, 0, type_CyclopsWalker, 3348, 621},
    {4, 1, type_Stage12Panel, 3373, 511},
    {5, 0, type_ParallaxBgW1A, 7764, 467},
    {5, 46, type_WeatherParticles, 2023, 1795},
    {6, 2, type_ThemeDecor, 6414, 763},
    {6, 116, type_SceneryProp, 4850, 2679},
    {7, 8, type_LightGlow, 6597, 744},
    {7, 9, type_LavaSpray, 6595, 750},
    {8, 0, type_ThemeDecor, 2388, 1909},
    {8, 15, type_ThemeDecor, 3328, 2869},   // two identical rows at one position
    {8, 105, type_ThemeDecor, 3328, 2869},
    {8, 226, type_GroundFill, 2340, 1981},
    {9, 0, type_WeatherParticles, 5384, 2760},
    {9, 23, type_GrappleHookBack, -116, -8},
    {9, 24, type_WarpPoint, 608, 2864},      // marker 0, "Start"
    {9, 40, type_Collectible, 8502, 599},    // skull coin valued 4
    {9, 42, type_WarpPoint, 10680, 188},     // marker 18, "End"
    {9, 91, type_NarlingSpawnerPartA, 9621, 667},
    {9, 94, type_NarlingSpawner, 9632, 584},
    {9, 262, type_JellyBlob, 5932, 2830},
    {9, 263, type_Collectible, 4778, 2735},
    {9, 312, type_JellyBlob, 8296, 667},
    {9, 522, type_Scenery, 7815, 671},
    {9, 627, type_Collectible, 9972, 206},   // the fifth skull coin
    {9, 712, type_Breakable, 3494.36328125, 2773},
    {9, 747, type_Collectible, 4615.40722656, 2721.7722168},
    {9, 748, type_JellyBlob, 4615.40722656, 2717.7722168},
    {9, 782, type_Breakable, 2254, 2079},
    {11, 0, type_GroundW1, 0, 0},
    {11, 3, type_LayerEffectCover, 0, 0},
    {11, 18, type_Collectible, 3520, 2528},  // hidden gem group 3
    {11, 182, type_Collectible, 6323, 1981},
    {12, 0, type_CommonDecor, 10210, 2},
    {12, 1, type_CommonTilemap, 0, 0},
    {12, 17, type_Lift, 6224, 2327},
    {12, 170, type_Beetle, 2748, 2447},
    {12, 190, type_QuimboDrill, 597, 2665},
    {12, 191, type_QuimboPlayer, 590, 2665},
    {12, 194, type_GrappleTargetMarker, -94, 15},
    {12, 201, type_EventZone, 1312.5, 2709},
    {12, 221, type_EventZone, 4271, 2640},
    {14, 0, type_CameraZone, 880, 2768},
    {14, 7, type_CameraZone, 5861.55126953, 729.855957031},
    {14, 32, type_EventZone, 9632, 704},
    {14, 90, type_CollectibleRevealZone, 8784.5, 784},
    {14, 102, type_Solid, 3648, 3008},
    {15, 0, type_ScreenMask, 0, 0},
    {16, 0, type_DimOverlay, 641, -1},
    {16, 88, type_StickerImage, 459, 151},
    {21, 6, type_UiIcon, 374, -37},
};

TEST_F(Level11, TellingRowsStandAtTheirPlaceInDrawOrder) {
    for (const Telling& t : telling_rows) {
        const std::vector<FrameObject*> here = on(t.layer);
        ASSERT_LT(static_cast<size_t>(t.index), here.size()) << t.layer << " / " << t.index;
        const FrameObject* o = here[static_cast<size_t>(t.index)];
        EXPECT_EQ(o->type_id, t.type) << "layer " << t.layer << ", index " << t.index;
        EXPECT_EQ(o->x, stands_at(o, t.x)) << "layer " << t.layer << ", index " << t.index;
        EXPECT_EQ(o->y, stands_at(o, t.y)) << "layer " << t.layer << ", index " << t.index;
    }
    // Placed where the design puts them, even outside the layout.
    EXPECT_EQ(count_of(on(12), type_GrappleHookFront), 2);
}

TEST_F(Level11, TheTailCompletesEveryGroupInFrontOfItsLayer) {
    struct TailRow {
        int32_t type;
        double x, y;
    };
    // Layer 12, front-most last: three elevators, the player's four, two grapple chains.
    const TailRow stage_tail[] = {
        {type_Elevator, 6224, 2327},     {type_Elevator, 6256, 1367},
        {type_Elevator, 6352, 1207},     {type_CameraFocus, 590, 2665},
        {type_SpeedTimerEnd, 590, 2665}, {type_QuimboBox, 590, 2665},
        {type_QuimboBox2, 590, 2665},    {type_GrappleChain, -94, 15},
        {type_GrappleChain, 604, 2574},
    };
    const std::vector<FrameObject*> stage = on(12);
    ASSERT_EQ(stage.size(), 222u + 9u);
    for (size_t k = 0; k < std::size(stage_tail); ++k) {
        const FrameObject* o = stage[222 + k];
        EXPECT_EQ(o->type_id, stage_tail[k].type) << k;
        EXPECT_EQ(o->x, stands_at(o, stage_tail[k].x)) << k;
        EXPECT_EQ(o->y, stands_at(o, stage_tail[k].y)) << k;
    }
    const TailRow ui_tail[] = {
        {type_Sticker, 459, 151}, {type_Sticker, 343, 146}, {type_Sticker, 236, 156}};
    const std::vector<FrameObject*> ui = on(16);
    ASSERT_EQ(ui.size(), 98u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(ui[95 + k]->type_id, ui_tail[k].type) << k;
        EXPECT_EQ(ui[95 + k]->x, ui_tail[k].x) << k;
        EXPECT_EQ(ui[95 + k]->y, ui_tail[k].y) << k;
    }
}

// Every member holds its whole group in slot order; the slots past the group stay empty.
void expect_group(const std::vector<FrameObject*>& group) {
    for (FrameObject* member : group) {
        for (size_t slot = 0; slot < frame_object_slots; ++slot) {
            FrameObject* want = slot < group.size() ? group[slot] : nullptr;
            EXPECT_EQ(member->children[slot], want)
                << "member " << member->type_id << ", slot " << slot;
        }
    }
}

TEST_F(Level11, GroupMembersHoldTheirWholeGroup) {
    const std::vector<FrameObject*> bg = on(9);
    // Spawner, then parts B, C and A.
    expect_group({bg[94], bg[92], bg[93], bg[91]});
    const std::vector<FrameObject*> stage = on(12);
    // Each lift with the elevator made at its position.
    expect_group({stage[222], stage[17]});
    expect_group({stage[223], stage[185]});
    expect_group({stage[224], stage[186]});
    // The player's five: camera focus, player, speed-timer end and the two boxes.
    expect_group({stage[225], stage[191], stage[226], stage[227], stage[228]});
    // Each grapple target marker with its chain.
    expect_group({stage[229], stage[194]});
    expect_group({stage[230], stage[217]});
    // Each sticker image with its sticker.
    const std::vector<FrameObject*> ui = on(16);
    expect_group({ui[88], ui[95]});
    expect_group({ui[89], ui[96]});
    expect_group({ui[90], ui[97]});
}

TEST_F(Level11, DestroyingOneMemberTakesItsWholeGroupOnly) {
    const std::vector<FrameObject*> stage = on(12);
    stage[227]->destroy();  // the player's box
    for (size_t k : {225u, 191u, 226u, 227u, 228u}) {
        EXPECT_NE(stage[k]->flags & flag_destroyed, 0u) << k;
    }
    stage[17]->destroy();  // the first lift
    EXPECT_NE(stage[222]->flags & flag_destroyed, 0u);
    for (size_t k : {223u, 224u, 185u, 186u}) EXPECT_EQ(stage[k]->flags & flag_destroyed, 0u) << k;
}

TEST_F(Level11, OnCreatedTriggersRunForTheirTypesAfterTheTail) {
    // 235 coins and gems, 5 Narlings, the drill, 6 debris chunks and 35 input glyphs.
    int32_t triggered = 0;
    for (int32_t i = 0; i < 22; ++i) {
        for (FrameObject* o : on(i)) {
            const int32_t t = o->type_id;
            triggered += t == type_Collectible || t == type_Narling || t == type_QuimboDrill ||
                         t == type_Debris || t == type_InputGlyph;
        }
    }
    EXPECT_EQ(triggered, 282);
    // Triggers run in placement order: the last is the confirmation prompt's second glyph.
    ASSERT_NE(s.trigger_instance, nullptr);
    EXPECT_EQ(s.trigger_instance->type_id, type_InputGlyph);
    EXPECT_EQ(s.trigger_instance->layer, &f.layer(21));
    EXPECT_EQ(s.trigger_instance->x, 342);
    EXPECT_EQ(s.trigger_instance->y, -36);
    EXPECT_EQ(f.event_depth, 0);
}

}  // namespace
