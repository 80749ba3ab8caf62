// Fuzz target: arbitrary peer bytes into the HTTP response parser (status line, header fields,
// content-length and chunked bodies, redirects), cut into reads of varying sizes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "extra/extrasrc/vyxahttp/http_socket.h"
#include "extra/vyxahttp/scripted_transport.h"

namespace {

class CountingSocket final : public HttpSocket {
 public:
  void on_recv(const uint8_t* data, uint32_t count) override {
    // Touch every byte handed over, so a read outside the buffer shows under the sanitizers.
    for (uint32_t i = 0; i < count; ++i) sum += data[i];
    delivered += count;
  }
  uint64_t sum = 0;
  uint64_t delivered = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // First byte: client switches and the receive buffer size; second: the read size.
  const uint8_t flags = data[0];
  const size_t read_size = 1 + data[1];
  const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);

  ScriptedPeer peer;
  for (size_t at = 0; at < body.size(); at += read_size) peer.pieces.push_back(body.substr(at, read_size));
  peer.hang_after = (flags & 4) != 0;
  // The same bytes answer the request and any redirects it follows.
  std::vector<ScriptedPeer> peers(3, peer);

  auto log = std::make_shared<ScriptLog>();
  CountingSocket socket;
  socket.follow_redirects = (flags & 1) != 0;
  socket.always_handle = (flags & 2) != 0;
  socket.keep_alive = (flags & 8) ? 5 : 0;
  socket.set_buffer_size((flags & 16) ? 4096 : 2 + (flags >> 5) * 7);
  socket.set_transport(std::make_unique<ScriptedTransport>(std::move(peers), log));
  if (!socket.send_request("http://fuzz.test/start", nullptr, 0, nullptr)) return 0;
  // Each update consumes at least one scripted read, so this ends; the bound keeps a hanging peer
  // from stretching one input.
  for (int step = 0; step < 4096; ++step) {
    if (!socket.is_open() && !socket.has_pending_task() && !socket.in_progress()) break;
    socket.update();
  }
  return 0;
}
