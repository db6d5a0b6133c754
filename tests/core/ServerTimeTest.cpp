/*
 * Runs GameTimeLayer on a headless host against a loopback HTTP server and checks what its time
 * request, and the status request after it, leave in GameTimeData. Adding the layer to the scene
 * sends the time request. One drain() handles that reply and a second one handles the status
 * reply. The pinned clock, the stored time, the settings and g_lastreqtime are process-wide, so
 * the fixture puts them back around each test. Failures are shown with unusable reply bodies, a
 * refused connection and a server that stays silent.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/GameTimeData.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/LoopbackGameServer.h"
#include "src/core/SystemSettings.h"
#include "src/core/TSystem.h"
#include "src/core/TimeHelper.h"

namespace {

using eng::headless::HeadlessHost;

class ServerTimeTest : public ::testing::Test {
 protected:
  // The zone is set before setClock() turns its text into a stamp. Zeroing g_lastreqtime puts the
  // last request far in the past, so the first layer of a test may send at once.
  void SetUp() override {
    TimeHelper::setTimeZone("CST-8");
    setClock("2025-06-01 10:00:00");
    GameTimeData::getInstance()->reset();
    SystemSettings::getInstance().loadFromText("");
    g_lastreqtime = 0;
    ASSERT_TRUE(server.start());
    server.attachToFrameLoop();
    scene = eng::Scene::create();
    host.runScene(scene);
  }
  // Replies are drained while the server still runs, so no request is left in flight when it
  // stops.
  void TearDown() override {
    drain();
    server.stop();
    SystemSettings::getInstance().loadFromText("");
    GameTimeData::getInstance()->reset();
    TimeHelper::setClock(nullptr);
    TimeHelper::setTimeZone("");
    g_lastreqtime = 0;
  }

  // The stamp is in seconds and the clock hands out microseconds, hence the factor. Time stands
  // still between calls: stepping frames does not move it, so a test gets past the request spacing
  // by setting a later clock or clearing g_lastreqtime.
  void setClock(const std::string& text) {
    const int64_t stamp = TimeHelper::getstringToTimeEX(text);
    TimeHelper::setClock([stamp] { return stamp * 1000000; });
  }
  // Steps frames until every request sent has had its reply handled.
  void drain() {
    // The limit keeps a lost reply from hanging the run. Reaching it reports nothing here, so the
    // caller's expectations have to show it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (eng::HttpClient::getInstance()->pending() > 0 && std::chrono::steady_clock::now() < limit) {
      host.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame runs even when nothing was pending.
    host.step();
  }
  // The layer takes itself off the scene when it is done, so tests hold the result in a RefPtr to
  // look at it afterwards.
  GameTimeLayer* addTimeLayer() {
    GameTimeLayer* layer = GameTimeLayer::createGameTimeLayer();
    scene->addChild(layer, 1002);
    return layer;
  }

  HeadlessHost host;
  // With no time source the server answers with the pinned device clock. The status starts at 1.
  LoopbackGameServer server{nullptr, 1};
  eng::Scene* scene = nullptr;
};

TEST_F(ServerTimeTest, StoresTheServerTimeAndStatusAndRemovesItself) {
  // A server time months away from the pinned clock shows that the stored value came from the
  // reply.
  server.setTimeSource([] { return int64_t{TimeHelper::getstringToTimeEX("2026-02-03 04:05:06")}; });
  server.setStatus(2);
  eng::RefPtr<GameTimeLayer> layer(addTimeLayer());
  EXPECT_TRUE(layer->isWaiting());
  // The request time is noted on sending, before any reply has arrived.
  EXPECT_EQ(g_lastreqtime, TimeHelper::getstringToTimeEX("2025-06-01 10:00:00"));
  drain();  // the time reply, which sends the status request
  drain();  // the status reply
  EXPECT_EQ(GameTimeData::getInstance()->getGameTimeString(), "2026-02-03 04:05:06");
  EXPECT_EQ(GameTimeData::getInstance()->getGameStatus(), 2);
  EXPECT_EQ(layer->getParent(), nullptr);
  EXPECT_EQ(server.requestsAnswered(), 2);

  // A later answer of 1 sets the status back.
  server.setStatus(1);
  // 31 s after the first request, just enough for a second layer to send.
  setClock("2025-06-01 10:00:31");
  eng::RefPtr<GameTimeLayer> again(addTimeLayer());
  drain();
  drain();
  EXPECT_EQ(GameTimeData::getInstance()->getGameStatus(), 1);
}

// A body has to be a whole positive number. Trailing letters, zero, a negative, a decimal form and
// a blank are each refused, and the time stored before stays.
TEST_F(ServerTimeTest, AnUnacceptableTimeReplyIsAFailedRequest) {
  for (const char* body : {"abc", "1735689600abc", "0", "-5", "1.5e9", " "}) {
    SCOPED_TRACE(body);
    GameTimeData::getInstance()->setTime(TimeHelper::getstringToTimeEX("2024-01-01 00:00:00"));
    // The clock does not move between bodies, so without this the second layer would be held back
    // by the request spacing.
    g_lastreqtime = 0;
    const int answeredBefore = server.requestsAnswered();
    server.setTimeReplyBody(body);
    eng::RefPtr<GameTimeLayer> layer(addTimeLayer());
    drain();
    EXPECT_EQ(server.requestsAnswered(), answeredBefore + 1);  // no status request follows
    EXPECT_EQ(GameTimeData::getInstance()->getGameTimeString(), "2024-01-01 00:00:00");
    EXPECT_NE(layer->getParent(), nullptr);  // the overlay goes only after a wait
    // The two steps bracket the wait: the overlay is still there after 1.9 s and gone after 2.1 s.
    host.stepSeconds(1.9f);
    EXPECT_NE(layer->getParent(), nullptr);
    host.stepSeconds(0.2f);
    EXPECT_EQ(layer->getParent(), nullptr);
  }
}

TEST_F(ServerTimeTest, ATimeAnswerThenAFailedStatusRequestKeepsTheTime) {
  // Nothing is expected to listen on port 1, so the status request fails while the time request
  // still reaches the loopback server.
  SystemSettings::getInstance().set("status_server", "http://127.0.0.1:1/appstatus.php");
  // The server would answer 1, so a 2 at the end means that no status was stored.
  GameTimeData::getInstance()->setGameStatus(2);
  eng::RefPtr<GameTimeLayer> layer(addTimeLayer());
  drain();
  drain();
  EXPECT_EQ(GameTimeData::getInstance()->getGameTimeString(), "2025-06-01 10:00:00");  // the device clock's answer
  EXPECT_EQ(GameTimeData::getInstance()->getGameStatus(), 2);
  EXPECT_NE(layer->getParent(), nullptr);
  host.stepSeconds(2.1f);
  EXPECT_EQ(layer->getParent(), nullptr);
}

// A time server that takes the request and never answers holds the player
// behind the overlay only for the request's own short time-out.
TEST_F(ServerTimeTest, ATimeServerThatNeverAnswersFailsAfterTheShortTimeOut) {
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at zero, so the system picks a free one, which getsockname() then reads back
  // for the address.
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(silent, 4), 0);  // connections wait in the backlog, unanswered
  socklen_t len = sizeof a;
  ::getsockname(silent, reinterpret_cast<sockaddr*>(&a), &len);
  SystemSettings::getInstance().set("time_server", "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
  GameTimeLayer::setRequestTimeout(1);
  const std::string before = GameTimeData::getInstance()->getGameTimeString();
  const auto start = std::chrono::steady_clock::now();
  eng::RefPtr<GameTimeLayer> layer(addTimeLayer());
  drain();
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The bound lies above the 1 s time-out and below drain()'s own 10 s limit, so passing shows
  // that the request ended by itself and drain() did not give up on it.
  EXPECT_LT(waited, 5.0);
  EXPECT_EQ(GameTimeData::getInstance()->getGameTimeString(), before);  // the stored time stays
  host.stepSeconds(2.1f);
  EXPECT_EQ(layer->getParent(), nullptr);
  // The time-out is static and would otherwise carry over into later tests.
  GameTimeLayer::setRequestTimeout(0);
  ::close(silent);
}

TEST_F(ServerTimeTest, RequestsAreAtLeastThirtySecondsApart) {
  struct Case {
    const char* clock;
    bool requests;
  };
  // The gap must exceed 30 s. A layer that sends nothing must also leave the last request time
  // alone: if the one at 10:00:20 had moved it, 10:00:31 would be only 11 s later and refused.
  const std::vector<Case> cases = {
      {"2025-06-01 10:00:00", true},
      {"2025-06-01 10:00:20", false},  // 20 s after the last request
      {"2025-06-01 10:00:30", false},  // exactly 30 s
      {"2025-06-01 10:00:31", true},
  };
  for (const Case& c : cases) {
    setClock(c.clock);
    eng::RefPtr<GameTimeLayer> layer(addTimeLayer());
    EXPECT_EQ(layer->isWaiting(), c.requests) << c.clock;
    // A layer that sends no request puts up no overlay content.
    EXPECT_EQ(layer->getChildren().empty(), !c.requests) << c.clock;
    drain();
    drain();
  }
  // Two of the four layers send, each a time and a status request.
  EXPECT_EQ(server.requestsAnswered(), 4);
}

TEST_F(ServerTimeTest, TheOverlayHoldsEveryTouchWhileWaiting) {
  int beneath = 0;
  auto* under = eng::Layer::create();
  auto* listener = eng::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
    ++beneath;
    return true;
  };
  under->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
  // Order 1 lies below the time layer's 1002, so the overlay gets the touch first and must keep it
  // from this listener.
  scene->addChild(under, 1);
  eng::RefPtr<GameTimeLayer> layer(addTimeLayer());
  EXPECT_TRUE(host.tapPoint(eng::Vec2(320, 100)));
  EXPECT_EQ(beneath, 0);
  drain();
  drain();
  EXPECT_EQ(layer->getParent(), nullptr);
  host.tapPoint(eng::Vec2(320, 100));
  EXPECT_EQ(beneath, 1);
}

TEST_F(ServerTimeTest, TheStatusAddressComesFromTheBridgeThenTheSettingThenTheStandIn) {
  EXPECT_EQ(TSystem::getAppStatusServerAddress(), server.statusAddress());
  EXPECT_EQ(GameTimeLayer::timeRequestAddress(), server.baseAddress() + "settime.php");
  SystemSettings::getInstance().set("status_server", "http://status.example/s");
  SystemSettings::getInstance().set("time_server", "http://time.example");
  EXPECT_EQ(TSystem::getAppStatusServerAddress(), "http://status.example/s");
  EXPECT_EQ(GameTimeLayer::timeRequestAddress(), "http://time.example/settime.php");
  // TearDown() stops the server again, so stop() has to bear a second call.
  server.stop();
  SystemSettings::getInstance().loadFromText("");
  EXPECT_EQ(TSystem::getAppStatusServerAddress(), "");
  EXPECT_EQ(GameTimeLayer::timeRequestAddress(), "");
}

}  // namespace
