// Instance lists and selection levels. One list per object type (0 to 542) and per family
// (543 to 562) keeps every live instance in its bottom level and, above it, the selection levels
// pushed by running events, all in one growable array of entries.
#pragma once

#include <cstdint>

class FrameObject;

constexpr int32_t object_type_count = 543;  // ids 0 to 542
constexpr int32_t family_count = 20;        // ids 543 to 562
constexpr int32_t instance_list_count = object_type_count + family_count;

struct SelectionEntry {
    FrameObject* instance;  // null in a bottom-level entry waiting for compaction
    uint32_t next;          // index relative to the level start; 0 ends the chain
};

// What an event saves before it pushes a level, to pop it afterwards.
struct SelectionSave {
    uint32_t level_base;
    uint32_t count;
    FrameObject* first_selected;
};

class InstanceList {
public:
    InstanceList();
    ~InstanceList();
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

    // storage count = n, growing the capacity to n x 8 / 5 when it is below n. The current
    // level pointer is refreshed, so it never points into freed storage.
    void resize(uint32_t n);
    // Appends to the bottom level; only while the current level is the bottom level.
    void add(FrameObject* instance);
    // Gives the list its kind's null instance as null instance, first selected and head.
    void set_null_instance(FrameObject* null_instance);
    // Drops every instance: one head entry {null instance, 0}.
    void clear_to_null();

    // The selection protocol of the event code.
    SelectionSave save() const { return {level_base, current_count, first_selected}; }
    void push_copy();
    void push_empty();
    void select_one(FrameObject* instance);  // on a freshly pushed level
    void select_all();
    void append_selection(FrameObject* instance);
    // Unlinks the selected entries failing `keep`; true when any entry passed.
    template <typename Pred>
    bool filter(Pred keep) {
        if (current_count < 2) return false;
        uint32_t prev = 0;
        bool any = false;
        for (uint32_t e = current[0].next; e != 0;) {
            uint32_t nxt = current[e].next;
            if (keep(current[e].instance)) {
                prev = e;
                any = true;
            } else {
                current[prev].next = nxt;
            }
            e = nxt;
        }
        return any;
    }
    bool has_selection() const { return current[0].next != 0; }
    void pop(const SelectionSave& saved);
    // Calls f(instance) for each selected instance of the current level, re-reading the level
    // after each call since f may grow the storage.
    template <typename F>
    void for_each_selected(F f) {
        uint32_t base = level_base;
        for (uint32_t e = storage[base].next; e != 0; e = storage[base + e].next) {
            f(storage[base + e].instance);
        }
    }
    uint32_t selected_count() const;

    uint32_t storage_count;
    uint32_t capacity;
    SelectionEntry* storage;
    uint32_t level_base;
    SelectionEntry* current;
    uint32_t current_count;
    int32_t instance_count;
    uint8_t compaction_mark;
    FrameObject* first_selected;
    FrameObject* null_instance;
};

// The table, indexed by object-type or family id, and the one scratch list beside it.
extern InstanceList instance_lists[instance_list_count];
extern InstanceList scratch_instance_list;
