// The compact top bar driven headless: plus signs, the dungeon floor, its
// buttons and its rebuild.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/TouchBinding.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/GameKinds.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/draws/QiYuScene.h"
#include "src/player/ZhuJueScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/TopInfoSimpleLayer.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

// Each test puts the bar on a headless host, then reads its labels or taps its plates by node
// name. Player state is written to the database before the bar is shown.
class TopInfoSimpleLayerTest : public support::GameTest {
 protected:
  void silver(int count) {
    // Clearing the row first makes the count exact. Without it grants would pile up across a loop:
    // 999 and then 1000 would leave 1999.
    exec(textf("delete from TDddD where playerid=%i and itemid=2", playerId));
    player().grant(ResourceKind::Silver, count);
  }
  TopInfoSimpleLayer* bar() {
    TopInfoSimpleLayer* b = show<TopInfoSimpleLayer>();
    host->step();
    return b;
  }
};

TEST_F(TopInfoSimpleLayerTest, PlusSignsShowWhenTheStockRunsLow) {
  struct Case {
    int stamina, silver;
    bool staminaPlus, silverPlus;
  };
  // The pairs sit on both sides of each limit: 99 stamina shows a plus and 100 does not, 999
  // silver shows one and 1000 does not. Empty and full stock cover the ends.
  const Case cases[] = {{99, 999, true, true}, {100, 1000, false, false}, {0, 0, true, true}, {240, 5000, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(textf("%i %i", c.stamina, c.silver));
    // Stamping the regrowth time with the present keeps the label at the stored value. An older
    // stamp would add a point for each 180 seconds passed.
    playerColumns(textf("tili=%i,lastaddtilitime='%s'", c.stamina, TimeHelper::getnowtimeToStringEX().c_str()));
    silver(c.silver);
    bar();
    EXPECT_EQ(has("tiliplus"), c.staminaPlus);
    EXPECT_EQ(has("yinliangplus"), c.silverPlus);
    EXPECT_EQ(textOf("tilitext"), textf("%i/240", c.stamina));
  }
}

TEST_F(TopInfoSimpleLayerTest, AtTheLevelCapTheNumbersStillShow) {
  playerColumns("level=200,zhuansheng=0,expsum=0");
  bar();
  const int need = g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(200, "NextExp");
  EXPECT_NE(textOf("exptext").find('/'), std::string::npos);
  // The part after the slash is the need for the next level. With no slash, npos + 1 wraps to 0
  // and the whole text is compared, so the check above tells the two failures apart.
  EXPECT_EQ(textOf("exptext").substr(textOf("exptext").find('/') + 1), GameDataHelper::getWanFormatedNumberString(need));
  EXPECT_EQ(textOf("leveltext"), "200");
}

TEST_F(TopInfoSimpleLayerTest, PlatesLeadToTheShopAndTheProtagonist) {
  struct Case {
    const char* plate;
    const char* destination;
  };
  for (const Case& c : {Case{"levelback", "ZhuJueScene"}, Case{"tiliaddbutton", "QiYuScene"},
                        Case{"yinliangaddbutton", "QiYuScene"}}) {
    SCOPED_TRACE(c.plate);
    // A tap leads away from the bar, so each pass shows it anew.
    bar();
    tap(c.plate);
    host->step();
    // A destination is known by its title node if it has one, otherwise by the type of the running
    // screen. An empty string means neither matched, and the comparison fails.
    const std::string shown = has("standintitle")     ? textOf("standintitle")
                              : screen<QiYuScene>()   ? "QiYuScene"
                              : screen<ZhuJueScene>() ? "ZhuJueScene"
                                                      : "";
    EXPECT_EQ(shown, c.destination);
  }
}

TEST_F(TopInfoSimpleLayerTest, OnADungeonFloorTapsAreTakenAndIgnored) {
  TopInfoSimpleLayer* b = bar();
  // Whatever lies beneath the bar on the screen.
  int beneath = 0;
  eng::Node* screen = eng::Node::create();
  screen->setContentSize(b->visibleSize());
  // Order -1 puts the node under the bar, so it counts only touches the bar lets through.
  host->runningScene()->addChild(screen, -1);
  eng::bindTouch(screen, {[](const eng::Vec2&) { return true; }, nullptr, [&](const eng::Vec2&, bool) { ++beneath; }});
  // The flag goes up after the bar was built, so the plates must heed it at the moment of the tap.
  g_indixiacheng = true;
  const int sounds = buttonSounds();
  for (const char* plate : {"levelback", "tiliaddbutton", "yinliangaddbutton"}) {
    SCOPED_TRACE(plate);
    tap(plate);
    host->step();
    EXPECT_TRUE(has("levelback")) << "still on the floor";
  }
  EXPECT_EQ(beneath, 0) << "the bar took the touches";
  EXPECT_EQ(buttonSounds(), sounds) << "not even the sound";
  // This also proves that the node beneath can receive touches; otherwise the zero above would
  // mean nothing.
  host->tapPoint({320, 600});
  EXPECT_EQ(beneath, 1) << "a touch off the plates goes on";
}

TEST_F(TopInfoSimpleLayerTest, TheNoticeShowsNewNumbersAndRegrowthAtOnce) {
  TimeHelper::setTimeZone("CST-8");
  clockAt("2025-03-10 12:00:00");
  playerColumns("tili=50,lastaddtilitime='2025-03-10 12:00:00'");
  silver(500);
  bar();
  EXPECT_EQ(textOf("tilitext"), "50/240");
  // 360 seconds at 180 a point gives two points, 50 to 52. The grant takes silver from 500 to
  // 1500, past the limit of 1000, so its plus must go.
  advanceClock(360);
  player().grant(ResourceKind::Silver, 1000);
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopInfo);
  // No frame is stepped after the notice, so the bar has to refresh within the post itself.
  EXPECT_EQ(textOf("tilitext"), "52/240");
  EXPECT_EQ(textOf("yinliangtext"), "1500");
  EXPECT_FALSE(has("yinliangplus"));
  // A single plate shows that the rebuild replaced the old nodes and did not stack new ones on
  // them.
  EXPECT_EQ(host->findAll("levelback").size(), 1u);
}

