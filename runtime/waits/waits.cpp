// The wait scheduler: continuations with a delay and a snapshot of the selections they need,
// counted down and run by the wait pass of each tick, and the report written when a table is
// full.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/frames/frames.h"
#include "runtime/log/log.h"
#include "runtime/manager/manager.h"
#include "runtime/manager/platform_seams.h"
#include "runtime/waits/wait_report.h"

namespace {
// The instance a snapshot object still names, or null once its life ended.
FrameObject* resolve(const WaitObject& w) {
    if (w.instance == nullptr) return nullptr;
    return instance_serial(w.instance) == w.serial ? w.instance : nullptr;
}

size_t type_list_length(const int32_t* list) {
    size_t n = 0;
    if (list == nullptr) return 0;
    while (list[n] != -1) ++n;
    return n;
}

bool valid_list(int32_t id) { return id >= 0 && id < instance_list_count; }
}  // namespace

std::string wait_report_path(const char* relative) {
    std::string path;
    // getcwd with no buffer allocates one of the length needed, so no length limit applies.
    if (char* cwd = getcwd(nullptr, 0)) {
        path = cwd;
        std::free(cwd);
        if (path.empty() || path.back() != '/') path += '/';
    }
    std::string rel = relative;
    if (rel.rfind("./", 0) == 0) rel.erase(0, 2);
    return path + rel;
}

void report_wait_overflow(Frames& f, const char* message, const char* file_path) {
    struct Record {
        WaitFunction continuation;
        uint64_t waits;
        uint64_t objects;
    };
    std::vector<Record> records;
    for (uint32_t i = 0; i < f.wait_count; ++i) {
        const WaitEvent& w = f.waits[i];
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const Record& r) { return r.continuation == w.continuation; });
        if (it == records.end()) {
            records.push_back({w.continuation, 1, w.object_count});
        } else {
            ++it->waits;
            it->objects += w.object_count;
        }
    }
    std::string file_text;
    for (const Record& r : records) {
        file_text += event_function_name(r.continuation);
        file_text += ": count " + std::to_string(r.waits) + ", obj count " + std::to_string(r.objects) + "\n";
    }
    bool written = false;
    if (FILE* out = std::fopen(file_path, "w")) {
        written = std::fwrite(file_text.data(), 1, file_text.size(), out) == file_text.size();
        written = (std::fclose(out) == 0) && written;
    }

    std::string text = std::string(message) + "\n";
    auto top3 = [&](const char* title, uint64_t Record::*field) {
        std::vector<Record> sorted = records;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Record& a, const Record& b) { return a.*field > b.*field; });
        text += title;
        for (size_t i = 0; i < sorted.size() && i < 3; ++i) {
            text += "  ";
            text += event_function_name(sorted[i].continuation);
            text += ": " + std::to_string(sorted[i].*field) + "\n";
        }
        text += "\n";
    };
    top3("Top 3 event counts:\n", &Record::waits);
    top3("Top 3 object counts:\n", &Record::objects);
    if (written) {
        text += "Please report this to the developers and include the following file after exiting the game:\n";
        text += wait_report_path(file_path);
    } else {
        text += "Please report this to the developers. The wait report could not be written to:\n";
        text += wait_report_path(file_path);
    }
    platform_seams.show_info_box("Internal error", text.c_str());
}

