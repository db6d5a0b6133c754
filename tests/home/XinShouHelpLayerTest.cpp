// The beginner's help: scrolling by drag from anywhere, settling back into
// its limits, and its two buttons after a drag.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "src/core/Navigation.h"
#include "src/home/HomeScene.h"
#include "src/home/XinShouHelpLayer.h"
#include "src/core/SystemSettings.h"
#include "tests/home/HubTest.h"

namespace {

class XinShouHelpLayerTest : public hometest::HubTest {
 protected:
  void TearDown() override {
    // The settings are a singleton that outlives the test, so the group number set in `openHelp`
    // is cleared here to keep it out of later tests.
    SystemSettings::getInstance().loadFromText("");
    HubTest::TearDown();
  }
  XinShouHelpLayer* openHelp() {
    // Set before the layer is opened, so that the number is there when the help texts are built.
    SystemSettings::getInstance().set("qq_group_number", "512837640");
    hub = openPlainHub();
    hub->menuXinShouHelpCallBack();
    host->step();
    return screen<XinShouHelpLayer>();
  }
  eng::Vec2 at(const std::string& name) { return eng::headless::HeadlessHost::worldCentre(host->find(name)); }
  // How far the text is scrolled: 0 at the top, growing as it is dragged up. It looks the layer up
  // on each call and may be used only while the help is open.
  float offset() { return screen<XinShouHelpLayer>()->textNode()->getPositionY(); }
  HomeScene* hub = nullptr;
};

TEST_F(XinShouHelpLayerTest, SixteenTextsQuestionsInYellowTheGroupNumberInTheSeventhAnswer) {
  XinShouHelpLayer* help = openHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->getLocalZOrder(), 100);
  EXPECT_EQ(textOf("helpline0"), "一、怎样开始游戏？");
  EXPECT_NE(textOf("helpline13").find("512837640"), std::string::npos);
  EXPECT_TRUE(has("helpline15"));
  EXPECT_EQ(dynamic_cast<eng::Label*>(host->find("helpline2"))->getTextColor().g, 207);
  EXPECT_GT(help->textHeight(), 620.0f) << "more than the window holds";
}

TEST_F(XinShouHelpLayerTest, ADragScrollsFromAnywhereAndSettlesIntoItsLimits) {
  XinShouHelpLayer* help = openHelp();
  // The furthest the text may rest: a height of 1000 would give 480. The 300 drag below stays put
  // only if this is at least 300, that is, with text at least 820 high.
  const float limit = help->textHeight() - 520;
  host->drag({320, 200}, {320, 500});  // up by 300, on the backdrop below the window
  EXPECT_NEAR(offset(), 300, 1) << "inside the limits: it stays";
  host->stepSeconds(0.3f);
  EXPECT_NEAR(offset(), 300, 1);
  // Starts from 300, so the text is pushed to 300 + limit, 300 past the end, and has to come back.
  host->drag({320, 200}, {320, 200 + limit});
  host->stepSeconds(0.3f);
  EXPECT_NEAR(offset(), limit, 1) << "pushed past the end: back to text height less 520";
  // From the limit, a pull of twice that much takes the text to -limit, well past the top.
  host->drag({320, 800}, {320, 800 - 2 * limit});
  host->stepSeconds(0.3f);
  EXPECT_NEAR(offset(), 0, 1) << "pulled past the top: back to 0";
}

TEST_F(XinShouHelpLayerTest, ATapDoesNotScrollAndADragEndingOnCloseStillCloses) {
  openHelp();
  tapOver("helpbackdrop");
  EXPECT_EQ(offset(), 0);
  const eng::Vec2 close = at("closebutton");
  host->touchDown(close);
  // Moves 20 down and back again, so the touch scrolls in between but is lifted on the button
  // where it began.
  host->touchMove({close.x, close.y - 20});
  host->touchUp(close);
  host->stepSeconds(0.3f);
  EXPECT_EQ(screen<XinShouHelpLayer>(), nullptr) << "faded and gone";
}

TEST_F(XinShouHelpLayerTest, TheHubBehindTakesNoTouchWhileItIsOpen) {
  openHelp();
  // The settings button belongs to the hub. Its panel's OK button not appearing shows that the
  // touch stopped at the help layer.
  tapOver("shezhibutton");
  EXPECT_FALSE(has("shezhiokbutton"));
  tap("joinqqbutton");
  EXPECT_NE(screen<XinShouHelpLayer>(), nullptr) << "the join call changes nothing here";
}

}  // namespace
