// The level-up pop-up: its rows, its features, the guide it starts, and its
// one closing after the first second.
#include <gtest/gtest.h>

#include "engine/platform/NotificationCenter.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TimeHelper.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

class ZhuJueLevelUpLayerTest : public support::GameTest {
 protected:
  void openAt(int from, int to) {
    player().finishedGuide(1);  // a hub that starts no guide of its own
    open([] { go::homeScene(); });
    go::zhuJueLevelUpLayer(host->runningScene(), from, to);
    host->step();
  }
};

TEST_F(ZhuJueLevelUpLayerTest, ARiseShowsLevelsStaminaPointsAndItsFirstThreeFeatures) {
  // Stamped now, so the home's top bar has no regrowth to credit.
  player().set("tili", "200").set("lastaddtilitime", DataBaseHelper::quoted(TimeHelper::getnowtimeToStringEX()))
      .set("skillpoint", "30");
  openAt(4, 7);
  EXPECT_EQ(textOf("levelupold0"), "4");
  EXPECT_EQ(textOf("levelupnew0"), "7");
  EXPECT_EQ(textOf("levelupold1"), "80");
  EXPECT_EQ(textOf("levelupnew1"), "200");
  EXPECT_EQ(textOf("levelupold2"), "0");
  EXPECT_EQ(host->find("levelupfeature0")->getTag(), 501);
  EXPECT_EQ(host->find("levelupfeature1")->getTag(), 502);
  EXPECT_EQ(host->find("levelupfeature2")->getTag(), 6);
  EXPECT_EQ(g_guideindex, 2) << "guide 2 starts, not guide 4";
  EXPECT_TRUE(g_guideinprocess);
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(ZhuJueLevelUpLayerTest, TapsInTheFirstSecondAreSwallowedAndOnlyTheFirstLaterOnePosts) {
  openAt(41, 42);
  EXPECT_FALSE(has("levelupfeature0"));
  int posted = 0;
  eng::NotificationCenter::getInstance()->addObserver(this, [&](const eng::Value*) { ++posted; },
                                                      Notify::kPlayerLevelUpLayerClose);
  host->tapPoint({320, 568});
  EXPECT_EQ(posted, 0);
  host->stepSeconds(1.0f);
  host->tapPoint({320, 568});
  host->tapPoint({320, 568});
  EXPECT_EQ(posted, 1) << "a second tap during the fade posts nothing more";
  host->stepSeconds(0.3f);
  EXPECT_FALSE(has("levelupclosehint"));
  eng::NotificationCenter::getInstance()->removeAllObservers(this);
}

}  // namespace
