// The checkpoint state: one snapshot of the play state of the current layout, held in memory for
// the life of the program, taken when a handler wrapper answers a snapshot request and applied by
// a layout start that was asked to load it.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/behaviours/behaviours.h"
#include "runtime/kinds/sprite/sprite_object.h"
#include "runtime/objects/effect_params.h"
#include "runtime/objects/instance_list.h"
#include "runtime/text/runtime_string.h"

class Frames;

// One entry of the count list: how many records of the type follow, 0 included.
struct TypeCount {
    uint32_t type_id;
    int64_t count;
};

// One saved sprite: the fields a load reads back, not the whole object.
struct SavedInstance {
    double x = 0.0, y = 0.0;
    float red = 1.0f, green = 1.0f, blue = 1.0f, opacity = 1.0f;
    float width = 0.0f, height = 0.0f;
    int32_t creation_number = 0;
    // Animation, frame, animation flags and the flags word; the animation tables are static, so
    // the pointer stays good across layouts.
    SpriteLook look;
    // Area k for behaviour slot k; an empty slot's area, or that of a behaviour whose state does
    // not fit, is left as it is.
    uint8_t behaviour_states[frame_object_slots][behaviour_state_slot_size] = {};
    RuntimeString texts[alterable_text_count];
    double numbers[alterable_number_count] = {};
    uint32_t layer_index = 0;
    double angle = 0.0;  // degrees, a float widened
};

struct SavedState {
    std::vector<TypeCount> counts;          // one per type of the snapshot list, in list order
    std::vector<SavedInstance> instances;   // type by type, in the order of `counts`
    double saved_gold = 0.0;
    double saved_health = 0.0;
};

// The one snapshot of the program (empty until the first snapshot).
SavedState& saved_state();

// The object types a snapshot records, in the order it records them and a load applies them.
extern const int32_t snapshot_type_ids[];
constexpr uint32_t snapshot_type_count = 409;

// The steps of a snapshot and of a load (snapshot_state and load_state_at_start are declared
// with the frame table).
void append_type_records(SavedState& state, uint32_t type_id, InstanceList& list);
SavedInstance& make_saved_instance(SavedInstance& record, SpriteObject& instance);
void copy_value_texts(RuntimeString (&texts)[alterable_text_count], const AlterableValues& values);
void clear_saved_instances(std::vector<SavedInstance>& instances);
// Applies the instance part and commits the destructions. False, with nothing changed, when the
// records do not fit the counts (a damaged state).
bool load_state(SavedState& state, Frames& f);
