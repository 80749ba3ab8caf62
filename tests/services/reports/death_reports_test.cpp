// Death reports: the dictionary hook, record text, Base64, the URL, and the sender thread
// delivering to a TLS server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "extra/extrasrc/vyxahttp/download.h"
#include "extra/vyxahttp/tls_test_server.h"
#include "services/dictionary/dictionary_object.h"
#include "services/reports/death_report_sender.h"
#include "services/reports/death_reports.h"

namespace {

TEST(DeathReportRecord, CutsTheDigitsOfTheNextEntryNumber) {
  struct Case {
    const char* key;
    size_t entries_before;
    const char* record;
  } cases[] = {
      {"version 1-1 5", 4, "version 1-1 |x"},    // 5 has one digit
      {"version 1-1 10", 9, "version 1-1 |x"},   // 10 has two
      {"version 1-1 100", 99, "version 1-1 |x"}, // 100 has three
      {"version 1-1 0", 0, "version 1-1 |x"},
      {"v", 9, "v|x"},  // shorter than the digits: the whole key stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(death_report_record(c.key, "x", c.entries_before), c.record);
  }
}

TEST(DeathReportRecord, Base64PadsToFourCharacters) {
  struct Case {
    std::string in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"a", "YQ=="},
      {"ab", "YWI="},
      {"abc", "YWJj"},
      {"version 1-1 |12,34", "dmVyc2lvbiAxLTEgfDEyLDM0"},
      {std::string("\xfb\xff\xbf", 3), "+/+/"},
      {std::string("\0\0", 2), "AAA="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base64_encode(c.in), c.out) << c.out;
  }
}

TEST(DeathReportUrl, ValuesArePercentEncodedAndLongUrlsDropped) {
  std::string url;
  ASSERT_TRUE(death_report_url("https://reports.test/prod", "-42", "+/8=", url));
  EXPECT_EQ(url, "https://reports.test/prod/report?session=-42&build=1&data=%2B%2F8%3D");

  const std::string prefix = "https://reports.test/prod/report?session=1&build=1&data=";
  std::string fits(kDeathReportMaxUrl - prefix.size(), 'A');
  ASSERT_TRUE(death_report_url("https://reports.test/prod", "1", fits, url));
  EXPECT_EQ(url.size(), kDeathReportMaxUrl);
  EXPECT_FALSE(death_report_url("https://reports.test/prod", "1", fits + "A", url));
  EXPECT_TRUE(url.empty());
}

struct ReportServer {
  TestPki pki;
  TestCert ca = pki.make_ca("Report Test Root");
  TestCert leaf = pki.make_leaf(&ca, "localhost", TestPki::days_from_now(-1), TestPki::days_from_now(30));
  std::string bundle = write_temp_file("roots.pem", ca.cert_pem);
};

ReportServer& report_pki() {
  static ReportServer s;
  return s;
}

