// Stand-in for the early and late behaviour passes, until they are built: no behaviour moves.
#include "outsrc/frames/frame_table.h"

void frames_update_behaviors(Frames&) {}
void frames_update_behaviors_late(Frames&) {}
