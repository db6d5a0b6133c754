/*
 * Checks the strip of line-up heads along the top: which slots show a hero, stand open or are
 * locked, how it scrolls, and where its taps lead. Each test puts heroes on positions in the save
 * and then opens the strip, which reads them as it is built. Later changes to the save show up
 * when the strip is opened again or told to rebuild by a notice.
 */
#include "src/battleflow/TopZhenRongLayer.h"

#include <gtest/gtest.h>

#include "FlowScreenTest.h"
#include "engine/platform/NotificationCenter.h"
#include "src/core/Navigation.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/core/Notifications.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/RedDots.h"

namespace {

// Touches are given from the bottom up, so kH - 55 is a point 55 below the top edge.
constexpr float kH = 1136;

class TopZhenRongLayerTest : public flowtest::FlowScreenTest {
 protected:
  // A selected card of 0 means no hero is framed. The strip is returned so that a test can read
  // how far its content has moved.
  TopZhenRongLayer* openStrip(int selected = 0) {
    auto* s = static_cast<TopZhenRongLayer*>(go::topZhenRongLayer(freshScene(), selected));
    host->step();
    return s;
  }
  size_t count(const char* name) { return host->findAll(name).size(); }
};

TEST_F(TopZhenRongLayerTest, HeadsOpenAndLockedSlotsByLevel) {
  player().card(17).card(2).field(17, 1).field(2, 2);
  struct Case {
    int level, rebirths;
    size_t open, locked;
  };
  // There are six slots and two hold heroes, so open and locked add up to 4 in each case. Level 13
  // opens two of them and level 35 the rest; one rebirth opens them all, even at level 1.
  for (const Case c : {Case{1, 0, 0, 4}, Case{13, 0, 2, 2}, Case{35, 0, 4, 0}, Case{1, 1, 4, 0}}) {
    SCOPED_TRACE(c.level);
    player().set("level", std::to_string(c.level)).set("zhuansheng", std::to_string(c.rebirths));
    openStrip();
    EXPECT_EQ(count("cardheadicon"), 2u);
    EXPECT_EQ(count("emptyheadicon"), c.open);
    EXPECT_EQ(count("lockheadicon"), c.locked);
  }
}

TEST_F(TopZhenRongLayerTest, HeroesFillTheSlotsInPositionOrder) {
  player().card(17).card(2).card(5).field(17, 9).field(2, 3).field(5, 5).set("level", "35");
  openStrip();
  const auto heads = host->findAll("cardheadicon");
  ASSERT_EQ(heads.size(), 3u);
  // Sorted by position, not by card or by the order added: card 2 on 3, card 5 on 5, card 17 on 9.
  // Their heads stand at 60, 160 and 260.
  const int expected[] = {2, 5, 17};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(heads[k]->getTag(), expected[k]);
    EXPECT_FLOAT_EQ(heads[k]->getPositionX(), 60 + 100.f * k);
  }
  EXPECT_EQ(host->find("selectedframe"), nullptr) << "nothing selected";
}

TEST_F(TopZhenRongLayerTest, TheSixthHeroSelectedShiftsTheStripAndADragSettles) {
  const int cards[] = {1, 2, 3, 4, 5, 17};
  for (int i = 0; i < 6; ++i) player().card(cards[i]).field(cards[i], i + 1);
  player().set("level", "40");
  TopZhenRongLayer* s = openStrip(17);
  EXPECT_NE(host->find("selectedframe"), nullptr);
  EXPECT_FLOAT_EQ(s->content()->getPositionX(), -100);
  struct Case {
    float dx, settled;
  };
  // From -100: right by 150 ends past 0 and slides back to 0; far left
  // ends below -100 and slides back to it; a little left stays.
  for (const Case c : {Case{150, 0}, Case{-300, -100}, Case{40, -60}}) {
    dragFrom({300, kH - 55}, {300 + c.dx, kH - 55});
    host->stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(s->content()->getPositionX(), c.settled) << c.dx;
  }
  EXPECT_EQ(screenName(), "TopZhenRongLayer") << "a drag is never a tap";
}

TEST_F(TopZhenRongLayerTest, TapsOpenTheHeroTheListOrSayWhyASlotIsLocked) {
  player().card(17).card(2).field(17, 1).field(2, 2).set("level", "13");
  openStrip();
  listen(Notify::kShowAlertMessage);
  // The last slot lies under the formation button until the strip moves.
  host->tapNode(host->findAll("lockheadicon").front());
  EXPECT_EQ(heard(Notify::kShowAlertMessage), std::vector<std::string>{"未达到解锁该阵位等级条件"});
  tap("emptyheadicon");
  host->step();
  EXPECT_EQ(screenName(), "AllXiaKeScene");
  EXPECT_EQ(currentpagestatus, 2) << "the list fills a position";
  EXPECT_EQ(currentpassdata, 3) << "the first open one";
  // The tap before led to another screen, so the strip has to be opened anew for each target.
  openStrip();
  host->tapNode(host->find("cardheadicon", 2));
  host->step();
  EXPECT_EQ(screenName(), "XiaKeDetailScene");
  EXPECT_EQ(currentcardid, 2);
  openStrip();
  tap("buzhenbutton");
  host->step();
  EXPECT_TRUE(has("confirmbutton")) << "the quick formation opened over the strip";
}

TEST_F(TopZhenRongLayerTest, ABuildWithoutADotAsksTheBottomMenuAndANoticeRebuilds) {
  listen(Notify::kUpdateBottomMenu);
  openStrip();
  EXPECT_EQ(heard(Notify::kUpdateBottomMenu).size(), 1u);
  player().card(17).field(17, 4);
  // Storing a hero does not redraw the strip by itself. The notice does, and at once, as no step
  // is needed before the next count.
  EXPECT_EQ(count("cardheadicon"), 0u);
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopZhenRong);
  EXPECT_EQ(count("cardheadicon"), 1u);
}

TEST_F(TopZhenRongLayerTest, AHeroThatCanGrowCarriesADotAndTheMenuIsNotAsked) {
  // A hero below the player's level can be levelled.
  player().card(17).field(17, 1).set("level", "10");
  ASSERT_TRUE(GameDataHelper::cardShouldHasHongDian(17, playerId)) << "the fixture gives the hero something to do";
  listen(Notify::kUpdateBottomMenu);
  openStrip();
  EXPECT_EQ(count("hongdian"), 1u);
  EXPECT_TRUE(heard(Notify::kUpdateBottomMenu).empty());
}

}  // namespace
