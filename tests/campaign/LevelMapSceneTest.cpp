// Both level maps driven by taps and drags in the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/NotificationCenter.h"
#include "src/battle/BattleLayer.h"
#include "src/campaign/JingYingFuBenListScene.h"
#include "src/campaign/ZhuXianFuBenListScene.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using core::textf;

// Drives the main and elite level maps through a headless host, from the position of a level
// button to the chests and the sweep button. A test first writes progress and stars with win and
// setLevel, then sets globals such as g_currentchapter, and then opens the map, which takes its
// state from both. Changes made to the rows after that are followed by another open before the new
// look is checked. Main levels are numbered on through the chapters, 15 to a chapter, while a
// button's index starts from 0 in its chapter, so level 18 is index 2 of chapter 2.
class LevelMapSceneTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Past the guides that this map would start.
    for (int g : {3, 6, 7, 11}) DataBaseHelper::insertData("TKkkK", "guidenumber", textf("%i", g));
  }
  // The row is keyed by player, level and type, so main level 2 and elite level 2 are separate. A
  // failed ASSERT here leaves this helper but not the test that called it.
  void setLevel(int type, int level, const char* column, int value) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString(
        "TCccC", column, textf("%i", value),
        textf("playerid=%i and level=%i and leveltype=%i", playerId, level, type)));
  }
  // Main and elite progress sit in different player columns. Stars are written for levels 1 to
  // count and rows above that are left alone, so a later call with a smaller count lowers the
  // progress but keeps the stars given before.
  void win(int type, int count, int stars) {
    player().set(type == LevelType::Elite ? "lastpassleveljingying" : "lastpastlevel", textf("%i", count));
    for (int l = 1; l <= count; ++l) setLevel(type, l, "stargot", stars);
  }
  void openMain(int chapter) {
    g_currentchapter = chapter;
    open([] { go::zhuXianFuBenListScene(); });
  }
  // A button's name tells its state and its tag its place, so the lookup tries the three names
  // under one tag. A miss records a failure and returns null instead of ending the test, since
  // ASSERT cannot be used in a function that returns a value.
  eng::Node* button(int index) {
    for (const char* n : {"guankaicon", "guankaicondisable", "guankaiconcishubuzu"})
      if (eng::Node* b = host->find(n, 991 + index)) return b;
    ADD_FAILURE() << "no level button " << index;
    return nullptr;
  }
  float w() const { return eng::Director::getInstance()->getVisibleSize().width; }
  // The map scrolls, so of the levels on the screen: each name clear of
  // every other.
  void levelLabelsApart() {
    const float h = eng::Director::getInstance()->getVisibleSize().height;
    std::vector<eng::Node*> shown;
    for (eng::Node* n : host->findAll("levelname")) {
      const eng::Rect r = screenBox(n);
      bool visible = true;
      // A node can be flagged visible under a hidden parent, so the whole chain up to the root has
      // to be visible. The next check then drops names cut by the top or bottom edge of the
      // screen.
      for (const eng::Node* p = n; p; p = p->getParent()) visible = visible && p->isVisible();
      if (visible && r.origin.y >= 0 && r.origin.y + r.size.height <= h) shown.push_back(n);
    }
    // With fewer than two names the pair loop below would compare nothing and pass.
    ASSERT_GE(shown.size(), 2u);
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) expectApart(shown[i], shown[j]);
  }
};

TEST_F(LevelMapSceneTest, ButtonsStandOnThePathByProgress) {
  // Buttons stand 200 apart and the focus is y 400. With 17 won, level 18 (index 2) is at 400 with
  // the marker, and index 0 is at 400 - 2 * 200 = 0. A sweep moves the focus to the swept level:
  // level 7 puts index 6 at 400. The focus stops at index 12, so a finished chapter, or a sweep of
  // level 14, still shows index 12 at 400 and index 14 at 800.
  struct Case { int won, chapter, swept, index; float y; const char* name; bool marker; } cases[] = {
      {0, 1, 0, 0, 400, "guankaicon", true},          {0, 1, 0, 1, 600, "guankaicondisable", false},
      {15, 1, 0, 12, 400, "guankaicon", false},       {15, 1, 0, 14, 800, "guankaicon", false},
      {17, 2, 0, 2, 400, "guankaicon", true},         {17, 2, 0, 0, 0, "guankaicon", false},
      {12, 1, 7, 6, 400, "guankaicon", false},        {12, 1, 14, 12, 400, "guankaicon", true},
  };
  for (const Case& c : cases) {
    win(LevelType::MainLine, c.won, 3);
    // Both sweep globals are written for each case, zero included, so that a sweep from an earlier
    // case cannot move the focus of the next one.
    g_levelsaodang = c.swept != 0;
    g_currentlevel = c.swept;
    openMain(c.chapter);
    eng::Node* b = button(c.index);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getName(), c.name) << c.won << "/" << c.index;
    EXPECT_FLOAT_EQ(b->getPositionY(), c.y) << c.won << "/" << c.index;
    // Full size at y 400, shrinking with the distance on either side. At y 600 the scale is 1 -
    // 200 / 1400, about 0.857, and the sideways offset below shrinks with it from 180 to about
    // 154, so the path narrows away from the focus.
    const float k = std::max(0.f, 1 - std::fabs(c.y - 400) / 1400);
    EXPECT_FLOAT_EQ(b->getScale(), k) << c.won << "/" << c.index;
    const float side = (c.index % 2 == 0) ? 1.f : -1.f;  // tag 991 + index: even index, odd tag
    EXPECT_FLOAT_EQ(b->getPositionX(), w() / 2 + side * 180 * k) << c.won << "/" << c.index;
    EXPECT_EQ(b->getChildByName("levelmarker") != nullptr, c.marker) << c.won << "/" << c.index;
  }
}

