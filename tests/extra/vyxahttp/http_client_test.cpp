// The HTTP client against scripted peers: URL splitting, the request bytes, body framing split at
// every read boundary, redirects, and the limits a hostile peer runs into.
#include <gtest/gtest.h>

#include "extra/extrasrc/vyxahttp/http_socket.h"
#include "extra/vyxahttp/scripted_transport.h"

namespace {

class RecordingSocket : public HttpSocket {
 public:
  void on_recv(const uint8_t* data, uint32_t count) override {
    body.append(reinterpret_cast<const char*>(data), count);
  }
  void on_request_done() override { done_statuses.push_back(status()); }

  std::string body;
  std::vector<int32_t> done_statuses;
};

struct Exchange {
  std::unique_ptr<RecordingSocket> socket;
  std::shared_ptr<ScriptLog> log;
  bool sent = false;
};

// Sends a GET of `url` to scripted peers and drives the socket until nothing is left to do.
Exchange fetch(const std::string& url, std::vector<ScriptedPeer> peers, uint32_t buffer_size = 4096,
          void (*setup)(RecordingSocket&) = nullptr) {
  Exchange run;
  run.log = std::make_shared<ScriptLog>();
  run.socket = std::make_unique<RecordingSocket>();
  run.socket->set_buffer_size(buffer_size);
  run.socket->set_transport(std::make_unique<ScriptedTransport>(std::move(peers), run.log));
  if (setup) setup(*run.socket);
  run.sent = run.socket->send_request(url, nullptr, 0, nullptr);
  for (int step = 0; step < 100000; ++step) {
    RecordingSocket& s = *run.socket;
    if (!s.is_open() && !s.has_pending_task() && !s.in_progress()) break;
    s.update();
  }
  return run;
}

ScriptedPeer peer(std::vector<std::string> pieces) { return ScriptedPeer{std::move(pieces), false}; }

struct UrlCase {
  const char* url;
  bool ok;
  const char* protocol;
  const char* host;
  int32_t port;
  const char* resource;
};

TEST(SplitUrl, SplitsSchemeHostPortAndResource) {
  const UrlCase cases[] = {
      {"https://reports.example.net/prod/report?session=1&build=1", true, "https", "reports.example.net", 443,
       "/prod/report?session=1&build=1"},
      {"http://example.com", true, "http", "example.com", 80, "/"},
      {"http://example.com:8080/x", true, "http", "example.com", 8080, "/x"},
      {"https://h:444", true, "https", "h", 444, "/"},
      {"/relative/path?q=1", true, "", "", -1, "/relative/path?q=1"},
      {"example.com/a", true, "", "example.com", -1, "/a"},
      {"ftp://example.com/a", false, "", "", 0, ""},
      {"mailto://x", false, "", "", 0, ""},
      {"http://exa mple.com/", false, "", "", 0, ""},
      {"http://h/a\r\nX-Injected: 1", false, "", "", 0, ""},
      {"http://h/\t", false, "", "", 0, ""},
      {"http://h/\x7f", false, "", "", 0, ""},
      {"http://h:/", false, "", "", 0, ""},
      {"http://h:65536/", false, "", "", 0, ""},
      {"http://h:80x/", false, "", "", 0, ""},
      {"http://h:99999999999999999999/", false, "", "", 0, ""},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.url);
    UrlParts parts;
    ASSERT_EQ(split_url(c.url, parts), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(parts.protocol, c.protocol);
    EXPECT_EQ(parts.host, c.host);
    EXPECT_EQ(parts.port, c.port);
    EXPECT_EQ(parts.resource, c.resource);
  }
}

TEST(HttpRequestText, GetAndPostCarryTheirHeaderLines) {
  Exchange get = fetch("http://example.com:8080/a/b?c=d", {peer({})}, 4096, [](RecordingSocket& s) {
    s.user_agent = "tarvhttp";
  });
  ASSERT_TRUE(get.sent);
  EXPECT_EQ(get.log->opened.at(0), "example.com:8080");
  EXPECT_EQ(get.log->written.at(0),
            "GET /a/b?c=d HTTP/1.1\r\nHost: example.com:8080\r\nConnection: close\r\nUser-Agent: tarvhttp\r\n\r\n");

  auto log = std::make_shared<ScriptLog>();
  RecordingSocket post;
  post.set_transport(std::make_unique<ScriptedTransport>(std::vector<ScriptedPeer>{peer({})}, log));
  post.keep_alive = 30;
  post.accept_encoding = "identity";
  HttpPostBody body{"", "a=1&b=2"};
  ASSERT_TRUE(post.send_request("http://example.com/form", "X-Extra: 1", 7, &body));
  EXPECT_EQ(log->written.at(0),
            "POST /form HTTP/1.1\r\nHost: example.com\r\nConnection: Keep-Alive\r\nKeep-Alive: 30\r\n"
            "Accept-Encoding: identity\r\nContent-Length: 7\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "X-Extra: 1\r\n\r\na=1&b=2");
}

TEST(HttpRequestText, RefusesWhatCannotBeSent) {
  for (const char* url : {"http://:80/x", "http://h:0/", "https://h/", "http://h/a b"}) {
    SCOPED_TRACE(url);
    Exchange run = fetch(url, {peer({"HTTP/1.1 200 OK\r\n\r\n"})});
    EXPECT_FALSE(run.sent);
    EXPECT_TRUE(run.log->opened.empty());
  }
}

// Every split of the response into two reads, and small receive buffers that cut reads further.
TEST(HttpBody, ContentLengthBodyArrivesWholeAtEveryReadBoundary) {
  const std::string response = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
  for (uint32_t buffer : {8u, 4096u}) {
    for (size_t cut = 1; cut < response.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << "buffer " << buffer << " cut " << cut);
      Exchange run = fetch("http://h/", {peer({response.substr(0, cut), response.substr(cut)})}, buffer);
      EXPECT_EQ(run.socket->body, "hello");
      EXPECT_EQ(run.socket->status(), 200);
      EXPECT_EQ(run.socket->done_statuses, std::vector<int32_t>{200});
      EXPECT_FALSE(run.socket->truncated());
    }
  }
}

TEST(HttpBody, InterimResponsesAreSkipped) {
  Exchange run = fetch("http://h/", {peer({"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-", "Length: 2\r\n\r\nok"})});
  EXPECT_EQ(run.socket->status(), 200);
  EXPECT_EQ(run.socket->body, "ok");
}

TEST(HttpBody, BytesPastTheContentLengthAreNotDelivered) {
  Exchange run = fetch("http://h/", {peer({"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef"})});
  EXPECT_EQ(run.socket->body, "abc");
}

TEST(HttpBody, ChunkedBodyIsDecodedAtEveryPairOfReadBoundaries) {
  const std::string response =
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n5;ext=1\r\nhel\r\n\r\nA\r\nlo world!!\r\n0\r\nX-Trailer: t\r\n\r\n";
  for (uint32_t buffer : {8u, 4096u}) {
    for (size_t a = 1; a < response.size(); ++a) {
      for (size_t b = a; b < response.size(); ++b) {
        SCOPED_TRACE(testing::Message() << "buffer " << buffer << " cuts " << a << "," << b);
        Exchange run = fetch("http://h/", {peer({response.substr(0, a), response.substr(a, b - a), response.substr(b)})},
                        buffer);
        ASSERT_EQ(run.socket->body, "hel\r\nlo world!!");
        ASSERT_EQ(run.socket->done_statuses, std::vector<int32_t>{200});
        ASSERT_FALSE(run.socket->protocol_error());
      }
    }
  }
}

// Neither a length nor chunks: the body is everything up to the peer's close, at every read
// boundary, whatever the connection header says. 204 and 304 have no body and end at once.
TEST(HttpBody, BodyWithoutFramingEndsWhenThePeerCloses) {
  for (const std::string head : {"HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.1 200 OK\r\nConnection: keep-alive\r\n\r\n"}) {
    const std::string response = head + "hello world";
    for (size_t cut = 1; cut < response.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << head << " cut " << cut);
      Exchange run = fetch("http://h/", {peer({response.substr(0, cut), response.substr(cut)})}, 8);
      EXPECT_EQ(run.socket->body, "hello world");
      EXPECT_EQ(run.socket->done_statuses, std::vector<int32_t>{200});
      EXPECT_FALSE(run.socket->truncated());
    }
  }
  for (const char* response : {"HTTP/1.1 204 No Content\r\n\r\n", "HTTP/1.1 304 Not Modified\r\n\r\n"}) {
    SCOPED_TRACE(response);
    Exchange run = fetch("http://h/", {ScriptedPeer{{response}, true}});  // the peer never closes
    EXPECT_EQ(run.socket->done_statuses.size(), 1u);
    EXPECT_FALSE(run.socket->truncated());
  }
}

