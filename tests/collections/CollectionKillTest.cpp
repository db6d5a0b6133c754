// A kill at any moment of a ten-fold seek, of a pick-up of the seek bag or
// of a recycling leaves the save as it was before the action or as the
// whole action leaves it, never in between.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "CollectionTestSupport.h"
#include "battleflow/FlowTestSupport.h"
#include "src/collections/HuiShouRules.h"
#include "src/collections/XunFangRules.h"
#include "tests/draws/DrawTestSupport.h"
#include "tests/support/ChildRun.h"
#include "tests/support/GameTest.h"

namespace {

using namespace coltest;

class CollectionKillTest : public support::GameTest {
 protected:
  std::string save() { return host->writableDir() + "/gamedata.db"; }
};

using support::childRuns;

std::vector<int> tenFinds() {
  std::vector<int> rolls;
  for (int i = 0; i < 10; ++i) rolls.insert(rolls.end(), {1 + 30 * (i % 3), 100, i});
  return rolls;
}

TEST_F(CollectionKillTest, ATenFoldSeekLandsWholeOrNotAtAll) {
  setStock(playerId, ResourceKind::FortunePoints, 1000);
  setStock(playerId, ResourceKind::Silver, 10000000);
  flowtest::expectKillsLeaveWholeOrNothing(save(), "CollectionKillChild.SeeksTenTimes");
}

TEST_F(CollectionKillTest, APickUpLandsWholeOrNotAtAll) {
  for (int i = 0; i < 24; ++i) fortune(GameSchema::kQiYuanTemp, playerId, 1 + i, 1 + i % 10, 100 + i, 1 + i % 5);
  flowtest::expectKillsLeaveWholeOrNothing(save(), "CollectionKillChild.PicksUpTheBag");
}

TEST_F(CollectionKillTest, ARecyclingLandsWholeOrNotAtAll) {
  for (int i = 0; i < 60; ++i) item(playerId, 21 + i % 2, 1 + i % 20, i % 30, 100 + i, 0, 1 + i % 5);
  flowtest::expectKillsLeaveWholeOrNothing(save(), "CollectionKillChild.RecyclesEveryColour");
}

// The children of the kill tests.
TEST(CollectionKillChild, SeeksTenTimes) {
  if (!flowtest::openChildSave()) GTEST_SKIP() << "runs only as the child of the kill test";
  drawtest::ScriptedRolls rolls(tenFinds());
  childRuns([] {
    int head = 1;
    GameDataHelper::seekTenTimes(head, 1);
  });
}

TEST(CollectionKillChild, PicksUpTheBag) {
  if (!flowtest::openChildSave()) GTEST_SKIP() << "runs only as the child of the kill test";
  childRuns([] { GameDataHelper::pickUpSeekBag(1); });
}

TEST(CollectionKillChild, RecyclesEveryColour) {
  if (!flowtest::openChildSave()) GTEST_SKIP() << "runs only as the child of the kill test";
  childRuns([] { GameDataHelper::recycleItems(21, {1, 2, 3, 4, 5}, 1); });
}

}  // namespace
