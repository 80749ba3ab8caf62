// Stand-in for the end-of-layout block dispatcher, until they are built.
#include "outsrc/frames/frame_table.h"
#include "outsrc/frames/stubs/stand_in.h"

STAND_IN_OPERATION(run_end_of_layout_events)
