// The data-server status overlay on the bottom menu: phases replacing each
// other, the lock while communicating, and the time-out that ends it.
#include <gtest/gtest.h>

#include "engine/platform/NotificationCenter.h"
#include "src/core/GameKinds.h"
#include "src/core/Notifications.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/ServerStatusOverlay.h"
#include "tests/support/GameTest.h"

namespace {

// Posts phase strings on the notification centre and reads the overlay back from the scene by node
// name. "1" opens a wait with the shade, an hourglass and a panel, while "2" and "3" swap it for a
// result that fades by itself. Each test starts from a freshly shown bottom menu, which must exist
// before the first post, since it hosts the overlay's nodes.
class ServerStatusOverlayTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    menu = show<BottomMenuLayer>();
    host->step();
  }
  // The tests assert right after a post with no frame stepped, so the overlay has to change inside
  // the notification call itself.
  void post(const char* phase) {
    eng::NotificationCenter::getInstance()->postNotification(Notify::kGameServerStatusChanged, eng::Value(phase));
  }
  size_t count(const char* name) const { return host->findAll(name).size(); }
  BottomMenuLayer* menu = nullptr;
};

TEST_F(ServerStatusOverlayTest, CommunicatingLocksTheScreenBehindAnHourglass) {
  post("1");
  ASSERT_EQ(count("gameseverback"), 1u);
  EXPECT_EQ(menu->getChildByName("gameseverback")->getLocalZOrder(), 1);
  EXPECT_EQ(menu->getChildByName("gameseverproccessing")->getLocalZOrder(), 900);
  EXPECT_EQ(count("hourglass"), 1u);
  EXPECT_EQ(textOf("gameseverstatustext"), "数据服务器通信中！请允许使用“数据”");
  host->tap("menubutton", 1);
  host->step();
  EXPECT_FALSE(has("standintitle")) << "the shade takes the bar's taps";
  host->stepSeconds(5);
  EXPECT_EQ(count("gameseverback"), 1u) << "it waits for the next phase";
}

TEST_F(ServerStatusOverlayTest, EachPhaseReplacesTheOneBeforeAndTheEndFadesAway) {
  struct Case {
    const char* phase;
    const char* text;
  };
  for (const Case& c : {Case{"2", "数据服务器通信成功！"}, Case{"3", "数据服务器通信失败！"}}) {
    SCOPED_TRACE(c.phase);
    // The wait comes first so that there is an hourglass for the result phase to remove.
    post("1");
    post(c.phase);
    EXPECT_EQ(count("hourglass"), 0u);
    EXPECT_EQ(count("gameseverback"), 1u);
    EXPECT_EQ(count("gameseverproccessing"), 1u);
    EXPECT_EQ(textOf("gameseverstatustext"), c.text);
    host->stepSeconds(0.25f);
    EXPECT_EQ(count("gameseverback"), 0u) << "the shade fades at once";
    EXPECT_EQ(count("gameseverproccessing"), 1u);
    // The steps add up: 0.25 s and 1.7 s make 1.95 s since the result, and the panel's stay and
    // fade must both fit in that.
    host->stepSeconds(1.7f);
    EXPECT_EQ(count("gameseverproccessing"), 0u) << "the panel after 1.7 s and its fade";
  }
  host->tap("menubutton", 1);
  host->step();
  EXPECT_TRUE(has("fubentabbutton")) << "the bar answers again: the campaign hub";
}

TEST_F(ServerStatusOverlayTest, AWaitWithNoReplyEndsAfterTheTimeOut) {
  post("1");
  // One second short of the limit the wait must still stand.
  host->stepSeconds(ui::kServerStatusTimeout - 1);
  EXPECT_EQ(count("hourglass"), 1u);
  // This ends half a second past the limit. A much longer step would also outlast the failure
  // panel, and its text could no longer be read.
  host->stepSeconds(1.5f);
  EXPECT_EQ(count("hourglass"), 0u);
  EXPECT_EQ(textOf("gameseverstatustext"), "数据服务器通信失败！");
  host->stepSeconds(2);
  EXPECT_EQ(count("gameseverback") + count("gameseverproccessing"), 0u) << "the screen is free again";
  EXPECT_TRUE(host->logContains("no data-server reply"));
}

TEST_F(ServerStatusOverlayTest, AReplyBeforeTheTimeOutCancelsIt) {
  post("1");
  host->stepSeconds(10);
  post("2");
  // The 10 s already waited plus a whole time-out carry the clock past the first wait's deadline,
  // so a timer left running would have logged its line by now.
  host->stepSeconds(ui::kServerStatusTimeout);
  EXPECT_EQ(count("gameseverproccessing"), 0u);
  EXPECT_FALSE(host->logContains("no data-server reply"));
}

TEST_F(ServerStatusOverlayTest, AnUnknownPhaseClearsTheOverlay) {
  post("1");
  post("7");
  // Both counts are unsigned, so a sum of 0 means that neither node is left.
  EXPECT_EQ(count("gameseverback") + count("gameseverproccessing"), 0u);
  post("");
  EXPECT_EQ(count("gameseverback") + count("gameseverproccessing"), 0u);
  EXPECT_FALSE(errorLines().empty());
}

}  // namespace
