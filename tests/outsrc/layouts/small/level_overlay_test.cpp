#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outsrc/layouts/level_overlay.h"
#include "outsrc/objects/object_types.h"
#include "outsrc/objects/stub_creators.h"
#include "outsrc/sheets/created_triggers.h"
#include "runtime/support/test_scene.h"

namespace {

struct RunCase {
    OverlayLayer which;
    const char* name;
    size_t count;
    int32_t glyphs;
};

const RunCase run_cases[] = {
    {OverlayLayer::Mask, "Mask", 1, 0},
    {OverlayLayer::UI, "UI", 95, 3},
    {OverlayLayer::Pause, "Pause", 29, 2},
    {OverlayLayer::OptionsBase, "OptionsBase", 7, 0},
    {OverlayLayer::Options, "Options", 50, 6},
    {OverlayLayer::Controls, "Controls", 46, 22},
    {OverlayLayer::InputConfirm, "InputConfirm", 7, 2},
};

// Creates the run's instances (on no layer), reads their types and gives them back.
std::vector<int32_t> types_of(const LayoutRun& run) {
    std::vector<int32_t> types;
    for (size_t i = 0; i < run.count; ++i) {
        FrameObject* o = run.placements[i].create(run.placements[i].x, run.placements[i].y);
        types.push_back(o->get_type_id());
        o->release();
    }
    return types;
}

struct LevelOverlayTest : ::testing::Test {
    Frames& f = make_scene(1);
    void TearDown() override { make_scene(0); }
};

TEST_F(LevelOverlayTest, EachRunHasItsCountAndOnlyGlyphsCarryTheCreatedTrigger) {
    int32_t glyphs = 0;
    for (const RunCase& c : run_cases) {
        SCOPED_TRACE(c.name);
        const LayoutRun run = level_overlay_run(c.which, 17);
        EXPECT_EQ(run.layer, 17);
        ASSERT_EQ(run.count, c.count);
        const std::vector<int32_t> types = types_of(run);
        int32_t run_glyphs = 0;
        for (size_t i = 0; i < run.count; ++i) {
            const bool glyph = types[i] == type_InputGlyph;
            run_glyphs += glyph ? 1 : 0;
            EXPECT_EQ(run.placements[i].on_created,
                      glyph ? LayoutTrigger{on_created_InputGlyph} : LayoutTrigger{nullptr})
                << "row " << i;
        }
        EXPECT_EQ(run_glyphs, c.glyphs);
        glyphs += run_glyphs;
    }
    EXPECT_EQ(glyphs, 35);
}

TEST_F(LevelOverlayTest, TellingRowsStandWhereTheSetPutsThem) {
    struct Row {
        OverlayLayer which;
        size_t index;
        LayoutCreator create;
        double x, y;
    };
    const Row rows[] = {
        {OverlayLayer::Mask, 0, create_ScreenMask_9, 0, 0},
        {OverlayLayer::UI, 0, create_DimOverlay_1, 641, -1},
        // Tips beyond the right edge are not clamped to the view.
        {OverlayLayer::UI, 17, create_ControlIcon_33, 769, 361},
        {OverlayLayer::UI, 25, create_InputGlyph_74, 666, 297},
        // Thirteen pad buttons share one spot: configuration 14 is placed last of them.
        {OverlayLayer::UI, 36, create_PadButton_16, 600, 256},
        {OverlayLayer::UI, 49, create_PadButton_14, 600, 256},
        {OverlayLayer::UI, 50, create_PadButton_9, 582, 249},
        // The second help list goes over the first, row for row.
        {OverlayLayer::UI, 59, create_DebugText_78, 10, 142},
        {OverlayLayer::UI, 67, create_DebugText_70, 10, 142},
        {OverlayLayer::UI, 74, create_DebugText_65, 10, 212},
        {OverlayLayer::UI, 88, create_StickerImage_79, 459, 151},
        {OverlayLayer::UI, 90, create_StickerImage_81, 236, 156},
        {OverlayLayer::UI, 92, create_Curtain_1, -640, 0},
        {OverlayLayer::UI, 94, create_MenuText_32, 83, 61},
        {OverlayLayer::Pause, 0, create_PauseMenuButtonBack_1, 80, 139},
        {OverlayLayer::Pause, 19, create_MenuText_55, 300, 203.5},
        {OverlayLayer::Pause, 27, create_PauseMenuButton_3, 80, 199},
        {OverlayLayer::OptionsBase, 6, create_OptionsBackdrop_1, -16, -16},
        {OverlayLayer::Options, 0, create_MenuText_70, 387, 360},
        {OverlayLayer::Options, 49, create_InputGlyph_30, 380, 311},
        {OverlayLayer::Controls, 0, create_ControlBindingRow_3, 225, 183},
        {OverlayLayer::Controls, 35, create_InputGlyph_43, 380, 311},
        {OverlayLayer::Controls, 45, create_MenuText_20, 387, 199},
        {OverlayLayer::InputConfirm, 2, create_MenuText_72, 320, -75.5},
        {OverlayLayer::InputConfirm, 6, create_UiIcon_24, 374, -37},
    };
    for (const Row& r : rows) {
        const LayoutRun run = level_overlay_run(r.which, 0);
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.which) << " row " << r.index);
        ASSERT_LT(r.index, run.count);
        EXPECT_EQ(run.placements[r.index].create, r.create);
        EXPECT_EQ(run.placements[r.index].x, r.x);
        EXPECT_EQ(run.placements[r.index].y, r.y);
    }
}

TEST_F(LevelOverlayTest, GlyphsSharedByOptionsAndControlsArePlacedOnBothAtTheirOwnSpots) {
    struct Spot {
        LayoutCreator create;
        double options_x, options_y, controls_x, controls_y;
    };
    const Spot spots[] = {
        {create_InputGlyph_26, 179, 314, 164, 315},
        {create_InputGlyph_27, 202, 313, 187, 314},
        {create_InputGlyph_28, 277, 313, 258, 314},
        {create_InputGlyph_29, 300, 312, 281, 313},
    };
    const LayoutRun options = level_overlay_run(OverlayLayer::Options, 0);
    const LayoutRun controls = level_overlay_run(OverlayLayer::Controls, 0);
    auto only = [](const LayoutRun& run, LayoutCreator c) {
        const LayoutPlacement* found = nullptr;
        int n = 0;
        for (size_t i = 0; i < run.count; ++i) {
            if (run.placements[i].create == c) {
                found = &run.placements[i];
                ++n;
            }
        }
        return n == 1 ? found : nullptr;
    };
    for (const Spot& s : spots) {
        const LayoutPlacement* a = only(options, s.create);
        const LayoutPlacement* b = only(controls, s.create);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->x, s.options_x);
        EXPECT_EQ(a->y, s.options_y);
        EXPECT_EQ(b->x, s.controls_x);
        EXPECT_EQ(b->y, s.controls_y);
    }
}

TEST_F(LevelOverlayTest, StickerContainerPairsImageInSlotZeroWithSticker) {
    const LayoutContainer& c = level_overlay_sticker_container;
    ASSERT_EQ(c.member_count, 2);
    EXPECT_EQ(c.members[0].type_id, type_StickerImage);
    EXPECT_EQ(c.members[1].type_id, type_Sticker);
    EXPECT_EQ(c.members[1].create_1, LayoutCreator{create_Sticker_1});
    EXPECT_EQ(c.members[0].on_created, nullptr);
    EXPECT_EQ(c.members[1].on_created, nullptr);
}

}  // namespace
