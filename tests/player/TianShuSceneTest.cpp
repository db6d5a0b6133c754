// Meridian training driven by taps, drags and the guide's tap.
#include <gtest/gtest.h>

#include "engine/platform/NotificationCenter.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/player/TianShuRules.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/RedDots.h"
#include "tests/support/GameTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

// Opens the meridian scene on a prepared player, drives it by taps, drags and a posted
// notification, and checks toasts, nodes and the stored level. Levels are written before the scene
// is opened, so that it is built from them.
class TianShuSceneTest : public support::GameTest {
 protected:
  int level() { return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "jingmailevel"); }
  // Enough of both goods that a refusal in these tests must have some other reason than a
  // shortage.
  void rich() { player().grant(ResourceKind::BookPieces, 5000).grant(ResourceKind::Silver, 5000000); }
};

TEST_F(TianShuSceneTest, TheStripAndDotsFollowTheLevel) {
  // The strip holds one icon more than the number of the next title, so level 40 has 7; at 104
  // there is no further title and it has 14. It is shifted by 100 for each icon beyond five: 7
  // icons give -200 and 14 give -900.
  struct Case { int level; size_t icons, dots; float stripX; bool halo; } cases[] = {
      {0, 2, 0, 0, true}, {7, 2, 7, 0, true}, {8, 3, 0, 0, true}, {40, 7, 0, -200, true}, {104, 14, 8, -900, false},
  };
  for (const Case& c : cases) {
    player().set("jingmailevel", std::to_string(c.level));
    open([] { go::tianShuScene(); });
    EXPECT_EQ(host->findAll("chenghaoicon").size(), c.icons) << c.level;
    EXPECT_EQ(host->findAll("jingmaidot").size(), c.dots) << c.level;
    EXPECT_FLOAT_EQ(host->find("chenghaostrip")->getPositionX(), c.stripX) << c.level;
    EXPECT_EQ(has("chenghaohalo"), c.halo) << c.level;
  }
}

TEST_F(TianShuSceneTest, TheButtonTrainsAndShortagesToast) {
  open([] { go::tianShuScene(); });
  tap("xiulianbutton");
  EXPECT_EQ(textOf("toasttext"), "天书残卷数量不足");
  EXPECT_EQ(level(), 0);
  rich();
  tap("xiulianbutton");
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(textOf("toasttext"), "恭喜少侠，经脉修炼成功");
  EXPECT_EQ(host->findAll("jingmaidot").size(), 1u);
}

// At the top the button says so and takes nothing, however much is held,
// and the home screen's meridian dot is off.
TEST_F(TianShuSceneTest, AtTheTopTheButtonRefusesWithItsMessageAndTheDotIsOff) {
  player().set("jingmailevel", "104");
  rich();
  // Checked with full stocks, so it is the level that turns the dot off.
  EXPECT_FALSE(GameDataHelper::tianshuShouldHasHongDian(playerId));
  open([] { go::tianShuScene(); });
  tap("xiulianbutton");
  EXPECT_EQ(textOf("toasttext"), "少侠，您已经获得武林最高称号！");
  EXPECT_EQ(level(), 104);
  EXPECT_EQ(held().stock(ResourceKind::BookPieces), 5000);
}

// A training whose save is refused says so every time (or lets the storage
// notice say it), takes nothing, and the same button trains once the save
// works.
TEST_F(TianShuSceneTest, ARefusedTrainingIsToldEachTimeAndTheButtonStaysLive) {
  rich();
  // The price is read at level 0, before the training that will be paid, because later levels may
  // cost something else.
  const int cost = GameDataHelper::getMeridianFigures(playerId).pieceCost;
  open([] { go::tianShuScene(); });
  // The last argument reads the stored level, so the helper can tell a refused training from a
  // saved one.
  support::expectRefusedButtonTold(*host, "xiulianbutton", eng::Node::INVALID_TAG, "修炼未能保存，请再试一次",
                                   [&] { return static_cast<long long>(level()); });
  EXPECT_EQ(held().stock(ResourceKind::BookPieces), 5000 - cost)
      << "only the training that was saved took its pieces";
}

TEST_F(TianShuSceneTest, ShortSilverJumpsToTheShopTwoSecondsLater) {
  // Only pieces are granted: they are tested before silver, and without them the toast would name
  // the pieces.
  player().grant(ResourceKind::BookPieces, 5000);
  open([] { go::tianShuScene(); });
  tap("xiulianbutton");
  EXPECT_EQ(textOf("toasttext"), "银两不足，正在跳转至奇遇立即获取");
  // 1.9 seconds stop just short of the jump and the next 0.2 carry past it.
  host->stepSeconds(1.9f);
  EXPECT_TRUE(has("xiulianbutton"));
  host->stepSeconds(0.2f);
  EXPECT_FALSE(has("xiulianbutton")) << "the essentials shop replaced the screen";
}

TEST_F(TianShuSceneTest, ADragTrainsNothingAndTheStripSpringsBack) {
  rich();
  player().set("jingmailevel", "40");
  open([] { go::tianShuScene(); });
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("xiulianbutton"));
  // The touch moves by one unit and ends on the button, so only the movement can keep it from
  // training.
  host->drag(at, {at.x + 1, at.y}, 1);
  EXPECT_EQ(level(), 40) << "any movement makes the touch a drag";
  // At level 40 the strip rests at -200. A pull of 300 to the right would leave it at 100, past
  // its end at 0, so it has to return to 0.
  host->drag({300, 900}, {600, 900});
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(host->find("chenghaostrip")->getPositionX(), 0);
  // 800 to the left goes far past the other end, which is -200 for seven icons.
  host->drag({500, 900}, {-300, 900});
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(host->find("chenghaostrip")->getPositionX(), -200);
}

TEST_F(TianShuSceneTest, TheGuidesTapTrainsOnlyAtItsStep) {
  rich();
  open([] { go::tianShuScene(); });
  // The guide's position is held in globals. The goods are already there, so at detail 2 nothing
  // but the step can stop the training, and moving to 3 is the only change before the second post.
  g_guideindex = 6;
  g_guidedetailindex = 2;
  eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped);
  EXPECT_EQ(level(), 0);
  g_guidedetailindex = 3;
  eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped);
  EXPECT_EQ(level(), 1);
}

TEST_F(TianShuSceneTest, Screenshot) {
  rich();
  // 13 is one full stage of eight plus five dots, so the picture shows a stage in progress.
  player().set("jingmailevel", "13");
  open([] { go::tianShuScene(); });
  host->stepSeconds(0.5f);
  snapshot("meridians");
  EXPECT_TRUE(errorLines().empty());
  // The bonus, the train button and its costs, one under the other in the screen.
  for (const char* name : {"tianshubonus", "xiulianbutton", "tianshupieces", "tianshusilver", "fanhuibutton"})
    expectOnScreen(name);
  // The three checks compare neighbours from top to bottom: bonus, button, pieces, silver.
  expectApart(host->find("tianshubonus"), host->find("xiulianbutton"));
  expectApart(host->find("xiulianbutton"), host->find("tianshupieces"));
  expectApart(host->find("tianshupieces"), host->find("tianshusilver"));
}

}  // namespace
