// The tables of the layouts "Test Stage", "Animation Test", "Credits" and "DemoEnd", for code
// that reads a layout without building it (tests, tools). Each layout_init_<Id> builds its
// layout from the same table.
#pragma once

#include "outsrc/layouts/layout_builder.h"

const LayoutDesc& layout_desc_Test_Stage();
const LayoutDesc& layout_desc_Animation_Test();
const LayoutDesc& layout_desc_Credits();
const LayoutDesc& layout_desc_DemoEnd();