WaitEvent* Frames::schedule_wait(WaitFunction continuation, double seconds, int32_t id,
                                 const int32_t* type_list, bool next_tick) {
    if (id == -2) {
        log_cstr(LogStream{}, "Cannot schedule wait with invalid ID: ");
        log_int(LogStream{}, id);
        log_cstr(LogStream{}, "\n");
        return nullptr;
    }
    if (id == -3 && !next_tick) {
        id = -1;
        seconds = 0.0;
    }
    if (wait_count >= wait_capacity) {
        report_wait_overflow(*this, "Max wait events exceeded.", wait_report_file);
        return nullptr;
    }
    size_t type_count = type_list_length(type_list);
    if (type_count > static_cast<size_t>(wait_type_slots)) {
        log_cstr(LogStream{}, "Cannot schedule wait with more than 6 object types: ");
        log_uint(LogStream{}, static_cast<uint32_t>(type_count));
        log_cstr(LogStream{}, "\n");
        return nullptr;
    }

    // Snapshot first, into the free part of the object table; nothing counts until the wait is
    // accepted.
    WaitEvent& e = waits[wait_count];
    uint32_t fill = wait_object_fill;
    uint16_t counts[wait_type_slots] = {};
    for (size_t j = 0; j < type_count; ++j) {
        int32_t id_j = type_list[j];
        if (!valid_list(id_j)) continue;
        InstanceList& list = instance_lists[id_j];
        for (uint32_t k = list.current[0].next; k != 0; k = list.current[k].next) {
            if (fill + 1 >= wait_capacity) {
                report_wait_overflow(*this, "Max wait objects exceeded.", wait_report_file);
                return nullptr;
            }
            FrameObject* o = list.current[k].instance;
            wait_objects[fill] = {o, o->get_serial()};
            ++fill;
            ++counts[j];
        }
    }
    uint32_t object_count = fill - wait_object_fill;

    if (seconds > 0.0 && the_manager.time_scale == 0.0f) {
        for (uint32_t i = 0; i < wait_count; ++i) {
            const WaitEvent& other = waits[i];
            if (other.continuation != continuation || other.seconds_left != seconds ||
                other.object_count != object_count) {
                continue;
            }
            bool same = true;
            for (uint32_t k = 0; k < object_count && same; ++k) {
                same = resolve(wait_objects[other.first_object + k]) ==
                       resolve(wait_objects[wait_object_fill + k]);
            }
            if (same) {
                log_cstr(LogStream{}, "Skipping wait dup for timescale == 0\n");
                return nullptr;
            }
        }
    }

    e.continuation = continuation;
    e.seconds_left = seconds;
    e.id = id;
    e.type_list = type_list;
    std::copy(std::begin(counts), std::end(counts), e.snapshot_counts);
    e.first_object = static_cast<uint16_t>(wait_object_fill);
    e.object_count = static_cast<uint16_t>(object_count);
    e.saved_tag = platform_seams.ajax_current_tag();
    ++wait_count;
    wait_object_fill = fill;
    return &e;
}

void Frames::run_waits(double dt) {
    uint32_t n = wait_count;
    uint32_t kept = 0;
    uint32_t kept_fill = 0;
    for (uint32_t i = 0; i < wait_count; ++i) {
        bool due = false;
        if (i < n) {
            if (waits[i].id == -1) waits[i].seconds_left -= dt;
            due = waits[i].seconds_left <= 0.0;
        }
        if (due) {
            // Copy: a continuation may schedule waits, which append to the table.
            WaitEvent entry = waits[i];
            run_wait(entry, entry.continuation);
            continue;
        }
        WaitEvent& w = waits[i];
        // Compaction moves objects downwards only, so the copy never overlaps forwards.
        for (uint32_t k = 0; k < w.object_count; ++k) {
            wait_objects[kept_fill + k] = wait_objects[w.first_object + k];
        }
        w.first_object = static_cast<uint16_t>(kept_fill);
        kept_fill += w.object_count;
        if (kept != i) waits[kept] = w;
        ++kept;
    }
    wait_count = kept;
    wait_object_fill = kept_fill;
}

void Frames::run_wait(WaitEvent& entry, WaitFunction continuation) {
    size_t type_count = std::min(type_list_length(entry.type_list), static_cast<size_t>(wait_type_slots));
    SelectionSave saves[wait_type_slots];
    bool pushed[wait_type_slots] = {};
    uint32_t object = entry.first_object;
    for (size_t j = 0; j < type_count; ++j) {
        int32_t id = entry.type_list[j];
        uint32_t share = entry.snapshot_counts[j];
        if (!valid_list(id)) {
            object += share;
            continue;
        }
        InstanceList& list = instance_lists[id];
        saves[j] = list.save();
        pushed[j] = true;
        list.push_copy();
        const WaitObject* snapshot = &wait_objects[object];
        object += share;
        list.filter([&](FrameObject* o) {
            for (uint32_t k = 0; k < share; ++k) {
                if (resolve(snapshot[k]) == o) return true;
            }
            return false;
        });
        if (list.current[0].next == 0) {
            list.current[0].instance = list.null_instance;
            list.first_selected = list.null_instance;
        }
    }
    platform_seams.ajax_set_current_tag(entry.saved_tag);
    continuation(*this);
    // Newest level first, so a type listed twice comes back to its level before the wait.
    for (size_t j = type_count; j-- > 0;) {
        if (!pushed[j]) continue;
        instance_lists[entry.type_list[j]].pop(saves[j]);
    }
}