TEST_F(LevelMapSceneTest, ADragMovesThePathAndTapsNothing) {
  win(LevelType::MainLine, 3, 2);
  openMain(1);
  // The pointer is kept across all three drags, so these checks also rely on the map moving its
  // existing buttons and not building new ones.
  eng::Node* first = button(0);
  const float y0 = first->getPositionY();
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(first);
  host->drag(at, {at.x, at.y + 300}, 6);
  EXPECT_FLOAT_EQ(first->getPositionY(), y0 + 300);
  EXPECT_FLOAT_EQ(first->getScale(), std::max(0.f, 1 - std::fabs(y0 + 300 - 400) / 1400));
  EXPECT_FALSE(has("tiaozhanbutton")) << "a touch that moved opens nothing";
  // One point of movement is enough to shift the path: there is no dead zone to cross first.
  host->drag({320, 300}, {320, 301}, 1);
  EXPECT_FLOAT_EQ(first->getPositionY(), y0 + 301);
  // At 1400 points or more from the focus the scale formula would reach zero or go negative, and
  // the expected scale is held at 0.
  host->drag({320, 300}, {320, -2300}, 10);
  EXPECT_FLOAT_EQ(first->getScale(), 0) << "far from the focus a level vanishes";
}

TEST_F(LevelMapSceneTest, TapsOnLevelsOpenThePreBattleScreenOrRefuse) {
  win(LevelType::MainLine, 2, 2);
  // Written before the map opens, because the used-up count decides the name under which the
  // button of level 2 is built.
  setLevel(LevelType::MainLine, 2, "todaycount", 999);
  openMain(1);
  // Tag 991 is level 1, so 994 is level 4. With two levels won, level 3 is the next one and level
  // 4 is still locked.
  host->tap("guankaicondisable", 994);
  EXPECT_EQ(textOf("toasttext"), "前置关卡未通关");
  host->tap("guankaiconcishubuzu", 992);
  EXPECT_EQ(textOf("toasttext"), "今日剩余挑战次数不足");
  EXPECT_FALSE(has("tiaozhanbutton"));
  // Raised by hand so that the check below proves that a tap on a level clears a leftover sweep
  // flag.
  g_levelsaodang = true;
  host->tap("guankaicon", 993);
  EXPECT_TRUE(has("tiaozhanbutton")) << "the pre-battle screen opened";
  EXPECT_EQ(g_currentlevel, 3);
  EXPECT_FALSE(g_levelsaodang);
  EXPECT_EQ(g_currentfubentype, LevelType::MainLine);
}

TEST_F(LevelMapSceneTest, TheFightNoticeAddsTheBattle) {
  win(LevelType::MainLine, 2, 2);
  openMain(1);
  // The level to fight is passed in this global, since the notice is posted with nothing but its
  // name. Level 3 follows the two that are won.
  g_currentlevel = 3;
  EXPECT_EQ(screen<BattleLayer>(), nullptr);
  eng::NotificationCenter::getInstance()->postNotification(Notify::kStartLevelTiaoZhan);
  BattleLayer* battle = screen<BattleLayer>();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->getLocalZOrder(), 5000);
}

TEST_F(LevelMapSceneTest, ChestsShineAtTheirStarsAndPayOnceByTap) {
  win(LevelType::MainLine, 7, 2);
  openMain(1);
  EXPECT_EQ(textOf("chapterstars"), "14/45");
  host->tap("baoxiangweidacheng", 1);
  EXPECT_EQ(textOf("toasttext"), "获得星数不足，不能领取");
  // Seven levels with 2 stars make 14, one short of the first chest. The one star on level 8 makes
  // 15, and it counts although the progress column still says 7.
  setLevel(LevelType::MainLine, 8, "stargot", 1);
  openMain(1);
  EXPECT_EQ(textOf("chapterstars"), "15/45");
  ASSERT_TRUE(host->find("baoxianglingqu", 1));
  EXPECT_TRUE(has("chesthalo"));
  host->tap("baoxianglingqu", 1);
  EXPECT_TRUE(host->find("baoxiangyilingqu", 1));
  EXPECT_FALSE(has("chesthalo"));
  host->tap("baoxiangyilingqu", 1);
  EXPECT_EQ(textOf("toasttext"), "奖励已经领取");
  EXPECT_TRUE(host->find("baoxiangweidacheng", 2));
}

