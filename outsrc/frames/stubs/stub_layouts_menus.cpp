// Stand-in for the layout initialisers of the menu, HUD and small layouts, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_LAYOUT(Test_Stage)
STAND_IN_LAYOUT(Animation_Test)
STAND_IN_LAYOUT(Credits)
STAND_IN_LAYOUT(DemoEnd)
