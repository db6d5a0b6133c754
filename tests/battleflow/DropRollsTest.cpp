/*
 * Checks the chance of each battle spoil at its exact edge by feeding scripted rolls to the drop
 * functions one at a time. A table pairs a roll and a pick with a drop call and the base count it
 * must give. The drop bonus is read from g_teamdatamap, so the tests set it before calling.
 */
#include "src/battleflow/DropRolls.h"

#include <gtest/gtest.h>

#include <functional>

#include "FlowTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

using flowtest::ScriptedDice;
using namespace GameDataHelper;

class DropRollsTest : public support::GameTest {};

int gemGradeOfRow(int row) { return g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(row, "BaoColor"); }

TEST_F(DropRollsTest, EachSpoilDropsAtTheEdgeOfItsChance) {
  using Roll = std::function<StrZhanLiPinData(ResultDice&)>;
  // The roll decides whether the spoil drops, and the pick, counted from 0, how many or which one.
  // A pick of 2 gives 3 grade pills and a pick of 9 gives 10 yuanbao. For gems and scrolls, base
  // is not an amount: it holds the gem's grade or the scroll's row, so level 250 with pick 1 gives
  // 59.
  struct Case {
    const char* what;
    int qiyuan;
    int roll, pick;
    Roll spoil;
    int base;
  };
  auto pills = [](int type, bool won, int pillLevel) {
    return [=](ResultDice& d) { return getJingYanDanZhanLiPin(1, type, won, pillLevel, d); };
  };
  auto grade = [](bool won) { return [=](ResultDice& d) { return getShengJieDanZhanLiPin(1, 2, won, d); }; };
  auto yuanbao = [](bool won) { return [=](ResultDice& d) { return getYuanBaoZhanLiPin(1, 2, won, d); }; };
  auto gems = [](int level, bool won) { return [=](ResultDice& d) { return getShengJieBaoShiZhanLiPin(level, 2, won, d); }; };
  auto scrolls = [](int level) { return [=](ResultDice& d) { return getShengJieJuanZhouZhanLiPin(level, 1, true, d); }; };
  // Edges differ by spoil. Pills miss at 40, while yuanbao still drops when the roll equals the
  // bonus. The gem cases fit a roll below 50 plus the bonus: 100 is under 50 + 51.
  const Case cases[] = {
      {"pill 1 at 39", 0, 39, 0, pills(LevelType::MainLine, true, 1), 1},
      {"pill 1 at 40", 0, 40, 0, pills(LevelType::MainLine, true, 1), 0},
      {"pill 2 at 14", 0, 14, 0, pills(LevelType::MainLine, true, 2), 1},
      {"pill 2 at 15", 0, 15, 0, pills(LevelType::MainLine, true, 2), 0},
      {"elite pills come in twos", 0, 1, 0, pills(LevelType::Elite, true, 1), 2},
      {"no pills off the campaign", 0, 1, 0, pills(LevelType::Daily, true, 1), 0},
      {"no pills after a loss", 0, 1, 0, pills(LevelType::MainLine, false, 1), 0},
      {"grade pills at 49, the most", 0, 49, 2, grade(true), 3},
      {"grade pills at 50", 0, 50, 0, grade(true), 0},
      {"no grade pills after a loss", 0, 1, 0, grade(false), 0},
      {"no yuanbao without a drop bonus", 0, 1, 0, yuanbao(true), 0},
      {"yuanbao at the drop bonus", 5, 5, 9, yuanbao(true), 10},
      {"yuanbao past the drop bonus", 5, 6, 0, yuanbao(true), 0},
      {"always yuanbao from 100", 100, 100, 0, yuanbao(true), 1},
      {"gems at 49 without a bonus", 0, 49, 0, gems(15, true), gemGradeOfRow(1)},
      {"no gems at 50 without a bonus", 0, 50, 0, gems(15, true), 0},
      {"gems always from a bonus of 51", 51, 100, 0, gems(15, true), gemGradeOfRow(1)},
      {"level 16 takes the second tier", 0, 1, 0, gems(16, true), gemGradeOfRow(4)},
      {"level 750 takes the last tier", 0, 1, 0, gems(750, true), gemGradeOfRow(58)},
      {"no gems after a loss", 0, 1, 0, gems(15, false), 0},
      {"elite level 4: the first of its three rows", 0, 39, 0, scrolls(4), 1},
      {"elite level 4: the third", 0, 39, 2, scrolls(4), 3},
      {"elite level 250: rows 58 to 60", 0, 1, 1, scrolls(250), 59},
      {"scrolls at 40", 0, 40, 0, scrolls(4), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set for every case, including to 0, so that the bonus of one case does not reach the next.
    g_teamdatamap["qiyuan"] = c.qiyuan;
    ScriptedDice dice({c.roll}, {c.pick});
    const StrZhanLiPinData d = c.spoil(dice);
    EXPECT_EQ(d.baseCount, c.base);
    EXPECT_EQ(d.xiakeBonus, 0);
    EXPECT_EQ(d.menpaiBonus, 0);
    // A loss uses up its roll too. Scripted rolls for a whole battle depend on this: if one spoil
    // skipped its roll, the later ones would read the wrong value.
    EXPECT_EQ(dice.rollsUsed(), 1) << "one roll of 1..100 per call, whatever the outcome";
  }
}

TEST_F(DropRollsTest, GemsAndYuanbaoNameTheDropBonusEvenAfterALoss) {
  g_teamdatamap["qiyuan"] = 12;
  // With nothing queued, rolls give the low end of their range, so the won calls below do drop and
  // still carry no bonus text.
  ScriptedDice dice;
  EXPECT_EQ(getYuanBaoZhanLiPin(3, 2, false, dice).bonusText, "侠客掉率加成12%");
  EXPECT_EQ(getShengJieBaoShiZhanLiPin(3, 2, false, dice).bonusText, "侠客掉率加成12%");
  EXPECT_EQ(getJingYanDanZhanLiPin(3, 2, true, 1, dice).bonusText, "");
  EXPECT_EQ(getShengJieJuanZhouZhanLiPin(3, 1, true, dice).bonusText, "");
}

}  // namespace
