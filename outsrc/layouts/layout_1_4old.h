// The tables of layout "1-4Old", which its initialiser (layout_init_1_4Old in frame_table.h)
// builds; exposed so tests can walk the placements.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_1_4Old();
