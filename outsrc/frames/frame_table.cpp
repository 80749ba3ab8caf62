#include "outsrc/frames/frame_table.h"

#include <atomic>
#include <iterator>

#include "runtime/frames/frames.h"
#include "runtime/log/log.h"

#define FRAME_ROW(index, name, id, runner) {index, name, layout_init_##id, run_events_##runner},
const FrameRow frame_table[frame_count] = {FRAME_TABLE(FRAME_ROW)};
#undef FRAME_ROW
static_assert(std::size(frame_table) == frame_count);

#define COUNT_RUNNER(runner, wrapper) +1
static_assert(0 SHEET_RUNNER_TABLE(COUNT_RUNNER) == sheet_runner_count);
#undef COUNT_RUNNER

#define DEFINE_SHEET_RUNNER(runner, wrapper) \
    void run_events_##runner(Frames& f) {    \
        run_start_of_tick_events(f);         \
        sheet_##wrapper##_run(f);            \
    }
SHEET_RUNNER_TABLE(DEFINE_SHEET_RUNNER)
#undef DEFINE_SHEET_RUNNER

void frame_on_end(Frames& f) { run_end_of_layout_events(f); }

void frame_tick_begin(Frames& f, double) { run_tick_begin_events(f); }

namespace {
std::atomic<int32_t> constructed{0};
}

GeneratedFrame::GeneratedFrame(const FrameRow& row) : row_(&row) {
    name = RuntimeString(row.name);
    constructed.fetch_add(1, std::memory_order_relaxed);
}

void GeneratedFrame::on_start(Frames& f) { row_->layout_init(f); }
void GeneratedFrame::on_end(Frames& f) { frame_on_end(f); }
void GeneratedFrame::run_events(Frames& f) { row_->run_events(f); }
void GeneratedFrame::tick_begin(Frames& f, double dt) { frame_tick_begin(f, dt); }

int32_t frames_constructed() { return constructed.load(std::memory_order_relaxed); }

namespace {
// All 58 frames as one static object: members are built in declaration order (the frame index
// order) on first use and destroyed in reverse order at exit. The local static's guard makes the
// construction thread-safe.
struct FrameSingletons {
#define FRAME_MEMBER(index, name, id, runner) Frame_##id frame_##id;
    FRAME_TABLE(FRAME_MEMBER)
#undef FRAME_MEMBER
    Frame* by_index[frame_count];

    FrameSingletons() {
#define FRAME_SLOT(index, name, id, runner) by_index[index] = &frame_##id;
        FRAME_TABLE(FRAME_SLOT)
#undef FRAME_SLOT
    }
};

FrameSingletons& singletons() {
    static FrameSingletons all;
    return all;
}

bool is_table_frame(const Frame* frame) {
    for (Frame* candidate : singletons().by_index) {
        if (candidate == frame) return true;
    }
    return false;
}
}  // namespace

Frame* frame_singleton(int32_t index) {
    FrameSingletons& all = singletons();
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(frame_count)) return nullptr;
    return all.by_index[index];
}

void frames_set_frame(Frames& f, int32_t index) {
    Frame* chosen = frame_singleton(index);
    if (chosen == nullptr) {
        // Never leave the game without a frame: later ticks call its operations.
        log_cstr(LogStream{}, "Frame index out of range: ");
        log_int(LogStream{}, index);
        log_cstr(LogStream{}, "\n");
        if (is_table_frame(f.current_frame)) return;
        index = 0;
        chosen = frame_singleton(0);
    }
    f.current_frame = chosen;
    // The Manager reads this to know a frame is current and must be ended before the next.
    f.frame_index = index;
}
