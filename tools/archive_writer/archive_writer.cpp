#include "tools/archive_writer/archive_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len,
                                             int quality);

namespace archive_writer {
namespace {

// Entries per kind; kinds 2, 4 and 5 hold nothing.
constexpr uint32_t kCounts[6] = {10256, 267, 0, 19, 0, 0};
constexpr uint32_t kTableBytes = (10256 + 267 + 19) * 8;
constexpr uint32_t kHeaderBytes = kTableBytes + 6 * 4;
static_assert(kHeaderBytes == 84360);

void put_u16(Bytes& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put_u32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void put_f32(Bytes& out, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    put_u32(out, v);
}

void store_u32(Bytes& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

void check_index(uint32_t kind, uint32_t index) {
    if (index >= kCounts[kind]) throw std::out_of_range("archive item index beyond its table");
}

Bytes default_item(uint32_t kind) {
    if (kind == 0) return encode_image(ImageItem{});
    if (kind == 3) return encode_shader({}, {});
    return {};
}

}  // namespace

Bytes zlib_compress(const Bytes& data) {
    int length = 0;
    unsigned char* packed = stbi_zlib_compress(const_cast<unsigned char*>(data.data()),
                                               static_cast<int>(data.size()), &length, 8);
    if (!packed) throw std::runtime_error("zlib compression failed");
    Bytes out(packed, packed + length);
    std::free(packed);
    return out;
}

Bytes encode_image(const ImageItem& image) {
    if (image.points.size() > 12) throw std::invalid_argument("an image has at most 12 points");
    if (image.format > 127) throw std::invalid_argument("image format above 127");
    Bytes out;
    int16_t tw = image.texture_width ? image.texture_width : image.rect_width;
    int16_t th = image.texture_height ? image.texture_height : image.rect_height;
    put_u16(out, uint16_t(image.width));
    put_u16(out, uint16_t(image.height));
    put_u16(out, uint16_t(tw));
    put_u16(out, uint16_t(th));
    put_u16(out, uint16_t(image.rect_x));
    put_u16(out, uint16_t(image.rect_y));
    put_u16(out, uint16_t(image.rect_x + image.rect_width));
    put_u16(out, uint16_t(image.rect_y + image.rect_height));
    put_f32(out, image.hot_x);
    put_f32(out, image.hot_y);
    out.push_back(uint8_t(image.points.size()));
    for (const ImagePoint& p : image.points) {
        put_f32(out, p.x);
        put_f32(out, p.y);
    }
    out.push_back(uint8_t(image.format | (image.repeat ? 0x80 : 0)));
    Bytes packed = image.pixels.empty() ? Bytes{} : zlib_compress(image.pixels);
    put_u32(out, uint32_t(4 + packed.size()));
    put_u32(out, uint32_t(image.pixels.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

Bytes encode_shader(const Bytes& vertex, const Bytes& pixel) {
    Bytes out;
    put_u32(out, uint32_t(vertex.size()));
    out.insert(out.end(), vertex.begin(), vertex.end());
    put_u32(out, uint32_t(pixel.size()));
    out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}

void ArchiveWriter::set_image_record(uint32_t index, Bytes record) {
    check_index(0, index);
    items_[0][index] = std::move(record);
}

void ArchiveWriter::set_sound(uint32_t index, Bytes encoded) {
    check_index(1, index);
    items_[1][index] = std::move(encoded);
}

void ArchiveWriter::set_shader(uint32_t index, const Bytes& vertex, const Bytes& pixel) {
    check_index(3, index);
    items_[3][index] = encode_shader(vertex, pixel);
}

Bytes ArchiveWriter::build() const {
    Bytes out(kHeaderBytes, 0);
    size_t table = 0;
    for (uint32_t kind = 0; kind < 6; ++kind) {
        Bytes fallback = default_item(kind);
        for (uint32_t i = 0; i < kCounts[kind]; ++i) {
            auto it = items_[kind].find(i);
            const Bytes& item = it != items_[kind].end() ? it->second : fallback;
            if (out.size() + item.size() > 0xFFFFFFFFu)
                throw std::length_error("archive beyond 4 GiB");
            store_u32(out, table, uint32_t(out.size()));
            store_u32(out, table + 4, uint32_t(item.size()));
            table += 8;
            out.insert(out.end(), item.begin(), item.end());
        }
        // Absolute end of this kind's block (an empty kind ends where the previous one did).
        store_u32(out, kTableBytes + kind * 4, uint32_t(out.size()));
    }
    return out;
}

bool ArchiveWriter::write(const std::string& path, std::string* error) const {
    Bytes bytes;
    try {
        bytes = build();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        if (error) *error = "cannot create " + temp;
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        if (error) *error = "cannot write " + path;
    }
    return ok;
}

}  // namespace archive_writer
