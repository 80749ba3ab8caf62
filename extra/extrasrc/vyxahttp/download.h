// HTTPS download: vyxahttp_download fetches one https URL and hands back the status and the body;
// http_get serialises all downloads of the program behind one mutex.
//
// Settings: the trusted roots are the PEM file named by the build setting TARVOKIN_TRUST_BUNDLE
// (a macro, default "/etc/ssl/certs/ca-certificates.crt"), overridden by a non-empty environment
// variable of the same name. A download is bounded by one time-out (15 s) that covers
// connecting, the TLS handshake and the whole response.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "extra/extrasrc/vyxahttp/http_socket.h"
#include "runtime/text/runtime_string.h"

struct HttpResult {
  int32_t status = 0;      // response status; 0 when none came, 408 on time-out
  uint8_t* data = nullptr; // malloc'd body followed by a zero byte (not counted); the caller frees it
  uint64_t size = 0;
  bool failed = true;      // false only for a 200-205 response with at least one body byte
};

// Frees the body of a result and leaves it empty.
void http_result_free(HttpResult& result);

struct VyxaHttpSettings {
  std::string trust_bundle_path;
  double timeout_seconds = 15.0;       // whole download, from before connecting
  uint32_t wait_ms = 250;              // longest single socket wait between clock checks
  uint64_t max_body_bytes = 4u << 20;  // larger bodies fail the download
  std::function<double()> clock;       // seconds, monotonic; empty means the steady clock
};

// The settings in force (read from the environment and the build on first use).
VyxaHttpSettings vyxahttp_settings();
// Replaces the settings; waits for a running http_get and drops the cached TLS contexts.
void vyxahttp_configure(const VyxaHttpSettings& settings);

// The body of a POST: its content type (empty means "application/x-www-form-urlencoded"), then
// the bytes.
struct HttpPostData {
  RuntimeString content_type;
  RuntimeString body;
};

struct DownloadOptions {
  uint64_t max_body_bytes = 0;               // 0: the settings' cap; never more than it
  const std::atomic<bool>* cancel = nullptr; // when it turns true the download ends (status 0)
};

inline constexpr uint32_t kDownloadSlots = 4;

// Fetches `url` (https only) on TLS context `slot`; with post data a POST, else a GET. Takes no
// lock: call it through http_get, or with no other download running.
void vyxahttp_download(uint32_t slot, const char* url, HttpResult& result, const HttpPostData* post,
                       const DownloadOptions& options = {});

// The same download over `transport` without TLS (an http URL): tests and fuzzing feed scripted
// peers to it. Takes no lock; the settings' limits and clock apply.
void vyxahttp_download_over(std::unique_ptr<StreamTransport> transport, const char* url, HttpResult& result,
                            const DownloadOptions& options = {});

// vyxahttp_download on slot 0 under the process-wide download mutex.
HttpResult http_get(const char* url, const HttpPostData* post, const DownloadOptions& options = {});

// The certificate verification flags of the slot's last handshake (mbedtls MBEDTLS_X509_BADCERT_*),
// 0 when it verified; for diagnostics.
uint32_t vyxahttp_last_verify_flags(uint32_t slot);
