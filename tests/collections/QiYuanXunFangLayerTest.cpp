// Fortune seeking by taps: only the glowing head seeks, the bag fills and is
// picked up, and every opening starts at head 1.
#include "src/collections/QiYuanXunFangLayer.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "battleflow/FlowScreenTest.h"
#include "engine/scene/Label.h"
#include "src/core/Navigation.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using namespace coltest;
using drawtest::ScriptedRolls;

class QiYuanXunFangLayerTest : public flowtest::FlowScreenTest {
 protected:
  QiYuanXunFangLayer* openDialog() {
    open([] { go::xiaKeDetailScene(1); });
    go::qiYuanXunFangLayer(host->runningScene());
    host->step();
    return screen<QiYuanXunFangLayer>();
  }
  int bag() { return rows(GameSchema::kQiYuanTemp, "1=1"); }
  // The dialog with points and silver for many seeks.
  void openWithPlenty() {
    setStock(playerId, ResourceKind::FortunePoints, 100000);
    setStock(playerId, ResourceKind::Silver, 100000000);
    openDialog();
  }
  // The rolls of that many seeks, each finding a fortune at the first head.
  static std::vector<int> firstHeadRolls(int seeks) {
    std::vector<int> rolls;
    for (int i = 0; i < seeks; ++i) rolls.insert(rolls.end(), {100, 100, 0});
    return rolls;
  }
  // Opens the dialog with points and silver for ten seeks and makes them,
  // each finding a fortune at the first head.
  void seekTenTimes() {
    setStock(playerId, ResourceKind::FortunePoints, 1000);
    setStock(playerId, ResourceKind::Silver, 10000000);
    openDialog();
    ScriptedRolls scripted(firstHeadRolls(10));
    tap("shicibutton");
  }
};

TEST_F(QiYuanXunFangLayerTest, OnlyTheGlowingHeadSeeksAndTheGlowFollowsTheFirstRoll) {
  setStock(playerId, ResourceKind::FortunePoints, 300);
  setStock(playerId, ResourceKind::Silver, 1000000);
  QiYuanXunFangLayer* d = openDialog();
  ASSERT_NE(d, nullptr);
  tap("xiakeheadicon", 2);
  EXPECT_EQ(bag(), 0) << "the wrong head only toasts";
  EXPECT_EQ(stock(playerId, ResourceKind::FortunePoints), 300);
  ScriptedRolls rolls({30, 41, 0});
  tap("xiakeheadicon", 1);
  EXPECT_EQ(bag(), 1);
  EXPECT_EQ(d->currentHead(), 2);
  EXPECT_EQ(host->find("xunfangglow")->getTag(), 2);
  EXPECT_EQ(host->findAll("xunfangbagicon").size(), 1u);
  EXPECT_EQ(textOf("xunfangpoints"), "奇缘点: 200（每次消耗100）");
}

TEST_F(QiYuanXunFangLayerTest, ATenFoldSeekThenAPickUpMovesTheBagIntoTheFortunes) {
  seekTenTimes();
  EXPECT_EQ(bag(), 10);
  EXPECT_EQ(host->findAll("xunfangbagicon").size(), 10u);
  tap("shiqubutton");
  EXPECT_EQ(bag(), 0);
  EXPECT_EQ(rows(GameSchema::kQiYuan, "1=1"), 10);
  EXPECT_TRUE(host->findAll("xunfangbagicon").empty());
}

// A finger anywhere on the ten-fold seek seeks ten times, and anywhere on
// the pick-up empties the bag; two touches on the pick-up in one frame move
// each fortune once.
TEST_F(QiYuanXunFangLayerTest, EveryPointOfTheSeekAndThePickUpActsAndAPickUpTappedTwiceMovesOnce) {
  openWithPlenty();
  ScriptedRolls scripted(firstHeadRolls(60));
  const std::vector<eng::Vec2> seek = support::pointsOn(host->find("shicibutton"));
  int picked = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i < 5 ? support::pointName(i) : "twice in a frame");
    host->tapPoint(seek[i < 5 ? i : 4]);
    EXPECT_EQ(bag(), 10);
    const std::vector<eng::Vec2> pickUp = support::pointsOn(host->find("shiqubutton"));
    if (i < 5) host->tapPoint(pickUp[i]);
    if (i == 5) support::tapTwiceInOneFrame(*host, pickUp[1]);
    picked += 10;
    EXPECT_EQ(bag(), 0);
    EXPECT_EQ(rows(GameSchema::kQiYuan, "1=1"), picked);
  }
}

