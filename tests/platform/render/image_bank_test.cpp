// Image records decoded, refused when damaged, uploaded and drawn.
#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/images/image_bank.h"
#include "render_fixture.h"
#include "tools/archive_writer/archive_writer.h"

using namespace render;
using namespace render_test;
using archive_writer::Bytes;
using archive_writer::ImageItem;

namespace {

// 4 x 2 stored pixels inside an 8 x 6 image, at (2, 3), hot spot (4, 4).
ImageItem trimmed_item() {
  ImageItem item;
  item.width = 8;
  item.height = 6;
  item.rect_x = 2;
  item.rect_y = 3;
  item.rect_width = 4;
  item.rect_height = 2;
  item.hot_x = 4;
  item.hot_y = 4;
  item.points = {{1, 2}, {3, 4}, {5.5f, -6}};
  for (int i = 0; i < 8; ++i) item.pixels.insert(item.pixels.end(), {uint8_t(30 * i), 0, 0, 255});
  return item;
}

TEST(ImageRecord, DecodesGeometryPointsAndPixels) {
  Bytes record = archive_writer::encode_image(trimmed_item());
  Image image;
  ImagePoint points[kImagePoints];
  image.points = points;
  ASSERT_EQ(decode_image_record(record.data(), record.size(), &image), "");
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 6);
  EXPECT_EQ(image.rect_x, 2);
  EXPECT_EQ(image.rect_y, 3);
  EXPECT_EQ(image.rect_width, 4);
  EXPECT_EQ(image.rect_height, 2);
  EXPECT_EQ(image.texture_width, 4);
  EXPECT_EQ(image.texture_height, 2);
  EXPECT_EQ(image.hotspot_x, 4.0f);
  EXPECT_EQ(points[2].x, 5.5f);
  EXPECT_EQ(points[2].y, -6.0f);
  for (int i = 3; i < kImagePoints; ++i) EXPECT_EQ(points[i].x, kNoPoint) << i;
  ASSERT_EQ(image.pixel_bytes, 32u);
  EXPECT_EQ(image.pixels[4 * 7], 210);
  EXPECT_EQ(image.flags & kImageRepeat, 0);
}

// A block-format record of a 30 x 17 rectangle inside a 40 x 20 image.
Bytes block_record(uint8_t format, const Bytes& pixels) {
  ImageItem item;
  item.width = 40;
  item.height = 20;
  item.rect_x = 5;
  item.rect_y = 1;
  item.rect_width = 30;
  item.rect_height = 17;
  item.format = format;
  item.pixels = pixels;
  return archive_writer::encode_image(item);
}

// Block formats are stored in whole blocks: the rectangle and the texture grow to them.
TEST(ImageRecord, BlockFormatsPadTheRectangleToWholeBlocks) {
  struct Case {
    const char* name;
    uint8_t format;
    Bytes pixels;
    int16_t width, height;
  } cases[] = {
      {"format 2: blocks of 4 x 4", 2, Bytes(64, 0x5A), 32, 20},
      {"format 3: blocks of 6 x 6", 3, {1, 2, 3, 4, 6, 6, 7, 8, 9}, 30, 18},
      {"format 3: blocks of 7 x 5", 3, {0, 0, 0, 0, 7, 5}, 35, 20},
  };
  for (const Case& c : cases) {
    Bytes record = block_record(c.format, c.pixels);
    Image image;
    ImagePoint points[kImagePoints];
    image.points = points;
    ASSERT_EQ(decode_image_record(record.data(), record.size(), &image), "") << c.name;
    EXPECT_EQ(image.format, c.format) << c.name;
    EXPECT_EQ(image.rect_x, 5) << c.name;
    EXPECT_EQ(image.rect_width, c.width) << c.name;
    EXPECT_EQ(image.texture_width, c.width) << c.name;
    EXPECT_EQ(image.rect_height, c.height) << c.name;
    EXPECT_EQ(image.texture_height, c.height) << c.name;
    EXPECT_EQ(image.width, 40) << c.name << ": the full size stays";
    ASSERT_EQ(image.pixel_bytes, c.pixels.size()) << c.name;
    EXPECT_EQ(std::memcmp(image.pixels.get(), c.pixels.data(), c.pixels.size()), 0) << c.name;
  }
}

