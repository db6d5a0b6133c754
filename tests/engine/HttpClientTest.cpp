// The HTTP client against a small server on the loopback interface.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/network/HttpClient.h"
#include "host/headless/HeadlessHost.h"

namespace {

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;

// Answers each connection with `reply` (after reading the request), or
// never answers when `stall` is set.  One thread, joined on destruction.
class TinyServer {
 public:
  TinyServer(std::string reply, bool stall = false) : _reply(std::move(reply)), _stall(stall) {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one, and getsockname reads it back for
    // url().
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(_fd, 8);
    socklen_t len = sizeof a;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len);
    _port = ntohs(a.sin_port);
    // Started last, when the socket is listening and the port is known.
    _thread = std::thread([this] { serve(); });
  }
  ~TinyServer() {
    // The flag goes up first so that a stalled connection leaves its waiting loop. Shutting the
    // socket down then ends a blocked accept, and the join keeps the members alive until the
    // thread has finished with them.
    _stop = true;
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
    _thread.join();
  }
  std::string url(const std::string& path = "x.php") const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/" + path;
  }
  std::string lastRequest() const { return _last; }

 private:
  void serve() {
    while (!_stop) {
      const int c = ::accept(_fd, nullptr, nullptr);
      // This is the way out once the destructor has shut the listening socket down.
      if (c < 0) return;
      char buf[4096];
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      // Keeps what one recv delivered, at most 4096 bytes, and replaces the request before it.
      if (n > 0) _last.assign(buf, static_cast<std::size_t>(n));
      // The connection is held open without a byte sent, so the client meets silence and not a
      // closed connection. The flag is looked at every 20 ms, which keeps the destructor's join
      // short.
      if (_stall) {
        while (!_stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      } else {
        ::send(c, _reply.data(), _reply.size(), MSG_NOSIGNAL);
      }
      ::close(c);
    }
  }
  std::string _reply;
  bool _stall;
  int _fd = -1, _port = 0;
  std::atomic<bool> _stop{false};
  std::string _last;
  std::thread _thread;
};

