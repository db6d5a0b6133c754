#include "src/app/SimPace.h"

#include <cmath>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameDataHelper.h"

namespace sim {

void leaveStaminaUnplayed(int playerId, double share) {
  if (share >= 1) return;
  const int held = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili");
  const int unplayed = held - static_cast<int>(std::lround(held * std::max(0.0, share)));
  if (unplayed > 0) GameDataHelper::playerGetTiLi(-unplayed, playerId);
}

}  // namespace sim
