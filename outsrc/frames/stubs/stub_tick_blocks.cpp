// Stand-in for the start-of-tick and tick-begin block dispatchers, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_OPERATION(run_start_of_tick_events)
STAND_IN_OPERATION(run_tick_begin_events)
