#include "runtime/objects/instance_list.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/objects/frame_object.h"

InstanceList instance_lists[instance_list_count];
InstanceList scratch_instance_list;

InstanceList::InstanceList() {
    storage = static_cast<SelectionEntry*>(std::malloc(sizeof(SelectionEntry)));
    if (storage == nullptr) throw std::bad_alloc();
    storage[0] = {nullptr, 0};
    storage_count = 1;
    capacity = 1;
    level_base = 0;
    current = storage;
    current_count = 1;
    instance_count = 1;
    compaction_mark = 0;
    first_selected = nullptr;
    null_instance = nullptr;
}

InstanceList::~InstanceList() { std::free(storage); }

void InstanceList::resize(uint32_t n) {
    storage_count = n;
    if (capacity < n) {
        uint32_t grown = static_cast<uint32_t>(static_cast<uint64_t>(n) * 8 / 5);
        void* p = std::realloc(storage, sizeof(SelectionEntry) * grown);
        if (p == nullptr) throw std::bad_alloc();
        storage = static_cast<SelectionEntry*>(p);
        capacity = grown;
    }
    current = storage + level_base;
}

void InstanceList::add(FrameObject* instance) {
    uint32_t old = current_count;
    resize(level_base + old + 1);
    current[old] = {instance, 0};
    current[old - 1].next = old;
    current_count = old + 1;
    if (old == 1) {
        first_selected = instance;
        current[0].instance = instance;
    }
    instance_count = static_cast<int32_t>(current_count);
}

void InstanceList::set_null_instance(FrameObject* n) {
    null_instance = n;
    first_selected = n;
    storage[0].instance = n;
}

void InstanceList::clear_to_null() {
    first_selected = null_instance;
    resize(level_base + 1);
    current_count = 1;
    current[0] = {null_instance, 0};
    instance_count = 1;
}

void InstanceList::push_copy() {
    uint32_t count = current_count;
    resize(level_base + 2 * count);
    std::memcpy(current + count, current, sizeof(SelectionEntry) * count);
    level_base += count;
    current = storage + level_base;
}

void InstanceList::push_empty() {
    resize(level_base + current_count + 1);
    level_base += current_count;
    current = storage + level_base;
    current_count = 1;
    current[0] = {null_instance, 0};
    first_selected = null_instance;
}

void InstanceList::select_one(FrameObject* instance) {
    resize(level_base + 2);
    current_count = 2;
    current[0] = {instance, 1};
    current[1] = {instance, 0};
    first_selected = instance;
}

void InstanceList::select_all() {
    level_base += current_count;
    resize(level_base + static_cast<uint32_t>(instance_count));
    std::memcpy(current, storage, sizeof(SelectionEntry) * static_cast<uint32_t>(instance_count));
    current_count = static_cast<uint32_t>(instance_count);
    first_selected = current[0].instance;
}

void InstanceList::append_selection(FrameObject* instance) {
    uint32_t count = current_count;
    resize(level_base + count + 1);
    current[count] = {instance, 0};
    current[count - 1].next = count;
    current_count = count + 1;
    if (count == 1) {
        current[0].instance = instance;
        first_selected = instance;
    }
}

void InstanceList::pop(const SelectionSave& saved) {
    storage_count = saved.level_base + saved.count;
    level_base = saved.level_base;
    current_count = saved.count;
    first_selected = saved.first_selected;
    current = storage + saved.level_base;
}

uint32_t InstanceList::selected_count() const {
    uint32_t n = 0;
    for (uint32_t e = current[0].next; e != 0; e = current[e].next) ++n;
    return n;
}
