// The hero record, bars, and levelling with experience pills.
#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroRules.h"
#include "src/heroes/HeroSql.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"
#include "src/rules/RuleSql.h"

using core::textf;
using namespace heroes::sql;
namespace col = rules::sql;

namespace GameDataHelper {

namespace {

struct Pill {
  int exp, price;
};
// The index is the pill level, so entry 0 is a filler and levels 1 to 4 need no shifting. Another
// level also means widening the range checks in pillExperience and pillPrice. All four work out at
// 500 experience per yuanbao.
constexpr Pill kPills[5] = {{0, 0}, {3000, 6}, {5000, 10}, {10000, 20}, {30000, 60}};
constexpr int kMostPillsBought = 100;

// A running total over levels: the total of the level before is where the present level begins.
int sumExp(int level) { return g_cardlevelupexpcsvhelper->getIntDataByIDandTitle(level, "SumExp"); }

}  // namespace

// Without a stored row, exists stays false and the row's fields keep their defaults, but the
// universal fragments and the colour are still filled in. The line-up, qiyuan and skill arrays are
// filled from index 1.
HeroRecord getHeroRecord(int cardId, int playerId) {
  HeroRecord r;
  r.cardId = cardId;
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kCards, cardCondition(cardId, playerId));
  if (!rows.empty()) {
    const std::vector<std::string>& row = rows.front();
    r.exists = true;
    r.level = col::cellInt(row, col::kCardLevel);
    r.starlevel = col::cellInt(row, col::kCardStarlevel);
    r.levelexpsum = col::cellInt64(row, col::kCardLevelexpsum);
    r.pinjie = col::cellInt(row, col::kCardPinjie);
    r.suipian = col::cellInt(row, col::kCardSuipian);
    r.osts = col::cellInt(row, col::kCardOsts);
    r.qijudead = col::cellInt(row, col::kCardQijudead);
    for (int z = 1; z <= 4; ++z) r.lineup[z] = col::cellInt(row, col::lineupColumnIndex(z));
    r.shenqiid = col::cellInt(row, col::kCardShenqiid);
    r.mijiid = col::cellInt(row, col::kCardMijiid);
    // Slot 1 reads kCardQiyuan1 itself and the others follow by offset, so these columns must stay
    // next to each other in the table; the same goes for the skill levels below.
    for (int s = 1; s <= kFortuneSlots; ++s) r.qiyuan[s] = col::cellInt(row, col::kCardQiyuan1 + s - 1);
    for (int n = 1; n <= kStarSkills; ++n) r.skillLevel[n] = col::cellInt(row, col::kCardStar1level + n - 1);
  }
  r.universal = static_cast<int>(held(ResourceKind::UniversalFragment, playerId));
  r.colourId = g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "CardColorID");
  return r;
}

// A divisor of zero or less counts as full, which also avoids the division.
float barFill(double value, double divisor) {
  if (divisor <= 0) return 1.f;
  return static_cast<float>(std::clamp(value / divisor, 0.0, 1.0));
}

// Levels outside 1 to 4 give zero here and in pillPrice; the buying functions take a zero price as
// nothing for sale.
int pillExperience(int pillLevel) { return pillLevel >= 1 && pillLevel <= 4 ? kPills[pillLevel].exp : 0; }
int pillPrice(int pillLevel) { return pillLevel >= 1 && pillLevel <= 4 ? kPills[pillLevel].price : 0; }
int heldPills(int pillLevel, int playerId) {
  return static_cast<int>(heldAt(ResourceKind::ExpPill, pillLevel, playerId));
}

HeroExperienceBar getExperienceBar(const HeroRecord& hero, int playerId) {
  HeroExperienceBar bar;
  if (hero.level >= 200 + playerInt(playerId, "zhuansheng")) {
    bar.fill = 1;
    bar.text = "已升至最高等级";
    return bar;
  }
  const int next = g_cardlevelupexpcsvhelper->getIntDataByIDandTitle(hero.level, "NextExp");
  // The experience into this level, of what the next one needs.  A hero held
  // at the protagonist's level keeps gaining past it (the surplus counts once
  // the protagonist rises), but the bar can only be full: it reads next/next.
  const int64_t into = hero.level < 2 ? hero.levelexpsum : hero.levelexpsum - sumExp(hero.level - 1);
  // With 1000 as the total before this level, 1300 gathered and 500 needed, the bar reads 300/500.
  // The clamp needs next to be zero or more.
  const int64_t current = std::clamp<int64_t>(into, 0, next);
  bar.fill = barFill(static_cast<double>(current), next);
  bar.text = textf("%lli/%i", static_cast<long long>(current), next);
  return bar;
}

