// The function-call thunks: every call of an event function goes through the thunk of its
// function, parameter shape and pushed types (function_thunks.inc, 306 rows). A thunk keeps the
// call slots it writes, writes its arguments, gives each pushed type a level of all its
// instances, runs the function's dispatcher, then puts the levels, the count and the slots back,
// and yields the return slot.
#pragma once

#include <cstddef>
#include <cstdint>

class Frames;
class Value;

// ---- Thunks --------------------------------------------------------------------------------------

#define THUNK_DECLARE_none(name) double name(Frames& f);
#define THUNK_DECLARE_number(name) double name(Frames& f, double p0);
#define THUNK_DECLARE_numbers4(name) \
    double name(Frames& f, double p0, double p1, double p2, double p3);
#define THUNK_DECLARE_value(name) double name(Frames& f, const Value& v0);
#define THUNK_DECLARE_values2(name) double name(Frames& f, const Value& v0, const Value& v1);
#define THUNK(shape, name, function, ...) THUNK_DECLARE_##shape(name)
#include "outsrc/sheets/function_thunks.inc"
#undef THUNK

// ---- The mechanism, for the thunks above and for checks ------------------------------------------

enum class ThunkShape : uint8_t { none, number, numbers4, value, values2 };

using OnFunction = void (*)(Frames&);

// One call: the arguments of its shape (numbers for number and numbers4, values for value
// and values2), the pushed types ending with -1.
double call_function(Frames& f, OnFunction function, ThunkShape shape, const double* numbers,
                     const Value* const* values, const int32_t* pushed_types);

struct ThunkRow {
    const char* name;
    OnFunction function;
    ThunkShape shape;
    const int32_t* pushed_types;  // ending with -1
};
extern const ThunkRow thunk_table[];
extern const size_t thunk_table_count;  // 306
