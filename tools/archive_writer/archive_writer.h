// Our archive writer: lays out an "Assets.dat" (header of offset tables and block ends, then
// the image, sound and shader blocks) from items given by index. Used by the packaging command
// beside it and by tests that need fixture archives. Unset items get the smallest valid item
// of their kind: an image record of size 0 without pixels, an empty sound, a shader item with
// two empty halves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace archive_writer {

using Bytes = std::vector<uint8_t>;

struct ImagePoint {
    float x = 0;
    float y = 0;
};

// One image: its full size, the stored rectangle inside it (transparent margins are not
// stored), the hot spot and image points in pixels of the full image, and the stored pixels.
struct ImageItem {
    int16_t width = 0;
    int16_t height = 0;
    int16_t rect_x = 0;
    int16_t rect_y = 0;
    int16_t rect_width = 0;
    int16_t rect_height = 0;
    // Size of the uploaded pixel rectangle; 0 means the rectangle's size.
    int16_t texture_width = 0;
    int16_t texture_height = 0;
    float hot_x = 0;
    float hot_y = 0;
    std::vector<ImagePoint> points;  // at most 12
    uint8_t format = 0;              // 0 RGBA8, 1 alpha8, 2 and 3 block formats
    bool repeat = false;             // repeat addressing instead of clamp
    Bytes pixels;                    // unpacked; compressed with zlib into the record
};

// The record of one image as the image bank reads it. Throws std::invalid_argument for more
// than 12 points or a format above 127.
Bytes encode_image(const ImageItem& image);

// A shader item: u32 length and bytecode of the vertex half, then of the pixel half.
Bytes encode_shader(const Bytes& vertex, const Bytes& pixel);

// zlib stream (with its header) of `data`, as the image records carry it.
Bytes zlib_compress(const Bytes& data);

class ArchiveWriter {
public:
    void set_image(uint32_t index, const ImageItem& image) { set_image_record(index, encode_image(image)); }
    // An encoded record taken as is (tests use it to build damaged records).
    void set_image_record(uint32_t index, Bytes record);
    void set_sound(uint32_t index, Bytes encoded);
    void set_shader(uint32_t index, const Bytes& vertex, const Bytes& pixel);

    // The whole archive. Throws std::out_of_range for an index beyond its kind's table and
    // std::length_error when the archive would not fit 32-bit offsets.
    Bytes build() const;
    // Writes build() to `path` through a temporary file renamed over it. False with `error`
    // set when the file cannot be written.
    bool write(const std::string& path, std::string* error) const;

private:
    std::map<uint32_t, Bytes> items_[6];
};

}  // namespace archive_writer
