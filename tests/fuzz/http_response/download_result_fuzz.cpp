// Fuzz target: peer bytes through a whole download (the response parsed, the body collected under
// its cap, the result made). A result is a success only with a 200-205 status and a body of at
// least one byte within the cap, followed by a zero byte; otherwise it holds no body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "extra/extrasrc/vyxahttp/download.h"
#include "extra/vyxahttp/scripted_transport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VyxaHttpSettings settings = vyxahttp_settings();
  settings.wait_ms = 0;
  // Each reading of the clock moves it a second on: a silent peer times out after 15 readings.
  settings.clock = [] {
    static double now = 0;
    return now += 1;
  };
  vyxahttp_configure(settings);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // First byte: the body cap and whether the peer hangs after its bytes; second: the read size.
  const uint64_t cap = 1 + (data[0] & 0x7F) * 37;
  const size_t read_size = 1 + data[1];
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  ScriptedPeer peer;
  for (size_t at = 0; at < bytes.size(); at += read_size) peer.pieces.push_back(bytes.substr(at, read_size));
  peer.hang_after = (data[0] & 0x80) != 0;

  DownloadOptions options;
  options.max_body_bytes = cap;
  HttpResult result;
  vyxahttp_download_over(std::make_unique<ScriptedTransport>(std::vector<ScriptedPeer>{peer},
                                                             std::make_shared<ScriptLog>()),
                         "http://fuzz.test/answer", result, options);
  if (!result.failed) {
    if (result.status < 200 || result.status > 205 || result.size == 0 || result.size > cap || !result.data ||
        result.data[result.size] != 0)
      std::abort();
  } else if (result.data || result.size) {
    std::abort();
  }
  http_result_free(result);
  return 0;
}
