// Stand-in for the layout initialiser of level 1-3, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_LAYOUT(1_3)