// Each damaged record is refused with its reason and leaves no pixels; none is read beyond.
TEST(ImageRecord, DamagedRecordsAreRefused) {
  auto with = [](auto change) {
    ImageItem item = trimmed_item();
    Bytes record = archive_writer::encode_image(item);
    change(item, record);
    return record;
  };
  const size_t tail = 25 + 8 * 3;  // format byte of a record with three points
  struct Case {
    const char* name;
    Bytes record;
    const char* reason;
  } cases[] = {
      {"point count 13", with([](ImageItem&, Bytes& r) { r[24] = 13; }), "point count above 12"},
      {"length field 3", with([&](ImageItem&, Bytes& r) { r[tail + 1] = 3; r[tail + 2] = r[tail + 3] = r[tail + 4] = 0; }),
       "length field below 4"},
      {"unpacked size off by one", with([&](ImageItem&, Bytes& r) { r[tail + 5] += 1; }),
       "unpacked size does not match"},
      {"texture height doubled", with([](ImageItem&, Bytes& r) { r[6] = 4; }), "unpacked size does not match"},
      {"huge texture from a few bytes", with([&](ImageItem&, Bytes& r) {
         r[4] = r[6] = 0xFF;
         r[5] = r[7] = 0x7F;  // 32767 x 32767
         const uint32_t claim = 32767u * 32767u * 4u;
         std::memcpy(&r[tail + 5], &claim, 4);
       }),
       "beyond what the data can hold"},
      {"format 4", with([&](ImageItem&, Bytes& r) { r[tail] = 0x84; }), "format 4 is no image format"},
      {"format 3 with a block width of 0", block_record(3, {0, 0, 0, 0, 0, 6, 9, 9}),
       "block size of zero"},
      {"format 3 without its block size", block_record(3, {1, 2, 3, 4, 5}),
       "too short for its block size"},
      {"format 2 with a negative rectangle", with([&](ImageItem&, Bytes& r) {
         r[tail] = 2;
         r[12] = 1;  // right edge left of the left edge
       }),
       "negative rectangle"},
      {"stream cut short", with([&](ImageItem&, Bytes& r) { r.resize(r.size() - 6); }),
       "compressed data runs past"},
      {"header cut short", with([](ImageItem&, Bytes& r) { r.resize(30); }), "record cut short"},
      {"stream of the wrong data", with([&](ImageItem&, Bytes& r) {
         Bytes other = archive_writer::zlib_compress(Bytes(16, 7));
         r.resize(tail + 9);
         uint32_t len = uint32_t(other.size() + 4);
         std::memcpy(&r[tail + 1], &len, 4);
         r.insert(r.end(), other.begin(), other.end());
       }),
       "inflated data is short"},
  };
  for (const Case& c : cases) {
    // A copy of exactly the record's size, so the sanitizers see any read past it.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[c.record.size()]);
    std::memcpy(exact.get(), c.record.data(), c.record.size());
    Image image;
    ImagePoint points[kImagePoints];
    image.points = points;
    std::string why = decode_image_record(exact.get(), c.record.size(), &image);
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    EXPECT_EQ(image.pixels, nullptr) << c.name;
  }
}

// The inflater gives no failure text for some damage; its text is per thread, so a fresh thread
// sees none from earlier failures.
TEST(ImageRecord, InflateFailureWithoutAReasonIsRefusedAndNamed) {
  Bytes record = archive_writer::encode_image(trimmed_item());
  const size_t tail = 25 + 8 * 3;
  const Bytes reserved_block = {0x78, 0x01, 0x07};  // zlib header, then a final block of type 3
  record.resize(tail + 9);
  uint32_t len = uint32_t(reserved_block.size() + 4);
  std::memcpy(&record[tail + 1], &len, 4);
  record.insert(record.end(), reserved_block.begin(), reserved_block.end());
  std::string why = "not run";
  bool pixels = true;
  std::thread([&] {
    Image image;
    ImagePoint points[kImagePoints];
    image.points = points;
    why = decode_image_record(record.data(), record.size(), &image);
    pixels = image.pixels != nullptr;
  }).join();
  EXPECT_EQ(why, "unknown inflate failure");
  EXPECT_FALSE(pixels);
}

class ImageBankTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    source_ = std::make_shared<CountingSource>();
    set_image_source(source_);
  }
  void TearDown() override {
    RenderTest::TearDown();
    set_image_source(nullptr);
  }
  void put(uint32_t id, const Bytes& record) {
    if (source_->offsets.size() <= id) source_->offsets.resize(id + 1, -1);
    source_->offsets[id] = int64_t(source_->block.size());
    source_->block.insert(source_->block.end(), record.begin(), record.end());
  }
  struct CountingSource : MemoryImageSource {
    int reads = 0;
    size_t largest = 0;  // bytes asked for in one read
    size_t read_record(uint32_t id, size_t at, size_t n, uint8_t* out) override {
      ++reads;
      largest = std::max(largest, n);
      return MemoryImageSource::read_record(id, at, n, out);
    }
  };
  std::shared_ptr<CountingSource> source_;
};

TEST_F(ImageBankTest, RecordIsMadeOnceAndDecodedOnce) {
  put(0, archive_writer::encode_image(trimmed_item()));
  Image* a = get_image(0);
  int reads = source_->reads;
  EXPECT_GT(reads, 0);
  EXPECT_EQ(get_image(0), a);
  EXPECT_EQ(source_->reads, reads);
  a->upload();
  EXPECT_EQ(a->pixels, nullptr);
  EXPECT_NE(a->texture, kNoTexture);
  EXPECT_EQ(get_image(0), a);
  EXPECT_EQ(source_->reads, reads);
}

TEST_F(ImageBankTest, IdsOutsideTheBankGiveTheEmptyImage) {
  EXPECT_EQ(get_image(kImageCount), &empty_image());
  EXPECT_EQ(get_image(0xFFFFFFFF), &empty_image());
  EXPECT_TRUE(logged("Could not load image 10256\n"));
  EXPECT_EQ(empty_image().texture, kNoTexture);
  empty_image().draw(0, 0, 0xFFFFFFFF, 0, 1, 1);  // draws nothing, touches nothing
}

TEST_F(ImageBankTest, TrimmedImageDrawsItsStoredRectangleAroundTheHotSpot) {
  put(0, archive_writer::encode_image(trimmed_item()));
  RenderTarget target;
  begin_target(target, 16, 16);
  get_image(0)->draw(10, 10, 0xFFFFFFFF, 0, 1, 1);
  auto px = read_target(target);
  // Stored rectangle (2, 3)-(6, 5) minus the hot spot (4, 4): pixels x 8..11, y 9..10.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      bool inside = x >= 8 && x < 12 && y >= 9 && y < 11;
      Pixel want = inside ? Pixel{uint8_t(30 * ((y - 9) * 4 + x - 8)), 0, 0, 255} : Pixel{0, 0, 0, 0};
      ASSERT_EQ(px[y * 16 + x], want) << x << ", " << y;
    }
  target.pop();
}

