// Object type 304, `Chain`: a hanging chain, one image repeated down a strip 10 pixels wide from
// the point it hangs from (the middle of its top edge). Slot 0 a wave (most chains sway about
// the top), slot 1 an unpinned pin; every chain carries the type's destroy hook. A configuration
// is a row: its length, its seven numbers and its wave.
#pragma once

#include <cstdint>

#include "outsrc/objects/built_creators.h"

struct WaveSettings;

struct ChainRow {
    float height;           // pixels; the chain's length
    const double* numbers;  // values 0 to 6
    const WaveSettings* wave;
};

// Builds the row as a chain in raw tiled-background storage. If a step after the constructor
// fails, the half-built chain is torn down before the failure propagates.
FrameObject* construct_chain(void* slot, double x, double y, const ChainRow& row);

constexpr uint32_t chain_row_count_1_117 = 117;
// Row k - 1 is configuration k.
extern const ChainRow chain_rows_1_117[chain_row_count_1_117];
constexpr uint32_t chain_row_count_118_207 = 90;
// Row k - 118 is configuration k.
extern const ChainRow chain_rows_118_207[chain_row_count_118_207];
// Configuration k's row, k from 1 to 207.
inline const ChainRow& chain_row(uint32_t k) {
    return k <= chain_row_count_1_117 ? chain_rows_1_117[k - 1] : chain_rows_118_207[k - 118];
}

// construct_Chain_<k> (slot, x, y); create_Chain_<k> is declared in built_creators.h.
#define CHAIN_CREATOR(k) FrameObject* construct_Chain_##k(void* slot, double x, double y);
#include "outsrc/objects/chain_creators.inc"
#undef CHAIN_CREATOR

// Every chain creator built, by name, for checks.
extern const BuiltCreatorEntry chain_creators[];
extern const uint32_t chain_creator_count;
