/*
 * Runs a small HTTP responder on non-blocking sockets, driven by repeated polling. Each poll
 * accepts waiting connections, then moves each one along: bytes gather until the request is whole,
 * a reply is built from its path, and the connection is closed once the reply has gone out. The
 * frame hook does that polling and checks a shared flag first, which stopping sets to false, so a
 * leftover hook ends without touching the server. Starting must come before attaching, and a
 * restart needs a new attach.
 */
#include "src/core/LoopbackGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"
#include "src/core/TimeHelper.h"

namespace {

// The server started last, not owned. When it stops, this becomes null even if an earlier server
// is still listening.
LoopbackGameServer* s_running = nullptr;

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

}  // namespace

// A request is complete once its headers and the body they announce are in.
bool LoopbackGameServer::requestComplete(const std::string& in) {
  // The blank line ends the headers. If it starts at offset 40, the body starts at 44; with an
  // announced length of 5, 47 bytes in hand leave 3 and the request waits, while 49 leave 5 and it
  // is complete.
  const size_t end = in.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  size_t length = 0;
  std::string lower = in.substr(0, end);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Searched in the lowercased copy because header names ignore case; 15 is the length of the
  // searched text, so parsing starts right after the colon. Without this header the length stays 0
  // and the blank line alone completes the request.
  const size_t at = lower.find("content-length:");
  if (at != std::string::npos) length = std::strtoul(lower.c_str() + at + 15, nullptr, 10);
  // Compared as what is left, so an announced length near the top of the
  // range cannot wrap round into "complete".
  return in.size() - (end + 4) >= length;
}

namespace {

std::string reply(int code, const char* reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(code) + " " + reason +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

LoopbackGameServer::LoopbackGameServer(TimeSource time, int status) : _time(std::move(time)), _status(status) {}

LoopbackGameServer::~LoopbackGameServer() { stop(); }

// Stops first, so calling it on a running server drops its connections and ends its old frame
// hook. On failure the server is left stopped.
bool LoopbackGameServer::start(int port) {
  stop();
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    eng::log("loopback server: socket failed: %s", std::strerror(errno));
    return false;
  }
  const int yes = 1;
  // Lets the same port be bound again soon after a stop, while old connections may still linger in
  // TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
    eng::log("loopback server: cannot listen on 127.0.0.1:%d: %s", port, std::strerror(errno));
    close(fd);
    return false;
  }
  socklen_t len = sizeof addr;
  // With port 0 the system picks the port, so the real number has to be read back before any
  // address can be built from it.
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  setNonBlocking(fd);
  _listenFd = fd;
  _port = ntohs(addr.sin_port);
  // A fresh flag for each start: hooks of an earlier run hold the old one and can't come back to
  // life.
  _alive = std::make_shared<bool>(true);
  s_running = this;
  return true;
}

// May be called repeatedly or before any start. The flag is set to false before it is released, so
// a hook that has locked it still sees the stop.
void LoopbackGameServer::stop() {
  for (Connection& c : _connections) close(c.fd);
  _connections.clear();
  if (_listenFd >= 0) close(_listenFd);
  _listenFd = -1;
  if (_alive) *_alive = false;
  _alive.reset();
  if (s_running == this) s_running = nullptr;
}

std::string LoopbackGameServer::baseAddress() const {
  return "http://127.0.0.1:" + std::to_string(_port) + "/";
}

std::string LoopbackGameServer::runningBaseAddress() { return s_running ? s_running->baseAddress() : std::string(); }

std::string LoopbackGameServer::runningStatusAddress() {
  return s_running ? s_running->statusAddress() : std::string();
}

void LoopbackGameServer::attachRunningToFrameLoop() {
  if (s_running) s_running->attachToFrameLoop();
}

void LoopbackGameServer::attachToFrameLoop() {
  // The flag is null until a start succeeds, so attaching a stopped server does nothing.
  std::weak_ptr<bool> alive = _alive;
  if (alive.expired()) return;
  // Re-queued from inside itself, so it runs once at the start of each frame.
  struct Hook {
    std::weak_ptr<bool> alive;
    LoopbackGameServer* server;
    void operator()() const {
      auto token = alive.lock();
      // Must come before any use of the server pointer, which may dangle once the flag is gone or
      // false. Returning here also skips the re-queue, which ends the hook.
      if (!token || !*token) return;
      server->poll();
      eng::Director::getInstance()->getScheduler()->performFunctionInFrameThread(*this);
    }
  };
  eng::Director::getInstance()->getScheduler()->performFunctionInFrameThread(Hook{alive, this});
}

// Accepts until the non-blocking listener has nothing more to give; any other accept error also
// ends the round until the next poll.
void LoopbackGameServer::acceptWaiting() {
  for (;;) {
    const int fd = accept4(_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    _connections.push_back(Connection{fd, {}, {}, 0});
  }
}

// Takes the text between the first two spaces and cuts the query: "GET /settime.php?x=1 HTTP/1.1"
// gives "/settime.php". With fewer than two spaces the path is empty and the answer is 404, which
// still counts as answered. The method isn't looked at.
std::string LoopbackGameServer::answerFor(const std::string& request) {
  const size_t sp1 = request.find(' ');
  const size_t sp2 = sp1 == std::string::npos ? std::string::npos : request.find(' ', sp1 + 1);
  std::string path = sp2 == std::string::npos ? std::string() : request.substr(sp1 + 1, sp2 - sp1 - 1);
  const size_t query = path.find('?');
  if (query != std::string::npos) path.resize(query);
  ++_answered;
  if (path == "/settime.php") {
    const int64_t now = _time ? _time() : TimeHelper::nowSeconds();
    return reply(200, "OK", _timeBody.empty() ? std::to_string(now) : _timeBody);
  }
  if (path == "/appstatus.php") {
    return reply(200, "OK", _statusBody.empty() ? std::to_string(_status) : _statusBody);
  }
  return reply(404, "Not Found", "");
}

// A non-empty out marks the sending phase, so once a reply exists nothing more is read. Returning
// true means try again at the next poll.
bool LoopbackGameServer::serve(Connection& c) {
  if (c.out.empty()) {
    char buf[2048];
    for (;;) {
      const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
      if (n > 0) {
        c.in.append(buf, static_cast<size_t>(n));
        if (c.in.size() > 65536) return false;  // nothing legitimate is this large
        continue;
      }
      if (n == 0) return false;  // closed before a whole request came
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      return false;
    }
    if (!requestComplete(c.in)) return true;
    c.out = answerFor(c.in);
  }
  // A send may take only part of the reply. If 100 of 120 bytes go out, sent is 100 and the next
  // send starts there, in this poll or a later one.
  while (c.sent < c.out.size()) {
    const ssize_t n = send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
    if (n > 0) {
      c.sent += static_cast<size_t>(n);
      continue;
    }
    // A full socket buffer keeps the connection for the next poll; other errors end it.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
  return false;
}

void LoopbackGameServer::poll() {
  if (_listenFd < 0) return;
  acceptWaiting();
  // The index moves only past kept connections, because erasing shifts the next one into the
  // current place.
  for (size_t i = 0; i < _connections.size();) {
    if (serve(_connections[i])) {
      ++i;
      continue;
    }
    close(_connections[i].fd);
    _connections.erase(_connections.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
