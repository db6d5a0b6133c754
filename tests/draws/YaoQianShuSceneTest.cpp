// The money tree driven by taps: its figures, the waterings and the shake.
#include "src/draws/YaoQianShuScene.h"

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/ui/GetBonusLayer.h"
#include "tests/support/GameTest.h"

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

}  // namespace
