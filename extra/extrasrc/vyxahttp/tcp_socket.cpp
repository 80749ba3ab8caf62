#include "extra/extrasrc/vyxahttp/tcp_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mbedtls/net_sockets.h>

#include "extra/extrasrc/vyxahttp/tls_context.h"

namespace {

constexpr uint32_t kDefaultBufferSize = 4096;

bool deadline_passed(const StreamTimeouts& t) { return t.expired && t.expired(); }

// 1 ready, 0 not within wait_ms, -1 error or hang-up without data.
int wait_for(int fd, short events, uint32_t wait_ms) {
  pollfd p{fd, events, 0};
  for (;;) {
    int r = ::poll(&p, 1, static_cast<int>(wait_ms));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) return 0;
    // A hang-up still lets the pending bytes (and the end of stream) be read.
    if (p.revents & (events | POLLHUP)) return 1;
    return -1;
  }
}

bool set_blocking(int fd, bool blocking) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  return ::fcntl(fd, F_SETFL, flags) == 0;
}

// Connects without blocking past one wait at a time, asking the deadline between waits.
int connect_bounded(const std::string& host, uint32_t port, const StreamTimeouts& t) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* list = nullptr;
  std::string service = std::to_string(port);
  if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = list; a && fd < 0; a = a->ai_next) {
    int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (s < 0) continue;
    if (!set_blocking(s, false)) {
      ::close(s);
      continue;
    }
    int r = ::connect(s, a->ai_addr, a->ai_addrlen);
    if (r != 0 && errno == EINPROGRESS) {
      for (;;) {
        int w = wait_for(s, POLLOUT, t.wait_ms);
        if (w != 0 || deadline_passed(t)) {
          int err = 0;
          socklen_t len = sizeof err;
          r = (w == 1 && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) ? 0 : -1;
          break;
        }
      }
    }
    if (r == 0) {
      fd = s;
    } else {
      ::close(s);
      if (deadline_passed(t)) break;
    }
  }
  ::freeaddrinfo(list);
  return fd;
}

// mbedtls's socket I/O on our descriptor, with each wait bounded.
int bio_send(void* p, const unsigned char* buf, size_t len) {
  auto* self = static_cast<NetTransport*>(p);
  int w = wait_for(self->fd_, POLLOUT, self->non_blocking_ ? 0 : self->wait_ms_);
  if (w == 0) return MBEDTLS_ERR_SSL_WANT_WRITE;
  if (w < 0) return MBEDTLS_ERR_NET_SEND_FAILED;
  for (;;) {
    ssize_t r = ::send(self->fd_, buf, len, MSG_NOSIGNAL);  // a closed peer is an error, not SIGPIPE
    if (r >= 0) return static_cast<int>(r);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return MBEDTLS_ERR_SSL_WANT_WRITE;
    return MBEDTLS_ERR_NET_SEND_FAILED;
  }
}

int bio_recv(void* p, unsigned char* buf, size_t len) {
  auto* self = static_cast<NetTransport*>(p);
  int w = wait_for(self->fd_, POLLIN, self->non_blocking_ ? 0 : self->wait_ms_);
  if (w == 0) return MBEDTLS_ERR_SSL_WANT_READ;
  if (w < 0) return MBEDTLS_ERR_NET_RECV_FAILED;
  for (;;) {
    ssize_t r = ::recv(self->fd_, buf, len, 0);
    if (r >= 0) return static_cast<int>(r);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return MBEDTLS_ERR_SSL_WANT_READ;
    return MBEDTLS_ERR_NET_RECV_FAILED;
  }
}

long from_io_result(int r) {
  if (r > 0) return r;
  if (r == 0) return kStreamClosed;
  if (r == MBEDTLS_ERR_SSL_WANT_READ || r == MBEDTLS_ERR_SSL_WANT_WRITE) return kStreamWouldBlock;
  if (r == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY) return kStreamClosed;
  return kStreamError;
}

}  // namespace

NetTransport::NetTransport(TlsContext* tls) : tls_(tls) {}

NetTransport::~NetTransport() { close(); }

