// Stand-in for the state load at a layout start and the state snapshot, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_OPERATION(load_state_at_start)
STAND_IN_OPERATION(snapshot_state)
