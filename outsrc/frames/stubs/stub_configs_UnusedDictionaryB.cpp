// Stand-in for the UnusedDictionaryB configuration (object type 458), until its object type is built.
#include "outsrc/frames/stubs/stand_in.h"

#include "outsrc/frames/layout_setup.h"

FrameObject* create_UnusedDictionaryB_1(double x, double y) {
    return stand_in_dictionary("create_UnusedDictionaryB_1", 458, x, y);
}
