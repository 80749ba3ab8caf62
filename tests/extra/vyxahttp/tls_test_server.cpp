#include "extra/vyxahttp/tls_test_server.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/oid.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

namespace {

void check(int r, const char* what) {
  if (r != 0) throw std::runtime_error(std::string(what) + " failed: " + std::to_string(r));
}

// Waits up to `ms` in short steps, giving up early when `stop` is set. 1 ready, 0 not, -1 stop.
int wait_readable(int fd, int ms, const std::atomic<bool>& stop) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (stop) return -1;
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, 20);
    if (r > 0) return 1;
    if (r < 0 && errno != EINTR) return -1;
  }
  return 0;
}

struct Conn {
  int fd;
  const std::atomic<bool>* stop;
};

int conn_send(void* p, const unsigned char* buf, size_t len) {
  auto* c = static_cast<Conn*>(p);
  ssize_t r = ::send(c->fd, buf, len, MSG_NOSIGNAL);
  return r < 0 ? MBEDTLS_ERR_SSL_INTERNAL_ERROR : static_cast<int>(r);
}

int conn_recv(void* p, unsigned char* buf, size_t len) {
  auto* c = static_cast<Conn*>(p);
  int w = wait_readable(c->fd, 100, *c->stop);
  if (w == 0) return MBEDTLS_ERR_SSL_WANT_READ;  // the callers wait on until the server stops
  if (w < 0) return MBEDTLS_ERR_SSL_INTERNAL_ERROR;
  ssize_t r = ::recv(c->fd, buf, len, 0);
  return r < 0 ? MBEDTLS_ERR_SSL_INTERNAL_ERROR : static_cast<int>(r);
}

std::string utc_stamp(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
  return text;
}

}  // namespace

struct TestPki::Rng {
  mbedtls_entropy_context entropy;
  mbedtls_ctr_drbg_context drbg;
};

TestPki::TestPki() : rng_(new Rng) {
  mbedtls_entropy_init(&rng_->entropy);
  mbedtls_ctr_drbg_init(&rng_->drbg);
  check(mbedtls_ctr_drbg_seed(&rng_->drbg, mbedtls_entropy_func, &rng_->entropy, nullptr, 0), "drbg seed");
}

TestPki::~TestPki() {
  mbedtls_ctr_drbg_free(&rng_->drbg);
  mbedtls_entropy_free(&rng_->entropy);
  delete rng_;
}

std::string TestPki::days_from_now(int days) { return utc_stamp(std::time(nullptr) + days * 86400L); }

TestCert TestPki::make_ca(const std::string& name) {
  return make(nullptr, "CN=" + name, "", true, days_from_now(-1), days_from_now(30), MBEDTLS_MD_SHA256);
}

TestCert TestPki::make_leaf(const TestCert* issuer, const std::string& host, const std::string& not_before,
                            const std::string& not_after, mbedtls_md_type_t md) {
  return make(issuer, "CN=" + host, host, false, not_before, not_after, md);
}

TestCert TestPki::make(const TestCert* issuer, const std::string& subject, const std::string& host, bool is_ca,
                       const std::string& not_before, const std::string& not_after, mbedtls_md_type_t md) {
  mbedtls_pk_context key, issuer_key;
  mbedtls_pk_init(&key);
  mbedtls_pk_init(&issuer_key);
  check(mbedtls_pk_setup(&key, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)), "pk setup");
  check(mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(key), mbedtls_ctr_drbg_random, &rng_->drbg),
        "ec key");
  if (issuer) {
    check(mbedtls_pk_parse_key(&issuer_key, reinterpret_cast<const unsigned char*>(issuer->key_pem.c_str()),
                               issuer->key_pem.size(), nullptr, 0),
          "issuer key");
  }

  mbedtls_x509write_cert crt;
  mbedtls_x509write_crt_init(&crt);
  mbedtls_x509write_crt_set_version(&crt, MBEDTLS_X509_CRT_VERSION_3);
  mbedtls_x509write_crt_set_md_alg(&crt, md);
  mbedtls_x509write_crt_set_subject_key(&crt, &key);
  mbedtls_x509write_crt_set_issuer_key(&crt, issuer ? &issuer_key : &key);
  check(mbedtls_x509write_crt_set_subject_name(&crt, subject.c_str()), "subject");
  check(mbedtls_x509write_crt_set_issuer_name(&crt, issuer ? issuer->subject.c_str() : subject.c_str()), "issuer");
  mbedtls_mpi serial;
  mbedtls_mpi_init(&serial);
  check(mbedtls_mpi_lset(&serial, serial_++), "serial");
  check(mbedtls_x509write_crt_set_serial(&crt, &serial), "set serial");
  check(mbedtls_x509write_crt_set_validity(&crt, not_before.c_str(), not_after.c_str()), "validity");
  check(mbedtls_x509write_crt_set_basic_constraints(&crt, is_ca ? 1 : 0, -1), "basic constraints");
  if (is_ca) {
    check(mbedtls_x509write_crt_set_key_usage(&crt, MBEDTLS_X509_KU_KEY_CERT_SIGN | MBEDTLS_X509_KU_CRL_SIGN),
          "key usage");
  } else {
    // subjectAltName: SEQUENCE { [2] dNSName }
    std::string san;
    san += static_cast<char>(0x30);
    san += static_cast<char>(host.size() + 2);
    san += static_cast<char>(0x82);
    san += static_cast<char>(host.size());
    san += host;
    check(mbedtls_x509write_crt_set_extension(&crt, MBEDTLS_OID_SUBJECT_ALT_NAME,
                                              MBEDTLS_OID_SIZE(MBEDTLS_OID_SUBJECT_ALT_NAME), 0,
                                              reinterpret_cast<const unsigned char*>(san.data()), san.size()),
          "alt name");
  }

  unsigned char pem[4096];
  check(mbedtls_x509write_crt_pem(&crt, pem, sizeof pem, mbedtls_ctr_drbg_random, &rng_->drbg), "cert pem");
  TestCert out;
  out.cert_pem.assign(reinterpret_cast<const char*>(pem));
  out.cert_pem.push_back('\0');
  check(mbedtls_pk_write_key_pem(&key, pem, sizeof pem), "key pem");
  out.key_pem.assign(reinterpret_cast<const char*>(pem));
  out.key_pem.push_back('\0');
  out.subject = subject;

  mbedtls_mpi_free(&serial);
  mbedtls_x509write_crt_free(&crt);
  mbedtls_pk_free(&issuer_key);
  mbedtls_pk_free(&key);
  return out;
}

