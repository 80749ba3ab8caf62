#include "extra/extrasrc/vyxahttp/download.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "extra/extrasrc/vyxahttp/tls_context.h"
#include "extra/extrasrc/vyxahttp/vyxahttp_log.h"

#ifndef TARVOKIN_TRUST_BUNDLE
#define TARVOKIN_TRUST_BUNDLE "/etc/ssl/certs/ca-certificates.crt"
#endif

namespace {

constexpr uint32_t kReceiveBufferBytes = 65536;
constexpr const char* kUserAgent = "tarvhttp";

struct DownloadState {
  std::mutex http_mutex;  // held by http_get for a whole download, and by vyxahttp_configure
  bool settings_loaded = false;
  VyxaHttpSettings settings;
  std::array<std::unique_ptr<TlsContext>, kDownloadSlots> contexts;
  std::array<uint32_t, kDownloadSlots> verify_flags{};
};

DownloadState& state() {
  static DownloadState s;
  return s;
}

VyxaHttpSettings& loaded_settings() {
  DownloadState& s = state();
  if (!s.settings_loaded) {
    const char* bundle = std::getenv("TARVOKIN_TRUST_BUNDLE");
    s.settings.trust_bundle_path = (bundle && *bundle) ? bundle : TARVOKIN_TRUST_BUNDLE;
    s.settings_loaded = true;
  }
  return s.settings;
}

double steady_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool is_success(int32_t status) { return status >= 200 && status <= 205; }

class DownloadSocket final : public HttpSocket {
 public:
  explicit DownloadSocket(uint64_t max_body) : max_body_(max_body) {}
  ~DownloadSocket() override { std::free(result_); }

  void on_recv(const uint8_t* data, uint32_t count) override {
    if (count == 0 || !is_success(status()) || failed) return;
    if (count > max_body_ - result_size_ || !reserve(result_size_ + count)) {
      failed = true;
      close();
      return;
    }
    std::memcpy(result_ + result_size_, data, count);
    result_size_ += count;
  }

  bool on_open() override {
    if (TlsContext* ctx = tls()) {
      uint32_t flags = mbedtls_ssl_get_verify_result(&ctx->ssl);
      if (flags != 0) return false;
    }
    return HttpSocket::on_open();
  }

  void on_request_done() override {
    done = true;
    if (result_ && !reserve(result_size_ + 1)) {
      failed = true;
      return;
    }
    if (result_) result_[result_size_] = 0;
  }

  // Hands the body over to the caller.
  uint8_t* release(uint64_t& size) {
    size = result_size_;
    uint8_t* data = result_;
    result_ = nullptr;
    result_size_ = result_capacity_ = 0;
    return data;
  }

  bool done = false;
  bool failed = false;

 private:
  bool reserve(uint64_t needed) {
    if (needed <= result_capacity_) return true;
    uint64_t capacity = needed * 2;
    auto* grown = static_cast<uint8_t*>(std::realloc(result_, capacity));
    if (!grown) return false;
    result_ = grown;
    result_capacity_ = capacity;
    return true;
  }

  uint64_t max_body_;
  uint8_t* result_ = nullptr;
  uint64_t result_size_ = 0;
  uint64_t result_capacity_ = 0;
};

void log_refusal(uint32_t flags) {
  if (flags == 0 || flags == 0xFFFFFFFFu) return;
  char info[1024];
  if (mbedtls_x509_crt_verify_info(info, sizeof info, "", flags) > 0) {
    std::string_view text(info);
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    vyxahttp_log_text("certificate refused: ", text);
  }
}

}  // namespace

void http_result_free(HttpResult& result) {
  std::free(result.data);
  result.data = nullptr;
  result.size = 0;
}

VyxaHttpSettings vyxahttp_settings() {
  std::lock_guard lock(state().http_mutex);
  return loaded_settings();
}

void vyxahttp_configure(const VyxaHttpSettings& settings) {
  DownloadState& s = state();
  std::lock_guard lock(s.http_mutex);
  s.settings = settings;
  s.settings_loaded = true;
  for (auto& ctx : s.contexts) ctx.reset();
}

uint32_t vyxahttp_last_verify_flags(uint32_t slot) {
  return slot < kDownloadSlots ? state().verify_flags[slot] : 0;
}

