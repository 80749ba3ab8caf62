#include "services/reports/death_report_sender.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "extra/extrasrc/vyxahttp/download.h"
#include "services/reports/death_report_log.h"

namespace {

constexpr const char* kBuild = "1";

class Sender {
 public:
  Sender() {
    // The download state must outlive this object: touching it here makes it constructed first,
    // so it is destroyed after this object's destructor has joined the thread.
    vyxahttp_settings();
  }
  ~Sender() { stop(); }

  void enqueue(const std::string& endpoint, std::string report) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
      endpoint_ = endpoint;
      stopping_ = false;
      std::random_device device;
      std::mt19937_64 twister(device());
      run_id_ = std::to_string(static_cast<int64_t>(twister()));
      thread_ = std::thread([this] { work(); });
    }
    queue_.push_back(std::move(report));
    lock.unlock();
    wake_.notify_one();
  }

  void stop() {
    std::thread worker;
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable()) return;
      stopping_ = true;
      worker = std::move(thread_);
      queue_.clear();  // reports not yet taken are dropped
      run_id_.clear();
    }
    wake_.notify_one();
    worker.join();
  }

  bool running() {
    std::lock_guard lock(mutex_);
    return thread_.joinable();
  }

  std::string run_id() {
    std::lock_guard lock(mutex_);
    return run_id_;
  }

 private:
  void work() {
    std::string endpoint, run_id;
    {
      std::lock_guard lock(mutex_);
      endpoint = endpoint_;
      run_id = run_id_;
    }
    std::vector<std::string> taken;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        if (!stopping_ && queue_.empty()) wake_.wait_for(lock, std::chrono::milliseconds(100));
        if (stopping_) return;
        taken.swap(queue_);
      }
      for (const std::string& report : taken) {
        if (stopping_) return;
        send(endpoint, run_id, report);
      }
      taken.clear();
    }
  }

  void send(const std::string& endpoint, const std::string& run_id, const std::string& report) {
    std::string url;
    if (!death_report_url(endpoint, run_id, report, url)) {
      death_report_log("death report dropped, URL too long: ", report);
      return;
    }
    DownloadOptions options;
    options.max_body_bytes = kDeathReportMaxAnswer;
    options.cancel = &stopping_;
    HttpResult result = http_get(url.c_str(), nullptr, options);
    if (result.failed) death_report_log("death report failed: ", url);
    http_result_free(result);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::string> queue_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::string endpoint_;
  std::string run_id_;
};

Sender& sender() {
  static Sender s;
  return s;
}

bool is_unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string death_report_record(std::string_view key, std::string_view text, std::size_t entries_before) {
  std::size_t digits = std::to_string(static_cast<unsigned long long>(entries_before) + 1).size();
  std::string record(key.substr(0, key.size() > digits ? key.size() - digits : key.size()));
  record += '|';
  record += text;
  return record;
}

std::string base64_encode(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                 static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (is_unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool death_report_url(std::string_view endpoint, std::string_view run_id, std::string_view data, std::string& out) {
  out.clear();
  std::string url(endpoint);
  url += "/report?session=";
  url += percent_encode(run_id);
  url += "&build=";
  url += kBuild;
  url += "&data=";
  url += percent_encode(data);
  if (url.size() > kDeathReportMaxUrl) return false;
  out = std::move(url);
  return true;
}

void death_report_sender_enqueue(const std::string& endpoint, std::string base64_record) {
  if (endpoint.empty()) return;
  sender().enqueue(endpoint, std::move(base64_record));
}

void death_report_sender_stop() { sender().stop(); }

bool death_report_sender_running() { return sender().running(); }

std::string death_report_sender_run_id() { return sender().run_id(); }