bool NetTransport::open(const std::string& host, uint32_t port, const StreamTimeouts& timeouts) {
  close();
  timeouts_ = timeouts;
  wait_ms_ = timeouts.wait_ms;
  non_blocking_ = false;
  fd_ = connect_bounded(host, port, timeouts);
  if (fd_ < 0) return false;
  // Our descriptor stays non-blocking underneath: every wait goes through poll with a bound.
  if (!tls_) return true;
  if (!tls_->ready || mbedtls_ssl_session_reset(&tls_->ssl) != 0 ||
      mbedtls_ssl_set_hostname(&tls_->ssl, host.c_str()) != 0) {
    close();
    return false;
  }
  mbedtls_ssl_set_bio(&tls_->ssl, this, bio_send, bio_recv, nullptr);
  for (;;) {
    int r = mbedtls_ssl_handshake(&tls_->ssl);
    if (r == 0) return true;
    if ((r != MBEDTLS_ERR_SSL_WANT_READ && r != MBEDTLS_ERR_SSL_WANT_WRITE) || deadline_passed(timeouts_)) {
      close();
      return false;
    }
  }
}

long NetTransport::read(uint8_t* dst, size_t capacity, bool non_blocking) {
  if (fd_ < 0) return kStreamError;
  non_blocking_ = non_blocking;
  if (tls_) return from_io_result(mbedtls_ssl_read(&tls_->ssl, dst, capacity));
  return from_io_result(bio_recv(this, dst, capacity));
}

long NetTransport::write(const uint8_t* src, size_t count) {
  if (fd_ < 0) return kStreamError;
  non_blocking_ = false;
  long r = tls_ ? from_io_result(mbedtls_ssl_write(&tls_->ssl, src, count)) : from_io_result(bio_send(this, src, count));
  return r == kStreamClosed ? kStreamError : r;
}

void NetTransport::close() {
  if (fd_ < 0) return;
  if (tls_) {
    non_blocking_ = true;  // a courtesy notice only; never wait for it
    mbedtls_ssl_close_notify(&tls_->ssl);
    mbedtls_ssl_set_bio(&tls_->ssl, nullptr, nullptr, nullptr, nullptr);
  }
  ::close(fd_);
  fd_ = -1;
}

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
  // The derived part is gone by now: close without its hooks.
  if (transport_) transport_->close();
  socket_ = -1;
}

void TcpSocket::set_buffer_size(uint32_t capacity) {
  capacity_ = std::max<uint32_t>(capacity, 2);
  buffer_.assign(capacity_, 0);
  read_pos_ = write_pos_ = available_ = 0;
  free_space_ = capacity_ - 1;
}

bool TcpSocket::open_connection(const std::string& host, uint32_t port) {
  if (is_open() && host == host_ && port == port_) return true;
  if (is_open()) close();
  if (!transport_) transport_ = std::make_unique<NetTransport>(tls_);
  if (!transport_->open(host, port, timeouts_)) return false;
  socket_ = 0;
  peer_closed_ = false;
  host_ = host;
  port_ = port;
  if (capacity_ == 0) set_buffer_size(kDefaultBufferSize);
  read_pos_ = write_pos_ = available_ = 0;
  free_space_ = capacity_ - 1;
  if (!on_open()) {
    close();
    return false;
  }
  return true;
}

bool TcpSocket::send_all(const uint8_t* data, size_t count) {
  size_t sent = 0;
  while (sent < count) {
    if (!is_open()) return false;
    long r = transport_->write(data + sent, count - sent);
    if (r > 0) {
      sent += static_cast<size_t>(r);
    } else if (r != kStreamWouldBlock || deadline_passed(timeouts_)) {
      return false;
    }
  }
  return true;
}

bool TcpSocket::update() {
  on_update();
  if (!is_open()) return false;
  if (capacity_ == 0) set_buffer_size(kDefaultBufferSize);
  long n = transport_->read(buffer_.data() + write_pos_, free_space_, non_blocking_);
  if (n > 0) {
    uint32_t filled = write_pos_ + static_cast<uint32_t>(n);
    buffer_[filled] = 0;
    available_ = filled;
    read_pos_ = 0;
    write_pos_ = 0;
    free_space_ = capacity_ - 1;
    on_data();
    return is_open();
  }
  if (n == kStreamWouldBlock) return true;
  peer_closed_ = n == kStreamClosed;
  close();
  return false;
}

void TcpSocket::close() {
  if (!is_open() || closing_) return;
  closing_ = true;
  on_close_internal();
  if (transport_) transport_->close();
  socket_ = -1;
  available_ = 0;
  read_pos_ = write_pos_ = 0;
  free_space_ = capacity_ ? capacity_ - 1 : 0;
  closing_ = false;
}
