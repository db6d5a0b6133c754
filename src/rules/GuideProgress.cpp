#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"

using core::textf;

bool GameDataHelper::isGuideFinished(int guide) {
  return DataBaseHelper::getDataIDByConditionString(GameSchema::kGuide, textf("guidenumber=%i", guide)) != 0;
}

bool GameDataHelper::markGuideFinished(int guide) {
  return DataBaseHelper::insertData(GameSchema::kGuide, "guidenumber", textf("%i", guide));
}

void GameDataHelper::startGuide(int guide) {
  g_guideindex = guide;
  g_guidedetailindex = 0;
  g_guideinprocess = true;
}

bool GameDataHelper::startHomeGuide() {
  // Nothing else is asked: a hub built before guide 1 is finished restarts
  // it from its first step, also in the middle of it or of another guide.
  if (isGuideFinished(1)) return false;
  startGuide(1);
  return true;
}

int GameDataHelper::startLevelTriggeredGuide(int toLevel) {
  if (g_guideinprocess) return 0;
  struct Start {
    int level, guide;
  };
  static constexpr Start kStarts[] = {{4, 2},   {6, 4},   {8, 5},   {15, 8},  {18, 15},
                                      {25, 9},  {30, 10}, {40, 16}, {60, 17}};
  for (const Start& s : kStarts) {
    if (toLevel < s.level || isGuideFinished(s.guide)) continue;
    startGuide(s.guide);
    return s.guide;
  }
  return 0;
}

int GameDataHelper::nextMainLineLevel(int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "lastpastlevel") + 1;
}
