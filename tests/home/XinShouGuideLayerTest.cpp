// The guide overlay's machinery: its touch rule, the kinds of tap action,
// the conversation and gift steps, and a step the script does not list.
#include <gtest/gtest.h>

#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/home/XinShouGuideLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "src/ui/DialogLayer.h"
#include "src/ui/Screen.h"
#include "tests/support/GameTest.h"

namespace {

// A screen with one button beneath the guide, laid over it as a bottom menu
// lays it.
class UnderGuide : public ui::Screen {
 public:
  static UnderGuide* create() { return eng::createAutoreleased<UnderGuide>(); }
  // Tells whether a touch got past the guide: 0 after a tap over the button means the overlay took
  // it, 1 means the screen beneath was free.
  int taps = 0;

 protected:
  void build() override {
    eng::Sprite* b = eng::Sprite::createWithSpriteFrameName("quedingbtn1.png");
    b->setName("underbutton");
    b->setPosition(100, 100);
    root()->addChild(b);
    onTap(b, [this] { ++taps; });
  }
};

class XinShouGuideLayerTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Reads the globals while the notification is being delivered, so each pair holds the step as
    // it stood at posting. A tap at guide 1, step 3 records {1, 3} even though the step is 4 by
    // the time the test looks.
    eng::NotificationCenter::getInstance()->addObserver(this, [this](const eng::Value*) {
      seen.emplace_back(g_guideindex, g_guidedetailindex);
    }, Notify::kXinShouGuideTapped);
  }
  // The guide at (guide, step) over a fresh screen.
  eng::Node* layAt(int guide, int step) {
    // The three globals must be set before the overlay is laid, because the call that lays it is
    // given only the parent screen and takes guide and step from them. The result is null when the
    // script has no such step.
    g_guideindex = guide;
    g_guidedetailindex = step;
    g_guideinprocess = true;
    under = show<UnderGuide>();
    eng::Node* overlay = go::xinShouGuideLayer(under);
    host->step();
    return overlay;
  }
  eng::Vec2 centreOf(const std::string& name) { return eng::headless::HeadlessHost::worldCentre(host->find(name)); }
  // Gives one tap per conversation row, so `rows` must match the length of the conversation at
  // that step. The 0.3 s before each tap lets the row come in, and the last step lets the close
  // take effect.
  void closeConversation(int rows) {
    for (int i = 0; i < rows; ++i) {
      host->stepSeconds(0.3f);
      host->tapPoint({320, 300});
    }
    host->step();
  }

  // Replaced by each `layAt`, so `taps` starts again from 0 with every new screen.
  UnderGuide* under = nullptr;
  std::vector<std::pair<int, int>> seen;  // (guide, step) as the tap's observers saw it
};

TEST_F(XinShouGuideLayerTest, OnlyATapThatBeginsAndEndsInsideTheSpotActsAndOnlyOnce) {
  layAt(1, 3);  // the hero list's first hint: notify and redraw
  ASSERT_TRUE(has("guidetaperea"));
  const eng::Vec2 spot = centreOf("guidetaperea");

  host->touchDown(spot);
  // Leaves the spot sideways by 300 before lifting, so the touch begins inside it and ends
  // outside.
  host->touchMove({spot.x + 300, spot.y});
  host->touchUp({spot.x + 300, spot.y});
  EXPECT_TRUE(seen.empty()) << "begun inside, ended outside";
  EXPECT_TRUE(has("guidetaperea")) << "the spot stays usable";

  tapOver("underbutton");
  EXPECT_EQ(under->taps, 0) << "a touch outside the spot is swallowed";
  EXPECT_TRUE(seen.empty());

  eng::Node* area = host->find("guidetaperea");
  // The tap redraws the overlay, which may drop this node, so the extra reference keeps it alive
  // until its name has been read. The release below balances it.
  area->retain();
  tap("guidetaperea");
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 3}})) << "posted before the step moved on";
  EXPECT_EQ(g_guidedetailindex, 4);
  // The used spot is renamed, so a search for "guidetaperea" from here on finds only the spot of
  // the redrawn step.
  EXPECT_EQ(area->getName(), "guidetapereatapped");
  area->release();
  EXPECT_TRUE(has("guidehint")) << "redrawn at the next step";
}

TEST_F(XinShouGuideLayerTest, AStepTheScriptDoesNotListEndsTheGuideAndFreesTheScreen) {
  // Laying an unlisted step returns no overlay and clears the in-process flag, so the button
  // beneath works at once. The guide is not marked finished, unlike one that reaches its closing
  // step.
  EXPECT_EQ(layAt(1, 42), nullptr);
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_TRUE(host->logContains("guide 1 has no step 42"));
  EXPECT_FALSE(GameDataHelper::isGuideFinished(1)) << "an ended guide is not a finished one";
  tap("underbutton");
  EXPECT_EQ(under->taps, 1);

  // A guide number that does not exist at all.
  EXPECT_EQ(layAt(12, 0), nullptr);
  EXPECT_FALSE(g_guideinprocess);
}

