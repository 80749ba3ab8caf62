#include "extra/extrasrc/vyxahttp/http_socket.h"

#include <algorithm>
#include <cstring>

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (lower(text[i]) != lower(prefix[i])) return false;
  }
  return true;
}

bool is_space(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && (is_space(s.back()) || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// All digits, at least one, no overflow past `limit`.
bool parse_decimal(std::string_view s, uint64_t limit, uint64_t& out) {
  if (s.empty()) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
    if (v > limit) return false;
  }
  out = v;
  return true;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool is_success(int32_t status) { return status >= 200 && status <= 205; }

}  // namespace

bool is_redirect_status(int32_t status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool split_url(std::string_view url, UrlParts& out) {
  out = UrlParts{};
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  size_t host_start = 0;
  if (url.find("//") != std::string_view::npos) {
    if (url.starts_with("http://")) {
      out.protocol = "http";
      out.port = 80;
      host_start = 7;
    } else if (url.starts_with("https://")) {
      out.protocol = "https";
      out.port = 443;
      out.secure = true;
      host_start = 8;
    } else {
      return false;
    }
  }
  size_t slash = url.find('/', host_start);
  std::string_view host = url.substr(host_start, slash == std::string_view::npos ? std::string_view::npos : slash - host_start);
  out.resource = slash == std::string_view::npos ? std::string("/") : std::string(url.substr(slash));
  size_t colon = host.find(':');
  if (colon != std::string_view::npos) {
    uint64_t port = 0;
    if (!parse_decimal(host.substr(colon + 1), 65535, port)) return false;
    out.port = static_cast<int32_t>(port);
    host = host.substr(0, colon);
  }
  out.host = std::string(host);
  return true;
}

HttpSocket::HttpSocket() = default;

HttpSocket::~HttpSocket() { close(); }

const std::string* HttpSocket::header(const std::string& lower_name) const {
  auto it = headers_.find(lower_name);
  return it == headers_.end() ? nullptr : &it->second;
}

bool HttpSocket::build_request(std::string_view url, const std::string& extra_headers, uint64_t user,
                               const HttpPostBody* post, HttpRequest& out) {
  UrlParts parts;
  if (!split_url(url, parts)) return false;
  if (is_redirect_status(status_) && parts.host.empty()) {
    parts.host = current_.host;
    parts.secure = current_.secure;
  }
  if (parts.port < 0) parts.port = 80;
  if (parts.host.empty() || parts.port == 0) return false;
  // An https URL never goes out in the clear, and TLS carries only https URLs.
  if (!parts.protocol.empty() && parts.secure != (tls_ != nullptr)) return false;

  out = HttpRequest{};
  out.protocol = parts.protocol;
  out.host = parts.host;
  out.resource = parts.resource;
  out.port = parts.port;
  out.user = user;
  out.secure = parts.secure;
  out.extra_headers = extra_headers;
  if (!out.extra_headers.empty() && !out.extra_headers.ends_with("\r\n")) out.extra_headers += "\r\n";
  if (post) {
    out.has_post = true;
    out.post_content_type = post->content_type;
    out.post_body = post->body;
  }

  std::string& r = out.request_text;
  r = out.has_post ? "POST " : "GET ";
  r += out.resource;
  r += " HTTP/1.1\r\nHost: ";
  r += out.host;
  if (out.port != (out.secure ? 443 : 80)) r += ":" + std::to_string(out.port);
  r += "\r\n";
  if (keep_alive > 0) {
    r += "Connection: Keep-Alive\r\nKeep-Alive: " + std::to_string(keep_alive) + "\r\n";
  } else {
    r += "Connection: close\r\n";
  }
  if (!user_agent.empty()) r += "User-Agent: " + user_agent + "\r\n";
  if (!accept_encoding.empty()) r += "Accept-Encoding: " + accept_encoding + "\r\n";
  if (out.has_post) {
    r += "Content-Length: " + std::to_string(out.post_body.size()) + "\r\n";
    r += "Content-Type: ";
    r += out.post_content_type.empty() ? std::string("application/x-www-form-urlencoded") : out.post_content_type;
    r += "\r\n";
  }
  r += out.extra_headers;
  r += "\r\n";
  if (out.has_post) r += out.post_body;
  return true;
}

bool HttpSocket::send_request(std::string_view url, const char* extra_headers, uint64_t user, const HttpPostBody* post) {
  HttpRequest request;
  if (!build_request(url, extra_headers ? extra_headers : "", user, post, request)) return false;
  redirects_ = 0;
  return send_or_queue(request, false);
}

bool HttpSocket::send_or_queue(const HttpRequest& request, bool force_queue) {
  if (in_progress_ || force_queue) {
    queue_.push_back(request);
    return true;
  }
  if (!open_connection(request.host, static_cast<uint32_t>(request.port))) return false;
  in_progress_ = true;
  current_ = request;
  status_ = 0;
  remaining_ = 0;
  content_length_ = 0;
  chunked_ = false;
  last_chunk_ = false;
  until_close_ = false;
  interim_bytes_ = 0;
  trailer_bytes_ = 0;
  chunk_line_.clear();
  protocol_error_ = false;
  truncated_ = false;
  header_text_.clear();
  headers_.clear();
  const auto* bytes = reinterpret_cast<const uint8_t*>(current_.request_text.data());
  if (!send_all(bytes, current_.request_text.size())) {
    close();
    in_progress_ = false;
    return false;
  }
  return true;
}

bool HttpSocket::has_pending_task() { return remaining_ > 0 || chunked_ || until_close_ || !queue_.empty(); }

void HttpSocket::on_close_internal() {
  if (until_close_) {
    // The peer ending the stream ends the body; a broken connection leaves it incomplete.
    until_close_ = false;
    if (!peer_closed_) {
      abandon_request();
      return;
    }
  }
  bool complete = status_ != 0 && remaining_ == 0 && !chunked_;
  if (in_progress_ && !complete) {
    abandon_request();  // the peer went away before the response ended
    return;
  }
  if (!(is_redirect_status(status_) && !always_handle)) on_close();
}

void HttpSocket::on_close() {
  if (remaining_ == 0 && !chunked_) finish_request();
}

bool HttpSocket::on_open() {
  chunked_ = false;
  must_close_ = true;
  return true;
}

bool HttpSocket::on_update() {
  if (until_close_) return true;
  if (in_progress_ && !chunked_ && remaining_ == 0 && status_ != 0) finish_request();
  if (!queue_.empty() && !in_progress_ && remaining_ == 0 && !chunked_) next_request();
  return true;
}

bool HttpSocket::delivers_body() const { return is_success(status_) || always_handle; }

void HttpSocket::deliver(const uint8_t* data, uint32_t count) {
  if (count > 0 && delivers_body()) on_recv(data, count);
}

void HttpSocket::abandon_request() {
  truncated_ = true;
  in_progress_ = false;
  remaining_ = 0;
  chunked_ = false;
  until_close_ = false;
  headers_.clear();
}

void HttpSocket::fail_protocol() {
  protocol_error_ = true;
  available_ = 0;
  if (in_progress_) abandon_request();  // never reported as done, whatever was parsed
  close();
}

void HttpSocket::on_data() {
  while (available_ > 0 && is_open()) {
    if (chunked_) {
      if (!read_chunked()) return;
      continue;
    }
    if (remaining_ > 0) {
      auto take = static_cast<uint32_t>(std::min<uint64_t>(available_, remaining_));
      const uint8_t* data = buffer_.data() + read_pos_;
      read_pos_ += take;
      available_ -= take;
      remaining_ -= take;
      deliver(data, take);
      if (remaining_ == 0 && is_open()) body_complete();
      continue;
    }
    if (until_close_) {
      const uint8_t* data = buffer_.data() + read_pos_;
      uint32_t take = available_;
      read_pos_ += take;
      available_ = 0;
      deliver(data, take);
      return;
    }
    if (!in_progress_ || status_ != 0) {
      available_ = 0;  // bytes that no request waits for (past a body without a length)
      return;
    }
    if (!parse_header()) return;
  }
}

bool HttpSocket::parse_header() {
  size_t search_from = header_text_.size() >= 3 ? header_text_.size() - 3 : 0;
  header_text_.append(reinterpret_cast<const char*>(buffer_.data() + read_pos_), available_);
  size_t prefix = std::min<size_t>(5, header_text_.size());
  if (header_text_.compare(0, prefix, "HTTP/", prefix) != 0) {
    fail_protocol();  // not an HTTP response: nothing on this connection can be trusted
    return false;
  }
  size_t end = header_text_.find("\r\n\r\n", search_from);
  if (end == std::string::npos) {
    if (interim_bytes_ + header_text_.size() > kHttpMaxHeaderBytes) {
      fail_protocol();
      return false;
    }
    available_ = 0;
    return false;
  }
  size_t header_len = end + 4;
  if (interim_bytes_ + header_len > kHttpMaxHeaderBytes) {
    fail_protocol();
    return false;
  }
  auto body_here = static_cast<uint32_t>(header_text_.size() - header_len);
  read_pos_ += available_ - body_here;
  available_ = body_here;

  std::string_view text(header_text_.data(), header_len);
  size_t first_eol = text.find("\r\n");
  size_t space = text.find(' ', 5);
  uint64_t status = 0;
  if (space == std::string_view::npos || space + 4 > first_eol ||
      !parse_decimal(text.substr(space + 1, 3), 999, status) || status < 100 ||
      (space + 4 < first_eol && text[space + 4] != ' ')) {
    fail_protocol();
    return false;
  }
  if (status < 200) {
    // An interim response (100 Continue, ...): the final one follows. Together they count
    // against the header cap, so a peer cannot send them for ever.
    interim_bytes_ += header_len;
    header_text_.clear();
    return true;
  }
  status_ = static_cast<int32_t>(status);

  headers_.clear();
  size_t line = first_eol + 2;
  while (line < end + 2) {
    size_t eol = text.find('\n', line);
    if (eol == std::string_view::npos) break;
    std::string_view l = text.substr(line, eol - line);
    while (!l.empty() && is_space(l.front())) l.remove_prefix(1);
    size_t colon = l.find(':');
    if (colon == std::string_view::npos) break;
    std::string name(l.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), lower);
    headers_[name] = std::string(trim(l.substr(colon + 1)));
    line = eol + 1;
  }

  content_length_ = 0;
  remaining_ = 0;
  chunked_ = false;
  last_chunk_ = false;
  if (const std::string* te = header("transfer-encoding")) chunked_ = starts_with_nocase(*te, "chunked");
  if (const std::string* cl = header("content-length"); cl && !chunked_) {
    // Chunked framing wins over a length; a length that is not a plain number is refused.
    uint64_t length = 0;
    if (!parse_decimal(*cl, kHttpMaxBodyLength, length)) {
      fail_protocol();
      return false;
    }
    content_length_ = static_cast<uint32_t>(length);
    remaining_ = length;
  }
  // Neither framing: the body runs until the peer closes (never for 204 and 304, which have none).
  until_close_ = !chunked_ && !header("content-length") && status_ != 204 && status_ != 304;
  const std::string* connection = header("connection");
  must_close_ = !(connection && starts_with_nocase(*connection, "keep-alive"));
  header_text_.clear();

  if (follow_redirects && is_redirect_status(status_)) {
    if (const std::string* location = header("location")) follow_redirect(*location, status_ == 303);
  }
  return true;
}

bool HttpSocket::read_chunked() {
  while (available_ > 0 && is_open()) {
    if (remaining_ > 2) {
      auto take = static_cast<uint32_t>(std::min<uint64_t>(available_, remaining_ - 2));
      const uint8_t* data = buffer_.data() + read_pos_;
      read_pos_ += take;
      available_ -= take;
      remaining_ -= take;
      deliver(data, take);
      continue;
    }
    if (remaining_ > 0) {
      // The chunk's closing CR LF, never delivered, however the reads split it.
      char expected = remaining_ == 2 ? '\r' : '\n';
      if (static_cast<char>(buffer_[read_pos_]) != expected) {
        fail_protocol();
        return false;
      }
      ++read_pos_;
      --available_;
      --remaining_;
      continue;
    }
    // A chunk-size line, or after the last chunk a trailer line (ignored) or the final blank line.
    // A line split between reads is collected in chunk_line_.
    const char* start = reinterpret_cast<const char*>(buffer_.data() + read_pos_);
    const void* lf = std::memchr(start, '\n', available_);
    size_t len = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) + 1 : available_;
    if (chunk_line_.size() + len > kHttpMaxChunkLine) {
      fail_protocol();
      return false;
    }
    chunk_line_.append(start, len);
    read_pos_ += static_cast<uint32_t>(len);
    available_ -= static_cast<uint32_t>(len);
    if (!lf) return false;
    std::string_view line(chunk_line_);
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (last_chunk_) {
      if (line.empty()) {
        chunk_line_.clear();
        chunked_ = false;
        last_chunk_ = false;
        body_complete();
        return is_open();
      }
      trailer_bytes_ += chunk_line_.size();
      chunk_line_.clear();
      if (trailer_bytes_ > kHttpMaxHeaderBytes) {
        fail_protocol();
        return false;
      }
      continue;
    }
    uint64_t size = 0;
    size_t digits = 0;
    for (; digits < line.size() && hex_value(line[digits]) >= 0; ++digits) {
      size = size * 16 + static_cast<uint64_t>(hex_value(line[digits]));
      if (size > kHttpMaxBodyLength) break;
    }
    chunk_line_.clear();
    if (digits == 0 || size > kHttpMaxBodyLength) {
      fail_protocol();
      return false;
    }
    if (size == 0) {
      last_chunk_ = true;
      trailer_bytes_ = 0;
    } else {
      remaining_ = size + 2;
    }
  }
  return false;
}