TEST_F(TopInfoSimpleLayerTest, ScreenshotOfTheBarOverAScreen) {
  playerColumns(textf("level=12,expsum=%i,tili=80,lastaddtilitime='%s'",
                      g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(11, "SumExp") + 120,
                      TimeHelper::getnowtimeToStringEX().c_str()));
  // 80 stamina and 800 silver are both under their limits, which the plus sign checks below depend
  // on.
  silver(800);
  player().grant(ResourceKind::Yuanbao, 260);
  bar();
  // file_size throws if no picture was written, and the size limit catches a nearly empty one.
  EXPECT_GT(std::filesystem::file_size(snapshot("compact-top-bar")), 1000u);
  // Both plus signs show, each inside the right end of its plate.
  for (const char* plus : {"tiliplus", "yinliangplus"}) {
    eng::Node* p = host->find(plus);
    ASSERT_NE(p, nullptr) << plus;
    EXPECT_FLOAT_EQ(p->getPositionX(), p->getParent()->getContentSize().width);
  }
}

TEST_F(TopInfoSimpleLayerTest, TheBarWritesNothingAndTimeAtAFullBarIsNotBankedForLater) {
  TimeHelper::setTimeZone("CST-8");
  clockAt("2025-03-10 12:00:00");
  playerColumns("tili=240,lastaddtilitime='2025-03-10 11:00:00'");
  auto stamp = [&] { return DataBaseHelper::getCellDataByIDAndColName(GameSchema::kPlayer, playerId, "lastaddtilitime"); };
  // Counted after the setup writes, so only commits made while the bar is shown and refreshed can
  // change it.
  const uint64_t before = DataBaseHelper::commitCount();
  show<TopInfoSimpleLayer>();
  host->step(2);
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopInfo);
  host->step();
  EXPECT_EQ(textOf("tilitext"), "240/240");
  EXPECT_EQ(stamp(), "2025-03-10 11:00:00") << "the bar is a read";
  EXPECT_EQ(DataBaseHelper::commitCount(), before);
  // Ten spent from the full bar: the hour spent full counts for nothing.
  GameDataHelper::playerGetTiLi(-10, playerId);
  // Had the stamp stayed at 11:00, the past hour would be worth 3600 / 180 = 20 points and would
  // refill the ten just spent.
  EXPECT_EQ(stamp(), "2025-03-10 12:00:00");
  // 170 seconds is just short of a point; the ten added below complete the 180.
  advanceClock(170);
  show<TopInfoSimpleLayer>();
  EXPECT_EQ(textOf("tilitext"), "230/240");
  advanceClock(10);
  show<TopInfoSimpleLayer>();
  EXPECT_EQ(textOf("tilitext"), "231/240") << "a point 180 s after the spending";
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili"), 230)
      << "shown, stored with the next change";
}

}  // namespace
