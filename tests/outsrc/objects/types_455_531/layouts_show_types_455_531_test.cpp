// The layouts that place object types 455 to 531 build them from their rows: entered through the
// frame switch, every placed label carries its font, cells and box, and every room marker, blob,
// flag socket, page icon and cursor its animation (a stand-in is an inert base instance with none
// of them).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/sprite_font/full_character_set.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/kinds/sprite_font/sprite_font.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"

namespace {

struct LayoutTexts {
    const char* name;
    int32_t frame;
    bool debug_texts;  // the layout places the developer overlay's lines too
    bool warp_points;  // and room markers
};

const LayoutTexts layouts[] = {
    {"Main Menu", 1, false, false},
    {"World Map", 2, false, false},
    {"1-1", 8, true, true},
};

struct LayoutsShowTexts : ::testing::TestWithParam<LayoutTexts> {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);

    void SetUp() override { the_manager.frames = &f; }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
};

TEST_P(LayoutsShowTexts, EveryPlacedInstanceIsBuiltFromItsRow) {
    const LayoutTexts& c = GetParam();
    ASSERT_TRUE(the_manager.set_frame(c.frame));
    f.current_frame->on_start(f);
    f.current_frame->on_started(f);
    f.commit_instances();
    int menu = 0, debug = 0, markers = 0;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (FrameObject* o : in_z_order(f.layer(i))) {
            if (o->type_id == type_WarpPoint || o->type_id == type_JellyBlob ||
                o->type_id == type_FlagSocket || o->type_id == type_PageIcon ||
                o->type_id == type_MapCursor) {
                if (o->type_id == type_WarpPoint) ++markers;
                auto* s = dynamic_cast<SpriteObject*>(o);
                ASSERT_NE(s, nullptr) << c.name;
                EXPECT_NE(s->animation, nullptr) << c.name << ": a stand-in marker at " << o->x << ", " << o->y;
                continue;
            }
            if (o->type_id != type_MenuText && o->type_id != type_DebugText) continue;
            auto* t = dynamic_cast<SpriteFont*>(o);
            ASSERT_NE(t, nullptr) << c.name;
            (o->type_id == type_MenuText ? menu : debug) += 1;
            EXPECT_NE(t->glyph_map, nullptr) << c.name << ": a stand-in at " << o->x << ", " << o->y;
            EXPECT_NE(t->image, nullptr) << c.name;
            EXPECT_GT(t->character_width, 0) << c.name;
            EXPECT_GT(t->width, 0.0f) << c.name;
        }
    }
    EXPECT_GT(menu, 0) << c.name;
    if (c.debug_texts) {
        EXPECT_GT(debug, 0) << c.name;
    }
    if (c.warp_points) {
        EXPECT_GT(markers, 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutsShowTexts, ::testing::ValuesIn(layouts),
                         [](const ::testing::TestParamInfo<LayoutTexts>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p != 0; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

}  // namespace
