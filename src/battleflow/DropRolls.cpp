/*
 * Rolls a battle's chance drops. Each roll of 1 to 100 is made before the outcome is looked at, so
 * a lost battle uses up that roll too, while the follow-up pick is made just for a drop. In the
 * returned data baseCount may be a count, a gem's grade or a scroll's number, and 0 means no drop.
 */
#include "src/battleflow/DropRolls.h"

#include "src/battleflow/ResultDice.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/RuleArithmetic.h"

namespace {

int dropBonus() { return rules::clampToInt(valueOf(g_teamdatamap, "qiyuan")); }

StrZhanLiPinData dropped(int base, std::string text = "") {
  StrZhanLiPinData d;
  d.baseCount = base;
  d.bonusText = std::move(text);
  return d;
}

std::string dropBonusText() { return core::textf("侠客掉率加成%i%%", dropBonus()); }

}  // namespace

namespace GameDataHelper {

StrZhanLiPinData getJingYanDanZhanLiPin(int /*level*/, int levelType, bool won, int pillLevel, ResultDice& dice) {
  const int r = dice.roll(1, 100);
  // Pill level 1 drops on 39 rolls in 100, any other on 14.
  const bool drops = won && (pillLevel == 1 ? r <= 39 : r <= 14);
  int count = 0;
  if (drops && levelType == LevelType::MainLine) count = 1;
  if (drops && levelType == LevelType::Elite) count = 2;
  return dropped(count);
}

StrZhanLiPinData getShengJieDanZhanLiPin(int /*level*/, int /*levelType*/, bool won, ResultDice& dice) {
  const int r = dice.roll(1, 100);
  return dropped(won && r <= 49 ? 1 + dice.pick(3) : 0);
}

StrZhanLiPinData getYuanBaoZhanLiPin(int /*level*/, int /*levelType*/, bool won, ResultDice& dice) {
  const int r = dice.roll(1, 100);
  // A bonus of 5 accepts rolls 1 to 5; a bonus of 0 accepts none.
  return dropped(won && r < dropBonus() + 1 ? 1 + dice.pick(10) : 0, dropBonusText());
}

StrZhanLiPinData getShengJieBaoShiZhanLiPin(int level, int /*levelType*/, bool won, ResultDice& dice) {
  const int r = dice.roll(1, 100);
  // Tiers are three rows apart: tier 2 reads row 7.
  const int row = 3 * rules::gemTier(level) + 1;
  const int grade = won && r < dropBonus() + 50 ? g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(row, "BaoColor") : 0;
  return dropped(grade, dropBonusText());
}

StrZhanLiPinData getShengJieJuanZhouZhanLiPin(int level, int /*levelType*/, bool won, ResultDice& dice) {
  const int r = dice.roll(1, 100);
  return dropped(won && r <= 39 ? 3 * rules::scrollTier(level) + 1 + dice.pick(3) : 0);
}

}  // namespace GameDataHelper
