// Stand-in for the start-of-tick, tick-begin and start-of-layout block dispatchers and the
// state load at a layout start, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_OPERATION(run_start_of_tick_events)
STAND_IN_OPERATION(run_tick_begin_events)
STAND_IN_OPERATION(run_start_of_layout_events)
STAND_IN_OPERATION(load_state_at_start)
