// TcpSocket: one client connection with a receive buffer, driven by repeated update() calls on the
// caller's thread. The bytes travel through a StreamTransport: a TCP connection (through TLS when a
// TlsContext is attached) unless one was put in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TlsContext;

// Answers of StreamTransport::read and write besides byte counts.
inline constexpr long kStreamClosed = 0;       // the peer closed the stream (read only)
inline constexpr long kStreamWouldBlock = -1;  // nothing moved within one wait; try again
inline constexpr long kStreamError = -2;       // the stream is broken

// Waits of one connection. Every blocking step is bounded by one wait and then asks
// `expired`, so a silent peer never holds the caller past its own deadline.
struct StreamTimeouts {
  uint32_t wait_ms = 250;          // longest single wait for the socket (connect, handshake, read, write)
  std::function<bool()> expired;   // true once the caller's deadline has passed; none means never
};

class StreamTransport {
 public:
  virtual ~StreamTransport() = default;
  // Connects to host:port (and runs the TLS handshake when there is TLS). False leaves nothing open.
  virtual bool open(const std::string& host, uint32_t port, const StreamTimeouts& timeouts) = 0;
  // Reads at most `capacity` bytes, waiting at most one wait (none when non_blocking).
  virtual long read(uint8_t* dst, size_t capacity, bool non_blocking) = 0;
  // Writes part of `count` bytes; answers how many, kStreamWouldBlock or kStreamError.
  virtual long write(const uint8_t* src, size_t count) = 0;
  virtual void close() = 0;
};

// A TCP connection made through mbedtls's network layer with a bounded connect; with a TLS
// context every byte goes through it, with the server name set to the host on each connection.
class NetTransport final : public StreamTransport {
 public:
  explicit NetTransport(TlsContext* tls);
  ~NetTransport() override;
  bool open(const std::string& host, uint32_t port, const StreamTimeouts& timeouts) override;
  long read(uint8_t* dst, size_t capacity, bool non_blocking) override;
  long write(const uint8_t* src, size_t count) override;
  void close() override;

  // Read by the socket callbacks that mbedtls calls (plain functions, hence public).
  int fd_ = -1;
  uint32_t wait_ms_ = 250;
  bool non_blocking_ = false;

 private:
  TlsContext* tls_;
  StreamTimeouts timeouts_;
};

class TcpSocket {
 public:
  TcpSocket();
  virtual ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  virtual bool has_pending_task() { return false; }
  virtual void on_close_internal() { on_close(); }
  virtual void on_data() { on_recv(buffer_.data() + read_pos_, available_); }
  virtual void on_recv(const uint8_t* data, uint32_t count) = 0;
  virtual void on_close() {}
  virtual bool on_open() { return true; }
  virtual bool on_update() { return true; }

  // One receive step; false once the socket is closed.
  bool update();
  // Calls on_close_internal when open, then closes; re-entrant calls from the hooks do nothing.
  void close();
  bool is_open() const { return socket_ >= 0; }

  void set_buffer_size(uint32_t capacity);  // before the first update; at least 2
  void set_non_blocking(bool on) { non_blocking_ = on; }
  void set_tls(TlsContext* tls) { tls_ = tls; }
  TlsContext* tls() const { return tls_; }
  void set_timeouts(StreamTimeouts timeouts) { timeouts_ = std::move(timeouts); }
  // Replaces the network for this socket (scripted peers in tests and fuzzing).
  void set_transport(std::unique_ptr<StreamTransport> transport) { transport_ = std::move(transport); }

  const std::string& host() const { return host_; }
  uint32_t port() const { return port_; }

 protected:
  // Connects to host:port unless already connected there; then on_open decides.
  bool open_connection(const std::string& host, uint32_t port);
  // Writes all bytes, repeating partial writes; false (nothing closed here) on error or deadline.
  bool send_all(const uint8_t* data, size_t count);

  std::vector<uint8_t> buffer_;  // capacity_ bytes; one always kept for a terminating zero
  uint32_t read_pos_ = 0;
  uint32_t write_pos_ = 0;
  uint32_t capacity_ = 0;
  uint32_t free_space_ = 0;
  uint32_t available_ = 0;
  uint32_t port_ = 0;
  bool non_blocking_ = false;
  bool peer_closed_ = false;  // the last close was the peer ending the stream, not an error
  int socket_ = -1;  // >= 0 while a connection is open
  std::string host_;
  TlsContext* tls_ = nullptr;
  StreamTimeouts timeouts_;

 private:
  std::unique_ptr<StreamTransport> transport_;
  bool closing_ = false;
};
