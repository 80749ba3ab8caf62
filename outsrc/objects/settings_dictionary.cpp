// The options dictionary (object type 320): the player's options and control bindings. The
// layout start-up creates it once per run and after every restart, empty (the events fill it);
// it stays from layout to layout.
#include <cmath>

#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/object_types.h"
#include "services/dictionary/dictionary_object.h"

FrameObject* create_Settings_1(double x, double y) {
    // Dictionaries stand on whole coordinates, truncated toward zero.
    DictionaryObject* d = create_dictionary_object(std::trunc(x), std::trunc(y), type_Settings);
    d->flags |= flag_global;
    return d;
}
