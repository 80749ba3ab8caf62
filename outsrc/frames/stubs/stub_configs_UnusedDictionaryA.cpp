// Stand-in for the UnusedDictionaryA configuration (object type 497), until its object type is built.
#include "outsrc/frames/stubs/stand_in.h"

#include "outsrc/frames/layout_setup.h"

FrameObject* create_UnusedDictionaryA_1(double x, double y) {
    return stand_in_dictionary("create_UnusedDictionaryA_1", 497, x, y);
}
