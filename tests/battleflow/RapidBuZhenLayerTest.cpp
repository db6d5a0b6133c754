/*
 * The tests drive the formation layer with simulated drags and taps, then check two results: the
 * position stored for each card and the place where its head comes to rest. Screen points come
 * from the fixture's grid helper, and time is stepped after a drop so that the heads can finish
 * moving before they are read.
 */
#include "src/battleflow/RapidBuZhenLayer.h"

#include <gtest/gtest.h>

#include "FlowScreenTest.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"

namespace {

constexpr float kH = 1136;

class RapidBuZhenLayerTest : public flowtest::FlowScreenTest {
 protected:
  RapidBuZhenLayer* openFormation() {
    auto* l = static_cast<RapidBuZhenLayer*>(go::rapidBuZhenLayer(freshScene()));
    host->step();
    return l;
  }
  int at(int position, int lineup = 1) { return GameDataHelper::getZhenWeiCardId(position, lineup, playerId); }
  // Positions run left to right and then down, three to a row. Position 5 is column 1, row 1,
  // which gives x 320 and y 1136 - 540 = 596.
  eng::Vec2 cell(int p) { return {160.f + 160 * ((p - 1) % 3), kH - 340 - 200.f * ((p - 1) / 3)}; }
  // The lookup number follows the position, not the card, so finding a head here after a drop also
  // shows that it was renumbered.
  eng::Node* headOn(int p) { return host->find("buzhenhead", p + 990); }
};

TEST_F(RapidBuZhenLayerTest, DropPositionsAreTheOpenBoxesOfTheGrid) {
  RapidBuZhenLayer* l = openFormation();
  struct Case {
    float x, y;
    int position;
  };
  // The edges are exclusive: x 101 is inside the left box and 100 is not. Likewise 69 above a
  // centre counts and 70 does not.
  const Case cases[] = {
      {160, kH - 340, 1}, {320, kH - 540, 5}, {480, kH - 740, 9}, {101, kH - 399, 1}, {539, kH - 671, 9},
      {240, kH - 340, 0},  // between the left and middle boxes
      {100, kH - 340, 0},  // on the edge
      {160, kH - 270, 0},  {160, kH - 440, 0}, {600, kH - 540, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(l->getZhenWeiByPos({c.x, c.y}), c.position) << c.x << "," << c.y;
}

TEST_F(RapidBuZhenLayerTest, ADropMovesOrSwapsAndTheHeadsFollow) {
  player().card(17).card(2).field(17, 1).field(2, 5);
  openFormation();
  dragFrom(cell(1), cell(9));
  host->stepSeconds(0.3f);
  EXPECT_EQ(at(9), 17);
  EXPECT_EQ(at(1), 0);
  EXPECT_EQ(at(5), 2) << "every other hero stays";
  ASSERT_NE(headOn(9), nullptr);
  EXPECT_NEAR(headOn(9)->getPositionX(), 480, 0.5);

  // Cell 5 is taken by card 2, so this drop swaps the two cards, where the first one moved into an
  // empty cell.
  dragFrom(cell(9), cell(5));
  host->stepSeconds(0.3f);
  EXPECT_EQ(at(5), 17);
  EXPECT_EQ(at(9), 2);
  ASSERT_NE(headOn(9), nullptr);
  EXPECT_NEAR(headOn(9)->getPositionY(), cell(9).y + 10, 0.5) << "the other head glided to the freed cell";
  // Either head drags on from its new cell.
  dragFrom(cell(9), cell(3));
  host->stepSeconds(0.3f);
  EXPECT_EQ(at(3), 2);
}

TEST_F(RapidBuZhenLayerTest, ADropOutsideTheBoxesOrATapStoresNothing) {
  player().card(17).field(17, 1);
  openFormation();
  for (eng::Vec2 to : {eng::Vec2(240, kH - 340), eng::Vec2(100, kH - 340), eng::Vec2(160, 100)}) {
    dragFrom(cell(1), to);
    host->stepSeconds(0.3f);
    EXPECT_EQ(at(1), 17);
    EXPECT_NEAR(headOn(1)->getPositionX(), 160, 0.5) << "the head glided back";
  }
  ASSERT_TRUE(host->touchDown(cell(1)));
  EXPECT_FLOAT_EQ(headOn(1)->getScale(), 1.1f) << "a pressed head grows";
  host->touchUp(cell(1));
  EXPECT_FLOAT_EQ(headOn(1)->getScale(), 1.f);
  EXPECT_EQ(at(1), 17);
  // A press on an empty cell picks nothing, whatever the drag.
  dragFrom(cell(2), cell(8));
  EXPECT_EQ(at(8), 0);
}

TEST_F(RapidBuZhenLayerTest, ItWorksOnTheLineUpInUse) {
  // The same card stands in two line-ups, so a write to the wrong one would show up.
  player().card(17).field(17, 1, 4).field(17, 2, 2);
  // The line-up in use is set before the layer opens.
  g_currentzhenrong = 4;
  openFormation();
  dragFrom(cell(1), cell(7));
  EXPECT_EQ(at(7, 4), 17);
  EXPECT_EQ(at(2, 2), 17) << "line-up 2 keeps its place";
}

TEST_F(RapidBuZhenLayerTest, CloseAndConfirmBothAnnounceItAndKeepTheDrops) {
  player().card(17).field(17, 1);
  for (const char* button : {"closebutton", "confirmbutton"}) {
    SCOPED_TRACE(button);
    openFormation();
    listen(Notify::kRapidZhenRongClose);
    // The card goes 1, 4, 1, 6, so each drag must start from where the last one ended. Neither
    // button may undo the final place.
    dragFrom(cell(1), cell(4));
    dragFrom(cell(4), cell(1));
    dragFrom(cell(1), cell(6));
    tap(button);
    host->stepSeconds(0.3f);
    EXPECT_EQ(heard(Notify::kRapidZhenRongClose).size(), 1u);
    EXPECT_FALSE(has("cardicon"));
    EXPECT_EQ(at(6), 17);
    // The state is reset so that the second button starts again with the card at position 1.
    freshState();
    player().card(17).field(17, 1);
  }
}

}  // namespace
