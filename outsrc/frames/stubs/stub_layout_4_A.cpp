// Stand-in for the layout initialiser of level 4-A, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_LAYOUT(4_A)