namespace {

void configure_socket(DownloadSocket& socket) {
  socket.set_buffer_size(kReceiveBufferBytes);
  socket.follow_redirects = false;
  socket.always_handle = false;
  socket.keep_alive = 0;
  socket.set_non_blocking(false);
  socket.user_agent = kUserAgent;
}

uint64_t body_cap(const VyxaHttpSettings& settings, const DownloadOptions& options) {
  uint64_t max_body = settings.max_body_bytes;
  if (options.max_body_bytes != 0 && options.max_body_bytes < max_body) max_body = options.max_body_bytes;
  return max_body;
}

// Sends the request and reads the response into `result`. With a TLS context the handshake's
// verification flags are kept for `slot`.
void run_download(DownloadSocket& socket, const char* url, HttpResult& result, const HttpPostData* post,
                  const VyxaHttpSettings& settings, const DownloadOptions& options, TlsContext* ctx,
                  uint32_t slot) {
  auto clock = settings.clock ? settings.clock : std::function<double()>(steady_seconds);
  const double start = clock();
  const double timeout = settings.timeout_seconds;
  auto timed_out = [&] { return clock() - start >= timeout; };
  auto cancelled = [&] { return options.cancel && options.cancel->load(std::memory_order_relaxed); };
  socket.set_timeouts({settings.wait_ms, [&] { return timed_out() || cancelled(); }});

  HttpPostBody body;
  if (post) body = {std::string(post->content_type.view()), std::string(post->body.view())};
  bool sent = socket.send_request(url, nullptr, 0, post ? &body : nullptr);
  vyxahttp_log_text("vyxahttp_download: ", url);
  if (ctx) state().verify_flags[slot] = mbedtls_ssl_get_verify_result(&ctx->ssl);
  if (!sent) {
    if (ctx) log_refusal(state().verify_flags[slot]);
    result.status = (timed_out() && !cancelled()) ? 408 : 0;
    return;
  }

  for (;;) {
    if (!socket.is_open()) {
      // A connection that ended mid-response, broke the protocol or overflowed the body fails
      // at once rather than waiting out the time-out.
      if (socket.truncated() || socket.protocol_error() || socket.failed) {
        result.status = socket.status();
        return;
      }
      if (!socket.has_pending_task()) break;
    } else if (socket.done && !socket.in_progress() && !socket.has_pending_task()) {
      break;  // a peer that keeps the connection open after a complete response
    }
    if (cancelled()) {
      socket.close();
      result.status = 0;
      return;
    }
    if (timed_out()) {
      socket.close();
      result.status = 408;
      return;
    }
    socket.update();
  }

  result.status = socket.status();
  if (!is_success(result.status) || !socket.done || socket.failed) return;
  uint64_t size = 0;
  uint8_t* data = socket.release(size);
  if (size == 0) {
    std::free(data);
    return;
  }
  result.data = data;
  result.size = size;
  result.failed = false;
}

}  // namespace

void vyxahttp_download(uint32_t slot, const char* url, HttpResult& result, const HttpPostData* post,
                       const DownloadOptions& options) {
  result = HttpResult{};
  DownloadState& s = state();
  const VyxaHttpSettings& settings = loaded_settings();
  UrlParts parts;
  // Only https URLs are fetched: everything here goes through TLS.
  if (slot >= kDownloadSlots || !url || !split_url(url, parts) || !parts.secure) {
    vyxahttp_log_text("vyxahttp_download: refused URL: ", url ? url : "");
    return;
  }
  DownloadSocket socket(body_cap(settings, options));
  configure_socket(socket);
  if (!s.contexts[slot]) s.contexts[slot] = make_tls_context(settings.trust_bundle_path);
  TlsContext* ctx = s.contexts[slot].get();
  socket.set_tls(ctx);
  run_download(socket, url, result, post, settings, options, ctx, slot);
}

void vyxahttp_download_over(std::unique_ptr<StreamTransport> transport, const char* url, HttpResult& result,
                            const DownloadOptions& options) {
  result = HttpResult{};
  const VyxaHttpSettings& settings = loaded_settings();
  DownloadSocket socket(body_cap(settings, options));
  configure_socket(socket);
  socket.set_transport(std::move(transport));
  run_download(socket, url, result, nullptr, settings, options, nullptr, 0);
}

HttpResult http_get(const char* url, const HttpPostData* post, const DownloadOptions& options) {
  std::lock_guard lock(state().http_mutex);
  HttpResult result;
  vyxahttp_download(0, url, result, post, options);
  return result;
}
