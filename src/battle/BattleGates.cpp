#include "src/battle/BattleGates.h"

#include "src/battle/BattleModel.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

namespace battle {

namespace {

struct SkipKind {
  const char* column;  // of "VIPConfig.csv"
  const char* name;    // in the refusal
};

SkipKind skipKindOf(int levelType) {
  switch (levelType) {
    case LevelType::Elite: return {"JumpJingying", "精英副本"};
    case LevelType::Daily: return {"JumpRichang", "四神兽副本"};
    case LevelType::ChessFloor: return {"JumpQiju", "珍珑棋局副本"};
    // The main line and every mode without a column of its own.
    default: return {"JumpPutong", "主线副本"};
  }
}

// The lowest VIP level whose cell in the column is not 0.  The search ends
// with the table; a column that no level allows names the table's top level.
int lowestSkippingVip(const CSVHelper& vipTable, const char* column) {
  const int levels = vipTable.getRowLength() - 1;
  for (int v = 0; v < levels; ++v) {
    if (vipTable.getIntDataByIDandTitle(v + 1, column) != 0) return v;
  }
  return levels > 0 ? levels - 1 : 0;
}

}  // namespace

LevelReached levelReachedOf(int playerId) {
  return [playerId](int level) { return GameDataHelper::getStatusAccordingToPlayerLevel(level, playerId); };
}

SpeedTap speedAfterTap(int current, const LevelReached& reached) {
  if (current == 1) {
    if (reached(5)) return {2, {}};
    return {1, "少侠莫急，主角5级就可以开启2倍加速！"};
  }
  if (current == 2) {
    if (reached(12)) return {3, {}};
    return {2, "少侠莫急，主角12级就可以开启3倍加速！"};
  }
  return {1, {}};
}

int vipLevelOf(int playerId) { return rules::sql::vipLevel(playerId); }

SkipGate skipGate(const CSVHelper& vipTable, int vipLevel, int levelType, int stars) {
  const SkipKind kind = skipKindOf(levelType);
  // Only a cell of exactly 1 opens the gate; the refusal's search counts
  // every cell that is not 0.
  if (vipTable.getIntDataByIDandTitle(vipLevel + 1, kind.column) == 1 || stars > 2) return {true, {}};
  return {false, core::textf("三星过关或VIP%i及以上才可跳过%s战斗", lowestSkippingVip(vipTable, kind.column), kind.name)};
}

int levelStars(int playerId, int level, int levelType) {
  return DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kLevels, "stargot",
      core::textf("playerid=%i and level=%i and leveltype=%i", playerId, level, levelType));
}

SkipGate skipGateFor(int playerId, int vipLevel, int level, int levelType) {
  return skipGate(*g_vipcsvhelper, vipLevel, levelType, levelStars(playerId, level, levelType));
}

RevivePayment payForRevive(BattleModel& model, int playerId) {
  if (model.spendReviveToken()) return RevivePayment::Token;
  const int price = model.nextRevivePrice();
  const int yuanbao = DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kInventory, "count",
      core::textf("playerid=%i and itemid=%i", playerId, static_cast<int>(ResourceKind::Yuanbao)));
  if (yuanbao < price) return RevivePayment::NotEnoughYuanbao;
  GameDataHelper::playerGetResource(ResourceKind::Yuanbao, 0, -price, playerId);
  model.recordPaidRevive();
  return RevivePayment::Yuanbao;
}

}  // namespace battle
