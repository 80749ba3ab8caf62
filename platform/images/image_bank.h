// The image bank: every picture of the game is one of the archive's 10256 image records, decoded
// at start-up into a texture; after that an image is a small record of geometry, points and a
// texture slot, reached through get_image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace render {

constexpr uint32_t kImageCount = 10256;
constexpr int kImagePoints = 12;
constexpr float kNoPoint = -100000000.0f;  // x and y of a point the image does not have

enum ImageFlags : int16_t {
  kImageLoadTried = 0x1,
  kImageFromFile = 0x2,
  kImageFromBank = 0x4,
  kImagePreloaded = 0x8,
  kImageKeepPixels = 0x10,
  kImageLinear = 0x20,
  kImageRepeat = 0x80,
};

struct ImagePoint {
  float x, y;
};

class Image {
 public:
  uint16_t id = 0;
  int16_t flags = 0;
  float hotspot_x = 0, hotspot_y = 0;
  int16_t width = 0, height = 0;                  // full image
  int16_t texture_width = 0, texture_height = 0;  // stored rectangle as uploaded
  int16_t rect_x = 0, rect_y = 0, rect_width = 0, rect_height = 0;
  uint32_t texture = kNoTexture;
  std::unique_ptr<uint8_t[]> pixels;  // null when none; dropped after upload
  size_t pixel_bytes = 0;
  ImagePoint* points = nullptr;  // 12 entries
  uint32_t format = 0;  // 0 RGBA (premultiplied), 1 alpha only, 2 and 3 block formats

  Image();
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  void load();
  void upload();
  // Draws with the hot spot at (x, y); colour R | G << 8 | B << 16 | A << 24; angle in degrees.
  void draw(float x, float y, uint32_t colour, float angle, float scale_x, float scale_y);
};

// The record of an id, created and loaded on first use. Ids outside the bank give the empty image.
Image* get_image(uint32_t id);
Image& empty_image();
void preload_image_bank();

// Where image records come from: the archive's kind-0 block, or its file once the block is gone.
class ImageSource {
 public:
  virtual ~ImageSource() = default;
  // The whole image block (image 0's record first).
  virtual bool read_block(std::vector<uint8_t>* block) = 0;
  // Where image `id`'s record starts, relative to image 0's; -1 when the archive has none.
  virtual int64_t record_offset(uint32_t id) = 0;
  // Up to `n` bytes of image `id`'s record from byte `at` of it; returns how many were read.
  virtual size_t read_record(uint32_t id, size_t at, size_t n, uint8_t* out) = 0;
  // Bytes from the start of image `id`'s record to the end of what holds it: no record is longer,
  // whatever its length field says.
  virtual uint64_t record_room(uint32_t id) = 0;
};
void set_image_source(std::shared_ptr<ImageSource> source);

// A block held in memory, with each record's offset (tests, tools).
class MemoryImageSource : public ImageSource {
 public:
  std::vector<uint8_t> block;
  std::vector<int64_t> offsets;  // per id; missing ids read as absent
  bool read_block(std::vector<uint8_t>* out) override;
  int64_t record_offset(uint32_t id) override;
  size_t read_record(uint32_t id, size_t at, size_t n, uint8_t* out) override;
  uint64_t record_room(uint32_t id) override;
};

// Decodes one record held in `size` bytes into `image` (pixels inflated, points filled). Returns
// an empty text on success, else why the record was refused; a refused record leaves the image
// without pixels.
std::string decode_image_record(const uint8_t* record, size_t size, Image* image);

// Forgets every record and texture (tests; the program keeps its records for the whole run).
void reset_image_bank();

}  // namespace render
