// HTTPS downloads against a TLS server on 127.0.0.1 with certificates made for the test.
#include <gtest/gtest.h>

#include <mbedtls/x509.h>

#include "extra/extrasrc/vyxahttp/download.h"
#include "extra/vyxahttp/tls_test_server.h"
#include "services/support/log_capture.h"

namespace {

struct Pki {
  TestPki maker;
  TestCert ca = maker.make_ca("Tarvokin Test Root");
  TestCert other_ca = maker.make_ca("Unknown Root");
  TestCert valid = maker.make_leaf(&ca, "localhost", TestPki::days_from_now(-1), TestPki::days_from_now(30));
  std::string bundle = write_temp_file("roots.pem", ca.cert_pem);
};

Pki& pki() {
  static Pki p;
  return p;
}

VyxaHttpSettings test_settings() {
  VyxaHttpSettings s;
  s.trust_bundle_path = pki().bundle;
  s.timeout_seconds = 10;
  s.wait_ms = 20;
  return s;
}

std::string url_for(const TlsTestServer& server, const std::string& path) {
  return "https://localhost:" + std::to_string(server.port()) + path;
}

class HttpsDownload : public testing::Test {
 protected:
  void SetUp() override { vyxahttp_configure(test_settings()); }
  void TearDown() override { vyxahttp_configure(test_settings()); }
};

struct ResponseCase {
  const char* name;
  std::string response;
  int32_t status;
  bool failed;
  std::string body;
  uint64_t max_body = 0;
};

TEST_F(HttpsDownload, ResponsesGiveStatusAndBody) {
  const ResponseCase cases[] = {
      {"200 with a body", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", 200, false, "abc"},
      {"200 chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n", 200,
       false, "abc"},
      {"204", "HTTP/1.1 204 No Content\r\n\r\n", 204, true, ""},
      {"200 without a body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 200, true, ""},
      {"301 is not followed", "HTTP/1.1 301 Moved\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n", 301, true,
       ""},
      {"404 with a body", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", 404, true, ""},
      // Fails at once, not at the time-out (which would give 408).
      {"closed mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", 200, true, ""},
      {"body over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789", 200, true, "", 4},
      // Neither a length nor chunks: the body ends where the server closes.
      {"200 ended by the close", "HTTP/1.1 200 OK\r\n\r\nuntil close", 200, false, "until close"},
      {"200 ended by the close, over the cap", "HTTP/1.1 200 OK\r\n\r\n0123456789", 200, true, "", 4},
  };
  for (const ResponseCase& c : cases) {
    SCOPED_TRACE(c.name);
    TlsTestServer server(pki().valid, [&](const std::string&) { return c.response; });
    DownloadOptions options;
    options.max_body_bytes = c.max_body;
    HttpResult result = http_get(url_for(server, "/path?q=1").c_str(), nullptr, options);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.failed, c.failed);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(result.data), result.size), c.body);
    if (!c.failed) {
      EXPECT_EQ(result.data[result.size], 0);  // a zero byte after the body
    }
    EXPECT_EQ(vyxahttp_last_verify_flags(0), 0u);
    ASSERT_EQ(server.requests().size(), 1u);  // the 301 in particular is not followed
    http_result_free(result);
  }
}

TEST_F(HttpsDownload, RequestNamesResourceHostWithPortAndAgent) {
  TlsTestServer server(pki().valid, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"; });
  HttpResult result = http_get(url_for(server, "/prod/report?a=1").c_str(), nullptr);
  EXPECT_FALSE(result.failed);
  http_result_free(result);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0], "GET /prod/report?a=1 HTTP/1.1\r\nHost: localhost:" + std::to_string(server.port()) +
                                      "\r\nConnection: close\r\nUser-Agent: tarvhttp\r\n\r\n");
}

