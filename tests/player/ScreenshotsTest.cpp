// What a player sees of the VIP panel and the level-up pop-up, drawn to
// build/tests/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "tests/support/GameTest.h"

namespace {

class PlayerScreenshots : public support::GameTest {};

TEST_F(PlayerScreenshots, VipPanelAndLevelUpPopUp) {
  player().grant(ResourceKind::VipExp, 1500).finishedGuide(1);
  open([] { go::homeScene(); });
  go::vipTeQuanLayer(host->runningScene());
  host->stepSeconds(0.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("vip-panel")), 1000u);
  // VIP 1500 experience: the level and its next target are written inside the panel.
  for (const char* name : {"viplevelnumber", "vipneedtext", "viptargettext", "viptitletext", "closebutton",
                           "leftarrowbutton", "rightarrowbutton"})
    expectOnScreen(name);
  EXPECT_EQ(textOf("vipneedtext"), "再得500VIP经验");
  EXPECT_EQ(textOf("viptargettext"), "可升为VIP4");
  EXPECT_GT(host->find("vipneedtext")->getPositionY(), host->find("viptargettext")->getPositionY()) << "need, then target";

  open([] { go::homeScene(); });
  go::zhuJueLevelUpLayer(host->runningScene(), 4, 6);
  host->stepSeconds(0.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("level-up")), 1000u);
  // The rows from level 4 to 6, each inside the screen.
  EXPECT_EQ(textOf("levelupold0"), "4");
  EXPECT_EQ(textOf("levelupnew0"), "6");
  for (const char* name : {"levelupold0", "levelupnew0", "levelupold1", "levelupnew1", "levelupold2", "levelupnew2"})
    expectOnScreen(name);
  expectApart(host->find("levelupold0"), host->find("levelupnew0"));
}

}  // namespace