TEST(HttpBody, BodyOfAnotherStatusIsNotDeliveredUnlessAlwaysHandled) {
  const std::string response = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone";
  Exchange quiet = fetch("http://h/", {peer({response})});
  EXPECT_EQ(quiet.socket->body, "");
  EXPECT_EQ(quiet.socket->status(), 404);
  Exchange all = fetch("http://h/", {peer({response})}, 4096, [](RecordingSocket& s) { s.always_handle = true; });
  EXPECT_EQ(all.socket->body, "gone");
}

TEST(HttpConnection, KeepAliveIsRecognisedWithoutRegardToCaseAndReusesTheConnection) {
  auto log = std::make_shared<ScriptLog>();
  RecordingSocket s;
  s.keep_alive = 5;
  ScriptedPeer p{{"HTTP/1.1 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\na",
                  "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nb"},
                 false};
  s.set_transport(std::make_unique<ScriptedTransport>(std::vector<ScriptedPeer>{p}, log));
  ASSERT_TRUE(s.send_request("http://h/1", nullptr, 0, nullptr));
  ASSERT_TRUE(s.send_request("http://h/2", nullptr, 0, nullptr));  // queued behind the first
  EXPECT_EQ(s.queued(), 1u);
  for (int i = 0; i < 100 && (s.is_open() || s.has_pending_task()); ++i) s.update();
  EXPECT_EQ(s.body, "ab");
  EXPECT_EQ(s.done_statuses, (std::vector<int32_t>{200, 200}));
  ASSERT_EQ(log->opened.size(), 1u);
  EXPECT_NE(log->written.at(0).find("GET /2 HTTP/1.1"), std::string::npos);
  EXPECT_FALSE(s.is_open());  // the second response asked to close
}

