// Stand-in for the GameProgress configuration (object type 420), until its object type is built.
#include "outsrc/frames/stubs/stand_in.h"

#include "outsrc/frames/layout_setup.h"

FrameObject* create_GameProgress_1(double x, double y) {
    return stand_in_dictionary("create_GameProgress_1", 420, x, y);
}
