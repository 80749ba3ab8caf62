// Opening the archive costs a table look-up and one small allocation, and item reads are
// memory copies out of the mapping; an ordinary file open of the same bytes is the yardstick.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/asset_archive.h"
#include "platform/files/file.h"
#include "tools/archive_writer/archive_writer.h"

namespace {

// A working folder holding a fixture archive with 267 sounds of 4 KiB each.
struct Fixture {
    Fixture() {
        char pattern[] = "/tmp/tarvokin-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        std::filesystem::current_path(folder);
        archive_writer::ArchiveWriter writer;
        for (uint32_t i = 0; i < 267; ++i) writer.set_sound(i, archive_writer::Bytes(4096, uint8_t(i)));
        std::string error;
        writer.write("Assets.dat", &error);
        std::filesystem::copy_file("Assets.dat", "copy.dat");
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_OpenMappedArchive(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        File file("./Assets.dat", "r");
        benchmark::DoNotOptimize(file.is_open());
    }
}
BENCHMARK(BM_OpenMappedArchive);

void BM_OpenOrdinaryFile(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        File file("copy.dat", "r");
        benchmark::DoNotOptimize(file.is_open());
    }
}
BENCHMARK(BM_OpenOrdinaryFile);

void BM_SeekAndReadSoundFromMapping(benchmark::State& state) {
    fixture();
    File file("./Assets.dat", "r");
    std::vector<uint8_t> buffer(4096);
    uint32_t i = 0;
    for (auto _ : state) {
        seek_asset(file, i++ % 267, kAssetSound);
        benchmark::DoNotOptimize(file.read(buffer.data(), buffer.size()));
    }
}
BENCHMARK(BM_SeekAndReadSoundFromMapping);

void BM_SeekAndReadSoundFromOrdinaryFile(benchmark::State& state) {
    fixture();
    asset_offset(0, kAssetSound);  // header read once, outside the loop
    File file("copy.dat", "r");
    std::vector<uint8_t> buffer(4096);
    uint32_t i = 0;
    for (auto _ : state) {
        file.seek(asset_offset(i++ % 267, kAssetSound), 0);
        benchmark::DoNotOptimize(file.read(buffer.data(), buffer.size()));
    }
}
BENCHMARK(BM_SeekAndReadSoundFromOrdinaryFile);

}  // namespace