void HttpSocket::body_complete() {
  if (must_close_) {
    close();
  } else {
    next_request();
  }
}

void HttpSocket::follow_redirect(const std::string& location, bool drop_body) {
  if (redirects_ >= kHttpMaxRedirects) return;  // the redirect response stands as the answer
  ++redirects_;
  std::string url;
  UrlParts parts;
  if (split_url(location, parts) && !parts.protocol.empty()) {
    url = location;
  } else {
    // Relative: same scheme, host and port; a path not starting with "/" is taken from the
    // current resource's folder.
    std::string resource = location;
    if (!resource.starts_with("/")) {
      size_t cut = current_.resource.find_first_of('?');
      std::string path = current_.resource.substr(0, cut);
      resource = path.substr(0, path.rfind('/') + 1) + location;
    }
    url = (current_.secure ? "https://" : "http://") + current_.host + ":" + std::to_string(current_.port) + resource;
  }
  HttpPostBody body;
  const HttpPostBody* post = nullptr;
  if (!drop_body && current_.has_post) {
    body = {current_.post_content_type, current_.post_body};
    post = &body;
  }
  HttpRequest request;
  if (build_request(url, current_.extra_headers, current_.user, post, request)) send_or_queue(request, true);
}

void HttpSocket::finish_request() {
  if (!in_progress_) return;
  if (!(is_redirect_status(status_) && !always_handle)) on_request_done();
  in_progress_ = false;
  headers_.clear();
  if (must_close_ && is_open()) close();
}

void HttpSocket::next_request() {
  finish_request();
  if (queue_.empty()) return;
  HttpRequest request = std::move(queue_.front());
  queue_.pop_front();
  send_or_queue(request, false);
}