// Polls until `done` holds or ten seconds pass; the deadline only guards a failing run.
template <class F>
bool eventually(F done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class DeathReportSender : public testing::Test {
 protected:
  void SetUp() override {
    VyxaHttpSettings s;
    s.trust_bundle_path = report_pki().bundle;
    s.wait_ms = 20;
    s.timeout_seconds = 10;
    vyxahttp_configure(s);
  }
  void TearDown() override { death_reports_set_endpoint(""); }
};

TEST_F(DeathReportSender, ReportsArriveInOrderWithTheExactRequestLine) {
  TlsTestServer server(report_pki().leaf, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"; });
  const std::string endpoint = "https://localhost:" + std::to_string(server.port()) + "/prod";
  const std::string first = base64_encode(death_report_record("version 1-1 5", "12,34", 4));
  const std::string second = base64_encode(std::string("\xfb\xff|?", 4));  // has "+" and "/"
  death_report_sender_enqueue(endpoint, first);
  death_report_sender_enqueue(endpoint, second);
  ASSERT_TRUE(death_report_sender_running());
  const std::string run_id = death_report_sender_run_id();
  size_t sign = run_id.starts_with("-") ? 1 : 0;
  EXPECT_TRUE(run_id.size() > sign && run_id.size() <= sign + 19 &&
              run_id.find_first_not_of("0123456789", sign) == std::string::npos)
      << run_id;

  ASSERT_TRUE(eventually([&] { return server.requests().size() == 2; }));
  std::vector<std::string> requests = server.requests();
  const std::string host = "\r\nHost: localhost:" + std::to_string(server.port()) +
                           "\r\nConnection: close\r\nUser-Agent: tarvhttp\r\n\r\n";
  EXPECT_EQ(requests[0], "GET /prod/report?session=" + run_id + "&build=1&data=dmVyc2lvbiAxLTEgfDEyLDM0 HTTP/1.1" + host);
  EXPECT_EQ(requests[1], "GET /prod/report?session=" + run_id + "&build=1&data=%2B%2F98Pw%3D%3D HTTP/1.1" + host);
}

TEST_F(DeathReportSender, EmptyEndpointStartsNothing) {
  death_report_sender_enqueue("", "YQ==");
  EXPECT_FALSE(death_report_sender_running());
}

TEST_F(DeathReportSender, FailedSendIsDroppedAndTheNextGoesOut) {
  int served = 0;
  TlsTestServer server(report_pki().leaf, [&](const std::string&) {
    return ++served == 1 ? "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n" : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
  });
  const std::string endpoint = "https://localhost:" + std::to_string(server.port()) + "/prod";
  death_report_sender_enqueue(endpoint, "YQ==");
  death_report_sender_enqueue(endpoint, "YWI=");
  ASSERT_TRUE(eventually([&] { return server.requests().size() == 2; }));
  EXPECT_NE(server.requests()[1].find("data=YWI%3D "), std::string::npos);
  EXPECT_EQ(server.requests().size(), 2u);  // no retry of the failed one
}

// Stopping abandons a send that the server never answers. The clock stands still, so only the
// stop can end that download; a watchdog moves the clock on if the stop fails to, to fail cleanly.
TEST_F(DeathReportSender, StopJoinsWhileASendHangs) {
  auto jump = std::make_shared<std::atomic<bool>>(false);
  VyxaHttpSettings s = vyxahttp_settings();
  s.clock = [jump] { return jump->load() ? 1e9 : 0.0; };
  vyxahttp_configure(s);
  TlsTestServer server(report_pki().leaf, [](const std::string&) { return std::string(); },
                       TlsTestServer::Mode::no_answer);
  death_report_sender_enqueue("https://localhost:" + std::to_string(server.port()) + "/prod", "YQ==");
  ASSERT_TRUE(eventually([&] { return server.requests().size() == 1; }));

  std::atomic<bool> stopped{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 3000 && !stopped; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!stopped) jump->store(true);
  });
  death_report_sender_stop();
  stopped = true;
  watchdog.join();
  EXPECT_FALSE(jump->load()) << "the stop waited for the download's time-out";
  EXPECT_FALSE(death_report_sender_running());
}

TEST_F(DeathReportSender, HookReportsOnlyVersionKeysWhileAnEndpointIsSet) {
  TlsTestServer server(report_pki().leaf, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"; });
  death_reports_set_endpoint("");
  death_report_hook(RuntimeString("version 1-1 5"), RuntimeString("x"), 4);
  EXPECT_FALSE(death_report_sender_running());  // off: no thread

  death_reports_set_endpoint("https://localhost:" + std::to_string(server.port()) + "/prod");
  death_report_hook(RuntimeString("Version 1-1 5"), RuntimeString("x"), 4);  // case matters
  death_report_hook(RuntimeString("versions 5"), RuntimeString("x"), 4);
  EXPECT_FALSE(death_report_sender_running());

  death_report_hook(RuntimeString("version 1-1 5"), RuntimeString("x"), 4);
  ASSERT_TRUE(eventually([&] { return server.requests().size() == 1; }));
  EXPECT_TRUE(server.requests()[0].starts_with("GET /prod/report?session=" + death_report_sender_run_id() +
                                               "&build=1&data=dmVyc2lvbiAxLTEgfHg%3D HTTP/1.1\r\n"));
}

// Two deaths stored in one tick reach the server in order, as one sender wake-up sends them.
TEST_F(DeathReportSender, DictionaryVersionEntriesArriveAsReports) {
  TlsTestServer server(report_pki().leaf, [](const std::string&) { return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"; });
  death_reports_install();
  death_reports_set_endpoint("https://localhost:" + std::to_string(server.port()) + "/prod");
  DictionaryObject deaths(0, 0, 1);
  for (int i = 0; i < 9; ++i) deaths.add_key_number(RuntimeString("k" + std::to_string(i)), i);
  deaths.add_key_string(RuntimeString("version 2-3 10"), RuntimeString("120,-5"));  // 9 entries: "10" cut
  deaths.add_key_string(RuntimeString("version 2-3 11"), RuntimeString("7/8"));     // 10 entries: "11" cut
  DictionaryObject::set_report_hook(nullptr);

  ASSERT_TRUE(eventually([&] { return server.requests().size() == 2; }));
  const std::string line = "GET /prod/report?session=" + death_report_sender_run_id() + "&build=1&data=";
  EXPECT_TRUE(server.requests()[0].starts_with(line + percent_encode(base64_encode("version 2-3 |120,-5")) + " HTTP/1.1\r\n"));
  EXPECT_TRUE(server.requests()[1].starts_with(line + percent_encode(base64_encode("version 2-3 |7/8")) + " HTTP/1.1\r\n"));
}

}  // namespace
