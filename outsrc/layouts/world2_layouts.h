// The tables of the "2-4Planes" and "2-Boss" layouts, which their initialisers (layout_init_2_4Planes
// and layout_init_2_Boss in frame_table.h) build; exposed so tests can walk the placements.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_2_4Planes();
const LayoutDesc& layout_desc_2_Boss();
