/*
 * Reads and changes the stored figures behind the protagonist screen. One call gathers what the
 * screen draws; the raise, the purchase and the rebirth read the stored values afresh, check their
 * limits and answer with an outcome that the caller turns into a message. Those three put their
 * writes into one ScopedTransaction and report success only when its commit does. Levels, points
 * and rebirths are columns of the player's row, while yuanbao is an inventory count and today's
 * purchases are a daily counter.
 */
#include "src/player/ZhuJueRules.h"

#include <cmath>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr int kPointPurchases = 6;  // ActivityType of the skill-point purchases

struct SectSkill {
  const char* name;
  const char* description;
  float factor;
};

const char* const kArt[4] = {"wudangskill%i.png", "emeiskill%i.png", "xiaoyaoskill%i.png", "tianlongskill%i.png"};

// The first index is the sect less one, the second the slot less one. The factor feeds only the
// text: at level 3 the first skill shows 3 * 1.5 = 4.5, which is why its format keeps one decimal.
// The spoils rules hold their own 2 and 1 percent for the fifth skills of sects 4 and 2, so a new
// rate has to be set there as well.
const SectSkill kSkills[4][5] = {
    {{"八卦掌", "增加全队%.1f%%的攻击力,每升一级增加1.5%%", 1.5f},
     {"北斗七星阵", "增加全队%.0f%%的防御力,每升一级增加1%%", 1},
     {"遁甲天书", "增加全队%.0f%%的生命,每升一级增加1%%", 1},
     {"太极拳", "增加全队%.0f%%的穿透,每升一级增加1%%", 1},
     {"天外飞仙", "增加后排侠客%.0f%%的攻击力,每升一级增加1%%", 1}},
    {{"灭绝剑法", "增加全队%.0f%%的攻击力,每升一级增加1%%", 1},
     {"淑女剑法", "增加全队%.0f%%的防御力,每升一级增加1%%", 1},
     {"天人合一", "增加全队%.0f%%的生命,每升一级增加1%%", 1},
     {"九阴白骨爪", "增加中排侠客%.0f%%的攻击力,每升一级增加1%%", 1},
     {"九阴真经", "增加门%.0f%%的派经验掉落,每升一级增加1%%", 1}},
    {{"生死符", "增加全队%.0f%%的攻击力,每升一级增加1%%", 1},
     {"珍珑棋局", "增加全队%.1f%%的防御力,每升一级增加1.5%%", 1.5f},
     {"北螟神功", "增加全队%.1f%%的生命,每升一级增加1.5%%", 1.5f},
     {"天山六阳掌", "增加全队%.0f%%的免伤,每升一级增加1%%", 1},
     {"诛仙剑阵", "增加前排侠客%.0f%%的生命,每升一级增加1%%", 1}},
    {{"一阳指", "增加全队%.0f%%的攻击力,每升一级增加1%%", 1},
     {"八门金锁", "增加全队%.0f%%的防御力,每升一级增加1%%", 1},
     {"百毒不侵", "增加全队%.0f%%的生命,每升一级增加1%%", 1},
     {"六脉神剑", "增加全队%.1f%%的穿透和免伤,每升一级增加0.7%%", 0.7f},
     {"凌波微步", "增加%.0f%%的银两掉落,每升一级增加2%%", 2}},
};

int playerInt(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

void setPlayerInt(int playerId, const char* column, int64_t value) {
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, column,
                                               textf("%lli", static_cast<long long>(value)));
}

std::string counterCondition(int playerId) { return textf("playerid=%i and type=%i", playerId, kPointPurchases); }

int64_t yuanbao(int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i", playerId, ResourceKind::Yuanbao));
}

// Price of the k-th purchase of the day, counted from 1: the first costs 150, the third 450.
int purchasePrice(int k) { return 150 * k; }

}  // namespace

int sectSkillCost(int level) { return rules::sectSkillCost(level); }

// Each step is priced at the level it starts from, so from level 5 the sum takes the costs at 5 to
// 14.
int64_t sectSkillTenCost(int level) {
  int64_t sum = 0;
  for (int l = level; l < level + 10; ++l) sum += sectSkillCost(l);
  return sum;
}

ZhuJueFigures getZhuJueFigures(int playerId) {
  ZhuJueFigures f;
  f.sect = playerInt(playerId, "menpai");
  f.points = playerInt(playerId, "skillpoint");
  const int rebirths = playerInt(playerId, "zhuansheng");
  // The cap grows with the rebirths made: 200 at first, 203 after three. rebirth() tests the same
  // sum, so both must change together.
  f.rebirthDue = playerInt(playerId, "level") >= rebirths + 200 && rebirths < kMostRebirths;
  // Guards the two table lookups below. For another sect the rows still carry their levels and
  // costs, with a stock picture.
  const bool known = f.sect >= 1 && f.sect <= 4;
  for (int n = 1; n <= 5; ++n) {
    SectSkillRow row;
    row.slot = n;
    row.level = playerInt(playerId, textf("skill%ilevel", n).c_str());
    row.costOne = sectSkillCost(row.level);
    row.costTen = sectSkillTenCost(row.level);
    if (known) {
      const SectSkill& s = kSkills[f.sect - 1][n - 1];
      row.art = textf(kArt[f.sect - 1], n);
      row.name = s.name;
      row.description = core::fillTableText(s.description, static_cast<double>(row.level * s.factor));
    } else {
      row.art = "wudangskill1.png";
    }
    f.skills.push_back(std::move(row));
  }
  return f;
}

