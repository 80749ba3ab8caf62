// Include routines of the 28 event sheets. A layout initialiser calls its sheet's routine once,
// after the layout start has cleared the included-sheet set; each routine sets its sheet's bit
// (once per layout start) and includes the sheets it builds on.
#pragma once

#include <cstdint>
#include <vector>

#include "outsrc/frames/frame_state.h"

class Frames;

#define SHEET_INCLUDE_TABLE(SHEET) \
    SHEET(Base)                    \
    SHEET(DataSetup)               \
    SHEET(TitleCardsES)            \
    SHEET(MainMenuES)              \
    SHEET(World_MapES)             \
    SHEET(Global)                  \
    SHEET(1_1ES)                   \
    SHEET(1_3ES)                   \
    SHEET(1_BossES)                \
    SHEET(ShopES)                  \
    SHEET(2_2ES)                   \
    SHEET(2_AES)                   \
    SHEET(2_BossES)                \
    SHEET(3_3ES)                   \
    SHEET(3_4ES)                   \
    SHEET(3_AES)                   \
    SHEET(3_BossES)                \
    SHEET(4_1ES)                   \
    SHEET(4_2ES)                   \
    SHEET(4_3ES)                   \
    SHEET(4_4ES)                   \
    SHEET(4_BossES)                \
    SHEET(1_4ES)                   \
    SHEET(DevMenuES)               \
    SHEET(StickerbookES)           \
    SHEET(Animation_TestES)        \
    SHEET(CreditsES)               \
    SHEET(DemoEndES)

#define DECLARE_SHEET_INCLUDE(id) void sheet_##id##_include(Frames& f);
SHEET_INCLUDE_TABLE(DECLARE_SHEET_INCLUDE)
#undef DECLARE_SHEET_INCLUDE

// ---- Condition state of the sheets -----------------------------------------------------------

// The slots of one sheet's stateful conditions, put back by its include routine: trigger-once
// slots (tick count of the last evaluation, -2 before any), collision-memory slots (tick count of
// the last evaluation, -1 before any) and every-X-seconds timers (time of the last firing,
// -9999999 before any). A sheet's events address them by index.
struct SheetConditions {
    std::vector<int32_t> trigger_once;
    std::vector<int32_t> collision_memory;
    std::vector<double> every_seconds;
};
SheetConditions& sheet_conditions(SheetId sheet);

// ---- Event state kept by a sheet's own files ---------------------------------------------------

// A reset routine run by the sheet's include routine, after its condition slots are put back.
// Register once per state object (SheetState does it at static initialisation).
void register_sheet_state_reset(SheetId sheet, void (*reset)(void*), void* state);

// Event state of one file of a sheet's events (trigger-once slots starting at -2, every-X-seconds
// times starting at -9999999, flags, ...): `T`'s default member values are the starting values,
// which the sheet's include routine puts back at every layout start.
//   struct CameraEvents { int32_t once_shake = -2; double every_last = -9999999.0; };
//   SheetState<CameraEvents> camera_events(sheet_Global);
//   if (trigger_once(f, camera_events->once_shake)) ...
template <class T>
class SheetState {
public:
    explicit SheetState(SheetId sheet) {
        register_sheet_state_reset(sheet, [](void* p) { *static_cast<T*>(p) = T{}; }, &value_);
    }
    T* operator->() { return &value_; }
    T& operator*() { return value_; }

private:
    T value_{};
};