TEST_F(ImageBankTest, RotatedDrawTurnsRightEdgeUpAtNinetyDegrees) {
  ImageItem item;
  item.width = item.rect_width = 2;
  item.height = item.rect_height = 1;
  item.pixels = {255, 0, 0, 255, 0, 0, 255, 255};  // red, blue
  put(0, archive_writer::encode_image(item));
  RenderTarget target;
  begin_target(target, 8, 8);
  // (px, py) -> (x + py, y - px): the right-hand texel ends above the left one.
  get_image(0)->draw(4, 4, 0xFFFFFFFF, 90, 1, 1);
  auto px = read_target(target);
  EXPECT_EQ(px[3 * 8 + 4], (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(px[2 * 8 + 4], (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(px[4 * 8 + 4], (Pixel{0, 0, 0, 0}));
  target.pop();
}

TEST_F(ImageBankTest, RepeatFlagWrapsAndAlphaImagesUpload) {
  ImageItem wrap;
  wrap.width = wrap.rect_width = 2;
  wrap.height = wrap.rect_height = 1;
  wrap.repeat = true;
  wrap.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
  put(0, archive_writer::encode_image(wrap));
  ImageItem alpha;
  alpha.width = alpha.rect_width = 2;
  alpha.height = alpha.rect_height = 1;
  alpha.format = 1;
  alpha.pixels = {255, 0};
  put(1, archive_writer::encode_image(alpha));
  preload_image_bank();
  EXPECT_TRUE(logged("Preloaded images: 10256\n"));
  Image* w = get_image(0);
  Image* a = get_image(1);
  EXPECT_TRUE(w->flags & kImagePreloaded);
  ASSERT_NE(w->texture, kNoTexture);
  ASSERT_NE(a->texture, kNoTexture);
  EXPECT_EQ(texture_entry(w->texture)->address, uint32_t(D3DTADDRESS_WRAP));
  EXPECT_EQ(texture_entry(a->texture)->address, uint32_t(D3DTADDRESS_CLAMP));
  RenderTarget target;
  begin_target(target, 4, 1, 0xFFFFFFFF);
  a->draw(0, 0, 0xFFFFFFFF, 0, 1, 1);
  auto px = read_target(target);
  EXPECT_EQ(px[0], (Pixel{0, 0, 0, 255}));        // alpha 255 covers the white
  EXPECT_EQ(px[1], (Pixel{255, 255, 255, 255}));  // alpha 0 leaves it
  target.pop();
}

TEST_F(ImageBankTest, BlockFormatImagesLoadButGetNoTextureAndDrawNothing) {
  put(0, block_record(2, Bytes(64, 0x5A)));
  put(1, block_record(3, {1, 2, 3, 4, 6, 6, 7, 8, 9}));
  preload_image_bank();
  EXPECT_TRUE(logged("Preloaded images: 10256\n"));
  EXPECT_EQ(count_logged("Could not create texture: unknown format 2\n"), 1);
  EXPECT_EQ(count_logged("Could not create texture: unknown format 3\n"), 1);
  EXPECT_FALSE(logged("Could not load image 0\n"));
  EXPECT_FALSE(logged("Could not load image 1\n"));
  RenderTarget target;
  begin_target(target, 8, 8);
  for (uint32_t id : {0u, 1u}) {
    Image* image = get_image(id);
    EXPECT_EQ(image->texture, kNoTexture) << id;
    EXPECT_EQ(image->rect_height, id == 0 ? 20 : 18) << id;
    image->draw(4, 4, 0xFFFFFFFF, 0, 1, 1);
    image->draw(4, 4, 0xFFFFFFFF, 30, 2, 1);
  }
  for (const Pixel& p : read_target(target)) ASSERT_EQ(p, (Pixel{0, 0, 0, 0}));
  target.pop();
  EXPECT_EQ(count_logged("Could not create texture: unknown format 2\n"), 1) << "told once";
}

TEST_F(ImageBankTest, FailedImageLogsDrawsNothingAndRetries) {
  ImageItem item = trimmed_item();
  Bytes record = archive_writer::encode_image(item);
  record[24] = 13;  // damaged point count
  put(5, record);
  Image* image = get_image(5);
  EXPECT_TRUE(logged("Could not load image 5\npoint count above 12\n"));
  EXPECT_EQ(image->pixels, nullptr);
  EXPECT_EQ(image->texture, kNoTexture);
  RenderTarget target;
  begin_target(target, 4, 4);
  image->draw(2, 2, 0xFFFFFFFF, 0, 1, 1);
  for (const Pixel& p : read_target(target)) ASSERT_EQ(p, (Pixel{0, 0, 0, 0}));
  target.pop();
  g_log.clear();
  get_image(5);
  EXPECT_TRUE(logged("Could not load image 5\n"));
}

// Read from the file one by one, a record whose length field says 2 GiB is read only as far as the
// file goes, refused and logged; nothing near that size is taken.
TEST_F(ImageBankTest, LengthFieldBeyondTheFileReadsOnlyWhatIsThere) {
  Bytes record = archive_writer::encode_image(trimmed_item());
  const size_t tail = 25 + 8 * 3;
  const uint32_t huge = 0x7FFFFFF0u;  // the largest length the decoder takes
  std::memcpy(&record[tail + 1], &huge, 4);
  put(7, record);
  Image* image = get_image(7);
  EXPECT_TRUE(logged("Could not load image 7\ncompressed data runs past the record\n"));
  EXPECT_EQ(image->pixels, nullptr);
  EXPECT_LE(source_->largest, std::max<size_t>(record.size(), 25 + 8 * 12 + 9));  // or the longest header
}

}  // namespace
