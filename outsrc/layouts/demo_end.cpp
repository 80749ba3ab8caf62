// "DemoEnd": the demo's closing screen. A white background, the three closing lines, fourteen
// portraits stacked at the centre (drawn in placement order, the last on top), four pairs of
// backing plates at x 140 and 500, and the two curtains off screen on a layer of their own.
// No instance belongs to a container and none has an On created trigger.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/misc_layouts.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the file calls.
FrameObject* create_CreditsPortrait_1(double x, double y);
FrameObject* create_CreditsPortrait_7(double x, double y);
FrameObject* create_CreditsPortrait_8(double x, double y);
FrameObject* create_CreditsPortrait_11(double x, double y);
FrameObject* create_CreditsPortrait_12(double x, double y);
FrameObject* create_CreditsPortrait_17(double x, double y);
FrameObject* create_CreditsPortrait_19(double x, double y);
FrameObject* create_CreditsPortrait_22(double x, double y);
FrameObject* create_CreditsPortrait_23(double x, double y);
FrameObject* create_CreditsPortrait_27(double x, double y);
FrameObject* create_CreditsPortrait_34(double x, double y);
FrameObject* create_CreditsPortrait_36(double x, double y);
FrameObject* create_CreditsPortrait_42(double x, double y);
FrameObject* create_CreditsPortrait_50(double x, double y);
FrameObject* create_Curtain_1(double x, double y);
FrameObject* create_Curtain_2(double x, double y);
FrameObject* create_FadeCover_6(double x, double y);
FrameObject* create_MenuText_168(double x, double y);
FrameObject* create_MenuText_169(double x, double y);
FrameObject* create_MenuText_170(double x, double y);
FrameObject* create_ObjectType272_50(double x, double y);
FrameObject* create_ObjectType272_51(double x, double y);
FrameObject* create_ObjectType272_54(double x, double y);
FrameObject* create_ObjectType272_57(double x, double y);

namespace {

const LayoutLayer layers[] = {
    {.id = 1,
     .name = "Layer 0",
     .has_background = true,
     .background_r = 255,
     .background_g = 255,
     .background_b = 255},
    {.id = 31, .name = "Curtain"},
};

const LayoutPlacement layer0_run[] = {
    {create_FadeCover_6, -4, -4},
    {create_CreditsPortrait_17, 322, 202},
    {create_CreditsPortrait_22, 322, 138},
    {create_CreditsPortrait_19, 322, 180},
    {create_CreditsPortrait_34, 322, 145},
    {create_CreditsPortrait_12, 322, 199},
    {create_CreditsPortrait_8, 322, 197},
    {create_CreditsPortrait_36, 322, 185},
    {create_CreditsPortrait_23, 322, 152},
    {create_CreditsPortrait_1, 322, 164},
    {create_CreditsPortrait_27, 322, 221},
    {create_CreditsPortrait_11, 322, 166},
    {create_CreditsPortrait_50, 322, 188},
    {create_CreditsPortrait_42, 322, 203},
    {create_CreditsPortrait_7, 322, 213},
    {create_ObjectType272_54, 140, 34},
    {create_ObjectType272_54, 500, 34},
    {create_ObjectType272_57, 140, 325},
    {create_ObjectType272_57, 500, 325},
    {create_ObjectType272_50, 140, 384},
    {create_ObjectType272_50, 500, 384},
    {create_ObjectType272_51, 140, -22},
    {create_ObjectType272_51, 500, -22},
    {create_MenuText_170, 320, 100.5},
    {create_MenuText_168, 320, 256},
    {create_MenuText_169, 320, 277},
};

const LayoutPlacement curtain_run[] = {
    {create_Curtain_2, 1280, 0},
    {create_Curtain_1, -640, 0},
};

const LayoutRun runs[] = {
    {0, layer0_run, std::size(layer0_run)},
    {1, curtain_run, std::size(curtain_run)},
};

const LayoutDesc layout = {
    .frame_index = 57,
    .width = 640,
    .height = 360,
    .left = -641,
    .top = -203,
    .right = 1496,
    .bottom = 565,
    .unbounded_scrolling = false,
    .layers = layers,
    .layer_count = 2,
    .include_sheet = sheet_DemoEndES_include,
    .runs = runs,
    .run_count = 2,
};

}  // namespace

const LayoutDesc& layout_desc_DemoEnd() { return layout; }

void layout_init_DemoEnd(Frames& f) { build_layout(f, layout); }