// The length is taken from the body, so "no" is announced as 2 bytes. Announcing a close matches
// the server, which closes after one reply.
std::string httpReply(int code, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// What one request's handler saw. The handler writes through a reference, so an Outcome has to
// live until its request has ended.
struct Outcome {
  int calls = 0;
  bool succeed = false, timedOut = false, onFrameThread = false;
  long code = 0;
  std::string body, tag, error;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // The client is shared, and a test that shortens a time-out must not leave it that way for the
  // next one.
  void TearDown() override {
    client->setTimeoutForConnect(10);
    client->setTimeoutForRead(30);
  }

  HttpRequest* post(const std::string& url, const std::string& tag, Outcome& out) {
    auto* req = HttpRequest::create();
    req->setUrl(url);
    req->setRequestType(HttpRequest::Type::POST);
    req->setTag(tag);
    // The thread that calls post() counts as the frame thread, because the same thread steps the
    // host in settle(). The id is captured by value, since post() has returned by the time the
    // handler runs.
    const auto frameThread = std::this_thread::get_id();
    req->setResponseCallback([&out, frameThread](HttpClient*, HttpResponse* r) {
      ++out.calls;
      out.onFrameThread = std::this_thread::get_id() == frameThread;
      out.succeed = r->isSucceed();
      out.timedOut = r->isTimedOut();
      out.code = r->getResponseCode();
      out.body = r->getResponseDataString();
      out.tag = r->getHttpRequest()->getTag();
      out.error = r->getErrorBuffer();
    });
    client->send(req);
    return req;
  }

  // Runs frames until every request has ended (or a generous bound).
  void settle() {
    // Each round lets the worker finish and then steps a frame, in which the handlers are called.
    // With the bound, a request that never ends fails the checks afterwards and does not hang the
    // test.
    for (int i = 0; i < 2000 && client->pending() > 0; ++i) {
      client->waitForWorkerIdle();
      host.step();
    }
  }

  eng::headless::HeadlessHost host;
  HttpClient* client = HttpClient::getInstance();
};

TEST_F(HttpClientTest, RepliesAndFailuresReachTheirHandlersOnTheFrameThread) {
  TinyServer ok(httpReply(200, "1509494400"));
  TinyServer missing(httpReply(404, "no"));
  // A port with nothing listening: take one and close it again.
  std::string refusedUrl;
  { TinyServer gone(""); refusedUrl = gone.url(); }

  Outcome a, b, c, d;
  post(ok.url("settime.php"), "setting_time", a);
  post(missing.url(), "check_status", b);
  post(refusedUrl, "refused", c);
  post("", "noaddress", d);
  // This holds for the empty address too, although it could be turned down at once.
  EXPECT_EQ(a.calls + b.calls + c.calls + d.calls, 0) << "never inside send";
  settle();

  EXPECT_EQ(a.calls, 1);
  EXPECT_TRUE(a.succeed);
  EXPECT_EQ(a.code, 200);
  EXPECT_EQ(a.body, "1509494400");
  EXPECT_EQ(a.tag, "setting_time");
  EXPECT_TRUE(a.onFrameThread);
  EXPECT_NE(ok.lastRequest().find("POST /settime.php"), std::string::npos);

  // An error status, a refused connection and an empty address look alike to a handler: one call,
  // no success and a reason in the error text.
  for (const Outcome* o : {&b, &c, &d}) {
    EXPECT_EQ(o->calls, 1) << o->tag;
    EXPECT_FALSE(o->succeed) << o->tag;
    EXPECT_FALSE(o->error.empty()) << o->tag;
    EXPECT_TRUE(o->onFrameThread) << o->tag;
  }
  // The status code is still passed on for a reply that counts as failed.
  EXPECT_EQ(b.code, 404);
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsInATimeOut) {
  TinyServer silent("", true);
  // The server does accept the connection, so it is the read limit that ends this request. One
  // second keeps the test short, and the five allowed below leave slack for a slow machine.
  client->setTimeoutForRead(1);
  Outcome o;
  const auto start = std::chrono::steady_clock::now();
  post(silent.url(), "slow", o);
  settle();
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(o.calls, 1);
  EXPECT_FALSE(o.succeed);
  EXPECT_TRUE(o.timedOut);
  EXPECT_LT(waited, 5.0) << "bounded by the time-out";
}

TEST_F(HttpClientTest, ARequestsOwnTimeOutBoundsItWhateverTheClientsDefault) {
  TinyServer silent("", true);
  Outcome o;
  const auto start = std::chrono::steady_clock::now();
  auto* req = HttpRequest::create();
  req->setUrl(silent.url());
  // The client's read limit is left alone here, so an end within five seconds has to come from the
  // request's own limit.
  req->setTimeout(1);
  req->setResponseCallback([&o](HttpClient*, HttpResponse* r) {
    ++o.calls;
    o.timedOut = r->isTimedOut();
  });
  client->send(req);
  settle();
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(o.calls, 1);
  EXPECT_TRUE(o.timedOut);
  EXPECT_LT(waited, 5.0) << "the client's own 30 s do not apply";
}

// Whatever a server sends, no more than the cap is ever held: a longer reply
// is a failed request with a reason, a reply within it arrives whole.
TEST_F(HttpClientTest, AReplyLongerThanTheCapIsAFailedRequestAndNotHeld) {
  // Exactly as long as the cap, which still has to pass; the limit is inclusive. The flood is
  // eight times that, 524288 bytes against 65536.
  const std::string fits(HttpClient::kMaxReplyBytes, '7');
  const std::string flood(8 * HttpClient::kMaxReplyBytes, '7');
  TinyServer small(httpReply(200, fits));
  TinyServer big(httpReply(200, flood));
  Outcome a, b;
  post(small.url(), "fits", a);
  post(big.url(), "flood", b);
  settle();
  EXPECT_TRUE(a.succeed);
  EXPECT_EQ(a.body.size(), fits.size());
  EXPECT_EQ(b.calls, 1);
  EXPECT_FALSE(b.succeed);
  // The part that had already arrived is not handed over as if it were the reply.
  EXPECT_TRUE(b.body.empty());
  EXPECT_NE(b.error.find("longer than 65536 bytes"), std::string::npos) << b.error;
}

}  // namespace