// The order of the tests decides which reason is reported. Without a rebirth the player's level is
// the limit; from the first rebirth on it no longer counts and only the cap does, which is 203
// after three.
LevelGate heroLevelGate(const HeroRecord& hero, int playerId) {
  if (!getStatusAccordingToPlayerLevel(kLevelUpOpens, playerId)) return LevelGate::FeatureClosed;
  const int rebirths = playerInt(playerId, "zhuansheng");
  if (hero.level >= playerInt(playerId, "level") && rebirths < 1) return LevelGate::AtPlayerLevel;
  if (hero.level >= 200 + rebirths) return LevelGate::AtCap;
  return LevelGate::Open;
}

// Relies on the caller for the level gate and for a pill in hand. The experience and the pill's
// removal are committed together.
PillUse useExperiencePill(int pillLevel, int cardId, int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  const bool levelled = cardGetExpIsLevelUp(pillExperience(pillLevel), cardId, playerId);
  playerGetResource(ResourceKind::ExpPill, pillLevel, -1, playerId);
  if (!tx.commit()) return PillUse::NotSaved;
  return levelled ? PillUse::Levelled : PillUse::Gained;
}

PillUse useExperiencePillsToCap(int cardId, int playerId) {
  const int playerLevel = playerInt(playerId, "level");
  const int rebirths = playerInt(playerId, "zhuansheng");
  int64_t target = 0;
  // The target is the total at which the limiting level begins. A rebirth replaces the player's
  // level as the limit: rebirths + 199 is one below the cap of 200 + rebirths, so one rebirth aims
  // at the total of level 200.
  if (playerLevel >= 2) target = sumExp(playerLevel - 1);
  if (rebirths >= 1) target = sumExp(rebirths + 199);
  const int64_t have = DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kCards, "levelexpsum",
                                                                         cardCondition(cardId, playerId));
  DataBaseHelper::ScopedTransaction tx;
  int64_t gained = 0;
  if (have < target) {
    const int64_t need = target - have;
    // Smallest pills go first and the last one may overshoot. For a need of 10000 with two pills
    // of 3000 and three of 5000, both small ones and one of 5000 are used, giving 11000.
    for (int level = 1; level <= 4 && gained < need; ++level) {
      const int pills = heldPills(level, playerId);
      int used = 0;
      while (used < pills && gained < need) {
        gained += pillExperience(level);
        ++used;
      }
      if (used > 0) playerGetResource(ResourceKind::ExpPill, level, -used, playerId);
    }
    // Nothing has been written at this point, so leaving without a commit loses nothing.
    if (gained == 0) return PillUse::NoPills;
  }
  // A hero already at the target skips the loop and arrives here with zero gained and no pill
  // spent. The sum is 64-bit and is clamped because the call takes an int.
  const bool levelled = cardGetExpIsLevelUp(rules::clampToInt(gained), cardId, playerId);
  if (!tx.commit()) return PillUse::NotSaved;
  return levelled ? PillUse::Levelled : PillUse::Gained;
}

// At a price of 6, 650 yuanbao would pay for 108 pills and the limit makes it 100; at a price of
// 20, 50 yuanbao pay for 2.
int affordablePills(int pillLevel, int playerId) {
  const int price = pillPrice(pillLevel);
  if (price <= 0) return 0;
  return static_cast<int>(std::min<int64_t>(kMostPillsBought, held(ResourceKind::Yuanbao, playerId) / price));
}

PillPurchase buyExperiencePills(int pillLevel, int quantity, int playerId) {
  const int price = pillPrice(pillLevel);
  if (price <= 0) return PillPurchase::NothingToBuy;
  const int64_t yuanbao = held(ResourceKind::Yuanbao, playerId);
  // A quantity of zero is what affordablePills yields for an empty purse, so the reply tells a
  // player who cannot pay for one pill apart from one who chose none.
  if (quantity < 1) return yuanbao < price ? PillPurchase::NotEnoughYuanbao : PillPurchase::NothingToBuy;
  // Multiplied in 64 bits, so a large quantity cannot wrap round and pass the check below.
  const int64_t total = static_cast<int64_t>(quantity) * price;
  if (yuanbao < total) return PillPurchase::NotEnoughYuanbao;
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Yuanbao, 0, static_cast<int>(-total), playerId);
  playerGetResource(ResourceKind::ExpPill, pillLevel, quantity, playerId);
  return tx.commit() ? PillPurchase::Bought : PillPurchase::NotSaved;
}

}  // namespace GameDataHelper
