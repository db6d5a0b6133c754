// The money tree driven by taps: its figures, the waterings and the shake.
#include "src/draws/YaoQianShuScene.h"

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/ui/GetBonusLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using drawtest::ScriptedRolls;

class YaoQianShuSceneTest : public support::GameTest {
 protected:
  int yuanbao() { return held().stock(ResourceKind::Yuanbao); }
};

TEST_F(YaoQianShuSceneTest, ANewPlayerSeesNothingToShakeAndWateringWidensTheYield) {
  drawtest::setCounter(playerId, 30, 0, 3);
  open([] { go::yaoQianShuScene(); });
  EXPECT_EQ(textOf("yaoqianshuyield"), "产出元宝 0 至 0");
  EXPECT_EQ(textOf("yaoqianshushakesleft"), "今日剩余次数:3/3");
  tap("yaoyiyaobutton");
  EXPECT_EQ(textOf("toasttext"), "尚未浇水，不能领取");
  tap("jiaoshuibutton");
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  EXPECT_FALSE(has("jiaoshuican"));

  player().grant(ResourceKind::Yuanbao, 250);
  tap("jiaoshuimaxbutton");
  EXPECT_EQ(textOf("yaoqianshuyield"), "产出元宝 100 至 400");
  EXPECT_EQ(yuanbao(), 50);
  EXPECT_TRUE(has("jiaoshuican"));
  host->stepSeconds(1.3f);
  EXPECT_FALSE(has("jiaoshuican"));
}

TEST_F(YaoQianShuSceneTest, AShakePaysThenTheDaysShakesRunOutIntoTheVipPanel) {
  drawtest::setCounter(playerId, 30, 0, 1);
  player().set("jiaoshuitimes", "3");
  open([] { go::yaoQianShuScene(); });
  EXPECT_EQ(textOf("yaoqianshuyield"), "产出元宝 150 至 600");
  ScriptedRolls rolls({10, 1, 450});
  tap("yaoyiyaobutton");
  EXPECT_EQ(yuanbao(), 450);
  EXPECT_NE(screen<GetBonusLayer>(), nullptr);
  EXPECT_EQ(textOf("yaoqianshuyield"), "产出元宝 0 至 0");
  EXPECT_EQ(textOf("yaoqianshushakesleft"), "今日剩余次数:0/1");

  tap("jiaoshuibutton");
  tap("yaoyiyaobutton");
  EXPECT_EQ(textOf("toasttext"), "今日剩余次数不足，请升级VIP等级");
  EXPECT_EQ(screen<VIPTeQuanLayer>(), nullptr);
  host->stepSeconds(0.6f);
  EXPECT_NE(screen<VIPTeQuanLayer>(), nullptr);
  EXPECT_EQ(textOf("yaoqianshuyield"), "产出元宝 50 至 200") << "the watering waits for a later shake";
}

TEST_F(YaoQianShuSceneTest, AShakeCutByTheCapShowsWhatWasStoredAndSaysSo) {
  drawtest::setCounter(playerId, 30, 0, 3);
  player().set("jiaoshuitimes", "500").grant(ResourceKind::Yuanbao, 90000);
  open([] { go::yaoQianShuScene(); });
  ScriptedRolls rolls({10, 1, 100000});
  tap("yaoyiyaobutton");
  EXPECT_EQ(yuanbao(), 100000);
  ASSERT_NE(screen<GetBonusLayer>(), nullptr);
  EXPECT_EQ(textOf("bonuscount"), "x1万") << "the 10,000 stored, not the 100,000 shaken";
  EXPECT_EQ(textOf("toasttext"), ResourceKind::kYuanbaoCapNotice);
}

// A finger anywhere on a button waters or shakes: near each corner as at
// the centre; one that presses a button and slides off it does nothing.
TEST_F(YaoQianShuSceneTest, EveryPointOfAButtonActsAndAPressSlidOffItDoesNot) {
  drawtest::setCounter(playerId, 30, 0, 3);
  player().grant(ResourceKind::Yuanbao, 900);
  open([] { go::yaoQianShuScene(); });
  const std::vector<eng::Vec2> points = support::pointsOn(host->find("jiaoshuibutton"));
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(support::pointName(i));
    const int before = yuanbao();
    host->tapPoint(points[i]);
    EXPECT_EQ(yuanbao(), before - 100);
  }
  drawtest::setCounter(playerId, 30, 0, 5);
  for (const eng::Vec2& at : support::pointsOn(host->find("yaoyiyaobutton"))) {
    player().set("jiaoshuitimes", "1");
    const int before = yuanbao();
    host->tapPoint(at);
    EXPECT_GT(yuanbao(), before) << "a watered tree pays at every point of the shake";
    EXPECT_NE(screen<GetBonusLayer>(), nullptr);
    host->stepSeconds(2);  // the bonus goes by itself
  }
  // Pressed on a button, moved off it by 80 points, let go.
  const int before = yuanbao();
  const struct Case {
    const char* button;
    eng::Vec2 by;
  } slides[] = {{"jiaoshuibutton", {0, 80}}, {"jiaoshuishicibutton", {0, -80}}, {"yaoyiyaobutton", {200, 0}}};
  for (const Case& c : slides) {
    const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find(c.button));
    host->drag(at, at + c.by);
    host->step();
    EXPECT_EQ(yuanbao(), before) << c.button;
    EXPECT_EQ(screen<GetBonusLayer>(), nullptr) << c.button;
  }
}

// Two fingers on the shake, or two touches queued behind a slow frame: the
// first shake spends the watering, so the tree pays once.
TEST_F(YaoQianShuSceneTest, AShakeTappedTwiceInOneFramePaysOnce) {
  drawtest::setCounter(playerId, 30, 0, 3);
  player().set("jiaoshuitimes", "3");
  open([] { go::yaoQianShuScene(); });
  ScriptedRolls rolls({10, 1, 450, 10, 1, 450});
  support::tapTwiceInOneFrame(*host, eng::headless::HeadlessHost::worldCentre(host->find("yaoyiyaobutton")));
  EXPECT_EQ(yuanbao(), 450);
  EXPECT_EQ(textOf("yaoqianshushakesleft"), "今日剩余次数:2/3");
}

}  // namespace

namespace {

// A watering or a shake whose save is refused says so every time, charges
// nothing, and the button waters or shakes once the save works.
TEST_F(YaoQianShuSceneTest, ARefusedWateringOrShakeIsToldEachTimeAndTheButtonStaysLive) {
  drawtest::setCounter(playerId, 30, 0, 5);
  player().set("jiaoshuitimes", "1").grant(ResourceKind::Yuanbao, 900);
  open([] { go::yaoQianShuScene(); });
  const struct Case {
    const char* button;
    const char* line;
  } cases[] = {{"jiaoshuibutton", "浇水未能保存，请再试一次"}, {"yaoyiyaobutton", "摇钱未能保存，请再试一次"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    support::expectToldEachTimeAndLive(
        *host, [&] { host->tapPoint(support::pointsOn(host->find(c.button))[0]); }, c.line, c.button,
        [&] { return static_cast<long long>(yuanbao()); });
    host->stepSeconds(2);  // the bonus goes by itself
  }
}

}  // namespace
