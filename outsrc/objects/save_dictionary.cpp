// The progress dictionary (object type 56): the layout start-up creates it once per run and after
// every restart; it stays from layout to layout.
#include <cmath>

#include "outsrc/frames/layout_setup.h"
#include "outsrc/objects/object_types.h"
#include "services/dictionary/dictionary_object.h"

FrameObject* create_SaveDictionary_1(double x, double y) {
    // Dictionaries stand on whole coordinates, truncated toward zero.
    DictionaryObject* d =
        create_dictionary_object(std::trunc(x), std::trunc(y), type_SaveDictionary);
    d->flags |= flag_global;
    return d;
}
