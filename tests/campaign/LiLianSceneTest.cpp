// The trials hub's locks and entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

// Opens the trials hub at chosen levels and rebirth counts and checks which of its four entries
// are locked, what a tap on them does and how they are laid out. An entry has one tag from 1 to 4
// and appears under one of two names, open or locked, so tests tell its state by which name is
// found. The player's columns are written before the hub is opened, and a tap on an open entry
// passes its choice on through g_currentfubentype.
class LiLianSceneTest : public support::GameTest {};

TEST_F(LiLianSceneTest, EntriesOpenAtTheirLevelsOrAfterARebirth) {
  // Entries do not open in tag order: entry 2 is open at 18, while entry 1 is still locked there
  // and open at 30. The last case shows that one rebirth opens all four even at level 1.
  struct Case { int level, rebirth; bool open[4]; } cases[] = {
      {17, 0, {false, false, false, false}}, {18, 0, {false, true, false, false}}, {30, 0, {true, true, false, false}},
      {40, 0, {true, true, true, false}},    {60, 0, {true, true, true, true}},    {1, 1, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    player().set("level", textf("%i", c.level)).set("zhuansheng", textf("%i", c.rebirth));
    open([] { go::liLianScene(); });
    for (int tag = 1; tag <= 4; ++tag) {
      EXPECT_EQ(host->find("fubenicon", tag) != nullptr, c.open[tag - 1]) << c.level << " entry " << tag;
      EXPECT_EQ(host->find("fubeniconlocked", tag) != nullptr, !c.open[tag - 1]) << c.level << " entry " << tag;
    }
  }
}

TEST_F(LiLianSceneTest, ALockedEntryRefusesAndAnOpenOneSetsItsLevelType) {
  player().set("level", "17");
  open([] { go::liLianScene(); });
  host->tap("fubeniconlocked", 1);
  EXPECT_EQ(textOf("toasttext"), "不满足等级条件，不能进入");
  // The level stays at 17, so the rebirth alone opens the four entries tapped below.
  player().set("zhuansheng", "1");
  struct Case { int tag, type; const char* scene; bool clearsSweep; } cases[] = {
      {1, LevelType::ChessFloor, "ZhenLongQiJuLevelScene", false},
      {2, LevelType::Dungeon, "DiXiaChengLevelScene", true},
      {3, LevelType::CityDefence, "ZhanXiangYangScene", false},
      {4, LevelType::SectConquest, "YiTongJiangHuScene", false},
  };
  for (const Case& c : cases) {
    open([] { go::liLianScene(); });
    // Raised again before every tap, because the dungeon entry clears it. Without this the entries
    // after it could not show that they leave the flag alone.
    g_levelsaodang = true;
    host->tap("fubenicon", c.tag);
    host->step();
    EXPECT_EQ(g_currentfubentype, c.type) << c.tag;
    EXPECT_EQ(g_levelsaodang, !c.clearsSweep) << c.tag;
    // The built screens and the stand-ins of the rest, by name.
    EXPECT_EQ(screenName(), c.scene) << c.tag;
  }
}

TEST_F(LiLianSceneTest, Screenshot) {
  player().set("level", "35");
  open([] { go::liLianScene(); });
  host->stepSeconds(0.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("trials-hub")), 1000u);
  // Level 35: two entries open, two locked, none over another; each locked
  // one says its level on itself.
  expectInARow("fubenicon", 2);
  expectInARow("fubeniconlocked", 2);
  for (eng::Node* open : host->findAll("fubenicon"))
    for (eng::Node* locked : host->findAll("fubeniconlocked")) expectApart(open, locked);
  for (eng::Node* need : host->findAll("fubenlock")) expectWithin(need, need->getParent());
  // Guards the loop above, which would pass without checking anything if no lock text were found.
  EXPECT_EQ(host->findAll("fubenlock").size(), 2u);
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
