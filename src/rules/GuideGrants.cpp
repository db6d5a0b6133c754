#include <memory>

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GuideRules.h"

using core::textf;

namespace {

constexpr int kGuidedDrawGuide = 11;
constexpr int kGuidedDrawCard = 1;
constexpr int kGuidedDrawStars = 2;
constexpr int kFirstChest = 1;

// The gem kind of a row of the gem table: attack, defence, or else life.
int gemKind(int gemRow) {
  switch (g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(gemRow, "BaoShiLeibieID")) {
    case 1: return ResourceKind::AttackGem;
    case 2: return ResourceKind::DefenceGem;
    default: return ResourceKind::LifeGem;
  }
}

}  // namespace

bool GameDataHelper::grantGuidedDrawHero(int playerId) {
  if (isGuideFinished(kGuidedDrawGuide) || isGuideFinished(GuideMarker::DrawnHero)) return false;
  DataBaseHelper::ScopedTransaction tx;
  playerGetCard(kGuidedDrawCard, kGuidedDrawStars, playerId);
  markGuideFinished(GuideMarker::DrawnHero);
  return tx.commit();
}

bool GameDataHelper::isZhuXianBaoXiangClaimed(int chestId, int playerId) {
  return DataBaseHelper::getDataIDByConditionString(
             GameSchema::kLevels,
             textf("playerid=%i and level=%i and leveltype=%i", playerId, chestId, LevelType::MainLineChest)) != 0;
}

eng::ValueMapList GameDataHelper::claimZhuXianBaoXiang(int chestId, int playerId) {
  CSVHelper table;
  if (!table.openAndResolveFile("ZhuXianBaoXiangBonus.csv"))
    eng::logAt(eng::LogLevel::Error, "ZhuXianBaoXiangBonus.csv is missing; chest %i pays nothing", chestId);
  const int silver = table.getIntDataByIDandTitle(chestId, "Yin");
  const int gemRow = table.getIntDataByIDandTitle(chestId, "BaoShiID");
  const int gems = table.getIntDataByIDandTitle(chestId, "BaoShiNum");
  const int kind = gemKind(gemRow);
  const int gemLevel = g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(gemRow, "BaoColor");
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, silver, playerId);
  playerGetResource(kind, gemLevel, gems, playerId);
  fubenWinOneBattle(chestId, 3, LevelType::MainLineChest, playerId);
  if (!tx.commit()) return {};
  return {{{"itemid", textf("%i", ResourceKind::Silver)}, {"level", "0"}, {"count", textf("%i", silver)}},
          {{"itemid", textf("%i", kind)}, {"level", textf("%i", gemLevel)}, {"count", textf("%i", gems)}}};
}

eng::ValueMapList GameDataHelper::claimGuideFirstChest(int playerId) {
  if (isZhuXianBaoXiangClaimed(kFirstChest, playerId)) return {};
  return claimZhuXianBaoXiang(kFirstChest, playerId);
}
