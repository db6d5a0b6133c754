/*
 * Takes back from a simulated player the stamina it will not play. The level last seen is kept
 * between calls, so a level-up is charged once, in the afterPlay call that first finds it.
 */
#include "src/app/SimPace.h"

#include <algorithm>
#include <cmath>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/dungeon/EncounterRules.h"
#include "src/rules/GameDataHelper.h"

namespace sim {

namespace {

int playerCell(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

}  // namespace

StaminaPace::StaminaPace(int playerId, double share)
    : playerId_(playerId), share_(std::clamp(share, 0.0, 1.0)), level_(playerCell(playerId, "level")) {}

void StaminaPace::dayStarts() { leaveUnplayed(playerCell(playerId_, "tili")); }

void StaminaPace::afterPlay() {
  const int level = playerCell(playerId_, "level");
  if (level > level_) leaveUnplayed((level - level_) * GameDataHelper::kStaminaPerLevel);
  level_ = level;
}

void StaminaPace::leaveUnplayed(int stamina) {
  if (share_ >= 1) return;
  const int held = playerCell(playerId_, "tili");
  // With a share of 0.7, 100 stamina leaves 30 unplayed; if just 20 are held, 20 go, so this never
  // takes more than is there.
  const int unplayed = std::min(held, static_cast<int>(std::lround(stamina * (1 - share_))));
  if (unplayed > 0) GameDataHelper::playerGetTiLi(-unplayed, playerId_);
}

}  // namespace sim
