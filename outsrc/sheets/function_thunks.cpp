#include "outsrc/sheets/function_thunks.h"

#include <utility>

#include "outsrc/objects/object_types.h"
#include "outsrc/sheets/on_functions.h"
#include "runtime/frames/frames.h"
#include "runtime/objects/frame_object.h"
#include "runtime/objects/instance_list.h"
#include "runtime/text/value.h"

namespace {

constexpr int thunk_max_types = 6;

// The function no sheet defines: the call is its pushes and pops.
void no_function(Frames&) { do_nothing(); }

}  // namespace

double call_function(Frames& f, OnFunction function, ThunkShape shape, const double* numbers,
                     const Value* const* values, const int32_t* pushed_types) {
    const int32_t saved_count = f.call_parameter_count;
    double saved_numbers[4];
    Value saved_values[2];
    int32_t count = 0;
    switch (shape) {
        case ThunkShape::none:
            break;
        case ThunkShape::number:
        case ThunkShape::numbers4:
            count = shape == ThunkShape::number ? 1 : 4;
            for (int32_t k = 0; k < count; ++k) {
                saved_numbers[k] = f.call_numbers[k];
                f.call_numbers[k] = numbers[k];
            }
            break;
        case ThunkShape::value:
        case ThunkShape::values2:
            count = shape == ThunkShape::value ? 1 : 2;
            for (int32_t k = 0; k < count; ++k) {
                // The slot's text moves into the save with its storage; the slot gets a copy of
                // the argument that shares nothing with the caller's value.
                saved_values[k] = std::move(f.call_values[k]);
                f.call_values[k] = *values[k];
            }
            break;
    }
    f.call_parameter_count = count;

    SelectionSave saved_levels[thunk_max_types];
    int32_t pushed = 0;
    for (; pushed < thunk_max_types && pushed_types != nullptr && pushed_types[pushed] >= 0;
         ++pushed) {
        InstanceList& list = instance_lists[pushed_types[pushed]];
        saved_levels[pushed] = list.save();
        list.select_all();
    }

    function(f);

    for (int32_t k = pushed - 1; k >= 0; --k) instance_lists[pushed_types[k]].pop(saved_levels[k]);
    f.call_parameter_count = saved_count;
    if (shape == ThunkShape::number || shape == ThunkShape::numbers4) {
        for (int32_t k = 0; k < count; ++k) f.call_numbers[k] = saved_numbers[k];
    } else if (shape == ThunkShape::value || shape == ThunkShape::values2) {
        for (int32_t k = 0; k < count; ++k) {
            f.call_values[k].reset();  // frees the argument's copy
            f.call_values[k] = std::move(saved_values[k]);
        }
    }
    return f.call_result_number;
}

#define THUNK_TYPES(name, ...) \
    constexpr int32_t name##_types[] = {__VA_OPT__(__VA_ARGS__, ) - 1};

#define THUNK_DEFINE_none(name, function)                                                 \
    double name(Frames& f) {                                                              \
        return call_function(f, function, ThunkShape::none, nullptr, nullptr, name##_types); \
    }
#define THUNK_DEFINE_number(name, function)                                                 \
    double name(Frames& f, double p0) {                                                     \
        return call_function(f, function, ThunkShape::number, &p0, nullptr, name##_types);  \
    }
#define THUNK_DEFINE_numbers4(name, function)                                                  \
    double name(Frames& f, double p0, double p1, double p2, double p3) {                       \
        const double p[4] = {p0, p1, p2, p3};                                                  \
        return call_function(f, function, ThunkShape::numbers4, p, nullptr, name##_types);     \
    }
#define THUNK_DEFINE_value(name, function)                                                 \
    double name(Frames& f, const Value& v0) {                                              \
        const Value* v[1] = {&v0};                                                         \
        return call_function(f, function, ThunkShape::value, nullptr, v, name##_types);    \
    }
#define THUNK_DEFINE_values2(name, function)                                                 \
    double name(Frames& f, const Value& v0, const Value& v1) {                               \
        const Value* v[2] = {&v0, &v1};                                                      \
        return call_function(f, function, ThunkShape::values2, nullptr, v, name##_types);    \
    }

#define do_nothing no_function
#define THUNK(shape, name, function, ...) \
    THUNK_TYPES(name __VA_OPT__(, ) __VA_ARGS__) THUNK_DEFINE_##shape(name, function)
#include "outsrc/sheets/function_thunks.inc"
#undef THUNK

#define THUNK(shape, name, function, ...) {#name, function, ThunkShape::shape, name##_types},
const ThunkRow thunk_table[] = {
#include "outsrc/sheets/function_thunks.inc"
};
#undef THUNK
#undef do_nothing
const size_t thunk_table_count = std::size(thunk_table);
static_assert(std::size(thunk_table) == 306);