TEST_F(XinShouGuideLayerTest, ALaterStepWithoutContentEndsTheGuideWhereItStands) {
  layAt(5, 5);  // guide 5's last conversation, then its closing step
  // Two rows close the conversation and move the guide from step 5 to 6. Step 6 marks guide 5
  // finished but has nothing to show, so the overlay is removed in the same go and the button gets
  // its tap.
  closeConversation(2);
  EXPECT_EQ(g_guidedetailindex, 6);
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_TRUE(GameDataHelper::isGuideFinished(5)) << "the closing step marks it";
  EXPECT_FALSE(has("xinshouguide")) << "the overlay went";
  tap("underbutton");
  EXPECT_EQ(under->taps, 1);
}

TEST_F(XinShouGuideLayerTest, NotifyAndWaitEmptiesTheOverlayForTwoSecondsThenShowsTheNextStep) {
  layAt(2, 3);  // the experience pill
  tap("guidetaperea");
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(g_guidedetailindex, 3) << "the step moves on after the wait";
  EXPECT_FALSE(has("guidetaperea"));
  tapOver("underbutton");
  EXPECT_EQ(under->taps, 0) << "the empty overlay still takes every touch";
  // Stops just short of the two seconds. The next 0.2 s brings the total to 2.1 s, past the wait,
  // and only then does the step go from 3 to 4.
  host->stepSeconds(1.9f);
  EXPECT_EQ(g_guidedetailindex, 3);
  host->stepSeconds(0.2f);
  EXPECT_EQ(g_guidedetailindex, 4);
  EXPECT_NE(screen<DialogLayer>(), nullptr) << "guide 2's second conversation";
}

TEST_F(XinShouGuideLayerTest, AConversationThatClosesMovesTheGuideOnWhoeverOpenedIt) {
  layAt(3, 0);
  closeConversation(2);
  EXPECT_EQ(g_guidedetailindex, 1);
  EXPECT_TRUE(has("guidehint"));
  // No conversation is open here. The bare notification alone takes the guide from step 1 to 2, so
  // the overlay listens for the close itself and not for a dialog it opened.
  eng::NotificationCenter::getInstance()->postNotification(Notify::kDialogClose);
  EXPECT_EQ(g_guidedetailindex, 2) << "any conversation's close counts";
}

TEST_F(XinShouGuideLayerTest, GuideOnesGiftGivesItsHeroesOnceAndShowsThemEveryTime) {
  // The second round lays the gift again with the heroes already given: the step still moves on
  // and the hint still comes, but the checks after the loop find a single marker row.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    layAt(1, 1);
    EXPECT_EQ(g_guidedetailindex, 2) << "the gift moves on at once";
    EXPECT_FALSE(has("guidetaperea"));
    // Just over the 1.5 s delay, so the hint of step 2 has been built.
    host->stepSeconds(1.6f);
    EXPECT_TRUE(has("guidetaperea")) << "the next step, 1.5 s later";
  }
  EXPECT_TRUE(GameDataHelper::isGuideFinished(GuideMarker::GivenHeroes));
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TKkkK", "guidenumber=12"), 1);
  // Hero 17 comes at two stars, hero 2 at three.
  for (const auto& [card, stars] : {std::pair{17, 2}, std::pair{2, 3}}) {
    const std::string row = "playerid=" + std::to_string(playerId) + " and cardid=" + std::to_string(card);
    EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "osts", row), 1) << card;
    EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "starlevel", row), stars) << card;
  }
}

TEST_F(XinShouGuideLayerTest, NotifyAndFinishEndsTheGuideAndLeavesTheEmptyOverlayUntilTheScreenGoes) {
  layAt(1, 8);
  tap("guidetaperea");
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 8}}));
  EXPECT_FALSE(g_guideinprocess);
  EXPECT_TRUE(GameDataHelper::isGuideFinished(1));
  EXPECT_EQ(g_guidedetailindex, 8) << "guide 1's step stays";
  // The finished guide still swallows this tap, because its emptied overlay stays on the screen.
  // That differs from a closing step without content, which takes the overlay away.
  tapOver("underbutton");
  EXPECT_EQ(under->taps, 0);

  // Starts over on a fresh screen, so the overlay left by guide 1 cannot take the tap meant for
  // guide 2. Here finishing raises the step from 8 to 9, where guide 1 stayed at 8.
  layAt(2, 8);
  tap("guidetaperea");
  EXPECT_EQ(g_guidedetailindex, 9) << "guides 11, 2, 3 and 4 count on";
  EXPECT_TRUE(GameDataHelper::isGuideFinished(2));
}

}  // namespace
