#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ShippedTables.h"
#include "src/collections/CollectionReads.h"
#include "src/heroes/HeroRules.h"
#include "src/player/TianShuRules.h"
#include "src/player/ZhuJueRules.h"

namespace {

using datacheck::ShippedTables;

// A table read at a level that stops at a top: row L holds level L (or
// prices the step to it), so rows 1 to the top are all there and no row lies
// past it, where a red dot or an upgrade would find a price for a level that
// cannot be reached.
struct TopCase {
  const char* file;
  const char* column;
  int top;
};

constexpr int kTopMeridian = 8 * GameDataHelper::kTopTitle;   // the highest title's first level
constexpr int kTopLevel = 200 + GameDataHelper::kMostRebirths;  // protagonist and heroes, fully reborn

// clang-format off
const TopCase kTops[] = {
    // file                                 column        top
    {"TianShuXiaoHao.csv",                  "TianCost",   kTopMeridian},
    {"TianShuXiaoGuo.csv",                  "Act",        kTopMeridian},
    {"PlayerLevelUpExpConfig.csv",          "SumExp",     kTopLevel},
    {"CardLevelUpExpConfig.csv",            "SumExp",     kTopLevel},
    {"CardLevelFactorConfig.csv",           "Act",        kTopLevel},
    {"CardColorFactorConfig.csv",           "Act",        GameDataHelper::kTopGrade},
    {"CardPinJieLevelUpCost.csv",           "CostDan",    GameDataHelper::kTopGrade},
    {"CardStarFactorConfig.csv",            "Act",        GameDataHelper::kTopStar},
    {"CardStarLevelUpCostConfig.csv",       "80",         GameDataHelper::kTopStar},
    {"SkillLevelUpCost.csv",                "Star1",      kTopLevel},
    {"OneFiveSkillLevelFactorConfig.csv",   "SkillShang", kTopLevel},
    {"OtherSkillLevelFactorConfig.csv",     "Star2",      kTopLevel},
    {"ZhuangBeiQiangHuaCost.csv",           "Wu",         kTopLevel},
    {"ZhuangBeiLeveUpBuff.csv",             "Wu",         kTopLevel},
    {"ZhuangBeiPinJieBuff.csv",             "Wu",         GameDataHelper::kTopGrade},
    {"PinJieLevelUpCost.csv",               "CostBao",    GameDataHelper::kTopGrade},
    {"ShenQiLevelConfig.csv",               "Act",        collections::kMostStars},
    {"ShenQiMiJiLevelUpCost.csv",           "CostEXP",    collections::kMostStars},
    {"QiYuanExp.csv",                       "Color1",     collections::kMostFortuneLevel},
};
// clang-format on

void PrintTo(const TopCase& c, std::ostream* os) { *os << c.file << " " << c.column << " to " << c.top; }

class TopLevels : public ::testing::TestWithParam<TopCase> {};

TEST_P(TopLevels, EveryLevelUpToTheTopHasItsRowAndNoneLiesPast) {
  const TopCase& c = GetParam();
  const datacheck::Table& t = ShippedTables::instance()[c.file];
  ASSERT_TRUE(t.found) << c.file;
  ASSERT_TRUE(t.hasTitle(c.column)) << c.file << " " << c.column;
  EXPECT_EQ(t.records(), c.top) << c.file << " ends at row " << t.records() << ", its top is " << c.top;
  for (int row = 1; row <= c.top && row <= t.records(); ++row)
    EXPECT_FALSE(t.text(row, c.column).empty()) << c.file << " row " << row << " " << c.column;
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, TopLevels, ::testing::ValuesIn(kTops),
                         [](const ::testing::TestParamInfo<TopCase>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
