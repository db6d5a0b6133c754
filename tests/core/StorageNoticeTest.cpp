#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Director.h"
#include "engine/platform/UserDefault.h"
#include "src/core/SettingsKeys.h"
#include "engine/scene/Scene.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/StorageNotice.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Screen.h"
#include "tests/support/GameTest.h"

namespace {

class StorageNoticeTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StorageNotice::install();
    host->runScene(eng::Scene::create());
  }
  void TearDown() override {
    StorageNotice::uninstall();
    GameTest::TearDown();
  }
  int toastsShown() {
    int n = 0;
    for (const auto& line : host->logLines()) n += line.text.rfind("存档写入失败，本次改动没有保存", 0) == 0;
    return n;
  }
  // One player action: gems of 2,000 levels, more than the file has room for, one unit.
  void grantGems() {
    DataBaseHelper::ScopedTransaction action;
    for (int level = 1; level <= 2000; ++level) GameDataHelper::playerGetResource(5, level, 1, playerId);
    action.commit();
  }
};

// A full disk or an unwritable save during play: the action is rolled back
// whole, the player is told in plain words each time an action is refused,
// and play goes on from what is stored.
TEST_F(StorageNoticeTest, EveryRefusedSaveIsRolledBackAndToldAndPlayGoesOn) {
  const int pages = DataBaseHelper::getCellIntDataByConditionString("pragma_page_count", "page_count", "1=1");
  struct Case {
    const char* name;
    std::string refuse;
    std::string allow;
  };
  const std::vector<Case> cases = {
      {"disk full", "pragma max_page_count=" + std::to_string(pages), "pragma max_page_count=1073741823"},
      {"save not writable", "pragma query_only=1", "pragma query_only=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host->clearLog();
    const int before = held().stockAllLevels(5);
    ASSERT_TRUE(DataBaseHelper::executeStatement(c.refuse));
    grantGems();
    host->step();
    EXPECT_EQ(held().stockAllLevels(5), before);
    EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
    EXPECT_EQ(toastsShown(), 1);
    // The next refused actions are told again, one notice for each.
    stepUntil([&] { return !has("toasttext"); }, 3);
    grantGems();
    host->step();
    EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
    EXPECT_EQ(toastsShown(), 2);
    stepUntil([&] { return !has("toasttext"); }, 3);
    grantGems();
    host->step();
    EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
    EXPECT_EQ(toastsShown(), 3);
    // Once the storage takes writes again, play saves as ever.
    ASSERT_TRUE(DataBaseHelper::executeStatement(c.allow));
    grantGems();
    EXPECT_EQ(held().stockAllLevels(5), before + 2000);
  }
}

TEST_F(StorageNoticeTest, ASettingsFileThatCannotBeWrittenIsToldOnceUntilItCanAgain) {
  // A folder where the settings file goes: nothing can be renamed over it.
  const std::filesystem::path file = eng::UserDefault::getInstance()->getFilePath();
  const auto block = [&file] {
    std::filesystem::remove_all(file);
    std::filesystem::create_directories(file / "blocked");
  };
  block();
  Settings::setSoundOn(false);
  host->step();
  EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
  stepUntil([&] { return !has("toasttext"); }, 3);
  Settings::setBattleSpeed(2);
  host->step();
  EXPECT_FALSE(has("toasttext")) << "told once while nothing is written";
  std::filesystem::remove_all(file);
  Settings::setSoundOn(true);
  host->step();
  EXPECT_FALSE(has("toasttext"));
  block();
  Settings::setSoundOn(false);
  host->step();
  EXPECT_EQ(textOf("toasttext"), StorageNotice::kText) << "a new episode is told again";
  std::filesystem::remove_all(file);
}

// The loading screen's writes run before the notice is installed: a failure
// there is told by nobody, so it must not keep the next one quiet.
TEST_F(StorageNoticeTest, AFailureNobodyWasToldOfLeavesTheNextOneToBeTold) {
  StorageNotice::uninstall();
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=1"));
  grantGems();
  host->step();
  EXPECT_FALSE(has("toasttext"));
  StorageNotice::install();
  grantGems();
  host->step();
  EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=0"));
}

// A screen's own line for a refused save gives way to the notice told in
// its frame, and once the notice is no longer told (the loading screen
// speaks for itself) it gives way to nothing.
TEST_F(StorageNoticeTest, AScreensOwnLineGivesWayOnlyToANoticeToldInItsFrame) {
  constexpr const char* kLine = "升级未能保存，请再试一次";
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=1"));
  grantGems();
  ui::Screen::alertNotSaved(kLine);
  host->step();
  EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
  stepUntil([&] { return !has("toasttext"); }, 3);
  ui::Screen::alertNotSaved(kLine);
  host->step();
  EXPECT_EQ(textOf("toasttext"), kLine) << "the notice was told in another frame";
  stepUntil([&] { return !has("toasttext"); }, 3);
  grantGems();
  StorageNotice::uninstall();
  ui::Screen::alertNotSaved(kLine);
  host->step();
  EXPECT_EQ(textOf("toasttext"), kLine) << "nobody tells the notice any more";
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=0"));
}

TEST_F(StorageNoticeTest, TheNoticeOfAnActionThatChangesTheScreenShowsOnTheNewScreen) {
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=1"));
  eng::Scene* next = eng::Scene::create();
  eng::Director::getInstance()->replaceScene(next);
  grantGems();
  host->step();
  ASSERT_EQ(host->runningScene(), next);
  EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=0"));
}

TEST_F(StorageNoticeTest, AWateringTapOnAnUnwritableSaveIsToldOnTheMoneyTree) {
  player().grant(ResourceKind::Yuanbao, 500);
  open([] { go::yaoQianShuScene(); });
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=1"));
  tap("jiaoshuibutton");
  host->step();
  EXPECT_EQ(textOf("toasttext"), StorageNotice::kText);
  EXPECT_EQ(held().stockAllLevels(ResourceKind::Yuanbao), 500);
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=0"));
}

}  // namespace