// A seek, a pick-up or a devour whose save is refused says so every time
// (or lets the storage notice say it), moves nothing, and the same button
// acts once the save works.
TEST_F(QiYuanXunFangLayerTest, ARefusedSeekPickUpOrDevourIsToldEachTimeAndTheButtonStaysLive) {
  openWithPlenty();
  ScriptedRolls scripted(firstHeadRolls(20));
  const auto inBag = [this] { return static_cast<long long>(bag()); };
  const auto kept = [this] { return static_cast<long long>(rows(GameSchema::kQiYuan, "1=1")); };
  const struct Case {
    const char* button;
    int tag;
    const char* line;
    std::function<long long()> stored;
  } cases[] = {
      {"xiakeheadicon", 1, "寻访未能保存，请再试一次", inBag},
      {"tunshibutton", eng::Node::INVALID_TAG, "吞噬未能保存，请再试一次", inBag},
      {"shiqubutton", eng::Node::INVALID_TAG, "拾取未能保存，请再试一次", kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    fortune(GameSchema::kQiYuanTemp, playerId, 1, 1, 100, 1);  // something in the bag to move
    // A different point each time, on the left: a head's right edge lies
    // under the next head.
    const std::size_t points[] = {0, 2, 4, 0};
    std::size_t next = 0;
    const auto press = [&] { host->tapPoint(support::pointsOn(host->find(c.button, c.tag))[points[next++ % 4]]); };
    support::expectTheStorageNoticeNotCovered(*host, press, c.stored);
    support::expectToldEachTimeAndLive(*host, press, c.line, c.button, c.stored);
  }
}

TEST_F(QiYuanXunFangLayerTest, AFullBagRefusesEveryWayOfSeeking) {
  for (int i = 0; i < 24; ++i) fortune(GameSchema::kQiYuanTemp, playerId, 1, 1, 100, 1);
  setStock(playerId, ResourceKind::FortunePoints, 1000);
  setStock(playerId, ResourceKind::Silver, 10000000);
  setStock(playerId, ResourceKind::Yuanbao, 1000);
  setStock(playerId, ResourceKind::VipLevel, 8);
  openDialog();
  for (const char* b : {"shicibutton", "zhidabutton"}) tap(b);
  tap("xiakeheadicon", 1);
  EXPECT_EQ(bag(), 24);
  EXPECT_EQ(stock(playerId, ResourceKind::FortunePoints), 1000);
  tap("tunshibutton");
  EXPECT_LT(bag(), 24) << "the devour makes room";
}

TEST_F(QiYuanXunFangLayerTest, ReopeningStartsAtHeadOne) {
  setStock(playerId, ResourceKind::FortunePoints, 300);
  setStock(playerId, ResourceKind::Silver, 1000000);
  openDialog();
  ScriptedRolls rolls({1, 100, 0});
  tap("xiakeheadicon", 1);
  tap("closebutton");
  host->stepSeconds(0.3f);
  EXPECT_EQ(screen<QiYuanXunFangLayer>(), nullptr);
  QiYuanXunFangLayer* again = openDialog();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->currentHead(), 1);
  EXPECT_EQ(host->findAll("xunfangbagicon").size(), 1u) << "the bag lives in the save";
}

}  // namespace

namespace {

// After a ten-fold seek the player can tell what was found: each bag icon
// names its fortune, and a tap near an icon's corner opens what it is.
TEST_F(QiYuanXunFangLayerTest, EachFortuneFoundSaysWhatItIs) {
  seekTenTimes();
  const std::vector<eng::Node*> icons = host->findAll("xunfangbagicon");
  ASSERT_EQ(icons.size(), 10u);
  for (eng::Node* icon : icons) {
    auto* name = dynamic_cast<eng::Label*>(icon->getChildByName("iconname"));
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->getString().empty());
  }
  const std::string third = static_cast<eng::Label*>(icons[2]->getChildByName("iconname"))->getString();
  const eng::Rect back = screenBox(icons[2]->getChildByName("iconback"));
  host->tapPoint({back.getMaxX() - 4, back.getMinY() + 4});
  host->step();
  eng::Node* source = host->find("getresourcelayer");
  ASSERT_NE(source, nullptr) << "the tap shows what was found";
  bool named = false;
  source->walk([&](eng::Node* n) {
    if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString().rfind(third, 0) == 0) named = true;
    return true;
  });
  EXPECT_TRUE(named) << third;
  EXPECT_EQ(bag(), 10) << "looking changes nothing";
}

}  // namespace
