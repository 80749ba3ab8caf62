// Runs the response fuzz target over its seeds and every prefix and one-byte change of them, so
// the parser's bounds are checked under the sanitizers in every test run, not only when fuzzing.
#include <gtest/gtest.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

const std::string kSeeds[] = {
    "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x\r\nhello\r\n3\r\nabc\r\n0\r\nT: 1\r\n\r\n",
    "HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Length: 2\r\n\r\nabHTTP/1.1 200 OK\r\n\r\n",
    "HTTP/1.1 200 OK\r\nConnection: keep-alive\r\nContent-Length: 1\r\n\r\naHTTP/1.1 204 No\r\n\r\n",
};

void run(const std::string& flags_and_body) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(flags_and_body.data()), flags_and_body.size());
}

TEST(HttpResponseFuzzSmoke, SeedsPrefixesAndByteChangesRunClean) {
  for (const std::string& seed : kSeeds) {
    for (unsigned flags : {0u, 3u, 7u, 31u, 0xE8u}) {
      for (unsigned read : {0u, 2u, 255u}) {
        std::string input = std::string(1, static_cast<char>(flags)) + static_cast<char>(read) + seed;
        for (size_t cut = 2; cut <= input.size(); ++cut) run(input.substr(0, cut));
        for (size_t at = 2; at < input.size(); ++at) {
          for (char c : {'\0', '\n', 'F', '9', ':'}) {
            std::string changed = input;
            changed[at] = c;
            run(changed);
          }
        }
      }
    }
  }
}

}  // namespace
