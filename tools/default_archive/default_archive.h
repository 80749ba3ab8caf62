// The default asset archive: a placeholder for every image, every sound of a sound table and the
// nineteen effect shader pairs, so the game runs without the packaged archive.
#pragma once

#include <span>

#include "platform/audio/sound.h"
#include "tools/archive_writer/archive_writer.h"

namespace default_archive {

// Fills `writer` with every item. Sounds are encoded on up to `threads` threads; the result does
// not depend on the thread count. Throws what the item makers throw.
void fill_default_archive(archive_writer::ArchiveWriter& writer, std::span<const SoundRow> sounds,
                          unsigned threads);

}  // namespace default_archive
