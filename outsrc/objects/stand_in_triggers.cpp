// Stand-in for the On destroyed trigger of the breakable props, until the sheets that handle it
// land; it runs no events.
#include "outsrc/objects/breakable.h"

void on_destroyed_Breakable(Frames&) {}
