// "Animation Test": a one-layer test screen on black. The controls chart, the gamepad picture
// and the sticker-book tab fill the view; the animated figures stand above the top edge
// (y -117 to -23), inside the instance bounds, for the sheet's events to drive. Only the
// player of the player group is placed: the container step creates the other four members at
// the player's position.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/layouts/level_containers.h"
#include "outsrc/layouts/misc_layouts.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;
// Every creator the file calls.
FrameObject* create_Beetle_75(double x, double y);
FrameObject* create_Beetle_76(double x, double y);
FrameObject* create_ControlBindingRow_1(double x, double y);
FrameObject* create_ControlBindingRow_5(double x, double y);
FrameObject* create_ControlBindingRow_6(double x, double y);
FrameObject* create_ControlBindingRow_7(double x, double y);
FrameObject* create_ControlBindingRow_8(double x, double y);
FrameObject* create_FadeCover_3(double x, double y);
FrameObject* create_InputGlyph_33(double x, double y);
FrameObject* create_InputGlyph_34(double x, double y);
FrameObject* create_InputGlyph_39(double x, double y);
FrameObject* create_InputGlyph_40(double x, double y);
FrameObject* create_InputGlyph_41(double x, double y);
FrameObject* create_InputGlyph_42(double x, double y);
FrameObject* create_InputGlyph_73(double x, double y);
FrameObject* create_Mandragora_2(double x, double y);
FrameObject* create_MenuText_7(double x, double y);
FrameObject* create_MenuText_8(double x, double y);
FrameObject* create_MenuText_9(double x, double y);
FrameObject* create_MenuText_10(double x, double y);
FrameObject* create_MenuText_11(double x, double y);
FrameObject* create_MenuText_12(double x, double y);
FrameObject* create_MenuText_13(double x, double y);
FrameObject* create_MenuText_14(double x, double y);
FrameObject* create_MenuText_15(double x, double y);
FrameObject* create_Narling_23(double x, double y);
FrameObject* create_PadButton_17(double x, double y);
FrameObject* create_PanicNarling_14(double x, double y);
FrameObject* create_Pyro_6(double x, double y);
FrameObject* create_QuimboPlayer_4(double x, double y);
FrameObject* create_StickerbookTab_1(double x, double y);

namespace {

const LayoutLayer layers[] = {
    {.id = 1, .name = "Layer 0", .has_background = true},
};

const LayoutPlacement layer0_run[] = {
    {create_Mandragora_2, 86, -117, on_created_Mandragora},
    {create_FadeCover_3, -15, -20},
    {create_StickerbookTab_1, 320, 180},
    {create_Narling_23, 86, -49, on_created_Narling},
    {create_PanicNarling_14, 162, -23},
    {create_Pyro_6, 238, -54},
    {create_Beetle_76, 238, -116},
    {create_Beetle_75, 162, -116},
    {create_QuimboPlayer_4, 359, -83},
    {create_PadButton_17, 320, 180},
    {create_ControlBindingRow_6, 526, 91},
    {create_ControlBindingRow_1, 113, 162},
    {create_ControlBindingRow_5, 526, 221},
    {create_ControlBindingRow_7, 526, 133},
    {create_ControlBindingRow_8, 526, 177},
    {create_MenuText_15, 57, 168},
    {create_InputGlyph_34, 124, 161, on_created_InputGlyph},
    {create_MenuText_12, 507, 222},
    {create_InputGlyph_39, 579, 220, on_created_InputGlyph},
    {create_MenuText_8, 507, 97},
    {create_InputGlyph_73, 579, 90, on_created_InputGlyph},
    {create_MenuText_10, 507, 133},
    {create_InputGlyph_41, 579, 132, on_created_InputGlyph},
    {create_MenuText_7, 507, 183},
    {create_InputGlyph_42, 579, 176, on_created_InputGlyph},
    {create_MenuText_13, 507, 237},
    {create_MenuText_11, 507, 147},
    {create_InputGlyph_33, 164, 161, on_created_InputGlyph},
    {create_MenuText_14, 104, 168},
    {create_ControlBindingRow_6, 366, 56},
    {create_MenuText_9, 347, 62},
    {create_InputGlyph_40, 419, 55, on_created_InputGlyph},
};

const LayoutRun runs[] = {
    {0, layer0_run, std::size(layer0_run)},
};

const LayoutContainer* const containers[] = {&container_player};

const LayoutDesc layout = {
    .frame_index = 55,
    .width = 640,
    .height = 360,
    .left = -15,
    .top = -192,
    .right = 665,
    .bottom = 380,
    .unbounded_scrolling = false,
    .layers = layers,
    .layer_count = 1,
    .include_sheet = sheet_Animation_TestES_include,
    .runs = runs,
    .run_count = 1,
    .containers = containers,
    .container_count = 1,
};

}  // namespace

const LayoutDesc& layout_desc_Animation_Test() { return layout; }

void layout_init_Animation_Test(Frames& f) { build_layout(f, layout); }
