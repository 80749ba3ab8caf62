// Stand-in for the null instances of the instance kinds not built yet: they hand out the plain
// null instance until their kind exists. Sprites and dictionaries already have their own.
#include "outsrc/frames/list_kinds.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/frame_object.h"
#include "services/dictionary/dictionary_object.h"

FrameObject* kind_null_instance(ListKind kind) {
    switch (kind) {
        case ListKind::sprite:
            return &null_sprite_object();
        case ListKind::dictionary:
            return &dictionary_null_instance();
        default:
            return &null_frame_object();
    }
}
