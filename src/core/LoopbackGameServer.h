#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A stand-in for the game time server and the app-status server on the
// loopback interface, so that the game runs with no outside server.  It
// answers "settime.php" with the clock's seconds and "appstatus.php" with
// the status.  It starts no thread: it answers from the frame thread, in
// poll(), which attachToFrameLoop() calls once a frame.
class LoopbackGameServer {
 public:
  // Seconds since the epoch; null is the device clock.
  using TimeSource = std::function<int64_t()>;

  explicit LoopbackGameServer(TimeSource time = nullptr, int status = 1);
  ~LoopbackGameServer();
  LoopbackGameServer(const LoopbackGameServer&) = delete;
  LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

  // Listens on 127.0.0.1 (port 0: any free port).  The server started last
  // is the process's stand-in until it stops.
  bool start(int port = 0);
  void stop();
  bool isRunning() const { return _listenFd >= 0; }
  // Accepts and answers whatever has arrived; never blocks.
  void poll();
  // Polls at the start of every frame until stopped.
  void attachToFrameLoop();

  int port() const { return _port; }
  // "http://127.0.0.1:<port>/"
  std::string baseAddress() const;
  std::string statusAddress() const { return baseAddress() + "appstatus.php"; }

  void setTimeSource(TimeSource time) { _time = std::move(time); }
  void setStatus(int status) { _status = status; }
  // Answers these bodies instead (tests of malformed replies); "" = normal.
  void setTimeReplyBody(const std::string& body) { _timeBody = body; }
  void setStatusReplyBody(const std::string& body) { _statusBody = body; }
  int requestsAnswered() const { return _answered; }

  // The two readers of what a connection sends (any bytes): whether the
  // headers and the body they announce are all in, and the reply to a
  // whole request.
  static bool requestComplete(const std::string& in);
  std::string answerFor(const std::string& request);

  // Attaches the process's stand-in, if one runs, to the frame loop (the
  // application does this at launch, after the host has set the engine up).
  static void attachRunningToFrameLoop();
  // Addresses of the process's stand-in; "" when none runs.
  static std::string runningBaseAddress();
  static std::string runningStatusAddress();

 private:
  struct Connection {
    int fd;
    std::string in;
    std::string out;
    size_t sent = 0;
  };
  void acceptWaiting();
  bool serve(Connection& c);  // false when the connection is finished

  TimeSource _time;
  int _status;
  std::string _timeBody;
  std::string _statusBody;
  int _listenFd = -1;
  int _port = 0;
  int _answered = 0;
  std::vector<Connection> _connections;
  std::shared_ptr<bool> _alive;  // lets the frame hook outlive the server safely
};
