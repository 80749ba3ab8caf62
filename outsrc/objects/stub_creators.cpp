#include "outsrc/objects/stub_creators.h"

#include <iterator>
#include <new>

#include "outsrc/objects/object_types.h"
#include "runtime/kinds/sprite/sprite_object.h"

FrameObject* create_stub_instance(int32_t type_id, double x, double y) {
    // Sprite types get a sprite (no animation table yet), so code that treats the instance as
    // one stays sound; kinds not built yet get the base instance.
    const ObjectTypeInfo* info = object_type_info(type_id);
    FrameObject* o = nullptr;
    if (info != nullptr && info->kind == ObjectKind::sprite) {
        o = new (sprite_pool().take()) SpriteObject(x, y, type_id);
    } else {
        o = new (frame_object_pool().take()) FrameObject(x, y, type_id);
    }
    o->flags &= ~flag_visible;
    return o;
}

#define STUB_CREATOR(type, k, canonical)                   \
    FrameObject* create_##type##_##k(double x, double y) { \
        return create_stub_instance(type_##canonical, x, y); \
    }
#include "outsrc/objects/stub_creators.inc"
#undef STUB_CREATOR

const StubCreatorEntry stub_creators[] = {
#define STUB_CREATOR(type, k, canonical) \
    {"create_" #type "_" #k, &create_##type##_##k, type_##canonical},
#include "outsrc/objects/stub_creators.inc"
#include "outsrc/objects/stub_dictionary_creators.inc"
#undef STUB_CREATOR
};
const uint32_t stub_creator_count = std::size(stub_creators);
