#include "platform/images/image_bank.h"

#include <SDL2/SDL.h>
#include <stb_image.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/files/asset_archive.h"
#include "platform/files/file.h"
#include "platform/render/render_log.h"

namespace render {

namespace {

Image* g_images[kImageCount] = {};
ImagePoint g_points[kImageCount][kImagePoints];
std::shared_ptr<ImageSource> g_source;  // the archive unless a test sets its own
std::vector<uint8_t> g_block;  // present only while the preload runs
bool g_block_present = false;

int16_t read_i16(const uint8_t* p) { return int16_t(uint16_t(p[0] | p[1] << 8)); }
uint32_t read_u32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
float read_f32(const uint8_t* p) {
  uint32_t u = read_u32(p);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

constexpr size_t kFixedHeader = 25;  // bytes before the points

Image* make_record(uint32_t id) {
  Image* image = new Image();
  image->id = uint16_t(id);
  image->flags = kImageFromBank;
  image->points = g_points[id];
  image->format = 0;
  g_images[id] = image;
  return image;
}

// The archive's kind-0 block, read whole at start-up; single records from the shared image file
// after that.
class ArchiveImageSource : public ImageSource {
 public:
  bool read_block(std::vector<uint8_t>* block) override {
    uint32_t first = asset_offset(0, kAssetImage);
    uint32_t end = asset_block_end(kAssetImage);
    if (!open_file() || end < first) return false;
    if (!file_.seek(int64_t(first), 0)) return false;
    uint64_t available = file_.size() - std::min<uint64_t>(file_.size(), first);
    block->resize(size_t(std::min<uint64_t>(end - first, available)));
    block->resize(size_t(file_.read(block->data(), block->size())));
    return true;
  }
  int64_t record_offset(uint32_t id) override {
    uint32_t first = asset_offset(0, kAssetImage), at = asset_offset(id, kAssetImage);
    return at >= first && at != 0 ? int64_t(at - first) : -1;
  }
  size_t read_record(uint32_t id, size_t at, size_t n, uint8_t* out) override {
    if (!open_file() || !seek_asset(file_, id, kAssetImage)) return 0;
    if (at && !file_.seek(int64_t(at), 1)) return 0;
    return size_t(file_.read(out, n));
  }
  uint64_t record_room(uint32_t id) override {
    if (!open_file() || !seek_asset(file_, id, kAssetImage)) return 0;
    uint64_t size = file_.size(), at = file_.tell();
    return size > at ? size - at : 0;
  }

 private:
  bool open_file() { return file_.is_open() || open_assets(file_); }
  File file_;  // the shared image file: opened on first need, kept open
};

double seconds_now() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

Image::Image() {
  static ImagePoint zero_points[kImagePoints] = {};
  points = zero_points;
}

Image::~Image() {
  pixels.reset();
  free_texture(texture);
  texture = kNoTexture;
}

Image& empty_image() {
  static Image empty;
  return empty;
}

void set_image_source(std::shared_ptr<ImageSource> source) {
  g_source = source ? std::move(source) : std::make_shared<ArchiveImageSource>();
}

bool MemoryImageSource::read_block(std::vector<uint8_t>* out) {
  *out = block;
  return true;
}

int64_t MemoryImageSource::record_offset(uint32_t id) {
  return id < offsets.size() ? offsets[id] : -1;
}

uint64_t MemoryImageSource::record_room(uint32_t id) {
  int64_t start = record_offset(id);
  return start < 0 || uint64_t(start) > block.size() ? 0 : block.size() - uint64_t(start);
}

size_t MemoryImageSource::read_record(uint32_t id, size_t at, size_t n, uint8_t* out) {
  int64_t start = record_offset(id);
  if (start < 0 || uint64_t(start) > block.size() || at > block.size() - size_t(start)) return 0;
  size_t from = size_t(start) + at;
  size_t count = std::min(n, block.size() - from);
  std::memcpy(out, block.data() + from, count);
  return count;
}

namespace {

// Block formats are stored in whole blocks: the rectangle and the texture both grow to the next
// multiple of the block size (4 x 4 for format 2; format 3 names its own in pixel bytes 4 and 5).
std::string pad_to_blocks(Image* image) {
  int32_t bw = 4, bh = 4;
  if (image->format == 3) {
    if (image->pixel_bytes < 6) return "pixel data too short for its block size";
    bw = image->pixels[4];
    bh = image->pixels[5];
    if (bw == 0 || bh == 0) return "block size of zero";
  }
  const int32_t w = (int32_t(image->rect_width) + bw - 1) / bw * bw;
  const int32_t h = (int32_t(image->rect_height) + bh - 1) / bh * bh;
  if (w > INT16_MAX || h > INT16_MAX) return "padded size out of range";
  image->rect_width = image->texture_width = int16_t(w);
  image->rect_height = image->texture_height = int16_t(h);
  return {};
}

}  // namespace

std::string decode_image_record(const uint8_t* r, size_t size, Image* image) {
  image->pixels.reset();
  image->pixel_bytes = 0;
  if (size < kFixedHeader) return "record cut short";
  unsigned point_count = r[24];
  if (point_count > kImagePoints) return "point count above 12";
  size_t header = kFixedHeader + 8 * point_count + 9;
  if (size < header) return "record cut short";
  int16_t width = read_i16(r), height = read_i16(r + 2);
  int16_t tw = read_i16(r + 4), th = read_i16(r + 6);
  int16_t x1 = read_i16(r + 8), y1 = read_i16(r + 10), x2 = read_i16(r + 12), y2 = read_i16(r + 14);
  const uint8_t* after_points = r + kFixedHeader + 8 * point_count;
  uint8_t format_byte = after_points[0];
  int32_t length = int32_t(read_u32(after_points + 1));
  uint32_t unpacked = read_u32(after_points + 5);
  uint32_t format = format_byte & 0x7F;
  if (format > 3) return "format " + num(format) + " is no image format";
  const bool block_format = format >= 2;
  if (length < 4) return "length field below 4";
  size_t compressed = size_t(length) - 4;
  if (compressed > size - header) return "compressed data runs past the record";
  if (tw < 0 || th < 0) return "negative texture size";
  // Block formats carry their own layout: their size says nothing of the texture's.
  uint64_t expected = uint64_t(tw) * uint64_t(th) * (format == 0 ? 4 : 1);
  if (!block_format && unpacked != expected) return "unpacked size does not match the texture";
  if (block_format && (x2 < x1 || y2 < y1)) return "negative rectangle of a block format";
  // Deflate expands at most 1032 to 1: a larger claim is damage, refused before allocating it.
  if (uint64_t(unpacked) > uint64_t(compressed) * 1032 + 64) return "unpacked size beyond what the data can hold";

  image->width = width;
  image->height = height;
  image->texture_width = tw;
  image->texture_height = th;
  image->rect_x = x1;
  image->rect_y = y1;
  image->rect_width = int16_t(x2 - x1);
  image->rect_height = int16_t(y2 - y1);
  image->hotspot_x = read_f32(r + 16);
  image->hotspot_y = read_f32(r + 20);
  for (unsigned i = 0; i < kImagePoints; ++i) {
    if (i < point_count)
      image->points[i] = {read_f32(r + kFixedHeader + 8 * i), read_f32(r + kFixedHeader + 8 * i + 4)};
    else
      image->points[i] = {kNoPoint, kNoPoint};
  }
  image->format = format;
  if (format_byte & 0x80) image->flags |= kImageRepeat;
  if (unpacked == 0) return {};
  image->pixels.reset(new uint8_t[unpacked]());
  image->pixel_bytes = unpacked;
  if (compressed == 0) return {};  // stored without data: fully transparent
  int got = stbi_zlib_decode_buffer(reinterpret_cast<char*>(image->pixels.get()), int(unpacked),
                                    reinterpret_cast<const char*>(r + header), int(compressed));
  std::string why;
  if (got < 0 || uint32_t(got) != unpacked) {
    // The decoder leaves no reason on some failures (a reserved block type, for one).
    const char* reason = got < 0 ? stbi_failure_reason() : "inflated data is short";
    why = reason ? reason : "unknown inflate failure";
  } else if (block_format) {
    why = pad_to_blocks(image);
  }
  if (!why.empty()) {
    image->pixels.reset();
    image->pixel_bytes = 0;
  }
  return why;
}

void Image::load() {
  flags |= kImageLoadTried;
  if (texture != kNoTexture || pixels) return;
  if (!g_source) set_image_source(nullptr);
  std::string why;
  int64_t offset = g_source->record_offset(id);
  if (offset < 0) {
    why = "no such record";
  } else if (g_block_present) {
    if (uint64_t(offset) > g_block.size()) why = "record outside the image block";
    else why = decode_image_record(g_block.data() + offset, g_block.size() - size_t(offset), this);
  } else {
    // Header first (at most 130 bytes), then exactly the compressed bytes it announces.
    uint8_t head[kFixedHeader + 8 * kImagePoints + 9];
    size_t got = g_source->read_record(id, 0, sizeof head, head);
    size_t need = got >= kFixedHeader ? kFixedHeader + 8 * size_t(std::min<unsigned>(head[24], kImagePoints)) + 9 : sizeof head;
    if (got < need) {
      why = decode_image_record(head, got, this);
      if (why.empty()) why = "record cut short";
    } else {
      uint32_t length = read_u32(head + need - 8);
      size_t data = length >= 4 ? size_t(length) - 4 : 0;
      // A length beyond the file is damage: only what is there is read, and the decoder refuses
      // the record as running past its data.
      uint64_t room = g_source->record_room(id);
      data = size_t(std::min<uint64_t>(data, room > need ? room - need : 0));
      std::vector<uint8_t> record(need + data);
      size_t read = g_source->read_record(id, 0, record.size(), record.data());
      why = decode_image_record(record.data(), read, this);
    }
  }
  if (!why.empty()) {
    pixels.reset();
    pixel_bytes = 0;
    log_text("Could not load image " + num(id) + "\n" + why + "\n");
  }
}

void Image::upload() {
  if (texture != kNoTexture || !pixels) return;
  uint32_t slot = create_texture(pixels.get(), format, texture_width, texture_height);
  // The white slot comes back only when no texture could be made: the image stays invisible.
  texture = slot == kWhiteTexture ? kNoTexture : slot;
  if (TextureEntry* e = texture_entry(texture)) {
    if (flags & kImageRepeat) e->address = D3DTADDRESS_WRAP;
    e->filter = (flags & kImageLinear) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
  }
  if (!(flags & kImageKeepPixels)) {
    pixels.reset();
    pixel_bytes = 0;
  }
}

void Image::draw(float x, float y, uint32_t colour, float angle, float scale_x, float scale_y) {
  if (texture == kNoTexture) upload();
  if (texture == kNoTexture) return;
  float left = float(rect_x) - hotspot_x, top = float(rect_y) - hotspot_y;
  float w = float(rect_width), h = float(rect_height);
  if (angle == 0.0f && scale_x == 1.0f && scale_y == 1.0f) {
    draw_quad(x + left, y + top, x + left + w, y + top + h, colour, texture);
    return;
  }
  // Polynomial sine and cosine in single precision, as the drawing has always used.
  float a = float(double(angle) / 57.29577951308232);
  a = a - std::trunc(a / 6.2831855f + (a >= 0 ? 0.5f : -0.5f)) * 6.2831855f;
  float sign = 1.0f;
  if (a > 1.5707964f) {
    a = 3.1415927f - a;
    sign = -1.0f;
  } else if (a < -1.5707964f) {
    a = -3.1415927f - a;
    sign = -1.0f;
  }
  float s2 = a * a;
  float c = sign * (((0.04148775f - 0.0012712094f * s2) * s2 - 0.49991244f) * s2 + 0.9999933f);
  float s = (((0.008306325f - 0.00018363654f * s2) * s2 - 0.16664828f) * s2 + 0.9999966f) * a;
  float L = left * scale_x, R = (left + w) * scale_x;
  float T = top * scale_y, B = (top + h) * scale_y;
  auto px = [&](float u, float v) { return x + u * c + v * s; };
  auto py = [&](float u, float v) { return y - u * s + v * c; };
  draw_quad_corners(px(L, T), py(L, T), px(R, T), py(R, T), px(R, B), py(R, B), px(L, B), py(L, B),
                    colour, texture);
}

Image* get_image(uint32_t id) {
  if (id >= kImageCount) {
    log_text("Could not load image " + num_u(id) + "\nid outside the image bank\n");
    return &empty_image();
  }
  Image* image = g_images[id];
  if (!image) image = make_record(id);
  image->load();
  return image;
}

void preload_image_bank() {
  double start = seconds_now();
  g_block.clear();
  if (!g_source) set_image_source(nullptr);
  g_block_present = g_source->read_block(&g_block);
  log_text("Image read took " + std::to_string(seconds_now() - start) + "\n");
  uint64_t total = 0;
  for (uint32_t id = 0; id < kImageCount; ++id) {
    Image* image = g_images[id] ? g_images[id] : make_record(id);
    image->load();
    if (image->texture == kNoTexture && image->pixels) image->upload();
    image->flags |= kImagePreloaded;
    total += uint64_t(std::max<int16_t>(image->width, 0)) * uint64_t(std::max<int16_t>(image->height, 0)) * 4;
  }
  log_text("Full decompressed image bank: " + num_u(total >> 20) + "MB\n");
  log_text("Preloaded images: " + num(kImageCount) + "\n");
  std::vector<uint8_t>().swap(g_block);
  g_block_present = false;
  log_text("Image preload took " + std::to_string(seconds_now() - start) + "\n");
}

void reset_image_bank() {
  for (Image*& image : g_images) {
    delete image;
    image = nullptr;
  }
  std::vector<uint8_t>().swap(g_block);
  g_block_present = false;
}

}  // namespace render
