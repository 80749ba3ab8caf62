// default_archive OUTPUT [THREADS]: writes the default asset archive of placeholders.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "tools/archive_writer/archive_writer.h"
#include "tools/default_archive/default_archive.h"
#include "outsrc/audio/sound_table.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT [THREADS]\n", argv[0]);
        return 2;
    }
    unsigned threads = argc == 3 ? unsigned(std::strtoul(argv[2], nullptr, 10))
                                 : std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    try {
        archive_writer::ArchiveWriter writer;
        default_archive::fill_default_archive(writer, game_sounds::rows(), threads);
        std::string error;
        if (!writer.write(argv[1], &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "default archive: %s\n", e.what());
        return 1;
    }
    return 0;
}
