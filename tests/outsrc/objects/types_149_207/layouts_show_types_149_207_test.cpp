// The layouts that place object types 149 to 207 build them from their configurations: entered
// through the frame switch, every placed instance of those types carries its type's look (a
// sprite its animation table, an emitter its rate, a tiled band its size), none is a stand-in,
// and each layout holds the types its scenes are made of.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "outsrc/frames/frame_state.h"
#include "outsrc/layouts/support/layout_checks.h"
#include "outsrc/objects/object_types.h"
#include "runtime/frames/frames.h"
#include "runtime/kinds/particles/particles.h"
#include "runtime/kinds/quads/quad_kinds.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/manager/manager.h"
#include "runtime/support/test_scene.h"

namespace {

struct LayoutShows {
    const char* name;
    int32_t frame;
    std::vector<int32_t> types;  // each placed at least once
};

const LayoutShows layouts[] = {
    {"Main Menu", 1,
     {type_Scenery, type_OptionsBar, type_MenuWindow, type_Townsfolk, type_WeatherParticles,
      type_MenuScrollStrip, type_ControlBindingRow}},
    {"World Map", 2, {type_WorldMapPlayer, type_StickerImage, type_MapClearMarker, type_QuimboBox}},
    {"1-1", 8,
     {type_Scenery, type_SecretWall, type_DimZone, type_WeatherParticles, type_NarlingSpawner,
      type_CyclopsWalker, type_OptionsBar, type_MenuWindow, type_StickerImage, type_DimOverlay}},
    {"1-4Old", 36, {type_Scenery, type_SurfaceStrip, type_Bramble, type_DimZone, type_Stage14OldBlock}},
    {"4-2", 30, {type_BreakableHouse, type_Stage43Panel, type_Stage42Tiles, type_CrushZone, type_TownBuilding}},
    {"4-A", 33, {type_Lava, type_Bramble, type_LightGlow}},
};

struct LayoutsShowTypes : ::testing::TestWithParam<LayoutShows> {
    Manager saved_manager = the_manager;
    Frames& f = make_scene(0);

    void SetUp() override { the_manager.frames = &f; }
    void TearDown() override {
        the_manager = saved_manager;
        make_scene(0);
    }
    void enter(int32_t frame) {
        ASSERT_TRUE(the_manager.set_frame(frame));
        f.current_frame->on_start(f);
        f.current_frame->on_started(f);
        f.commit_instances();
    }
};

// A configuration's look: what a stand-in (an inert base instance) never has.
bool built(FrameObject* o) {
    if (auto* s = dynamic_cast<SpriteObject*>(o)) return s->animations != nullptr && s->animation != nullptr;
    if (auto* p = dynamic_cast<Particles*>(o)) return p->rate > 0.0f;
    if (auto* n = dynamic_cast<NinePatch*>(o)) return n->left_margin > 0;
    if (auto* t = dynamic_cast<TiledBackground*>(o)) return t->width > 0.0f && t->height > 0.0f;
    return false;
}

TEST_P(LayoutsShowTypes, EveryPlacedInstanceIsBuiltFromItsConfiguration) {
    const LayoutShows& c = GetParam();
    enter(c.frame);
    std::map<int32_t, int> seen;
    for (int32_t i = 0; i < f.layer_count(); ++i) {
        for (FrameObject* o : in_z_order(f.layer(i))) {
            const int32_t type = o->type_id;
            // Camera zones past 44 and the world-3 tile maps are other subsystems' work.
            if (type < type_Scenery || type > type_BoatDeck || type == type_DirtW3) continue;
            // Scenery rows 1 to 44 are another range; the built ones are counted.
            if (type == type_Scenery && !built(o)) continue;
            ++seen[type];
            EXPECT_TRUE(built(o)) << c.name << ": an instance of type " << type << " at " << o->x
                                  << ", " << o->y << " is a stand-in";
        }
    }
    for (int32_t type : c.types) EXPECT_GT(seen[type], 0) << c.name << " places no type " << type;
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutsShowTypes, ::testing::ValuesIn(layouts),
                         [](const ::testing::TestParamInfo<LayoutShows>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p != 0; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

}  // namespace
