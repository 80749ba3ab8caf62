// Test PKI and a TLS server on 127.0.0.1, both made in-process with mbedtls: keys and certificates
// are generated when a test starts; the server answers each connection through a handler.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <mbedtls/md.h>

struct TestCert {
  std::string cert_pem;  // with its terminating zero, as mbedtls parses PEM
  std::string key_pem;
  std::string subject;   // "CN=..."
};

// Makes EC P-256 keys and X.509 v3 certificates. Dates are "YYYYMMDDhhmmss" (UTC).
class TestPki {
 public:
  TestPki();
  ~TestPki();
  TestCert make_ca(const std::string& name);
  // issuer null: self-signed. The host goes into the common name and the DNS alternative name.
  TestCert make_leaf(const TestCert* issuer, const std::string& host, const std::string& not_before,
                     const std::string& not_after, mbedtls_md_type_t md = MBEDTLS_MD_SHA256);
  // Validity from a day ago to thirty days ahead.
  static std::string days_from_now(int days);

 private:
  TestCert make(const TestCert* issuer, const std::string& subject, const std::string& host, bool is_ca,
                const std::string& not_before, const std::string& not_after, mbedtls_md_type_t md);
  struct Rng;
  Rng* rng_;
  int serial_ = 1;
};

// Writes text to a file in a fresh temporary folder; answers the path.
std::string write_temp_file(const std::string& name, const std::string& text);

class TlsTestServer {
 public:
  enum class Mode {
    respond,       // handshake, read one request, write the handler's answer, close
    silent,        // accept the connection and never send a byte
    no_answer,     // handshake and read the request, then never answer
  };
  using Handler = std::function<std::string(const std::string& request)>;

  // max_minor: highest TLS minor version offered (1 = TLS 1.0, 3 = TLS 1.2).
  TlsTestServer(const TestCert& leaf, Handler handler, Mode mode = Mode::respond, int max_minor = 3);
  ~TlsTestServer();  // stops and joins the server thread

  uint16_t port() const { return port_; }
  std::vector<std::string> requests();  // every request read, in order
  int handshakes_ok() const { return handshakes_ok_; }
  int handshakes_failed() const { return handshakes_failed_; }

 private:
  void run();
  void serve(int fd);

  TestCert leaf_;
  Handler handler_;
  Mode mode_;
  int max_minor_;
  int listen_fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> handshakes_ok_{0};
  std::atomic<int> handshakes_failed_{0};
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};
