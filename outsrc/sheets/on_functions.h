// The On functions of the event sheets: one dispatcher per function (on_functions.inc), which
// runs, in sheet-bit order, the body of each included sheet that defines the function; and the
// helpers the bodies read their parameters with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "outsrc/frames/frame_state.h"

class Frames;
class FrameObject;
class Value;

#define BODY(sheet, body)
#define ON_FUNCTION(name, ...) void name(Frames& f);
#include "outsrc/sheets/on_functions.inc"
#undef ON_FUNCTION
#undef BODY

// Number parameter k of the running call: call_numbers[k] when the call passed more than k
// parameters, else 0.
double function_param_number(Frames& f, uint32_t k);
// Value parameter k: the slot when the call passed more than k parameters, else a shared empty
// value (the number 0) that nothing writes.
const Value& function_param_value(Frames& f, uint32_t k);
// v names the instance p: v read as a number (a number as it is, a text only when it is one whole
// number) equals p's reference number.
bool value_is_instance_ref(const Value& v, const FrameObject& p);

// The sticker-book reward: with every page 2 to 16 bought, the achievement "UnlockBGs" and the
// key of the same name in each SaveDictionary.
void award_unlock_bgs(Frames& f);

// The rows of one dispatcher, for checks.
struct OnFunctionBody {
    SheetId sheet;
    void (*body)(Frames&);
    const char* name;
};
struct OnFunctionRow {
    const char* name;
    void (*dispatcher)(Frames&);
    const OnFunctionBody* bodies;
    size_t count;
};
extern const OnFunctionRow on_function_table[];
extern const size_t on_function_table_count;  // 73
