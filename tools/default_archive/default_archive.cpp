#include "tools/default_archive/default_archive.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/default_archive/effect_shaders.h"
#include "tools/default_archive/frame_sizes.h"
#include "tools/default_archive/placeholder_images.h"
#include "tools/default_archive/placeholder_sounds.h"
#include "tools/default_archive/tileset_images.h"

namespace default_archive {

void fill_default_archive(archive_writer::ArchiveWriter& writer, std::span<const SoundRow> sounds,
                          unsigned threads) {
    // Items are made in parallel into their own slots and handed to the writer afterwards.
    std::vector<archive_writer::Bytes> images(kImageCount), encoded(sounds.size());
    const std::vector<PlaceholderShape> shapes = game_placeholder_shapes(kImageCount);
    std::atomic<uint32_t> next{0};
    std::exception_ptr failure;
    std::mutex failure_lock;
    const uint32_t jobs = kImageCount + uint32_t(sounds.size());
    auto work = [&] {
        for (uint32_t job = next++; job < jobs; job = next++) {
            try {
                // Sounds first: they take longest.
                if (job < sounds.size())
                    encoded[job] = placeholder_sound(job, sounds[job]);
                else
                    {
                    uint32_t id = job - uint32_t(sounds.size());
                    auto tileset = tileset_image(id);
                    images[id] = archive_writer::encode_image(tileset ? *tileset : placeholder_image(id, shapes[id]));
                }
            } catch (...) {
                std::lock_guard<std::mutex> hold(failure_lock);
                if (!failure) failure = std::current_exception();
                next = jobs;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::max(threads, 1u); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);

    for (uint32_t i = 0; i < kImageCount; ++i) writer.set_image_record(i, std::move(images[i]));
    for (uint32_t i = 0; i < encoded.size(); ++i) writer.set_sound(i, std::move(encoded[i]));
    for (int asset = 0; asset < kShaderPairs; ++asset) {
        ShaderPair pair = assemble_shader_pair(asset);
        writer.set_shader(uint32_t(asset), pair.vertex, pair.pixel);
    }
}

}  // namespace default_archive
