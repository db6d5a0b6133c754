#include "src/ui/TiLiRegeneration.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"

namespace {

constexpr const char* kStamp = "lastaddtilitime";

bool writeStamp(int playerId, const std::string& when) {
  return DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, kStamp,
                                                      DataBaseHelper::quoted(when));
}

}  // namespace

int GameDataHelper::applyTiLiRegeneration(int playerId) {
  const TiLiRefresh r = refreshTiLi(playerId);
  if (!r.fullBarStamp.empty()) writeStamp(playerId, r.fullBarStamp);
  return r.stamina;
}

void GameDataHelper::storeFullTiLiStamp(int playerId, const std::string& stamp) {
  // Read again: a write of its own may have come between.
  const int stored = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili");
  if (stored < kTiLiCeiling || stamp.empty()) return;
  if (DataBaseHelper::getCellDataByIDAndColName(GameSchema::kPlayer, playerId, kStamp) != stamp)
    writeStamp(playerId, stamp);
}

GameDataHelper::TiLiRefresh GameDataHelper::refreshTiLi(int playerId) {
  const int stored = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili");
  const std::string now = TimeHelper::getnowtimeToStringEX();
  const std::string stamp = DataBaseHelper::getCellDataByIDAndColName(GameSchema::kPlayer, playerId, kStamp);
  if (stored >= kTiLiCeiling) {
    // Several bars refreshing within one second store nothing new: no
    // commit for an equal stamp.
    return {stored, stamp != now ? now : std::string()};
  }
  // A stamp that is no date reads as lying far back: a full bar is due.
  const double elapsed = std::min(TimeHelper::getTimeIntervalFromNow(stamp), double(kTiLiMostSecondsCredited));
  const int points = static_cast<int>(std::trunc(elapsed / kTiLiSecondsPerPoint));
  if (points < 1) return {stored, {}};  // a stamp in the future credits nothing until the clock passes it

  const int stamina = std::min(stored + points, kTiLiCeiling);
  const int carried = static_cast<int>(std::trunc(elapsed - double(kTiLiSecondsPerPoint) * points));
  // Both or neither: the points without the moved stamp would be credited
  // again at the next refresh.
  DataBaseHelper::ScopedTransaction tx;
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "tili", core::textf("%i", stamina));
  writeStamp(playerId, TimeHelper::gettimeStringExbyTimeInterval(-carried, now));
  if (!tx.commit()) {
    eng::logTagged(eng::LogLevel::Error, "ui", "stamina regrowth of player %i could not be stored", playerId);
    return {stored, {}};
  }
  return {stamina, {}};
}
