// What the loopback server reads from a connection: when a request is whole,
// and the answer each path gets.
#include "src/core/LoopbackGameServer.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopbackGameServerTest, ARequestIsWholeOnlyWithItsHeadersAndTheBodyTheyAnnounce) {
  struct Case {
    const char* request;
    bool whole;
  } cases[] = {
      {"GET /settime.php HTTP/1.1\r\nHost: x\r\n\r\n", true},
      {"GET /settime.php HTTP/1.1\r\nHost: x\r\n", false},
      {"POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nab", false},
      {"POST /a HTTP/1.1\r\ncontent-length: 3\r\n\r\nabc", true},
      // An announced length at the top of the range waits for its body
      // instead of wrapping round into "whole".
      {"POST /a HTTP/1.1\r\nContent-Length: 18446744073709551615\r\n\r\n", false},
      {"POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\nabc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LoopbackGameServer::requestComplete(c.request), c.whole) << c.request;
}

TEST(LoopbackGameServerTest, EachPathHasItsAnswerAndAnythingElseIsNotFound) {
  LoopbackGameServer server([] { return int64_t{1700000000}; }, 2);
  struct Case {
    const char* request;
    const char* start;
    const char* body;
  } cases[] = {
      {"GET /settime.php?x=1 HTTP/1.1\r\n\r\n", "HTTP/1.1 200", "1700000000"},
      {"GET /appstatus.php HTTP/1.1\r\n\r\n", "HTTP/1.1 200", "2"},
      {"GET /other HTTP/1.1\r\n\r\n", "HTTP/1.1 404", ""},
      {"GARBAGE", "HTTP/1.1 404", ""},
      {"", "HTTP/1.1 404", ""},
  };
  for (const Case& c : cases) {
    const std::string answer = server.answerFor(c.request);
    EXPECT_EQ(answer.rfind(c.start, 0), 0u) << c.request;
    EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), c.body) << c.request;
  }
}

}  // namespace