SkillRaise raiseSectSkill(int slot, int levels, int playerId) {
  if (slot < 1 || slot > 5) return SkillRaise::AtTop;
  const std::string column = textf("skill%ilevel", slot);
  const int level = playerInt(playerId, column.c_str());
  const int points = playerInt(playerId, "skillpoint");
  if (levels == 1 && level >= kTopSectSkillLevel) return SkillRaise::AtTop;
  if (levels != 1 && level + levels > kTopSectSkillLevel) return SkillRaise::WouldPassTop;
  const int64_t cost = levels == 1 ? sectSkillCost(level) : sectSkillTenCost(level);
  if (points < cost) return SkillRaise::NotEnoughPoints;
  // The level and the points it costs are stored together or not at all.
  DataBaseHelper::ScopedTransaction tx;
  setPlayerInt(playerId, column.c_str(), level + levels);
  setPlayerInt(playerId, "skillpoint", points - cost);
  return tx.commit() ? SkillRaise::Raised : SkillRaise::NotSaved;
}

PointOffer getPointOffer(int playerId) {
  PointOffer o;
  const std::string cond = counterCondition(playerId);
  o.madeToday = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "todaycount", cond);
  o.allowance = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "totalcount", cond);
  o.nextPrice = purchasePrice(o.madeToday + 1);
  return o;
}

std::string pointOfferText(const PointOffer& o) {
  // The 30 in both texts must agree with kPointsPerPurchase and with the amounts buySkillPoints
  // adds.
  if (o.unlimited()) return textf("少侠，花费%i元宝，即可立即获得30技能点", o.nextPrice);
  return textf("少侠，花费%i元宝，即可立即获得30技能点（今日剩余次数%i/%i，提升VIP等级可增加）", o.nextPrice,
               o.left() < 0 ? 0 : o.left(), o.allowance);
}

PointPurchaseResult buySkillPoints(bool asManyAsAffordable, int playerId) {
  const PointOffer o = getPointOffer(playerId);
  PointPurchaseResult r;
  if (o.allowanceUsed()) {
    r.outcome = PointPurchase::AllowanceUsed;
    return r;
  }
  const int64_t have = yuanbao(playerId);
  int64_t spent = 0;
  // Prices rise with each purchase, so the yuanbao ends the loop even without an allowance. With 2
  // made, an allowance of 5 and 1200 yuanbao, the third (450) and fourth (600) come to 1050; the
  // fifth (750) would pass 1200, so two are bought.
  for (int k = o.madeToday + 1; o.unlimited() || k <= o.allowance; ++k) {
    if (spent + purchasePrice(k) > have) break;
    spent += purchasePrice(k);
    ++r.bought;
    if (!asManyAsAffordable) break;
  }
  if (r.bought == 0) {
    r.outcome = PointPurchase::NotEnoughYuanbao;
    return r;
  }
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Yuanbao, 0, static_cast<int>(-spent), playerId);
  setPlayerInt(playerId, "skillpoint", static_cast<int64_t>(playerInt(playerId, "skillpoint")) + 30LL * r.bought);
  setPlayerInt(playerId, "skillpointsum",
               static_cast<int64_t>(playerInt(playerId, "skillpointsum")) + 30LL * r.bought);
  // Stored with the charge and the points, so the next price and the allowance left follow what
  // was really paid for.
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount",
                                                   textf("%i", o.madeToday + r.bought), counterCondition(playerId));
  if (!tx.commit()) {
    r.outcome = PointPurchase::NotSaved;
    // Nothing was stored, so the caller must not be told of any purchase.
    r.bought = 0;
  }
  return r;
}

Rebirth rebirth(int playerId) {
  const int level = playerInt(playerId, "level");
  const int rebirths = playerInt(playerId, "zhuansheng");
  // Tested before the level, so a player with no rebirth left hears that reason at any level.
  if (rebirths >= kMostRebirths) return Rebirth::NoMoreRebirths;
  if (level < rebirths + 200) return Rebirth::BelowCap;
  DataBaseHelper::ScopedTransaction tx;
  setPlayerInt(playerId, "zhuansheng", rebirths + 1);
  // Only level and experience start over; skill levels and points stay as they are.
  setPlayerInt(playerId, "level", 1);
  setPlayerInt(playerId, "expsum", 0);
  DataBaseHelper::postAfterCommit(Notify::kUpdateTopInfo);
  return tx.commit() ? Rebirth::Done : Rebirth::NotSaved;
}

SectChange payForSectChange(int playerId) {
  return yuanbao(playerId) < kSectChangePrice ? SectChange::NotEnoughYuanbao : SectChange::Affordable;
}

}  // namespace GameDataHelper
