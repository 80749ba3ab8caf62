// Runs the save-file fuzz target over seed files and every truncation and single-byte change
// of them, in every build (the libFuzzer build explores further).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::string u32(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
  return out;
}

std::string rec(const std::string& name, const std::string& value) {
  return u32(uint32_t(name.size())) + name + u32(uint32_t(value.size())) + value;
}

void run(const std::string& bytes) {
  // An exact-size heap copy, so that a read past the end is seen by the sanitizer.
  std::vector<uint8_t> exact(bytes.begin(), bytes.end());
  LLVMFuzzerTestOneInput(exact.data(), exact.size());
}

TEST(SaveFileFuzzSmoke, SeedsAndTheirVariationsKeepTheReaderInvariants) {
  const std::vector<std::string> seeds = {
      u32(0x10203040) + u32(2) + rec("ProfileData", "{\"a\":1}") + rec("ProfileScratch", "x"),
      u32(2) + u32(3) + u32(2) + "hi" + u32(11) + u32(1) + "?",
      u32(0x10203040) + u32(3) + rec("slot1", "") + rec("Nope", "n") + rec("SLOT2", std::string(70, 'v')),
  };
  for (const std::string& seed : seeds) {
    for (size_t cut = 0; cut <= seed.size(); ++cut) run(seed.substr(0, cut));
    for (size_t i = 0; i < seed.size(); ++i) {
      for (uint8_t b : {uint8_t(0x00), uint8_t(0x01), uint8_t(0x7F), uint8_t(0xFF)}) {
        std::string changed = seed;
        changed[i] = char(b);
        run(changed);
      }
    }
  }
}

}  // namespace
