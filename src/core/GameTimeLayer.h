#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// Device time in whole seconds at which the last time request was sent; 0 at
// process start.  Requests are at least 30 seconds apart.
extern int g_lastreqtime;

// Added by every home hub: at most once every 30 seconds it covers the screen
// with a waiting overlay, asks the time server for the time and then the
// status server for the app status, stores both in GameTimeData and removes
// itself.
class GameTimeLayer : public eng::Layer {
 public:
  static GameTimeLayer* createGameTimeLayer();
  bool init() override;

  // Reply handler of both requests (frame thread).
  void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

  // Where the time request goes: the "time_server" setting, else the
  // loopback stand-in; "" when neither is there.
  static std::string timeRequestAddress();
  // The overlay is shown (a request pair is under way).
  bool isWaiting() const { return _waiting; }

  static constexpr int kMinimumSecondsBetweenRequests = 30;
  static constexpr float kRemoveAfterFailure = 2.0f;
  // The requests hold the player behind the waiting overlay, so each gets a
  // few seconds of its own rather than the HTTP client's half minute; a
  // server that does not answer in time is a failed request.
  static constexpr int kRequestTimeoutSeconds = 5;
  // Another time-out for the requests sent from now on (tests; 0 restores
  // kRequestTimeoutSeconds).
  static void setRequestTimeout(int seconds);

 private:
  void send(const std::string& url, const char* tag);
  // A failed or unacceptable reply: the overlay goes after a short wait.
  void failLater();

  eng::Size _visibleSize;
  bool _soundOn = true;
  bool _language = true;
  bool _waiting = false;
};
