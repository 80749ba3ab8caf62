// HttpSocket: a small HTTP/1.1 client over one TcpSocket connection. Requests are sent whole,
// responses parsed from the receive buffer (status line, header fields, content-length, chunked or
// close-delimited bodies), bodies handed to on_recv in place, redirects queued behind the current
// request.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "extra/extrasrc/vyxahttp/tcp_socket.h"

// Limits on what a peer can make us hold or do.
// status line and header fields; also all interim (1xx) responses of one request together, and
// all trailer lines of one chunked body together
inline constexpr size_t kHttpMaxHeaderBytes = 64 * 1024;
inline constexpr uint32_t kHttpMaxRedirects = 10;           // in one chain of redirects
inline constexpr uint64_t kHttpMaxBodyLength = 0x7FFFFFFF;  // one content-length or chunk size
inline constexpr size_t kHttpMaxChunkLine = 1024;           // chunk-size line with its extensions

// The parts of a URL. port is -1 when the URL gives none and has no scheme.
struct UrlParts {
  std::string protocol;  // "http" or "https"; empty without a scheme
  std::string host;      // without the port
  std::string resource;  // path and query, from the first "/" on; "/" when the URL has no path
  int32_t port = -1;
  bool secure = false;
};

// Splits "scheme://host[:port][/resource]" (or "host/resource" without a scheme). Fails on another
// scheme, on a control character or space anywhere, and on a port that is not 0 to 65535.
bool split_url(std::string_view url, UrlParts& out);

struct HttpPostBody {
  std::string content_type;  // empty means "application/x-www-form-urlencoded"
  std::string body;
};

struct HttpRequest {
  std::string protocol;
  std::string host;
  std::string request_text;  // the complete bytes to send
  std::string resource;
  std::string extra_headers;
  int32_t port = 80;
  uint64_t user = 0;
  bool has_post = false;
  std::string post_content_type;
  std::string post_body;
  bool secure = false;
};

class HttpSocket : public TcpSocket {
 public:
  HttpSocket();
  ~HttpSocket() override;

  // Builds the request and sends it, or queues it behind a request in progress. False when the
  // URL is refused (see split_url; an https URL needs a TLS context and an http one none), the
  // host is empty, the port is 0, or connecting or writing fails.
  bool send_request(std::string_view url, const char* extra_headers, uint64_t user, const HttpPostBody* post);

  // The last response's header field (lower-case name), or null.
  const std::string* header(const std::string& lower_name) const;

  bool has_pending_task() override;
  void on_close_internal() override;
  void on_data() override;
  void on_close() override;
  bool on_open() override;
  bool on_update() override;
  virtual void on_request_done() {}

  int32_t status() const { return status_; }
  uint32_t content_length() const { return content_length_; }
  uint64_t remaining() const { return remaining_; }
  bool chunked() const { return chunked_; }
  bool in_progress() const { return in_progress_; }
  size_t queued() const { return queue_.size(); }
  const HttpRequest& current() const { return current_; }
  // The peer broke the protocol or a limit (the connection was closed).
  bool protocol_error() const { return protocol_error_; }
  // The connection ended before the response did (no status, or body bytes still expected).
  bool truncated() const { return truncated_; }

  std::string user_agent;
  std::string accept_encoding;
  uint32_t keep_alive = 0;  // seconds; 0 sends "Connection: close"
  bool follow_redirects = true;
  bool always_handle = false;  // deliver bodies and done notifications for every status

 protected:
  bool must_close_ = true;

 private:
  bool build_request(std::string_view url, const std::string& extra_headers, uint64_t user,
                     const HttpPostBody* post, HttpRequest& out);
  bool send_or_queue(const HttpRequest& request, bool force_queue);
  bool parse_header();
  bool read_chunked();
  void follow_redirect(const std::string& location, bool drop_body);
  void finish_request();
  void next_request();
  void body_complete();
  void fail_protocol();
  void abandon_request();
  void deliver(const uint8_t* data, uint32_t count);
  bool delivers_body() const;

  std::string header_text_;
  std::string chunk_line_;  // the chunk-size or trailer line read so far
  uint64_t remaining_ = 0;  // body bytes still expected; for a chunk its closing CR LF included
  uint32_t content_length_ = 0;
  int32_t status_ = 0;
  std::deque<HttpRequest> queue_;
  std::map<std::string, std::string> headers_;
  HttpRequest current_;
  bool in_progress_ = false;
  bool chunked_ = false;
  bool last_chunk_ = false;  // the open chunk is the terminating one: trailer lines follow it
  bool until_close_ = false;  // a body with neither a length nor chunks: it ends when the peer closes
  size_t interim_bytes_ = 0;  // interim responses read for the current request
  size_t trailer_bytes_ = 0;  // trailer lines read after the last chunk
  bool protocol_error_ = false;
  bool truncated_ = false;
  uint32_t redirects_ = 0;  // redirects followed since the caller's request
};

bool is_redirect_status(int32_t status);