TEST(HttpRedirect, RelativeLocationIsFollowedOnTheSameHost) {
  Exchange run = fetch("http://h:81/dir/page",
                  {peer({"HTTP/1.1 302 Found\r\nLocation: /moved?x=1\r\nContent-Length: 4\r\n\r\nskip"}),
                   peer({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"})});
  ASSERT_EQ(run.log->opened.size(), 2u);
  EXPECT_EQ(run.log->opened[1], "h:81");
  EXPECT_EQ(run.log->written[1].substr(0, run.log->written[1].find("\r\n\r\n")),
            "GET /moved?x=1 HTTP/1.1\r\nHost: h:81\r\nConnection: close");
  EXPECT_EQ(run.socket->body, "ok");  // the redirect's own body is not delivered
  EXPECT_EQ(run.socket->done_statuses, std::vector<int32_t>{200});
}

TEST(HttpRedirect, SeeOtherDropsThePostBodyAndOthersKeepIt) {
  for (int status : {303, 307}) {
    SCOPED_TRACE(status);
    auto log = std::make_shared<ScriptLog>();
    RecordingSocket s;
    std::string head = "HTTP/1.1 " + std::to_string(status) + " R\r\nLocation: next\r\n\r\n";
    s.set_transport(std::make_unique<ScriptedTransport>(
        std::vector<ScriptedPeer>{peer({head}), peer({"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n!"})}, log));
    HttpPostBody body{"text/plain", "data"};
    ASSERT_TRUE(s.send_request("http://h/a/form", nullptr, 0, &body));
    for (int i = 0; i < 100 && (s.is_open() || s.has_pending_task() || s.in_progress()); ++i) s.update();
    ASSERT_EQ(log->written.size(), 2u);
    if (status == 303) {
      EXPECT_TRUE(log->written[1].starts_with("GET /a/next HTTP/1.1\r\n"));
    } else {
      EXPECT_TRUE(log->written[1].starts_with("POST /a/next HTTP/1.1\r\n"));
      EXPECT_TRUE(log->written[1].ends_with("\r\n\r\ndata"));
    }
    EXPECT_EQ(s.body, "!");
  }
}

TEST(HttpRedirect, ChainStopsAfterTenRedirects) {
  std::vector<ScriptedPeer> peers;
  for (int i = 0; i < 12; ++i) peers.push_back(peer({"HTTP/1.1 301 Moved\r\nLocation: /again\r\n\r\n"}));
  Exchange run = fetch("http://h/", peers);
  EXPECT_EQ(run.log->opened.size(), 11u);  // the request and ten redirects
  EXPECT_EQ(run.socket->status(), 301);
  EXPECT_TRUE(run.socket->done_statuses.empty());
}

TEST(HttpRedirect, NotFollowedWhenSwitchedOff) {
  Exchange run = fetch("http://h/", {peer({"HTTP/1.1 301 Moved\r\nLocation: http://other/\r\n\r\n"})}, 4096,
                  [](RecordingSocket& s) { s.follow_redirects = false; });
  EXPECT_EQ(run.log->opened.size(), 1u);
  EXPECT_EQ(run.socket->status(), 301);
}

struct HostileCase {
  const char* name;
  std::vector<std::string> pieces;
  bool protocol_error;  // else the peer closed early
};

// Each response breaks a rule; the connection ends at once, with nothing wrong delivered.
TEST(HttpLimits, HostilePeersEndTheConnection) {
  const std::string big_header = "HTTP/1.1 200 OK\r\nX-Big: " + std::string(kHttpMaxHeaderBytes, 'a') + "\r\n\r\n";
  std::string trailers, interims;
  while (trailers.size() <= kHttpMaxHeaderBytes) trailers += "X-Trailer: " + std::string(100, 't') + "\r\n";
  while (interims.size() <= kHttpMaxHeaderBytes) interims += "HTTP/1.1 100 Continue\r\n\r\n";
  const HostileCase cases[] = {
      {"header over 64 KiB", {big_header}, true},
      {"header over 64 KiB without end", {"HTTP/1.1 200 OK\r\n" + std::string(kHttpMaxHeaderBytes + 10, 'a')},
       true},
      {"content length overflow", {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n"}, true},
      {"content length over the cap", {"HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n"}, true},
      {"content length not a number", {"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n"}, true},
      {"chunk size overflow", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFFFF1\r\n"}, true},
      {"chunk size missing", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"}, true},
      {"chunk without its CR LF", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabXY0\r\n\r\n"},
       true},
      {"endless chunk-size line", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(2000, '1')},
       true},
      {"endless trailer lines", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n" + trailers}, true},
      {"endless interim responses", {interims + "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"}, true},
      {"not HTTP", {"SSH-2.0-OpenSSH\r\n\r\n"}, true},
      {"bad status", {"HTTP/1.1 2x0 OK\r\n\r\n"}, true},
      {"closed mid-body", {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"}, false},
      {"closed mid-chunk", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab"}, false},
      {"closed before the header ended", {"HTTP/1.1 200 OK\r\nContent-"}, false},
      {"closed before anything", {}, false},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A peer that breaks a rule stays silent afterwards: the client must hang up itself.
    Exchange run = fetch("http://h/", {ScriptedPeer{c.pieces, c.protocol_error}}, 4096);
    RecordingSocket& s = *run.socket;
    EXPECT_EQ(s.protocol_error(), c.protocol_error);
    EXPECT_TRUE(s.truncated());
    EXPECT_FALSE(s.is_open());
    EXPECT_TRUE(s.done_statuses.empty());
    EXPECT_LE(s.body.size(), 3u);
  }
}

}  // namespace
