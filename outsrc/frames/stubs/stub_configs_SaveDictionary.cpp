// Stand-in for the SaveDictionary configuration (object type 56), until its object type is built.
#include "outsrc/frames/stubs/stand_in.h"

#include "outsrc/frames/layout_setup.h"

FrameObject* create_SaveDictionary_1(double x, double y) {
    return stand_in_dictionary("create_SaveDictionary_1", 56, x, y);
}