std::string write_temp_file(const std::string& name, const std::string& text) {
  char folder[] = "/tmp/vyxahttp_test_XXXXXX";
  if (!::mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
  std::string path = std::string(folder) + "/" + name;
  std::ofstream(path, std::ios::binary) << text.c_str();  // without the PEM's terminating zero
  return path;
}

TlsTestServer::TlsTestServer(const TestCert& leaf, Handler handler, Mode mode, int max_minor)
    : leaf_(leaf), handler_(std::move(handler)), mode_(mode), max_minor_(max_minor) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 8) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(listen_fd_);
    throw std::runtime_error("bind on 127.0.0.1 failed");
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { run(); });
}

TlsTestServer::~TlsTestServer() {
  stop_ = true;
  thread_.join();
  ::close(listen_fd_);
}

std::vector<std::string> TlsTestServer::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

void TlsTestServer::run() {
  while (!stop_) {
    if (wait_readable(listen_fd_, 20, stop_) != 1) continue;
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    serve(fd);
    ::close(fd);
  }
}

void TlsTestServer::serve(int fd) {
  if (mode_ == Mode::silent) {
    char sink[4096];
    while (!stop_) {
      int w = wait_readable(fd, 20, stop_);
      if (w == 1 && ::recv(fd, sink, sizeof sink, 0) <= 0) return;  // the client hung up
    }
    return;
  }
  mbedtls_entropy_context entropy;
  mbedtls_ctr_drbg_context drbg;
  mbedtls_ssl_config conf;
  mbedtls_ssl_context ssl;
  mbedtls_x509_crt cert;
  mbedtls_pk_context key;
  mbedtls_entropy_init(&entropy);
  mbedtls_ctr_drbg_init(&drbg);
  mbedtls_ssl_config_init(&conf);
  mbedtls_ssl_init(&ssl);
  mbedtls_x509_crt_init(&cert);
  mbedtls_pk_init(&key);
  Conn conn{fd, &stop_};
  bool ok = mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, nullptr, 0) == 0 &&
            mbedtls_x509_crt_parse(&cert, reinterpret_cast<const unsigned char*>(leaf_.cert_pem.c_str()),
                                   leaf_.cert_pem.size()) == 0 &&
            mbedtls_pk_parse_key(&key, reinterpret_cast<const unsigned char*>(leaf_.key_pem.c_str()),
                                 leaf_.key_pem.size(), nullptr, 0) == 0 &&
            mbedtls_ssl_config_defaults(&conf, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM,
                                        MBEDTLS_SSL_PRESET_DEFAULT) == 0;
  if (ok) {
    mbedtls_ssl_conf_rng(&conf, mbedtls_ctr_drbg_random, &drbg);
    mbedtls_ssl_conf_min_version(&conf, MBEDTLS_SSL_MAJOR_VERSION_3, MBEDTLS_SSL_MINOR_VERSION_1);
    mbedtls_ssl_conf_max_version(&conf, MBEDTLS_SSL_MAJOR_VERSION_3, max_minor_);
    ok = mbedtls_ssl_conf_own_cert(&conf, &cert, &key) == 0 && mbedtls_ssl_setup(&ssl, &conf) == 0;
  }
  if (ok) {
    mbedtls_ssl_set_bio(&ssl, &conn, conn_send, conn_recv, nullptr);
    int r;
    while ((r = mbedtls_ssl_handshake(&ssl)) == MBEDTLS_ERR_SSL_WANT_READ || r == MBEDTLS_ERR_SSL_WANT_WRITE) {
    }
    ok = r == 0;
    (ok ? handshakes_ok_ : handshakes_failed_)++;
  }
  if (ok) {
    std::string request;
    unsigned char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      int r = mbedtls_ssl_read(&ssl, buf, sizeof buf);
      if (r == MBEDTLS_ERR_SSL_WANT_READ) continue;
      if (r <= 0) break;
      request.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(r));
    }
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    while (mode_ == Mode::no_answer && !stop_) {
      int r = mbedtls_ssl_read(&ssl, buf, sizeof buf);
      if (r == 0 || (r < 0 && r != MBEDTLS_ERR_SSL_WANT_READ)) break;  // the client hung up
    }
    std::string answer = handler_(request);
    size_t sent = 0;
    while (sent < answer.size()) {
      int r = mbedtls_ssl_write(&ssl, reinterpret_cast<const unsigned char*>(answer.data()) + sent, answer.size() - sent);
      if (r <= 0) break;
      sent += static_cast<size_t>(r);
    }
    mbedtls_ssl_close_notify(&ssl);
  }
  mbedtls_pk_free(&key);
  mbedtls_x509_crt_free(&cert);
  mbedtls_ssl_free(&ssl);
  mbedtls_ssl_config_free(&conf);
  mbedtls_ctr_drbg_free(&drbg);
  mbedtls_entropy_free(&entropy);
}
