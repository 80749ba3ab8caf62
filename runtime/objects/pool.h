// Free-list pools for every pooled class: instances, behaviours, effect-parameter blocks and
// alterable-value blocks. A pool grows in zero-filled blocks (32 slots, then by half of the slots
// made so far) and never gives a block back, so a slot stays valid memory for the whole run and a
// destroyed object's fields (its serial above all) survive in it until the slot is taken again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

class FrameObject;

// Blocks of instance pools are registered so that an instance reference number can be checked
// against real, in-use slots (frame_object.cpp).
void register_instance_block(const void* begin, size_t slot_count, size_t slot_size,
                             size_t in_use_offset);
// Keeps every block of every pool reachable for the whole run (blocks are never freed).
void keep_pool_block(void* block);

// The record of one pool: free-list head and the number of slots made so far.
struct PoolRecord {
    void* free_head = nullptr;
    int32_t capacity = 0;
};

// Slot layout: room for one T, then the link word. The link lies just past the object's own
// fields, so a free slot keeps every field the destructor left behind.
template <typename T>
class Pool {
public:
    struct Slot {
        alignas(T) unsigned char object[sizeof(T)];
        Slot* link;
        uint32_t in_use;  // 1 between take and give_back; outside the object's storage
    };

    // Next capacity after `capacity` slots: 32 first, then capacity x 3 / 2 (fraction dropped).
    static constexpr int32_t grown_capacity(int32_t capacity) {
        return capacity == 0 ? 32 : capacity * 3 / 2;
    }

    // Raw memory for one T: the last released slot, or the first slot of a new block. The
    // caller constructs the object in it at once. Never returns null (allocation failure throws
    // std::bad_alloc before the record is touched).
    void* take() {
        if (record_.free_head == nullptr) {
            grow();
        }
        Slot* slot = static_cast<Slot*>(record_.free_head);
        record_.free_head = slot->link;
        slot->in_use = 1;
        return slot->object;
    }

    // Puts a slot whose object has already been destroyed on the front of the free list.
    // Writes nothing but the link word.
    void give_back(void* object) {
        Slot* slot = reinterpret_cast<Slot*>(object);
        slot->link = static_cast<Slot*>(record_.free_head);
        slot->in_use = 0;
        record_.free_head = slot;
    }

    // Runs T's destructor and gives the slot back.
    void release(T* object) {
        object->~T();
        give_back(object);
    }

    int32_t capacity() const { return record_.capacity; }
    const void* free_head() const { return record_.free_head; }

private:
    void grow() {
        int32_t next = grown_capacity(record_.capacity);
        size_t added = static_cast<size_t>(next - record_.capacity);
        void* raw = std::calloc(added, sizeof(Slot));
        if (raw == nullptr) {
            throw std::bad_alloc();
        }
        keep_pool_block(raw);
        Slot* block = static_cast<Slot*>(raw);
        // Slot 0 goes to the caller; slots 1..added-1 are chained in address order.
        for (size_t i = 1; i + 1 < added; ++i) {
            block[i].link = &block[i + 1];
        }
        if (added > 1) {
            block[added - 1].link = nullptr;
            block[0].link = &block[1];
        } else {
            block[0].link = nullptr;
        }
        if constexpr (std::is_base_of_v<FrameObject, T>) {
            register_instance_block(block, added, sizeof(Slot), offsetof(Slot, in_use));
        }
        record_.free_head = block;
        record_.capacity = next;
    }

    PoolRecord record_;
};
