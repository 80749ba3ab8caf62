// "Title Cards" (frame 0): the start-up cards, three logos and the seizure warning with the
// language choice, under a scanline layer that carries the autosave notice.
#include <iterator>

#include "outsrc/frames/frame_table.h"
#include "outsrc/layouts/layout_builder.h"
#include "outsrc/sheets/created_triggers.h"
#include "outsrc/sheets/sheet_includes.h"

class FrameObject;

// The creators this layout calls. Declared here rather than taken from a configuration header,
// because each moves from the stubs to its built (or alias) header as its configuration lands.
FrameObject* create_QelmutLogo_2(double x, double y);
FrameObject* create_ScreenMask_8(double x, double y);
FrameObject* create_ObjectType470_1(double x, double y);
FrameObject* create_CommonTilesC_1(double x, double y);
FrameObject* create_UIText_25(double x, double y);
FrameObject* create_Solid_173(double x, double y);
FrameObject* create_TitleCardsDecor_1(double x, double y);
FrameObject* create_CreditsDecor_2(double x, double y);
FrameObject* create_Narling_2(double x, double y);
FrameObject* create_LanguageScreen_1(double x, double y);
FrameObject* create_InputGlyph_18(double x, double y);

namespace {

const LayoutEffectParam scanline_params[] = {{0, 0, 1.0}};

// Layer ids 0 to 4 are these five names' places in the game-wide layer-name table.
const LayoutLayer layers[] = {
    {.id = 0, .name = "Qelmut", .visible = false, .own_texture = true, .has_background = true,
     .background_r = 0, .background_g = 10, .background_b = 10},
    {.id = 1, .name = "Layer 0", .opacity = 0.6f, .own_texture = true,
     .effect_key = 208, .effect_chain = 13,  // "scanlines"
     .effect_params = scanline_params, .effect_param_count = 1},
    {.id = 2, .name = "KV8", .has_background = true},
    {.id = 3, .name = "Hastrune", .has_background = true},
    {.id = 4, .name = "SeizureWarning", .has_background = true},
};

const LayoutPlacement qelmut[] = {
    {create_QelmutLogo_2, 320, 165},
    {create_ScreenMask_8, 0, 0},
    {create_ObjectType470_1, 320, 324},
    {create_CommonTilesC_1, -1, -1},
};
const LayoutPlacement scanlines[] = {
    {create_UIText_25, 320, 268.454833984},  // the autosave notice
    {create_Solid_173, 46, 225},
};
const LayoutPlacement kv8[] = {
    {create_TitleCardsDecor_1, 320, 180},
};
const LayoutPlacement hastrune[] = {
    {create_CreditsDecor_2, 320, 170},
    {create_Narling_2, 483, 271, on_created_Narling},
};
const LayoutPlacement seizure_warning[] = {
    {create_LanguageScreen_1, 320, 180},
    {create_InputGlyph_18, 320, 334, on_created_InputGlyph},
};

const LayoutRun runs[] = {
    {0, qelmut, std::size(qelmut)},
    {1, scanlines, std::size(scanlines)},
    {2, kv8, std::size(kv8)},
    {3, hastrune, std::size(hastrune)},
    {4, seizure_warning, std::size(seizure_warning)},
};

const LayoutDesc title_cards = {
    .frame_index = 0,
    .width = 640,
    .height = 360,
    .left = -264, .top = -29, .right = 904, .bottom = 361,  // a 5 x 2 cell grid
    .unbounded_scrolling = false,
    .layers = layers,
    .layer_count = static_cast<int32_t>(std::size(layers)),
    .include_sheet = sheet_TitleCardsES_include,
    .runs = runs,
    .run_count = static_cast<int32_t>(std::size(runs)),
};

}  // namespace

void layout_init_Title_Cards(Frames& f) { build_layout(f, title_cards); }
