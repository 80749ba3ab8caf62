// Stand-in for the Settings configuration (object type 320), until its object type is built.
#include "outsrc/frames/stubs/stand_in.h"

#include "outsrc/frames/layout_setup.h"

FrameObject* create_Settings_1(double x, double y) {
    return stand_in_dictionary("create_Settings_1", 320, x, y);
}
