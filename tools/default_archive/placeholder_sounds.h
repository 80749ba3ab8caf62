// Placeholder sounds of the default archive: one item per row of a sound table, in the row's
// format (WAV or Ogg Vorbis), channels, rate and length. Short quiet tones (odd rows: noise
// bursts among the WAV rows), each at its own pitch, faded in and out so loops do not click.
// The game's table is outsrc/audio/sound_table.h.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound.h"
#include "tools/archive_writer/archive_writer.h"

namespace default_archive {

// The 16-bit samples of row `index` (interleaved, `row.length` of them).
std::vector<int16_t> placeholder_samples(uint32_t index, const SoundRow& row);

// A 16-bit PCM WAV file of the samples.
archive_writer::Bytes encode_wav(const std::vector<int16_t>& samples, const SoundRow& row);
// An Ogg Vorbis stream of the samples; the last page's granule position makes the decoded length
// exactly the number of frames given. Deterministic for a given serial number.
archive_writer::Bytes encode_ogg_vorbis(const std::vector<int16_t>& samples, const SoundRow& row,
                                        int serial);

// The item of row `index`: encoded in the row's format, then padded with zero bytes to the row's
// size when that is larger (decoders stop at the end of their data). Throws
// std::invalid_argument for an unknown format and std::length_error when the encoding is larger
// than a non-zero row size.
archive_writer::Bytes placeholder_sound(uint32_t index, const SoundRow& row);

}  // namespace default_archive
