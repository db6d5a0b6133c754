// The VIP panel: its page follows the player's level, pages by arrows and
// swipes, refuses past either end, and closes once.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/player/VIPTeQuanLayer.h"
#include "tests/support/GameTest.h"

namespace {

class VIPTeQuanLayerTest : public support::GameTest {
 protected:
  VIPTeQuanLayer* openPanel() {
    player().finishedGuide(1);  // no guide over the hub
    open([] { go::homeScene(); });
    auto* panel = dynamic_cast<VIPTeQuanLayer*>(go::vipTeQuanLayer(host->runningScene()));
    host->step();
    return panel;
  }
  int fanYe() const {
    int n = 0;
    for (const auto& c : eng::AudioEngine::getInstance()->calls()) n += c.file == "fanye.mp3";
    return n;
  }
};

TEST_F(VIPTeQuanLayerTest, ANewPlayerSeesPageZeroWithTheNeedOfLevelOne) {
  VIPTeQuanLayer* panel = openPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->shownLevel(), 0);
  EXPECT_EQ(textOf("vipneedtext"), "再得100VIP经验");
  EXPECT_EQ(textOf("viptargettext"), "可升为VIP1");
  EXPECT_EQ(textOf("viptitletext"), "VIP0特权");
  EXPECT_EQ(textOf("viptequanline0"), "升级累计需VIP经验:0");
  tap("leftarrowbutton");
  EXPECT_EQ(textOf("toasttext"), "已经是最低VIP等级");
  EXPECT_EQ(panel->shownLevel(), 0);
  tap("rightarrowbutton");
  EXPECT_EQ(panel->shownLevel(), 1);
  EXPECT_EQ(textOf("viptitletext"), "VIP1特权");
}

TEST_F(VIPTeQuanLayerTest, ATopPlayerSeesTheTopLineAndSwipesPageButFortyPointsIsATap) {
  player().grant(ResourceKind::VipExp, 300000);
  VIPTeQuanLayer* panel = openPanel();
  EXPECT_EQ(panel->shownLevel(), 10);
  EXPECT_EQ(textOf("vipneedtext"), "已是最高VIP等级");
  EXPECT_EQ(textOf("viptargettext"), "");
  eng::AudioEngine::getInstance()->clearCalls();
  host->drag({500, 600}, {300, 600});  // to the left: past the top
  EXPECT_EQ(textOf("toasttext"), "已经是最高VIP等级");
  EXPECT_EQ(fanYe(), 0) << "a refused swipe turns no page";
  host->drag({300, 600}, {500, 600});  // to the right
  EXPECT_EQ(panel->shownLevel(), 9);
  EXPECT_EQ(fanYe(), 1);
  host->drag({300, 600}, {340, 600});  // exactly 40: a tap on the backdrop
  EXPECT_EQ(panel->shownLevel(), 9);
}

TEST_F(VIPTeQuanLayerTest, TheCloseButtonClosesOnceAndThePanelGoes) {
  openPanel();
  tap("closebutton");
  tapOver("closebutton");  // during the fade: the shade takes it
  host->stepSeconds(0.3f);
  EXPECT_FALSE(has("closebutton"));
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