TEST_F(HttpsDownload, PostSendsItsBody) {
  TlsTestServer server(pki().valid, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"; });
  HttpPostData post{RuntimeString("text/plain"), RuntimeString("hello")};
  HttpResult result = http_get(url_for(server, "/in").c_str(), &post);
  EXPECT_FALSE(result.failed);
  http_result_free(result);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_TRUE(server.requests()[0].starts_with("POST /in HTTP/1.1\r\n"));
  EXPECT_NE(server.requests()[0].find("Content-Length: 5\r\nContent-Type: text/plain\r\n"), std::string::npos);
}

TEST_F(HttpsDownload, OnlyHttpsUrlsAreFetched) {
  TlsTestServer server(pki().valid, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"; });
  for (std::string url : {"http://localhost:" + std::to_string(server.port()) + "/", std::string("localhost/x"),
                          std::string("https://localhost/a b")}) {
    SCOPED_TRACE(url);
    HttpResult result = http_get(url.c_str(), nullptr);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.failed);
  }
  EXPECT_TRUE(server.requests().empty());
}

struct BadCertCase {
  const char* name;
  TestCert leaf;
  int max_minor;
  uint32_t flag;  // the verification flag expected; 0 when the refusal is not about the certificate
};

TEST_F(HttpsDownload, BadCertificatesAndOldProtocolsAreRefused) {
  Pki& p = pki();
  TestPki& m = p.maker;
  const std::string past = TestPki::days_from_now(-1), future = TestPki::days_from_now(30);
  const BadCertCase cases[] = {
      {"expired", m.make_leaf(&p.ca, "localhost", "20200101000000", "20210101000000"), 3, MBEDTLS_X509_BADCERT_EXPIRED},
      {"not yet valid", m.make_leaf(&p.ca, "localhost", TestPki::days_from_now(10), future), 3,
       MBEDTLS_X509_BADCERT_FUTURE},
      {"wrong host", m.make_leaf(&p.ca, "elsewhere.test", past, future), 3, MBEDTLS_X509_BADCERT_CN_MISMATCH},
      {"self-signed", m.make_leaf(nullptr, "localhost", past, future), 3, MBEDTLS_X509_BADCERT_NOT_TRUSTED},
      {"untrusted CA", m.make_leaf(&p.other_ca, "localhost", past, future), 3, MBEDTLS_X509_BADCERT_NOT_TRUSTED},
      {"SHA-1 signature", m.make_leaf(&p.ca, "localhost", past, future, MBEDTLS_MD_SHA1), 3,
       MBEDTLS_X509_BADCERT_BAD_MD},
      {"TLS 1.0 only", p.valid, 1, 0},
      {"TLS 1.1 only", p.valid, 2, 0},
  };
  for (const BadCertCase& c : cases) {
    SCOPED_TRACE(c.name);
    TlsTestServer server(c.leaf, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"; },
                         TlsTestServer::Mode::respond, c.max_minor);
    HttpResult result = http_get(url_for(server, "/").c_str(), nullptr);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.data, nullptr);
    EXPECT_TRUE(server.requests().empty());
    if (c.flag != 0) {
      EXPECT_NE(vyxahttp_last_verify_flags(0) & c.flag, 0u);
    }
  }
}

TEST_F(HttpsDownload, MissingTrustBundleTrustsNothing) {
  VyxaHttpSettings s = test_settings();
  s.trust_bundle_path = "/nonexistent/roots.pem";
  vyxahttp_configure(s);
  TlsTestServer server(pki().valid, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"; });
  LogCapture log;
  HttpResult result = http_get(url_for(server, "/").c_str(), nullptr);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.failed);
  EXPECT_TRUE(server.requests().empty());
  // The code as mbedtls gives it: MBEDTLS_ERR_PK_FILE_IO_ERROR, -0x3E00.
  EXPECT_NE(log.take().find("Failed to parse certs: -15872\n"), std::string::npos);
}

// The clock is injected: each reading moves it one second on, so the 15 s time-out comes after a
// few real waits of 20 ms.
TEST_F(HttpsDownload, SilentServerTimesOutWith408) {
  for (TlsTestServer::Mode mode : {TlsTestServer::Mode::silent, TlsTestServer::Mode::no_answer}) {
    SCOPED_TRACE(mode == TlsTestServer::Mode::silent ? "silent from the start" : "silent after the request");
    VyxaHttpSettings s = test_settings();
    s.timeout_seconds = 15;
    auto now = std::make_shared<double>(0);
    s.clock = [now] { return *now += 1.0; };
    vyxahttp_configure(s);
    TlsTestServer server(pki().valid, [](const std::string&) { return std::string(); }, mode);
    HttpResult result = http_get(url_for(server, "/").c_str(), nullptr);
    EXPECT_EQ(result.status, 408);
    EXPECT_TRUE(result.failed);
    EXPECT_GE(*now, 15.0);
    EXPECT_LE(*now, 30.0);  // bounded: a handful of clock readings past the time-out
  }
}

TEST_F(HttpsDownload, CancelledDownloadEndsAtOnce) {
  TlsTestServer server(pki().valid, [](const std::string&) { return std::string(); }, TlsTestServer::Mode::silent);
  std::atomic<bool> cancel{true};
  DownloadOptions options;
  options.cancel = &cancel;
  HttpResult result = http_get(url_for(server, "/").c_str(), nullptr, options);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.failed);
}

}  // namespace
