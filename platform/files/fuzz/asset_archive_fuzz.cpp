// Fuzz target for the archive check. The first 4 bytes of an input are the file size, the rest
// the start of the header (zero-filled to its full length), so that short inputs reach every
// branch. The check must accept only headers whose items and block ends lie inside the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/files/asset_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t file_size;
    std::memcpy(&file_size, data, 4);
    std::vector<uint8_t> header(kAssetHeaderBytes, 0);
    std::memcpy(header.data(), data + 4, std::min<size_t>(size - 4, header.size()));
    if (check_asset_header(header.data(), file_size) != nullptr) return 0;
    for (uint32_t slot = 0; slot < kAssetTableBytes / kAssetEntryBytes; ++slot) {
        uint32_t offset;
        std::memcpy(&offset, header.data() + slot * kAssetEntryBytes, 4);
        if (offset < kAssetHeaderBytes || offset > file_size) std::abort();
    }
    for (uint32_t k = 0; k < kAssetKindCount; ++k) {
        uint32_t end;
        std::memcpy(&end, header.data() + kAssetTableBytes + k * 4, 4);
        if (end > file_size) std::abort();
    }
    return 0;
}
