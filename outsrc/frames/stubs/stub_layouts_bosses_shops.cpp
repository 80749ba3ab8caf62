// Stand-in for the layout initialisers of the boss and shop layouts, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_LAYOUT(2_4Planes)
STAND_IN_LAYOUT(2_Boss)
