// Stand-in for the state load at a layout start, until it is built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_OPERATION(load_state_at_start)
