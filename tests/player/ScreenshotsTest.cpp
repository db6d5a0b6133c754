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

  open([] { go::homeScene(); });
  go::zhuJueLevelUpLayer(host->runningScene(), 4, 6);
  host->stepSeconds(0.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("level-up")), 1000u);
}

}  // namespace
