// A StreamTransport that plays scripted peer bytes: per connection, a list of pieces returned one
// read at a time (cut to the reader's free space), then the end of the stream or a silent peer.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "extra/extrasrc/vyxahttp/tcp_socket.h"

struct ScriptedPeer {
  std::vector<std::string> pieces;  // bytes of successive reads
  bool hang_after = false;          // after the pieces: would-block forever instead of closing
};

struct ScriptLog {
  std::vector<std::string> opened;  // "host:port" per connection
  std::vector<std::string> written; // request bytes per connection
  int closes = 0;
};

class ScriptedTransport final : public StreamTransport {
 public:
  ScriptedTransport(std::vector<ScriptedPeer> peers, std::shared_ptr<ScriptLog> log)
      : peers_(std::move(peers)), log_(std::move(log)) {}

  bool open(const std::string& host, uint32_t port, const StreamTimeouts&) override {
    if (next_peer_ >= peers_.size()) return false;
    current_ = &peers_[next_peer_++];
    piece_ = 0;
    offset_ = 0;
    log_->opened.push_back(host + ":" + std::to_string(port));
    log_->written.emplace_back();
    return true;
  }

  long read(uint8_t* dst, size_t capacity, bool) override {
    if (!current_) return kStreamError;
    while (piece_ < current_->pieces.size() && offset_ == current_->pieces[piece_].size()) {
      ++piece_;
      offset_ = 0;
    }
    if (piece_ == current_->pieces.size()) return current_->hang_after ? kStreamWouldBlock : kStreamClosed;
    const std::string& p = current_->pieces[piece_];
    size_t n = std::min(capacity, p.size() - offset_);
    std::memcpy(dst, p.data() + offset_, n);
    offset_ += n;
    return static_cast<long>(n);
  }

  long write(const uint8_t* src, size_t count) override {
    if (!current_) return kStreamError;
    log_->written.back().append(reinterpret_cast<const char*>(src), count);
    return static_cast<long>(count);
  }

  void close() override {
    if (current_) ++log_->closes;
    current_ = nullptr;
  }

 private:
  std::vector<ScriptedPeer> peers_;
  std::shared_ptr<ScriptLog> log_;
  size_t next_peer_ = 0;
  ScriptedPeer* current_ = nullptr;
  size_t piece_ = 0;
  size_t offset_ = 0;
};