// A chest whose save is refused says so every time (or lets the storage
// notice say it), pays nothing and stays claimable, and pays once the save
// works.
TEST_F(LevelMapSceneTest, ARefusedChestIsToldEachTimeAndStaysClaimable) {
  win(LevelType::MainLine, 7, 2);
  setLevel(LevelType::MainLine, 8, "stargot", 1);
  openMain(1);
  support::expectRefusedButtonTold(*host, "baoxianglingqu", 1, "领取未能保存，请再试一次",
                                   [this] { return static_cast<long long>(held().stock(ResourceKind::Silver)); });
  EXPECT_TRUE(host->find("baoxiangyilingqu", 1));
}

TEST_F(LevelMapSceneTest, TheTenFoldSweepAsksForItsVipLevel) {
  win(LevelType::MainLine, 3, 3);
  openMain(1);
  host->tap("saodangshicibutton", 1);
  EXPECT_EQ(textOf("toasttext"), "VIP2及以上才可以一键扫荡十次主线副本");
  // The two steps bracket the delay: no panel after 0.4 seconds, and one after 0.6.
  host->stepSeconds(0.4f);
  EXPECT_EQ(screen<VIPTeQuanLayer>(), nullptr);
  host->stepSeconds(0.2f);
  EXPECT_NE(screen<VIPTeQuanLayer>(), nullptr) << "the VIP panel half a second later";
  // VIP level 2 is the lowest that the toast names, so this checks the limit itself. The map is
  // opened again to leave the VIP panel.
  player().grant(ResourceKind::VipLevel, 2);
  openMain(1);
  host->tap("saodangshicibutton", 1);
  EXPECT_TRUE(g_levelsaodang);
  EXPECT_EQ(g_currentlevel, 1);
}

TEST_F(LevelMapSceneTest, ChapterZeroIsTheFirst) {
  openMain(0);
  // The scene writes the corrected chapter back to the global, so code that reads it later sees 1
  // as well.
  EXPECT_EQ(g_currentchapter, 1);
  EXPECT_EQ(textOf("title"), "主线第1章-初入江湖");
}

TEST_F(LevelMapSceneTest, TheEliteMapShowsFiveHeroesAndOneChest) {
  g_currentchapter = 1;
  open([] { go::jingYingFuBenListScene(); });
  EXPECT_EQ(textOf("title"), "精英第1章-初入江湖");
  eng::Node* first = button(0);
  EXPECT_FLOAT_EQ(first->getPositionY(), 400);
  // The level in focus is drawn at 0.8 here, where the main map uses 1.
  EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
  EXPECT_TRUE(first->getChildByName("levelmarker"));
  EXPECT_EQ(host->findAll("guankaicondisable").size(), 4u);
  EXPECT_EQ(textOf("chapterstars"), "0/15");
  EXPECT_TRUE(host->find("baoxiangweidacheng", 1));
  EXPECT_EQ(g_currentfubentype, LevelType::Elite);
  // Five levels with 3 stars reach the full 15, which makes the one chest claimable. The focus
  // stops at index 2 of 5, leaving the last button at 400 + 2 * 200 = 800, the same end position
  // as on the main map.
  win(LevelType::Elite, 5, 3);
  open([] { go::jingYingFuBenListScene(); });
  EXPECT_FLOAT_EQ(button(2)->getPositionY(), 400);
  EXPECT_FLOAT_EQ(button(4)->getPositionY(), 800);
  EXPECT_TRUE(host->find("baoxianglingqu", 1));
  host->tap("saodangshicibutton", 1);
  EXPECT_EQ(textOf("toasttext"), "VIP3及以上才可以一键扫荡十次精英副本");
}

TEST_F(LevelMapSceneTest, Screenshots) {
  win(LevelType::MainLine, 20, 3);
  setLevel(LevelType::MainLine, 19, "stargot", 2);
  openMain(2);
  host->stepSeconds(0.5f);
  // The size check shows that a picture of some substance was written. It compares no pixels; the
  // layout is checked by levelLabelsApart.
  EXPECT_GT(std::filesystem::file_size(snapshot("campaign-main-map")), 1000u);
  levelLabelsApart();
  win(LevelType::Elite, 2, 3);
  g_currentchapter = 1;
  open([] { go::jingYingFuBenListScene(); });
  host->stepSeconds(0.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("campaign-elite-map")), 1000u);
  levelLabelsApart();
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
