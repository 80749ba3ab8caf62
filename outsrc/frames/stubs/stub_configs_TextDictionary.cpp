// Stand-in for the TextDictionary configuration (object type 113), until its object type is built.
#include "outsrc/frames/stubs/stand_in.h"

#include "outsrc/frames/layout_setup.h"

FrameObject* create_TextDictionary_1(double x, double y) {
    return stand_in_dictionary("create_TextDictionary_1", 113, x, y);
}
