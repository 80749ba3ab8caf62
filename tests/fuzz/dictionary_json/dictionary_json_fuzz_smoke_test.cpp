// Runs the dictionary JSON fuzz target over seed texts and every truncation and single-byte
// change of them, in every build (the libFuzzer build explores further).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void run(const std::string& text) {
  std::vector<uint8_t> exact(text.begin(), text.end());
  LLVMFuzzerTestOneInput(exact.data(), exact.size());
}

TEST(DictionaryJsonFuzzSmoke, SeedsAndTheirVariationsLoadAndRoundTrip) {
  const std::vector<std::string> seeds = {
      "{\"c2dictionary\":true,\"data\":{\"a\":1,\"b\":\"x\\n\\u00e9\",\"c\":1e999,\"d\":-0,\"e\":[true,{}]}}\n",
      "{\"data\":{\"k\":\"v\",\"k\":2.5e-3},\"data\":{\"z\":null}}",
      "[0,\"\\\"\",{\"data\":{}}]",
  };
  for (const std::string& seed : seeds) {
    for (size_t cut = 0; cut <= seed.size(); ++cut) run(seed.substr(0, cut));
    for (size_t i = 0; i < seed.size(); ++i) {
      for (char c : {'\0', '"', '\\', '{', '}', ',', '0', 'e', '-', '\xff'}) {
        std::string changed = seed;
        changed[i] = c;
        run(changed);
      }
    }
  }
}

}  // namespace
