// Stand-in for the null instances of the instance kinds not built yet: they hand out the plain
// null instance until their kind exists. Dictionaries already have their own.
#include "outsrc/frames/list_kinds.h"
#include "runtime/objects/frame_object.h"
#include "services/dictionary/dictionary_object.h"

FrameObject* kind_null_instance(ListKind kind) {
    if (kind == ListKind::dictionary) return &dictionary_null_instance();
    return &null_frame_object();
}
